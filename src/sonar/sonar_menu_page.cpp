/*
 * Common base for the sonar menu pages: it sizes and places a page from a table keyed by page id,
 * builds its widgets in storage the page itself holds, and shrinks captions that are too wide. The
 * constructor settles the geometry and keeps the descriptor table, which CreateWidgets uses later.
 * The remaining methods give derived pages the active preset, a current page test, a frequency
 * question that suspends drawing, and a dismissal that reports whether it took effect.
 */
#include "sonar/sonar_menu_page.h"

#include <iterator>

#include "graphics/font.h"
#include "graphics/geometry.h"
#include "graphics/text_api.h"
#include "services/data_storage.h"
#include "sonar/sonar.h"
#include "text/sonar_menu_texts.h"
#include "text/sonar_pane_texts.h"
#include "ui/message_box.h"
#include "widgets/widget_kind.h"

namespace {

using enum SonarPagePlacement;

// Each row gives page id, width, height and placement. Ids without a row, such as 1011, get the
// centred 480 by 480 fallback.
constexpr SonarPageGeometry kPages[] = {
    {1000, 395, 234, kCentred},          // Units of Measure
    {1001, 480, 404, kCentred},          // Sonar Features
    {1002, 368, 400, kCentred},          // Chart Data Shown
    {1003, 73, 176, kLeftMiddle},        // Sensitivity
    {1004, 73, 176, kLeftMiddle},        // Grayline
    {1005, 118, 315, kLeftBottom},       // Depth Range
    {1006, 73, 176, kLeftMiddle},        // Chart Speed
    {1007, 241, 193, kCentred},          // Sonar Chart Limits
    {1008, 361, 89, kCentred},           // Keel Offset
    {1009, 345, 89, kCentred},           // Calibrate Speed
    {1010, 353, 393, kCentred},          // Sonar Alarms
    {1012, 333, 73, kCentred},           // Adjust Zone Alarm
    {1014, 429, 417, kCentred},          // Sonar Debug
    {1015, 480, 480, kCentred},          // Sonar Test
    {1016, 265, 189, kCentred},          // Transducer Type
    {1017, 385, 201, kLeftMiddleRaised},  // Sonar Simulator
    {1018, 73, 176, kLeftMiddle},        // Ping Speed
};

constexpr int16_t kRaise = 15;
// The question box's icon.
constexpr uint32_t kQuestionStyle = 72;
// Where check boxes and radio buttons start their caption: right of the
// 15-pixel mark.
constexpr int32_t kMarkedCaptionLeft = 18;

int32_t TextWidth(int32_t font, const String& text) {
  TextSize size;
  MeasureText(&font, text, &size);
  return size.width;
}

const SonarPageGeometry& GeometryOf(uint32_t id) {
  // Static because the function returns a reference to it.
  static constexpr SonarPageGeometry kFallback{0, 480, 480, kCentred};
  const SonarPageGeometry* row = FindSonarPageGeometry(id);
  return row ? *row : kFallback;
}

}  // namespace

const SonarPageGeometry* FindSonarPageGeometry(uint32_t id) {
  for (const SonarPageGeometry& row : kPages) {
    if (row.id == id) return &row;
  }
  return nullptr;
}

// Runs after the widgets exist. It steps down through smaller fonts until the caption fits or no
// smaller font is left, so a very long caption may still be too wide.
void FitMarkedCaptions(Window& page, const WidgetDescriptor* table, int16_t count) {
  for (int16_t i = 0; i < count; ++i) {
    const WidgetDescriptor& row = table[i];
    if ((row.kind != kKindCheckBox && row.kind != kKindRadioButton) || !row.text) continue;
    Widget* widget = page.WidgetAt(row.widget_id);
    if (!widget) continue;
    const String text = row.text->Text(static_cast<int>(page.language));
    // A box 231 wide leaves 231 - 1 - 18 = 212 pixels for its caption.
    const int32_t room = widget->width - 1 - kMarkedCaptionLeft;
    int32_t font = row.font;
    // A caption that already fits keeps the font and text it was built with.
    if (TextWidth(font, text) <= room) continue;
    while (TextWidth(font, text) > room && SmallerFont(font) >= 0) font = SmallerFont(font);
    widget->SetFont(font);
    widget->SetCaption(text);
  }
}

