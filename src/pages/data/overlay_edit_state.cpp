/*
 * Calls the opener's list operations on behalf of the pages it opens, and makes the independent
 * list copy those pages work on. Each call does nothing if the opener or the operation is missing.
 */
#include "pages/data/overlay_edit_state.h"

#include "ui/window.h"

OverlayEditor::OverlayEditor(const RefPtr<Window>& opener, const OverlayEditOperations& operations)
    : opener_(opener), operations_(operations) {}

void OverlayEditor::AddBox(const OverlayBox& box) const {
  if (!opener_ || !operations_.add_box) return;
  // The local reference is declared before the lock, so the mutex is released first and the
  // reference dropped after it. Reversing the two could unlock a mutex whose window has gone.
  const RefPtr<Window> opener = opener_;
  WindowLock lock(opener->mutex);
  operations_.add_box(*opener, box);
}

void OverlayEditor::RemoveBox(const DataSourceKey& key) const {
  if (!opener_ || !operations_.remove_box) return;
  const RefPtr<Window> opener = opener_;
  WindowLock lock(opener->mutex);
  operations_.remove_box(*opener, key);
}

void OverlayEditor::StartMove() const {
  if (!opener_ || !operations_.start_move) return;
  const RefPtr<Window> opener = opener_;
  WindowLock lock(opener->mutex);
  operations_.start_move(*opener);
}

void OverlayEditor::ReplaceBox(const OverlayBox& box) const {
  if (!opener_ || !operations_.replace_box) return;
  const RefPtr<Window> opener = opener_;
  WindowLock lock(opener->mutex);
  operations_.replace_box(*opener, box);
}

OverlayEditState::OverlayEditState(const OverlayEditor& opener, const OverlayBoxArray& boxes, const OverlayBox& working)
    : editor(opener), list(CopyOverlayBoxes(boxes)), box(working) {}

// Appending element by element is what gives the copy its own block; the members beside the
// elements have to be carried over by hand.
OverlayBoxArray CopyOverlayBoxes(const OverlayBoxArray& from) {
  OverlayBoxArray copy;
  for (int32_t i = 0; i < kOverlayListCount; ++i) copy.water_temp_added[i] = from.water_temp_added[i];
  copy.pane = from.pane;
  copy.relayout = from.relayout;
  copy.Reserve(from.Count());
  for (int32_t i = 0; i < from.Count(); ++i) copy.Append(from.ElementAt(i));
  return copy;
}
