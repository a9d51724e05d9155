/*
 * Passes drawing calls on to the context of the surface that Attach bound. Attach sets the handle
 * and the context pointer together, so a test of context_ alone tells whether a surface is bound.
 * Size, presenting and the window go through the display functions with the handle; everything
 * else goes straight to the context. Colours, patterns, markers and the clip rectangle are handed
 * to the context and not kept here, so ports bound to one surface work on the same settings.
 */
#include "graphics/graphics_port.h"

#include "graphics/display_api.h"

// A null handle counts as an empty one. The pointer is taken from the port's own copy after the
// assignment, so it belongs to the surface the port now holds, not to the previous one.
void GraphicsPort::Attach(const SurfaceHandle* handle) {
  surface_ = handle ? *handle : SurfaceHandle();
  context_ = surface_.get();
}

int32_t GraphicsPort::GetSize(uint32_t* size) const {
  if (!context_) {
    *size = 0;
    // The size is zeroed before this return, so a caller that ignores the result still reads 0 x
    // 0.
    return 2;
  }
  return GetSurfaceSize(&surface_, size);
}

void GraphicsPort::Present() {
  if (context_) PresentSurface(&surface_);
}

void GraphicsPort::AttachToWindow() {
  if (context_) AttachSurfaceToWindow(&surface_);
}

void GraphicsPort::SetColourIndex(int32_t slot, int32_t palette_index) {
  if (context_) context_->SetColourIndex(slot, palette_index);
}

void GraphicsPort::SetColour(int32_t slot, int32_t logical_colour) {
  if (context_) context_->SetColour(slot, logical_colour);
}

void GraphicsPort::SetImageList(int32_t list) {
  if (context_) context_->SetImageList(list);
}

void GraphicsPort::SetFillPattern(int32_t index) {
  if (context_) context_->SetFillPattern(index);
}

void GraphicsPort::SetPenPattern(uint32_t bits, int32_t length) {
  if (context_) context_->SetPenPattern(bits, length);
}

void GraphicsPort::SetMarkerSize(int32_t n) {
  if (context_) context_->SetMarkerSize(n);
}

void GraphicsPort::SetMarkerPhase(int32_t n) {
  if (context_) context_->SetMarkerPhase(n);
}

void GraphicsPort::SetClipRect(const Rect* rect) {
  // The rectangle is read only while a surface is bound, and then it must not be null.
  if (context_) context_->SetClipRect(*rect);
}

void GraphicsPort::SaveState() {
  if (context_) context_->SaveState();
}

void GraphicsPort::RestoreState() {
  if (context_) context_->RestoreState();
}

void GraphicsPort::DrawPixel(int32_t x, int32_t y) {
  if (context_) context_->DrawPixel(x, y);
}

void GraphicsPort::DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t style, bool clip, bool cap) {
  if (context_) context_->DrawLine(x1, y1, x2, y2, style, clip, cap);
}

void GraphicsPort::DrawVLineNoClip(int32_t x, int32_t y1, int32_t y2) {
  if (context_) context_->DrawVLineNoClip(x, y1, y2);
}

void GraphicsPort::DrawHLineNoClip(int32_t x1, int32_t y, int32_t x2) {
  if (context_) context_->DrawHLineNoClip(x1, y, x2);
}

void GraphicsPort::DrawVLine(int32_t x, int32_t y1, int32_t y2) {
  if (context_) context_->DrawVLine(x, y1, y2);
}

void GraphicsPort::DrawHLine(int32_t x1, int32_t y, int32_t x2) {
  if (context_) context_->DrawHLine(x1, y, x2);
}

void GraphicsPort::DrawSplitHLine(int32_t x1, int32_t y, int32_t split, int32_t x2) {
  if (context_) context_->DrawSplitHLine(x1, y, split, x2);
}

void GraphicsPort::BeginPolygon() {
  if (context_) context_->BeginPolygon();
}

void GraphicsPort::BeginContour(bool use_pattern) {
  if (context_) context_->BeginContour(use_pattern);
}

void GraphicsPort::AddPolygonVertex(int32_t x, int32_t y) {
  if (context_) context_->AddPolygonVertex(x, y);
}

void GraphicsPort::CloseContour() {
  if (context_) context_->CloseContour();
}

void GraphicsPort::FillPolygon() {
  if (context_) context_->FillPolygon();
}
