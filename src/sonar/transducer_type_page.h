#pragma once
// "Transducer Type" {1, 1016}: the transducer the sonar uses when its
// frequency mode (3) leaves the choice to the user: both frequencies, 50 kHz
// only or 200 kHz only, and whether it is a high power array, which needs an
// explicit "Yes" to a warning first. In any other frequency mode the
// transducer is detected: the page only says which one and closes.

#include <cstdint>

#include "foundation/ref_ptr.h"
#include "sonar/sonar_menu_page.h"
#include "sonar/sonar_settings.h"

class TransducerTypePage : public SonarMenuPage {
 public:
  enum WidgetId : int8_t { kDual = 0, k50Only = 1, k200Only = 2, kTitle = 3, kHighPower = 4 };
  static constexpr int kWidgets = 5;
  static constexpr uint32_t kUserChosenMode = 3;
  static constexpr uint16_t kYes = 1;

  explicit TransducerTypePage(const PageArguments& arguments);

  void Populate() override;
  void OnControlAction(uint16_t widget) override;
  void OnDialogResult(uint16_t button) override;
  void Dismiss() override;

 private:
  void SetHighPower(bool on);

  SonarFrequencyMode type_;
  uint8_t information_ = 0;
};

RefPtr<Window> MakeTransducerTypePage(const PageArguments& arguments);
