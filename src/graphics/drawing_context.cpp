/*
 * Gives a surface its pixels and keeps the state that drawing reads. The constructor takes the
 * pixels from the shared screen buffer, the window's frame or an own bitmap, opens the clip to the
 * whole target, obtains edge flags if wanted and adds its bytes to the display's total; the
 * destructor takes the same amount off. Construction reports no failure, so Usable must be asked
 * before drawing. The setters resolve colours, lists and patterns through the display manager at
 * the time of the call. A full-screen surface is shown by Present, or draws straight into the
 * frame after AttachToFrameBuffer.
 */
#include "graphics/drawing_context.h"

#include "graphics/display_manager.h"
#include "graphics/display_panel.h"

namespace {

// The shared screen buffer and its edge flags, made by the first context ever
// built. A kind-3 surface draws into them; they hold a 480 x 480 screen with
// room to spare.
constexpr uint32_t kSharedPixelBytes = 0x21432;
// A 480 x 480 screen uses 240 * 480 = 115200 of the 136242 pixel bytes and 15 * 480 = 7200 of
// these 9063 words.
constexpr uint32_t kSharedEdgeWords = 0x8D9C / 4;

struct SharedScreen {
  RefPtr<uint8_t> pixels;
  RefPtr<uint32_t> edges;
  bool made = false;
  // One surface at a time draws into the shared buffers (display mutex).
  bool in_use = true;
};

// The buffers are tried for once: made is set before allocating, so after a failure the pointers
// stay null and the constructor's test turns shared surfaces down.
SharedScreen& TheSharedScreen() {
  static SharedScreen* shared = new SharedScreen();
  if (!shared->made) {
    shared->made = true;
    shared->in_use = false;
    shared->pixels = MakeRefArray<uint8_t>(kSharedPixelBytes);
    shared->edges = MakeRefArray<uint32_t>(kSharedEdgeWords);
  }
  return *shared;
}

// One bit per pixel, rounded up to whole words: width 480 needs 15 words, 481 needs 16.
uint32_t EdgeWordsPerRow(uint32_t width) { return (width + 31) / 32; }

}  // namespace

uint32_t DrawingContext::BytesNeeded(uint32_t size, uint8_t edge_buffer, int32_t kind) {
  if (kind == kSurfaceShared) return kSharedPixelBytes;
  uint32_t width = SizeWidth(size);
  uint32_t height = SizeHeight(size);
  uint32_t bytes = width * height / 2;
  if (edge_buffer) bytes += (width + 31) * height / 32;
  return bytes;
}

DrawingContext::DrawingContext(uint32_t size, uint8_t edge_buffer, int32_t kind) : has_edge_buffer_(edge_buffer) {
  SharedScreen& shared = TheSharedScreen();
  accounted_bytes_ = BytesNeeded(size, edge_buffer, kind);
  edge_words_per_row_ = EdgeWordsPerRow(SizeWidth(size));
  if (kind == kSurfaceShared) {
    // The shared buffers must hold the surface: the screen and its edge flags.
    has_edge_buffer_ = 1;
    uint32_t stride = (SizeWidth(size) + 1u) / 2u;
    DisplayManager& display = TheDisplay();
    // This guard ends with the block, before the constructor locks the same mutex again to update
    // the total.
    MutexGuard lock(display.mutex);
    // The in-use flag is kept for the screen's owner; creating does not
    // consult it (surfaces on the shared buffers draw over each other).
    if (stride * SizeHeight(size) <= kSharedPixelBytes &&
        edge_words_per_row_ * SizeHeight(size) <= kSharedEdgeWords && shared.pixels && shared.edges) {
      target_ = Bitmap4(size, shared.pixels);
      edge_buffer_ = shared.edges;
      shared.in_use = true;
      shared_bytes_ = accounted_bytes_;
    }
  } else if (kind == kSurfaceWindow) {
    // The window's frame is not surface memory, so it counts nothing against the budget.
    accounted_bytes_ = 0;
    uint8_t* frame = panel::FrameBufferPixels();
    if (size == PackSize(panel::kWidth, panel::kHeight) && frame) target_ = Bitmap4(size, RefPtr<uint8_t>(frame));
  } else {
    target_.Resize(size);
  }
  // Clip edges are inclusive, hence the -1: a 480-pixel width gives 0..479.
  state_.clip = {0, 0, static_cast<int16_t>(target_.width() - 1), static_cast<int16_t>(target_.height() - 1)};
  if (has_edge_buffer_ && !edge_buffer_) AllocateEdgeBuffer();
  // A surface that failed counts nothing; accounted_bytes_ must not change after the addition
  // below, or the destructor would subtract a different amount.
  if (!Usable()) accounted_bytes_ = 0;
  DisplayManager& display = TheDisplay();
  MutexGuard lock(display.mutex);
  display.surface_bytes += accounted_bytes_;
}

