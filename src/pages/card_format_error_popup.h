#pragma once
// The card-format error: a popup titled "Error" with the error icon and
// "Unrecognized MMC card format", sized to the text around the screen's
// middle. EXIT closes it. Nothing in the unit opens it yet.

#include <cstdint>

#include "foundation/ref_ptr.h"
#include "foundation/string.h"
#include "graphics/geometry.h"
#include "ui/window.h"

class CardFormatErrorPopup : public Window {
 public:
  static constexpr int32_t kFont = 12;
  static constexpr int32_t kMaxTextWidth = 240;
  static constexpr int16_t kIconWidth = 31;

  // A dialog of `parent`, pushed by `MakeDialog`.
  explicit CardFormatErrorPopup(const RefPtr<Window>& parent);

  // The text wrapped and measured in font 12, then the box laid out by it.
  void Populate() override;
  // The frame and title, the icon, then the text.
  void Draw() override;

  // The box for a text of `text_width` x `text_height` pixels: its width
  // follows the text beside the icon, its height the text but at least the
  // icon's, both around the middle of the screen.
  static Rect Layout(int16_t text_width, int16_t text_height);

  const String& Text() const { return text_; }

 private:
  String text_;
};

RefPtr<CardFormatErrorPopup> MakeCardFormatErrorPopup(const RefPtr<Window>& parent);
