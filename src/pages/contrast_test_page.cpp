/*
 * Draws one of four test patterns, chosen by mode_, while keys change the mode, the contrast pot
 * and the backlight. Populate must run before the first Draw, since it sizes the bitmap the
 * stripes are painted into. Activate starts a chain of delayed events in which each one advances
 * counter_ and asks for the next; mode 4 uses that counter as the shift of its stripes. Pot moves
 * go through MovePot, which also updates the hidden slider and the stored settings. EXIT ends both
 * the chain and the page.
 */
#include "pages/contrast_test_page.h"

#include "graphics/box_draw.h"
#include "graphics/display_api.h"
#include "graphics/display_panel.h"
#include "graphics/geometry.h"
#include "graphics/text_draw.h"
#include "services/event_generator.h"
#include "services/product_identity.h"
#include "sonar/sonar.h"
#include "text/test_page_texts.h"
#include "ui/group_manager_proxy.h"
#include "widgets/step_slider.h"

namespace {

constexpr uint32_t kPageKey[2] = {1, 15};
constexpr uint32_t kScreenSize = 480 | (480u << 16);
constexpr uint32_t kRepeatKeys[] = {9, 10};
constexpr uint32_t kRepeatMs = 200;
constexpr uint32_t kEvents[] = {0};
constexpr uint16_t kTestContrast = 10;
// Slider units per pot unit: a pot of 15 gives 300. The largest pot value MovePot sets, 299, gives
// 5980, which still fits int16_t.
constexpr int16_t kSliderScale = 20;
constexpr int32_t kSampleFont = 13;
constexpr int32_t kSliderFont = 12;
constexpr uint8_t kBlack = 0;
constexpr uint8_t kWhite = 15;
constexpr int32_t kImageList = 0;

// The text samples of mode 2: a box and "Testing 1..2..3.." in it.
struct Sample {
  int16_t top;
  int16_t bottom;
  int32_t box_style;
  uint32_t text_flags;
};
// Tops and bottoms are relative to the window; the gaps between the boxes leave the stripes
// visible around the samples.
constexpr Sample kSamples[] = {
    {0, 40, kBoxFill11, 4}, {60, 100, kBoxFill11, 36}, {160, 200, kBoxFill13, 20}, {210, 250, kBoxFill13, 0}};

}  // namespace

// in_sequence_ stays 0 and sequencer_ empty here, which is how EXIT knows that there is no next
// step.
ContrastTestPage::ContrastTestPage(const PageArguments& a)
    : Window(a.key, 0, kScreenSize, 1, a.parent, a.mutex, a.port, a.factory, a.language) {
  SwitchBacklight(1);
}

ContrastTestPage::ContrastTestPage(const RefPtr<TestSequencer>& sequencer)
    : Window(sequencer, kPageKey, 0, kScreenSize, 1), in_sequence_(1), sequencer_(sequencer) {
  // Lights the panel so that it agrees with backlight_, which starts at 1; the first ENT then
  // switches it off.
  SwitchBacklight(1);
}

void ContrastTestPage::SwitchBacklight(uint8_t on) {
  panel::SetBacklightLamp(on);
  panel::SetBacklightOn(on);
}

void ContrastTestPage::Populate() {
  for (uint32_t code : kRepeatKeys) GroupManagerProxy().SendToWindow(PageKey(), code, 1, kRepeatMs);
  event_ids = kEvents;
  event_count = 1;
  pattern_.Resize(PackSize(kPatternSize, kPatternSize));
  widgets = slots_;
  widget_count = 1;
  focus = 0;
  // The contrast setting is held at 10 during the test, so that LEFT and RIGHT change the picture
  // through the pot alone.
  panel::SetContrast(kTestContrast);
  // Without a port there is no slider and slots_[0] stays empty, so users of the slot check it
  // first.
  if (!port) return;
  RefPtr<StepSlider> slider =
      MakeRef<StepSlider>(Point{static_cast<int16_t>(x + 10), static_cast<int16_t>(y + 135)}, PackSize(100, 75),
                          *port, 1);
  if (!slider) return;
  slider->SetFont(kSliderFont);
  slider->SetCaption(kContrastCaption.Text(static_cast<int>(language)));
  slider->SetRange(0, 600);
  slider->SetRange(-kPotLimit, kPotLimit);
  slider->SetStep(1);
  slider->SetValue(static_cast<int16_t>(panel::GetContrastPot() * kSliderScale));
  slider->visible = 0;
  slots_[0] = slider;
}

