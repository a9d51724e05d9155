#pragma once
// The alarm popup (every page key of group 2): the shown alarm's text under
// the title "Alarm", beside the alarm image, centred on the screen. EXIT ends
// the alarms of the kind it shows when the key is released; ENT does nothing.

#include <cstdint>

#include "foundation/ref_ptr.h"
#include "foundation/string.h"
#include "ui/page_factory.h"
#include "ui/window.h"

class AlarmPopup : public Window {
 public:
  static constexpr int32_t kTextFont = 13;

  explicit AlarmPopup(const PageArguments& arguments);

  void OnKeyEnter(uint8_t pressed) override {}
  void OnKeyExit(uint8_t pressed) override;
  // Copies the shown alarm's text and kind and lays the window out.
  void Populate() override;
  void Draw() override;

  const String& Text() const { return text_; }
  int32_t Font() const { return font_; }
  uint32_t Kind() const { return kind_; }

 private:
  String text_;
  uint32_t kind_ = 0;
  int32_t font_ = kTextFont;
};

// The page factory's maker of the group-2 row.
RefPtr<Window> MakeAlarmPopup(const PageArguments& arguments);
