#pragma once
// What the overlay list page hands to the pages it opens for one of its
// boxes or for new ones: its four operations on the edited list, a copy of
// the list and the box being worked on.
//
// The operations belong to the opener; each runs under the opener's mutex
// while the caller holds a counted reference to the opener, so the opener
// stays whole for the call even when the calling page has just closed.

#include "foundation/ref_ptr.h"
#include "nmea/data/overlay_box.h"
#include "nmea/data/overlay_box_array.h"
#include "nmea/data_source_key.h"

class Window;

// The opener's operations; `opener` is the page that handed them out.
struct OverlayEditOperations {
  // Appends a copy of the box to the list, stores the list and redraws.
  void (*add_box)(Window& opener, const OverlayBox& box) = nullptr;
  // Removes the first box of the key's data id, instance and device.
  void (*remove_box)(Window& opener, const DataSourceKey& key) = nullptr;
  // The selected box follows the arrow keys until the move ends.
  void (*start_move)(Window& opener) = nullptr;
  // The box takes the place of the selected box.
  void (*replace_box)(Window& opener, const OverlayBox& box) = nullptr;
};

// The opener and its operations: what a page keeps to call back. The empty
// form (no opener) does nothing.
class OverlayEditor {
 public:
  OverlayEditor() = default;
  OverlayEditor(const RefPtr<Window>& opener, const OverlayEditOperations& operations);

  bool HasOpener() const { return static_cast<bool>(opener_); }
  const RefPtr<Window>& Opener() const { return opener_; }

  // Each runs the operation under the opener's mutex; nothing without an
  // opener or without that operation.
  void AddBox(const OverlayBox& box) const;
  void RemoveBox(const DataSourceKey& key) const;
  void StartMove() const;
  void ReplaceBox(const OverlayBox& box) const;

 private:
  RefPtr<Window> opener_;
  OverlayEditOperations operations_;
};

struct OverlayEditState {
  // No opener, an empty list and the empty box.
  OverlayEditState() = default;
  // The list is copied box by box: the copy shares no block with `boxes`.
  OverlayEditState(const OverlayEditor& opener, const OverlayBoxArray& boxes, const OverlayBox& working);

  OverlayEditor editor;
  OverlayBoxArray list;  // the opener's list as it was handed over
  OverlayBox box;        // the box the page works on
};

// A copy of `from` with a block of its own (an assignment shares the block).
OverlayBoxArray CopyOverlayBoxes(const OverlayBoxArray& from);
