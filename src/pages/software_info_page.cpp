/*
 * Draws the software's name, version and build as large centred lines, as one step of the factory
 * test sequence. CreateWidgets builds the card test's widgets, and Populate then hides its two
 * fields and replaces the title. Draw fetches the identity from Tests each time and paints the
 * lines itself, between the frame and the widgets. Leaving with EXIT hands control back to the
 * sequencer, to which the page holds a counted reference.
 */
#include "pages/software_info_page.h"

#include "graphics/text_api.h"
#include "graphics/text_draw.h"
#include "pages/factory_reset.h"
#include "pages/tests_server.h"
#include "services/product_identity.h"
#include "text/menu_texts.h"
#include "widgets/widget_kind.h"

namespace {

constexpr uint32_t kPageKey[2] = {1, 18};
constexpr uint32_t kScreenSize = 480 | (480u << 16);
constexpr int8_t kFieldFont = 12;

const LocalizedText kCardAText{{"Card A", "Card A", "Card A", "Card A", "Card A", "Card A", "Card A", "Card A",
                                "Card A", "Card A", "Card A"}};
const LocalizedText kCardBText{{"Card B", "Card B", "Card B", "Card B", "Card B", "Card B", "Card B", "Card B",
                                "Card B", "Card B", "Card B"}};
const LocalizedText kCardTestTitle{{"MMC Card Test", "MMC Card Test", "MMC Card Test", "MMC Card Test",
                                    "MMC Card Test", "MMC Card Test", "MMC Card Test", "MMC Card Test",
                                    "MMC Card Test", "MMC Card Test", "MMC Card Test"}};

// The card test's widgets: two text fields and the title.
constexpr WidgetDescriptor kCardTestWidgets[] = {
    {kKindTextField, 0, -1, -1, -1, -1, 0, kFieldFont, 0, 40, 80, 400, 57, &kCardAText, nullptr},
    {kKindTextField, 1, -1, -1, -1, -1, 0, kFieldFont, 0, 40, 200, 400, 57, &kCardBText, nullptr},
    {kKindWindowTitle, 2, -1, -1, -1, -1, 0, kFieldFont, 0, 0, 0, 0, 0, &kCardTestTitle, nullptr},
};

}  // namespace

SoftwareInfoPage::SoftwareInfoPage(const RefPtr<TestSequencer>& sequencer)
    : Window(sequencer, kPageKey, 0, kScreenSize, 1), sequencer_(sequencer) {}

void SoftwareInfoPage::CreateWidgets() {
  widgets = slots_;
  widget_count = kWidgets;
  BuildWidgets(kCardTestWidgets);
}

void SoftwareInfoPage::Populate() {
  // Slots 0 and 1 are the two text fields of the table; they would otherwise cover the place of
  // the drawn lines.
  for (int i = 0; i < 2; ++i) {
    if (Widget* field = WidgetAt(i)) field->visible = 0;
  }
  title = MenuText(kMenuTextSoftwareInformation).Text(static_cast<int>(language));
  focus = -1;
}

// Each product comes to 480 minus a multiple of h, so the lines stack one height apart and the
// last ends one height above 480. With h = 30 the tops are 300, 330, 360, 390 and 420.
void SoftwareInfoPage::LineTops(int16_t h, int16_t tops[5]) {
  tops[0] = static_cast<int16_t>((80 - h) * 6);
  tops[1] = static_cast<int16_t>((96 - h) * 5);
  tops[2] = static_cast<int16_t>((120 - h) * 4);
  tops[3] = static_cast<int16_t>((160 - h) * 3);
  tops[4] = static_cast<int16_t>((240 - h) * 2);
}

void SoftwareInfoPage::Draw() {
  DrawFrame(1, -1);
  if (!port) return;
  String name, build;
  uint32_t first = 0, second = 0;
  uint16_t version[3] = {};
  Tests::Instance().GetSoftwareVersion(&name, &first, &second, version, &build);
  TextSize size;
  // The name's height serves for all five lines, since they share one font.
  MeasureText(&kLineFont, name, &size);
  int16_t tops[5];
  LineTops(size.height, tops);
  String version_line("Version ");
  // The dot goes before each number but the first: {1, 6, 0} gives "Version 1.6.0".
  for (int i = 0; i < 3; ++i) {
    if (i > 0) version_line += '.';
    version_line.AppendInt(version[i]);
  }
  port->SetFont(kLineFont);
  const int32_t centre = x + kCentreX;
  // Without this line its place stays empty; the other lines keep their tops.
  if (GetProductN2kLevel() != 0) port->DrawText(centre, y + tops[0], String("Serial #: WIN32"), kTextCentreX);
  port->DrawText(centre, y + tops[1], name, kTextCentreX);
  port->DrawText(centre, y + tops[2], version_line, kTextCentreX);
  port->DrawText(centre, y + tops[3], String("Build: PC-Win32"), kTextCentreX);
  port->DrawText(centre, y + tops[4], build, kTextCentreX);
  DrawWidgets();
}

void SoftwareInfoPage::OnKeyExit(uint8_t pressed) {
  if (pressed) return;
  // The next page is opened while this one still stands, and Dismiss comes last so that no member
  // is used after it.
  sequencer_->NextStep();
  Dismiss();
}

void SoftwareInfoPage::OnKeyZoomOut(uint8_t pressed) {
  // Acts on the press, while EXIT and the redraw keys act on the release.
  if (pressed) FactoryResetAndPowerOff();
}

void SoftwareInfoPage::RedrawOnRelease(uint8_t pressed) {
  if (!pressed) InvalidateAll();
}

RefPtr<Window> MakeSoftwareInfoPage(const RefPtr<TestSequencer>& sequencer) {
  return MakeDialog<SoftwareInfoPage>(sequencer);
}