SonarMenuPage::SonarMenuPage(const PageArguments& a, const WidgetDescriptor* table, int16_t count)
    : Window(a.key, 0, PackSize(GeometryOf(a.key[1]).w, GeometryOf(a.key[1]).h),
             GeometryOf(a.key[1]).placement == kCentred ? 1 : 0, a.parent, a.mutex, a.port, a.factory, a.language),
      table_(table), count_(count < kMaxWidgets ? count : kMaxWidgets) {
  // Centring is asked of the Window constructor by a flag; the other placements set y here. On a
  // screen 480 high, a page of height 176 gets y = 152, and the raised one of height 201 gets 139
  // - 15 = 124.
  focusable = 1;
  switch (GeometryOf(a.key[1]).placement) {
    case kCentred:
      break;
    case kLeftMiddle:
      y = static_cast<int16_t>((screen_height - h) / 2);
      break;
    case kLeftMiddleRaised:
      y = static_cast<int16_t>((screen_height - h) / 2 - kRaise);
      break;
    case kLeftBottom:
      y = static_cast<int16_t>(screen_height - h);
      break;
  }
  if (GeometryOf(a.key[1]).placement != kCentred) x = 0;
  // The edges are inclusive, so x 0 and width 73 give right 72. They are computed last because x
  // and y have just been moved.
  right = static_cast<int16_t>(x + w - 1);
  bottom = static_cast<int16_t>(y + h - 1);
}

void SonarMenuPage::CreateWidgets() {
  // The arrays and the count have to be in place before BuildWidgets. The constructor limited the
  // count to kMaxWidgets, the most a page takes.
  widgets = slots_;
  navigation = rows_;
  widget_count = count_;
  BuildWidgets(table_);
  FitMarkedCaptions(*this, table_, count_);
}

void SonarMenuPage::Draw() {
  // Keeps the page from painting while the frequency question is pending.
  if (waiting_) return;
  Window::Draw();
}

uint16_t SonarMenuPage::ActivePreset() {
  uint32_t preset = 0;
  Sonar::Instance().GetActivePreset(&preset);
  return static_cast<uint16_t>(preset);
}

bool SonarMenuPage::CurrentPageIs(uint32_t group, uint32_t page) {
  uint32_t current_group = 0;
  uint32_t current_page = 0;
  // A nonzero result counts as failure, and the answer is then no. The group has to be found
  // first, as the page lookup takes it as input.
  if (DataStorage::GetCurrentGroup(&current_group) != 0) return false;
  if (DataStorage::GetGroupCurrentPage(&current_group, &current_page) != 0) return false;
  return current_group == group && current_page == page;
}

void SonarMenuPage::AskFrequency(const LocalizedText& question, uint8_t frequency) {
  // Set before the dialog is made, so the page is already silent when the box appears. Any
  // frequency other than kFrequency50 passes the 200 kHz answer.
  waiting_ = 1;
  const int lang = static_cast<int>(language);
  const String khz = kKilohertzText.Text(lang);
  const String none;
  MakeDialog<MessageBox>(RefPtr<Window>(this), kQuestionTitleText.Text(lang), question.Text(lang), kQuestionStyle, 0,
                         1, frequency == kFrequency50 ? kAnswer50 : kAnswer200, String("50 ") + khz,
                         String("200 ") + khz, none, none, 0);
}

// Returns true only to the call that did the dismissing, so derived pages can put work that must
// happen once behind it.
bool SonarMenuPage::DismissOnce() {
  if (dismissed) return false;
  Window::Dismiss();
  return true;
}

void SonarMenuPage::MarkChanged(uint32_t item, uint32_t field) { DataStorage::MarkItemChanged(&item, field); }
