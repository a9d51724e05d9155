#pragma once
// The modal notice and question dialog: a centred popup with a title, an
// optional icon, a wrapped text and up to four push buttons.
//
// Made with `MakeDialog<MessageBox>(owner, ...)`: the box registers with the
// page factory and pushes itself as a popup; the creator may drop the handle
// at once. The chosen button's number (1..4, the position of its label), or
// 0 for EXIT on a cancellable box and for a time-out with `result_on_timeout`,
// reaches the owner's `OnDialogResult`. Keys pressed on the box also feed the
// owner's hidden-page key sequence.

#include <cstdint>

#include "foundation/ref_ptr.h"
#include "foundation/string.h"
#include "ui/window.h"
#include "widgets/push_button.h"

class MessageBox : public Window {
 public:
  static constexpr uint32_t kNoIcon = 20000;
  static constexpr int kMaxButtons = 4;

  // `icon` an image index of list 0 (kNoIcon: none); `auto_close_ms` 0: the
  // box stays until a button or EXIT; `default_button` 1..4 the label whose
  // button has the focus (0: the first); an empty label makes no button.
  MessageBox(const RefPtr<Window>& owner, const String& title, const String& text, uint32_t icon,
             uint32_t auto_close_ms, uint8_t cancellable, uint16_t default_button, const String& label1,
             const String& label2, const String& label3, const String& label4, uint8_t result_on_timeout);

  void OnKeyUp(uint8_t pressed) override;
  void OnKeyDown(uint8_t pressed) override;
  void OnKeyLeft(uint8_t pressed) override;
  void OnKeyRight(uint8_t pressed) override;
  void OnKeyEnter(uint8_t pressed) override;
  void OnKeyExit(uint8_t pressed) override;
  void OnKeyPages(uint8_t pressed) override;
  void OnKeyMenu(uint8_t pressed) override;
  void OnKeyZoomIn(uint8_t pressed) override;
  void OnKeyZoomOut(uint8_t pressed) override;
  void OnButton(uint16_t widget) override;
  void CreateWidgets() override;
  void Activate() override;
  void OnClose() override;
  void Draw() override;
  // Event 0: the time-out.
  void OnDeviceDatabaseNotice(uint32_t event) override;

  // The laid-out state, read by tests.
  const String& Text() const { return text_; }
  uint32_t Icon() const { return icon_; }
  int32_t Font() const { return font_; }
  uint16_t ButtonNumber(int index) const { return button_numbers_[index]; }

 private:
  // Feeds `key_code` to the key sequence on a press.
  void Feed(uint8_t pressed, uint32_t key_code);
  void DismissReporting(uint16_t result);
  bool HasButtons() const { return widget_count > 0; }

  RefPtr<Widget> buttons_[kMaxButtons];
  NavigationRow rows_[kMaxButtons] = {};
  uint16_t button_numbers_[kMaxButtons] = {0, 0, 0, 0};
  uint8_t cancellable_;
  String text_;
  uint32_t icon_;
  int16_t button_width_ = 0;
  int16_t button_height_ = 0;
  String labels_[kMaxButtons];
  uint32_t auto_close_ms_;
  int32_t font_ = kTextFont;
  uint8_t result_on_timeout_;
  uint8_t no_icon_;

  static constexpr int32_t kTextFont = 13;
};