void ContrastTestPage::Activate() { EventGenerator::Instance().RaiseEventLater(kAnimationMs); }

void ContrastTestPage::OnDeviceDatabaseNotice(uint32_t) {
  // The 16-bit counter wraps from 65535 to 0 without a jump in the stripes, because 65536 is a
  // multiple of the 32 pattern rows: shift 31 is followed by shift 0.
  ++counter_;
  EventGenerator::Instance().RaiseEventLater(kAnimationMs);
}

int16_t ContrastTestPage::SliderValue() const {
  const auto* slider = static_cast<const StepSlider*>(slots_[0].get());
  return slider ? slider->GetValue() : 0;
}

void ContrastTestPage::SetMode(int32_t mode) {
  mode_ = mode;
  InvalidateAll();
}

void ContrastTestPage::OnKeyEnter(uint8_t pressed) {
  if (pressed) return;
  backlight_ = backlight_ ? 0 : 1;
  SwitchBacklight(backlight_);
}

void ContrastTestPage::OnKeyUp(uint8_t pressed) {
  // Wraps from mode 1 to mode 4.
  if (!pressed) SetMode(mode_ <= kFirstMode ? kLastMode : mode_ - 1);
}

void ContrastTestPage::OnKeyDown(uint8_t pressed) {
  // The latch pairs a release with a press seen by this page. A release whose press went to an
  // earlier window does not change the mode.
  if (pressed) {
    down_latch_ = 1;
  } else if (down_latch_) {
    down_latch_ = 0;
    SetMode(mode_ >= kLastMode ? kFirstMode : mode_ + 1);
  }
}

void ContrastTestPage::OnKeyMenu(uint8_t pressed) {
  if (pressed) {
    menu_latch_ = 1;
  } else if (menu_latch_) {
    menu_latch_ = 0;
    SetMode(kFirstMode);
  }
}

void ContrastTestPage::OnKeyLeft(uint8_t pressed) {
  if (pressed) {
    MovePot(+1);
  } else {
    // Back to 0, so the next press starts with a step of 3 again.
    step_ = 0;
  }
}

void ContrastTestPage::OnKeyRight(uint8_t pressed) {
  if (pressed) {
    MovePot(-1);
  } else {
    step_ = 0;
  }
}

void ContrastTestPage::MovePot(int16_t direction) {
  // Presses in one direction without a release between them step by 3, 6, 9, 12 and then stay at
  // 12, since growth stops once the step is 10 or more. Turning round without a release starts
  // again at 3. At first direction_ is 0, which matches neither direction, so the growth branch
  // gives the first 3.
  if (direction_ == -direction) {
    step_ = kFirstStep;
  } else if (step_ < kStepGrowsBelow) {
    step_ = static_cast<uint16_t>(step_ + kStepGrowth);
  }
  direction_ = direction;
  // LEFT turns the pot down, RIGHT up; it never reaches the limits.
  const int32_t moved = panel::GetContrastPot() - direction * step_;
  // A move that would reach a limit is dropped, not cut short: from 290 a step of 12 would give
  // 302, so the pot stays at 290.
  if (moved > -kPotLimit && moved < kPotLimit) panel::SetContrastPot(static_cast<int16_t>(moved));
  DisplaySettings settings;
  // Loaded first so that saving changes the contrast field and keeps the others.
  LoadDisplaySettings(&settings);
  settings.contrast = kTestContrast;
  SaveDisplaySettings(&settings);
  if (auto* slider = static_cast<StepSlider*>(slots_[0].get())) {
    slider->SetValue(static_cast<int16_t>(panel::GetContrastPot() * kSliderScale));
  }
  InvalidateAll();
}

void ContrastTestPage::OnKeyExit(uint8_t pressed) {
  if (pressed) return;
  if (in_sequence_ && sequencer_) sequencer_->NextStep();
  // Cancelled before the page closes, so that no animation event is left pending for it.
  EventGenerator::Instance().CancelPendingEvent();
  Dismiss();
}

uint32_t ContrastTestPage::PatternRow(int32_t k) {
  k &= kPatternSize - 1;
  // 0xFF << 32 is undefined in C++; for k = 0 the row is 0xFF itself.
  const uint32_t high = k == 0 ? 0u : 0xFFu << (32 - k);
  // The bits that fall off the right end come back at the top: k = 4 gives 0xF0000000 | 0x0000000F
  // = 0xF000000F.
  return high | (0xFFu >> k);
}

