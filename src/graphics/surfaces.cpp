// Surfaces of the display API: creation within the memory budget, size,
// presentation and attachment to the window.

#include "graphics/display_api.h"
#include "graphics/display_manager.h"
#include "graphics/drawing_context.h"

// On success the result is 0 and out holds the new surface. On every failure it is 1 and out stays
// empty, because it is reset before the first check.
int32_t CreateSurface(const uint32_t* size, uint8_t edge_buffer, const int32_t* kind, SurfaceHandle* out) {
  *out = SurfaceHandle();
  uint16_t width = SizeWidth(*size);
  uint16_t height = SizeHeight(*size);
  // Sizes travel as u16 pairs; a width above 32767 was a negative i16.
  if (width == 0 || height == 0 || width > 0x7FFF || height > 0x7FFF) return 1;
  DisplayManager& display = TheDisplay();
  // The lock covers both the budget check and the construction, so no other holder of this mutex
  // can change surface_bytes between the two.
  MutexGuard lock(display.mutex);
  uint32_t needed = DrawingContext::BytesNeeded(*size, edge_buffer, *kind);
  if (display.surface_bytes + needed > DisplayManager::kSurfaceBudget) return 1;
  RefPtr<DrawingContext> context = MakeRef<DrawingContext>(*size, edge_buffer, *kind);
  if (!context || !context->Usable()) return 1;
  *out = SurfaceHandle(std::move(context));
  return 0;
}

int32_t GetSurfaceSize(const SurfaceHandle* handle, uint32_t* size) {
  if (!*handle) {
    *size = 0;
    return 1;
  }
  *size = (*handle)->target().GetSize();
  return 0;
}

void PresentSurface(const SurfaceHandle* handle) {
  DisplayManager& display = TheDisplay();
  display.mutex.Lock();
  // The copied handle keeps the context alive during Present even if the caller's handle is
  // replaced meanwhile. It is destroyed at the closing brace, after Unlock, so releasing a last
  // reference happens outside the mutex.
  SurfaceHandle keep = *handle;
  if (keep && !display.frames_held) keep->Present();
  display.mutex.Unlock();
}

void HoldPresentedFrames() {
  DisplayManager& display = TheDisplay();
  MutexGuard lock(display.mutex);
  // This is a flag and not a count, so a single release ends any number of holds.
  display.frames_held = 1;
}

void ReleasePresentedFrames() {
  DisplayManager& display = TheDisplay();
  MutexGuard lock(display.mutex);
  display.frames_held = 0;
}

void AttachSurfaceToWindow(const SurfaceHandle* handle) {
  if (*handle) (*handle)->AttachToFrameBuffer();
}