DrawingContext::~DrawingContext() {
  DisplayManager& display = TheDisplay();
  MutexGuard lock(display.mutex);
  SharedScreen& shared = TheSharedScreen();
  // After AttachToFrameBuffer the pixels are no longer the shared ones, so such a surface leaves
  // the flag alone.
  if (shared_bytes_ > 0 && target_.pixels() == shared.pixels.get()) shared.in_use = false;
  display.surface_bytes -= accounted_bytes_;
}

bool DrawingContext::Usable() const { return target_.pixels() && (!has_edge_buffer_ || edge_buffer_); }

// On failure has_edge_buffer_ keeps its value; when the constructor asked for the buffer it stays
// 1, which makes Usable false.
bool DrawingContext::AllocateEdgeBuffer() {
  edge_words_per_row_ = EdgeWordsPerRow(target_.width());
  edge_buffer_ = MakeRefArray<uint32_t>(edge_words_per_row_ * target_.height());
  if (edge_buffer_) has_edge_buffer_ = 1;
  return static_cast<bool>(edge_buffer_);
}

// The register stores the grey itself, so later changes to the grey map do not reach it until it
// is set again. The cast keeps the index within the map's 256 entries.
void DrawingContext::SetColourIndex(int32_t slot, int32_t palette_index) {
  if (slot < 0 || slot >= kColourSlots) return;
  state_.colours[slot] = TheDisplay().GreyOfPalette(static_cast<uint8_t>(palette_index));
}

void DrawingContext::SetColour(int32_t slot, int32_t logical_colour) {
  SetColourIndex(slot, TheDisplay().PaletteOf(logical_colour));
}

// Corners are ordered before cutting, so a rectangle wholly outside stays empty: on a 480-wide
// target, x 600..500 becomes 500..479, with x1 above x2.
void DrawingContext::SetClipRect(const Rect& rect) {
  int x1 = rect.x1 < rect.x2 ? rect.x1 : rect.x2;
  int x2 = rect.x1 < rect.x2 ? rect.x2 : rect.x1;
  int y1 = rect.y1 < rect.y2 ? rect.y1 : rect.y2;
  int y2 = rect.y1 < rect.y2 ? rect.y2 : rect.y1;
  if (x1 < 0) x1 = 0;
  if (y1 < 0) y1 = 0;
  if (x2 >= target_.width()) x2 = target_.width() - 1;
  if (y2 >= target_.height()) y2 = target_.height() - 1;
  state_.clip = {static_cast<int16_t>(x1), static_cast<int16_t>(y1), static_cast<int16_t>(x2),
                 static_cast<int16_t>(y2)};
}

// At ten saved states, or when no memory is left, nothing is pushed and the depth stays as it was.
void DrawingContext::SaveState() {
  if (save_depth_ >= kSaveDepth) return;
  RefPtr<DrawingState> saved = MakeRef<DrawingState>(state_);
  if (!saved) return;
  save_stack_[save_depth_++] = std::move(saved);
}

void DrawingContext::RestoreState() {
  if (save_depth_ <= 0) return;
  --save_depth_;
  state_ = *save_stack_[save_depth_];
  // Clearing the slot drops the saved copy's hold on its fill pattern.
  save_stack_[save_depth_] = nullptr;
}

void DrawingContext::SetPenPattern(uint32_t bits, int32_t length) { state_.pen.Set(bits, length); }

// The state points at the display manager's own list, so later changes to that list are seen; a
// number out of range keeps the previous list.
void DrawingContext::SetImageList(int32_t list) {
  if (list < 0 || list >= DisplayManager::kImageLists) return;
  state_.image_list = &TheDisplay().lists[list];
}

void DrawingContext::SetFillPattern(int32_t index) {
  DisplayManager& display = TheDisplay();
  MutexGuard lock(display.mutex);
  const ImageList* list = state_.image_list;
  // With five entries, index 5 leaves the pattern unchanged, while 7 selects entry 0.
  if (!list || index < 0 || index == list->count) return;
  if (index > list->count) index = 0;
  if (index >= list->count) return;  // an empty list has no entry 0
  // The reference keeps this rendering alive even if a scheme change gives the entry a new one;
  // the new one is used only once the pattern is set again.
  state_.fill_pattern = list->entries[index].rendered;
}

void DrawingContext::Present() {
  // The panel copies a whole 480 x 480 frame; a smaller target would be read
  // past its end.
  if (target_.GetSize() != PackSize(panel::kWidth, panel::kHeight) || !target_.pixels()) return;
  panel::PresentFrame(target_.pixels());
}

bool DrawingContext::AttachToFrameBuffer() {
  if (target_.GetSize() != PackSize(panel::kWidth, panel::kHeight)) return false;
  uint8_t* frame = panel::FrameBufferPixels();
  if (!frame) return false;
  // Only the pixels change; clip, colours and the counted bytes stay, so the destructor still
  // subtracts what was added.
  target_.ReplaceBlock(RefPtr<uint8_t>(frame));
  return true;
}
