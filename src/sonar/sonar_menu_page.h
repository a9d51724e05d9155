#pragma once
// What every page and popup of the sonar menus shares: their place on the
// screen (one table of the seventeen pages {1, 1000..1018}), the widget
// arrays that `BuildWidgets` fills from the page's descriptor table, the
// waiting state of a page that asks a question before it shows anything,
// and the frequency question of the Grayline and Sensitivity popups.
//
// A page reads its settings in `Populate` (or `OnActivate`), writes each
// change at once from `OnControlAction`, and marks the items it edited in
// its `Dismiss`, also when nothing changed.

#include <cstdint>

#include "foundation/localized_text.h"
#include "foundation/ref_ptr.h"
#include "ui/page_factory.h"
#include "ui/widget_descriptor.h"
#include "ui/window.h"

// Where a page stands: centred on the screen, or at its left edge with y
// centred, y centred and then 15 pixels higher, or the bottom edge on the
// screen's.
enum class SonarPagePlacement : uint8_t { kCentred, kLeftMiddle, kLeftMiddleRaised, kLeftBottom };

struct SonarPageGeometry {
  uint32_t id;  // page key {1, id}
  int16_t w;
  int16_t h;
  SonarPagePlacement placement;
};

// The row of a page id; null for the ids without a page (1011, 1013 and
// every id outside 1000..1018).
const SonarPageGeometry* FindSonarPageGeometry(uint32_t id);

// The page's frequency choice as the Sonar Features record keeps it (byte
// 1) and as the sonar names the channel: 1 the "50 kHz" choice, 0 the
// "200 kHz" one.
constexpr uint8_t kFrequency50 = 1;
constexpr uint8_t kFrequency200 = 0;

// Fits the captions of the page's check boxes and radio buttons into the
// width right of their mark, in a smaller font of the family where the
// descriptor's font is too wide: the widgets fit a caption to their whole
// width and draw it right of the mark, so the end of a caption that fits
// only the whole width was cut off. Other captions are left as built.
void FitMarkedCaptions(Window& page, const WidgetDescriptor* table, int16_t count);

class SonarMenuPage : public Window {
 public:
  static constexpr int kMaxWidgets = 20;
  // The answers of the frequency question.
  static constexpr uint16_t kAnswer50 = 1;
  static constexpr uint16_t kAnswer200 = 2;

  // A page of `count` widgets built from `table`, sized and placed by its
  // row of the geometry table.
  SonarMenuPage(const PageArguments& arguments, const WidgetDescriptor* table, int16_t count);

  void CreateWidgets() override;
  // Nothing while a question waits for its answer.
  void Draw() override;

  uint8_t Waiting() const { return waiting_; }

 protected:
  // The sonar's active preset, the field of the per-preset records.
  static uint16_t ActivePreset();
  // True when the current layout group and its current page are these.
  static bool CurrentPageIs(uint32_t group, uint32_t page);
  // The split-frequency chart of the default layout (group 2, page 2),
  // which shows both frequencies.
  static bool InSplitFrequencyView() { return CurrentPageIs(2, 2); }
  // Asks which frequency to adjust, in a box owned by the page, and waits:
  // the answer reaches `OnDialogResult` (0 none, `kAnswer50`, `kAnswer200`).
  void AskFrequency(const LocalizedText& question, uint8_t frequency);
  // The base `Dismiss`; false when the page was dismissed before.
  bool DismissOnce();
  static void MarkChanged(uint32_t item, uint32_t field);

  template <class W>
  W* Get(int32_t widget_id) const {
    return static_cast<W*>(WidgetAt(widget_id));
  }

  uint8_t waiting_ = 0;

 private:
  const WidgetDescriptor* table_;
  int16_t count_;
  RefPtr<Widget> slots_[kMaxWidgets];
  NavigationRow rows_[kMaxWidgets] = {};
};