// Each row is turned one bit further than the one above, so the 8 black pixels of each row form
// diagonal stripes. The row number wraps at 32: shift 30, row 3 gives pattern row 1. The image
// must be at least 32 x 32; a wider one works because its own width is the row stride.
void ContrastTestPage::FillPattern(Bitmap8* image, uint32_t shift) {
  uint8_t* pixels = image->pixels();
  if (!pixels) return;
  for (int32_t r = 0; r < kPatternSize; ++r) {
    const uint32_t row = PatternRow(static_cast<int32_t>((shift + static_cast<uint32_t>(r)) % kPatternSize));
    for (int32_t c = 0; c < kPatternSize; ++c) {
      pixels[r * image->width() + c] = (row >> c) & 1u ? kBlack : kWhite;
    }
  }
}

void ContrastTestPage::DrawStripes(uint32_t shift) {
  FillPattern(&pattern_, shift);
  // The list entry is replaced before the box is drawn, as the box is filled from image 260 of the
  // list and not from pattern_ itself.
  SetImageConverted(&kImageList, &kPatternImage, pattern_, 0);
  port->SetImageList(kImageList);
  port->SetFillPattern(kPatternImage);
  port->DrawBox(x, y, right, bottom, kBoxPattern);
}

void ContrastTestPage::DrawSamples() {
  const String sample("Testing 1..2..3..");
  port->SetFont(kSampleFont);
  for (const Sample& s : kSamples) {
    port->DrawBox(x, y + s.top, x + 160, y + s.bottom, s.box_style);
    port->DrawText(x + 10, y + s.top + 10, sample, s.text_flags);
  }
  port->DrawBox(x + 240, y, x + 479, y + 115, kBoxFill11);
  String pot("Contrast Pot ");
  pot.AppendInt(panel::GetContrastPot());
  port->DrawText(x + 280, y + 10, pot, kTextFlagColours);
  String duty("PWM Duty ");
  duty += String("50");
  duty += String("%");
  port->DrawText(x + 280, y + 60, duty, kTextFlagColours);
}

void ContrastTestPage::Draw() {
  uint32_t trim_a = 0, trim_b = 0, trim_c = 0;
  GetCalibrationTrims(&trim_a, &trim_b, &trim_c);
  Sonar& sonar = Sonar::Instance();
  uint8_t transmit = 0, channel = 0;
  uint16_t pulse_a = 0, period = 0, voltage = 0, pulse_b = 0, history = 0, range_step = 0, sensitivity = 0;
  sonar.GetTestParameters(&transmit, &channel, &pulse_a, &period, &voltage, &pulse_b, &history);
  sonar.GetTestLevels(&range_step, &sensitivity);
  // Writes the parameters just read back unchanged, except that the third calibration trim takes
  // the place of the voltage. This happens on each draw, even without a port.
  sonar.SetTestParameters(transmit, channel, pulse_a, period, static_cast<int16_t>(trim_c), pulse_b, history,
                          range_step, sensitivity);
  if (!port) return;
  // The patterns cover the whole window: a clip left by an earlier window
  // would cut them.
  const Rect whole{x, y, right, bottom};
  port->SetClipRect(&whole);
  switch (mode_) {
    case 1:
      port->SetColour(5, 1);
      port->SetColour(0, 2);
      port->DrawBox(x, y, right, bottom, kBoxFilledFrame);
      // With y = 0 and bottom = 479 the line lies at 239.
      port->DrawHLine(x, y + (bottom - y) / 2, right);
      port->DrawVLine(x + (right - x) / 2, y, bottom);
      break;
    case 2:
      DrawStripes(0);
      DrawSamples();
      break;
    case 3:
      port->SetColour(5, 2);
      port->DrawBox(x, y, right, bottom, kBoxFill);
      break;
    case 4:
      DrawStripes(counter_);
      break;
    default:
      DrawFrame(1, -1);
      break;
  }
  // Modes 1 and 3 change colour 5; it is set to 6 after every mode, so the next drawing does not
  // depend on the mode shown.
  port->SetColour(5, 6);
}

RefPtr<Window> MakeContrastTestPage(const PageArguments& a) { return MakeRef<ContrastTestPage>(a); }

RefPtr<Window> MakeContrastTestInSequence(const RefPtr<TestSequencer>& sequencer) {
  return MakeDialog<ContrastTestPage>(sequencer);
}
