// "Data Information" on the window tests' screen: opened for a box of a
// recording overlay opener (its four operations write what they receive)
// or for a plain value; bus values come from the NMEA 2000 tests' bus
// through the unit's device manager, the stored bus list is read back from
// the settings store.

#include "pages/data/data_information_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/settings_stream.h"
#include "graphics/sheet_fixture.h"
#include "nmea/data/data_item_catalog.h"
#include "nmea/data/data_item_gauge_kind.h"
#include "nmea/data/overlay_drawing.h"
#include "nmea/device_manager_fixture.h"
#include "nmea/n2k_decode_fixture.h"
#include "nmea/source_config.h"
#include "nmea/source_kinds.h"
#include "nmea/source_values.h"
#include "pages/gauge_setup_page.h"
#include "services/data_storage.h"
#include "services/product_identity.h"
#include "ui/window_fixture.h"
#include "widgets/check_box.h"
#include "widgets/drop_down.h"
#include "widgets/gauge_element.h"
#include "widgets/text_field.h"

namespace {

using P = DataInformationPage;
using n2k_test::Wire;
using Strings = std::vector<std::string>;

// Prints as address 0 in the recorded texts, since KeyText() writes a key's device by its address.
constexpr DeviceKey kLocal{0, 0};
// Decimal 35, which is the "@35" that the remove test expects in its recorded calls.
constexpr uint8_t kSounder = 0x23;
constexpr uint32_t kSounderId = 0x00A3F123;
constexpr DeviceKey kSounderKey{kSounderId, kSounder};

// Narrows each character code to one char, so the result is only meaningful for text whose codes
// fit a byte. The Russian cases are therefore compared as frames and not through this helper.
std::string Plain(const String& s) {
  std::string out;
  for (int i = 0; i < s.Length(); ++i) out += static_cast<char>(s.At(i)->code);
  return out;
}

// Two styles count as equal when WriteGaugeStyle() writes the same bytes for both. The string is
// built with an explicit size, so zero bytes inside the stream do not cut it short.
std::string StyleBytes(const GaugeStyle& style) {
  SettingsStream stream;
  WriteGaugeStyle(stream, style);
  return std::string(reinterpret_cast<const char*>(stream.Bytes()), static_cast<size_t>(stream.Size()));
}

// The opener's operations as they reach it, with whether the page had
// already been dismissed at the call.
struct Recorder {
  Strings calls;
  // Set by the replace operation alone; an add leaves it as it was.
  OverlayBox last;
  // Not an owning pointer: it must be null or point to a living page whenever an operation runs,
  // because Dismissed() reads through it.
  const Window* page = nullptr;
  // A null page also gives " before dismiss", so that text proves an order only while `page` is
  // set.
  std::string Dismissed() const { return page && page->dismissed ? " after dismiss" : " before dismiss"; }
};
// The operations capture nothing and cannot reach the fixture, so they write to this one object.
// The fixture's destructor resets it, which keeps one test's calls out of the next.
Recorder recorder;

// Item, instance and address, as in "22/1@35" for instance 1 of item 22 at address 0x23. The
// device id is left out, so two devices sharing an address would read the same.
std::string KeyText(const DataSourceKey& key) {
  return std::to_string(key.data_id) + "/" + std::to_string(key.instance) + "@" + std::to_string(key.device.address);
}

// The entries are positional: add, remove, move, replace. Remove and move also note the dismissal,
// because the page must be closed before either of them runs.
const OverlayEditOperations kRecordingOperations{
    [](Window&, const OverlayBox& box) { recorder.calls.push_back("add " + KeyText(box.key)); },
    [](Window&, const DataSourceKey& key) {
      recorder.calls.push_back("remove " + KeyText(key) + recorder.Dismissed());
    },
    [](Window&) { recorder.calls.push_back("move" + recorder.Dismissed()); },
    [](Window&, const OverlayBox& box) {
      // The text holds only size class, kind and caption flag; tests that care about the style or
      // the gauge read them from `last`.
      recorder.calls.push_back("replace size " + std::to_string(box.size_class) + " kind " +
                               std::to_string(box.display_kind) + " caption " + std::to_string(box.show_caption));
      recorder.last = box;
    }};

// The model is chosen before the bus starts.
struct Model {
  explicit Model(const char* name) { product_identity_testing::UseBaseName(name); }
};

class DataInformationPageTest : public ::testing::Test {
 protected:
  DataInformationPageTest() : model_("SF420") {}
  // This body runs before the members are destroyed, so the recorder lets go of its page pointer
  // and its last box while the page still exists. The base name is global state and is put back
  // for later tests.
  ~DataInformationPageTest() override {
    recorder = Recorder{};
    product_identity_testing::UseBaseName("sonar_emulator");
  }

  // The layout shows page `page` of group 2 (the sonar pages).
  static void ShowSonarPage(uint32_t page) {
    uint32_t group = 2;
    const String name("page");
    DataStorage::SetPage(&group, &page, &name, 0);
    DataStorage::SetCurrentGroup(&group);
    DataStorage::SetGroupCurrentPage(&group, &page);
  }
  // A depth sounder on the bus reporting `centimetres` of depth (item 10).
  void SounderDepth(uint32_t centimetres = 1234) {
    unit_.Claim(kSounder, kSounderId);
    unit_.Tick();
    unit_.Send(128267, kSounder, Wire().U8(0).U32(centimetres).I16(0).U8(0xFF).Bytes());
    unit_.Tick();
  }
  // The opener's list holds just this box, and the same box is passed as the one being edited. The
  // page gets no language of its own, so it has to be set on the opener before the page is made.
  void OpenBox(const OverlayBox& box, uint32_t language = 0) {
    opener_ = bench_.Make({1, 22}, 40, 58, 400, 364);
    opener_->language = language;
    OverlayBoxArray list;
    list.Append(box);
    const OverlayEditState state(OverlayEditor(RefPtr<Window>(opener_.get()), kRecordingOperations), list, box);
    Open(MakeRef<DataInformationPage>(RefPtr<Window>(opener_.get()), state));
  }
  // This constructor takes a key instead of an edit state, so the page has neither a box nor
  // operations to call.
  void OpenPlain(const DataSourceKey& key, uint32_t language = 0) {
    opener_ = bench_.Make({1, 42}, 0, 0, 480, 480);
    opener_->language = language;
    Open(MakeRef<DataInformationPage>(RefPtr<Window>(opener_.get()), key));
  }
  // The recorder learns of the page before the open event, so even an operation called during
  // opening would be recorded with the right dismissal state. Mail caused by opening is thrown
  // away, and tests see only what their own steps send.
  void Open(const RefPtr<DataInformationPage>& page) {
    page_ = page;
    recorder.page = page_.get();
    page_->HandleEvent(kEventOpen, 0, 0);
    bench_.mails.Take();
  }
  // Each widget as "id:" then v (shown) and e (enabled), or "-" when hidden.
  std::string Widgets() {
    std::string out;
    for (int8_t id : {P::kRemove, P::kMove, P::kSize, P::kChangeSize, P::kStyle, P::kGaugeSetup, P::kCaption,
                      P::kShowCaption, P::kOverlayGroup}) {
      Widget* w = page_->WidgetAt(id);
      out += (out.empty() ? "" : " ") + std::to_string(id) + ":" + (!w->visible ? "-" : w->enabled ? "ve" : "v");
    }
    return out;
  }
  // The cast is unchecked: `id` must be that of a drop-down, which here means kStyle or kSize.
  DropDown* List(int8_t id) { return static_cast<DropDown*>(page_->WidgetAt(id)); }
  TextField* CaptionField() { return static_cast<TextField*>(page_->WidgetAt(P::kCaption)); }
  // Types a caption into the field as the user leaves it, still editing.
  void TypeCaption(const char* text) {
    page_->focus = P::kCaption;
    page_->HandleEvent(kEventEnterPress, 0, 0);
    page_->HandleEvent(kEventEnterPress + 1, 0, 0);
    ASSERT_EQ(page_->edit_mode, 1);
    CaptionField()->SetText(String(text));
  }
  // Draws into the bench's canvas and compares the whole surface, so anything else drawn there
  // before would count as well.
  void ExpectPage(const char* name, uint64_t golden) {
    page_->Draw();
    graphics_test::ExpectFrame(bench_.canvas.surface->target(), name, golden);
  }

  // Members are built in this order and destroyed in reverse. The model name must therefore stand
  // before the bus, and the page is released before its opener, the bench and the bus it works
  // with.
  Model model_;
  n2k_test::DeviceBus unit_;
  ui_test::WindowBench bench_;
  RefPtr<ui_test::TestWindow> opener_;
  RefPtr<DataInformationPage> page_;
};

// The fixed arguments give a box that shows its caption, seen as "caption 1" in the recorded
// replacements.
OverlayBox Box(const DataSourceKey& key, uint32_t size = 3, uint32_t kind = kDigitalDisplay) {
  return OverlayBox(key, size, kind, 0, 1, 0, 0);
}

// Each row differs from the first overlay row in the item, the device, the kind or the sonar page,
// so a changed mark can be traced to one of these. Page 2 disables Move ("1:v"), a dial shows
// Gauge Setup ("5:ve"), item 75 disables the style list ("4:v"), and the null device disables the
// caption field ("6:v").
TEST_F(DataInformationPageTest, WidgetsShownAndEnabledByPathItemAndDevice) {
  struct Case {
    const char* what;
    bool overlay;
    DataSourceKey key;
    // Doubles as the expected selection of the style list, whose line numbers equal the display
    // kinds.
    uint32_t kind;
    uint32_t sonar_page;
    const char* widgets;
  } const cases[] = {
      {"plain depth", false, {kSounderKey, 10, 0}, 0, 0, "0:- 1:- 2:- 3:- 4:- 5:- 6:ve 7:ve 11:-"},
      {"digital depth, full chart", true, {kLocal, 10, 0}, 0, 0, "0:ve 1:ve 2:ve 3:- 4:ve 5:- 6:ve 7:ve 11:ve"},
      {"dial depth, split frequency", true, {kLocal, 10, 0}, 1, 2, "0:ve 1:v 2:ve 3:- 4:ve 5:ve 6:ve 7:ve 11:ve"},
      {"trim tabs", true, {kSounderKey, 75, 0}, 2, 0, "0:ve 1:ve 2:ve 3:- 4:v 5:ve 6:ve 7:ve 11:ve"},
      {"position", true, {kSounderKey, 3, 0}, 0, 0, "0:ve 1:ve 2:ve 3:- 4:- 5:- 6:ve 7:- 11:ve"},
      {"voltage", true, {kLocal, 9, 0}, 0, 0, "0:ve 1:ve 2:ve 3:- 4:ve 5:- 6:ve 7:- 11:ve"},
      {"water distance", true, {kLocal, 12, 0}, 0, 0, "0:ve 1:ve 2:ve 3:- 4:- 5:- 6:ve 7:ve 11:ve"},
      {"null device", true, {kNullDevice, 10, 0}, 0, 0, "0:ve 1:ve 2:ve 3:- 4:ve 5:- 6:v 7:ve 11:ve"},
  };
  for (const Case& c : cases) {
    // The stored layout is set before the page is opened, because the state of Move depends on the
    // sonar page being shown.
    ShowSonarPage(c.sonar_page);
    if (c.overlay) {
      OpenBox(Box(c.key, 3, c.kind));
    } else {
      OpenPlain(c.key);
    }
    EXPECT_EQ(Widgets(), c.widgets) << c.what;
    if (c.overlay) {
      EXPECT_EQ(page_->h, P::kHeight) << c.what;
      EXPECT_EQ(List(P::kStyle)->GetSelection(), c.kind) << c.what;
      EXPECT_EQ(List(P::kSize)->GetSelection(), 3) << c.what;
      EXPECT_EQ(Plain(List(P::kSize)->GetSelectedText()), "Large") << c.what;
    } else {
      EXPECT_EQ(page_->h, 205) << "188 pixels shorter";
      EXPECT_EQ(page_->focus, P::kCaption);
      // Widget positions are absolute, hence the page's own y in the sum. The caption field lies
      // 140 pixels below the page's top and the check box 32 pixels further down.
      EXPECT_EQ(CaptionField()->y1, page_->y + 140) << "moved up into the overlay band";
      EXPECT_EQ(page_->WidgetAt(P::kShowCaption)->y1, page_->y + 172);
    }
  }
  // The page left over from the loop is that of the last row, a box of kind 0.
  EXPECT_EQ(Plain(List(P::kStyle)->GetSelectedText()), "Digital");
}

TEST_F(DataInformationPageTest, ATrimTabsBoxIsAnAnalogSliderWhoseStyleCannotChange) {
  // The box is handed over as digital, yet the list reads "Analog Slider": for item 75 the shown
  // style does not follow the kind stored in the box.
  OpenBox(Box({kSounderKey, 75, 0}, 2, kDigitalDisplay));
  EXPECT_EQ(Plain(List(P::kStyle)->GetSelectedText()), "Analog Slider");
  EXPECT_EQ(List(P::kStyle)->enabled, 0);
}

TEST_F(DataInformationPageTest, TheTitleAndCaptionAreTheLabelElseTheAbbreviation) {
  // Puts the device and its item 10 on the bus, so that the key below has a source whose label can
  // be set.
  SounderDepth();
  const DataSourceKey depth{kSounderKey, 10, 0};
  OpenBox(Box(depth));
  EXPECT_EQ(Plain(page_->title), "Data Information: Depth");
  EXPECT_EQ(Plain(CaptionField()->GetText()), "Depth");
  EXPECT_NE(Plain(page_->WidgetAt(P::kDescription)->caption).find('\n'), std::string::npos)
      << "the description wrapped into its box";

  SetSourceValueLabel(kSourceBusDevice, depth, String("Tank 1"));
  // The page is opened again after the label is set, so title and caption field are filled with
  // the label already in place.
  OpenBox(Box(depth));
  EXPECT_EQ(Plain(page_->title), "Data Information: Tank 1");
  EXPECT_EQ(Plain(CaptionField()->GetText()), "Tank 1");
}

TEST_F(DataInformationPageTest, AStyleGivesTheItemsPresetAndAGaugeOfTheSizeClass) {
  OpenBox(Box({kLocal, 10, 0}, 3, kDigitalDisplay));
  // Selecting a line only moves the list; OnControlAction() then runs the page's handling of the
  // change, as for every widget changed in this test.
  List(P::kStyle)->Select(kDialDisplay);
  page_->OnControlAction(P::kStyle);
  EXPECT_EQ(recorder.calls, (Strings{"replace size 3 kind 1 caption 1"}));
  // The opener's copy and the page's working box must both hold the preset, otherwise a later
  // change would send the old style back to the opener.
  EXPECT_EQ(StyleBytes(recorder.last.style), StyleBytes(GaugeStyle::CreateFromDefaults(5)));
  EXPECT_EQ(StyleBytes(page_->WorkingBox().style), StyleBytes(GaugeStyle::CreateFromDefaults(5)));
  // Asserted, not just expected, because the next two lines go through the pointer.
  ASSERT_TRUE(recorder.last.gauge);
  EXPECT_EQ(recorder.last.gauge->GetKind(), kKindGaugeElement);
  EXPECT_EQ(recorder.last.gauge->width, OverlayFontsFor(3).gauge_size);
  EXPECT_EQ(page_->WidgetAt(P::kGaugeSetup)->visible, 1);
  EXPECT_EQ(bench_.mails.Take(), (Strings{"14"})) << "the display redrawn";

  // Going back to digital hides Gauge Setup again, so its visibility follows every style change
  // and not only the state at opening.
  List(P::kStyle)->Select(kDigitalDisplay);
  page_->OnControlAction(P::kStyle);
  EXPECT_EQ(page_->WidgetAt(P::kGaugeSetup)->visible, 0);
  EXPECT_EQ(page_->WorkingBox().display_kind, kDigitalDisplay);

  recorder.calls.clear();
  List(P::kSize)->Select(4);
  page_->OnControlAction(P::kSize);
  // Kind 0 is still there from the step before: a size change alters the size class and leaves the
  // rest of the working box alone.
  EXPECT_EQ(recorder.calls, (Strings{"replace size 4 kind 0 caption 1"}));

  recorder.calls.clear();
  // The flag is set by hand and the action sent afterwards. Size 4 in the expected text shows that
  // the earlier changes add up in the working box.
  static_cast<CheckBox*>(page_->WidgetAt(P::kShowCaption))->is_checked = 0;
  page_->OnControlAction(P::kShowCaption);
  EXPECT_EQ(recorder.calls, (Strings{"replace size 4 kind 0 caption 0"}));
}

// The same check box change that replaces a box on the overlay path must record no call here and
// send no redraw mail.
TEST_F(DataInformationPageTest, OnThePlainPathNothingGoesToAnOpener) {
  OpenPlain({kLocal, 10, 0});
  static_cast<CheckBox*>(page_->WidgetAt(P::kShowCaption))->is_checked = 0;
  page_->OnControlAction(P::kShowCaption);
  EXPECT_TRUE(recorder.calls.empty());
  EXPECT_TRUE(bench_.mails.Take().empty());
}

// The caption typed into the field of a bus value, ended by ENT or EXIT:
// the label in the bus list and in the stored list (item 107).
class DataInformationCaption : public DataInformationPageTest, public ::testing::WithParamInterface<WindowEvent> {
 protected:
  // The label of the sounder's depth as the stored list gives it.
  static std::string StoredLabel(uint8_t* label_set) {
    DataSources stored;
    LoadSourceConfig(stored, kBusSourceKind);
    DataValue value;
    stored.GetSourceValue(value, DataSourceKey{kSounderKey, 10, 0});
    *label_set = value.text_set;
    return Plain(value.text);
  }
  // The parameter is the press code of the ending key, and its release is the next number. Editing
  // must be over once the release has been handled.
  void EndEdit() {
    const uint32_t release = GetParam() + 1;
    page_->HandleEvent(GetParam(), 0, 0);
    page_->HandleEvent(release, 0, 0);
    EXPECT_EQ(page_->edit_mode, 0);
  }
};

TEST_P(DataInformationCaption, TheCaptionBecomesTheLabelAndIsStored) {
  SounderDepth();
  const DataSourceKey depth{kSounderKey, 10, 0};
  // The plain path is used, so the label has to be stored without any opener taking part.
  OpenPlain(depth);
  TypeCaption("Tank 1");
  EndEdit();
  DataValue value;
  GetSourceValue(value, depth);
  EXPECT_EQ(Plain(value.text), "Tank 1");
  EXPECT_EQ(value.text_set, 1);
  uint8_t label_set = 0;
  EXPECT_EQ(StoredLabel(&label_set), "Tank 1") << "stored after the edit set the label";
  EXPECT_EQ(label_set, 1);
  EXPECT_EQ(Plain(page_->title), "Data Information: Tank 1");

  // Typing again focuses the field anew. An empty text must reset the flag in both the live and
  // the stored list, after which Caption() falls back to the abbreviation.
  TypeCaption("");
  EndEdit();
  GetSourceValue(value, depth);
  EXPECT_EQ(value.text_set, 0) << "an empty caption clears the label";
  EXPECT_EQ(StoredLabel(&label_set), "");
  EXPECT_EQ(label_set, 0);
  EXPECT_EQ(Plain(page_->Caption()), "Depth");
}

// Both keys run the same expectations: EXIT keeps the typed caption just as ENT does and does not
// cancel it.
INSTANTIATE_TEST_SUITE_P(EnterAndExit, DataInformationCaption, ::testing::Values(kEventEnterPress, kEventExitPress));

TEST_F(DataInformationPageTest, TheCaptionFieldOfAnotherWidgetStoresNothing) {
  SounderDepth();
  OpenBox(Box({kSounderKey, 10, 0}));
  const uint32_t item = kSourceConfigItem;
  // Deleted once the bus and the page are set up, so an item found later can only have been
  // written by the key press below.
  DataStorage::DeleteItem(&item);
  page_->focus = P::kShowCaption;
  page_->HandleEvent(kEventEnterPress, 0, 0);
  page_->HandleEvent(kEventEnterPress + 1, 0, 0);
  SettingsStream stream;
  // A result other than zero means that the field could not be read, because the item is still
  // absent.
  EXPECT_NE(DataStorage::ReadField(&item, 0, &stream), 0) << "item 107 not written";
}

TEST_F(DataInformationPageTest, RemoveAndMoveCloseThePageFirst) {
  OpenBox(Box({kSounderKey, 22, 1}));
  page_->OnButton(P::kRemove);
  // Item 22, instance 1, address 0x23. "after dismiss" requires the page's flag to be set already
  // when the opener's operation runs.
  EXPECT_EQ(recorder.calls, (Strings{"remove 22/1@35 after dismiss"}));
  EXPECT_EQ(bench_.mails.Take(), (Strings{"5 {1, 33}"}));

  recorder.calls.clear();
  OpenBox(Box({kSounderKey, 22, 1}));
  page_->OnButton(P::kMove);
  EXPECT_EQ(recorder.calls, (Strings{"move after dismiss"}));

  // The page's last reference gone with its dismissal: the operation still
  // reaches the opener, clean under the sanitizers.
  recorder.calls.clear();
  OpenBox(Box({kSounderKey, 22, 1}));
  DataInformationPage* page = page_.get();
  // With no page to look at, Dismissed() answers " before dismiss", so the text expected below
  // tells nothing about the order.
  recorder.page = nullptr;
  RefPtr<DataInformationPage> keep = page_;
  page_ = nullptr;
  page->OnButton(P::kRemove);
  EXPECT_EQ(recorder.calls, (Strings{"remove 22/1@35 before dismiss"}));
}

TEST_F(DataInformationPageTest, EveryApplyOfTheGaugeEditorReplacesTheBoxAndKeepsIt) {
  OpenBox(Box({kLocal, 10, 0}, 2, kDialDisplay));
  // Neither size equals the 2 the box was opened with, so each round makes a visible change. The
  // second round starts from the working box the first one left.
  for (uint32_t size : {1u, 4u}) {
    OverlayBox edited = page_->WorkingBox();
    edited.size_class = size;
    // Alters the style as well, so the byte comparison below cannot pass on an untouched style.
    edited.style.colour_set = 1;
    DataInformationPage::ApplyGaugeSetup(*page_, edited);
    EXPECT_EQ(recorder.last.size_class, size);
    EXPECT_EQ(page_->WorkingBox().size_class, size);
    EXPECT_EQ(StyleBytes(page_->WorkingBox().style), StyleBytes(edited.style));
  }
  EXPECT_EQ(recorder.calls, (Strings{"replace size 1 kind 1 caption 1", "replace size 4 kind 1 caption 1"}));
}

// ENT on "Gauge Setup" pushes the gauge setup page over this page; a change
// made there with the keys (Show Bezel off) replaces the box in the opener's
// list and becomes this page's working box.
TEST_F(DataInformationPageTest, GaugeSetupOpensTheEditorWhoseChangesReplaceTheBox) {
  OpenBox(Box({kLocal, 10, 0}, 2, kDialDisplay));
  // Remembered before the editor runs, because the check is that the flag has flipped, whichever
  // value it starts with.
  const uint8_t bezel = page_->WorkingBox().style.full_dial;
  page_->focus = P::kGaugeSetup;
  page_->HandleEvent(kEventEnterPress, 0, 0);
  page_->HandleEvent(kEventEnterPress + 1, 0, 0);
  std::vector<RefPtr<Window>> pushed;
  // Passing the vector hands over the pushed windows too, which keeps the editor alive for the
  // rest of the test.
  const Strings mails = bench_.mails.Take(&pushed);
  ASSERT_EQ(pushed.size(), 1u) << ::testing::PrintToString(mails);
  // Finding the text at position 0 is a prefix test: exactly one mail may push window {1, 34},
  // whatever follows the key in its text.
  EXPECT_EQ(std::count_if(mails.begin(), mails.end(), [](const std::string& m) { return m.rfind("4 {1, 34}", 0) == 0; }),
            1)
      << ::testing::PrintToString(mails);
  auto* editor = dynamic_cast<GaugeSetupPage*>(pushed.front().get());
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->parent.get(), page_.get());
  // The bench only collects mail, so the pushed window gets its open event by hand. Opening alone
  // must not replace the box.
  editor->HandleEvent(kEventOpen, 0, 0);
  EXPECT_EQ(Plain(editor->title), "Gauge Setup: Depth");
  EXPECT_TRUE(recorder.calls.empty());

  editor->focus = GaugeSetupPage::kShowBezel;
  editor->HandleEvent(kEventEnterPress, 0, 0);
  editor->HandleEvent(kEventEnterPress + 1, 0, 0);
  EXPECT_EQ(recorder.calls, (Strings{"replace size 2 kind 1 caption 1"}));
  EXPECT_EQ(recorder.last.style.full_dial, bezel ? 0 : 1);
  // Three copies have to agree after one change: the opener's, this page's working box and the
  // editor's own. If one lagged behind, the next change made from it would undo this one.
  EXPECT_EQ(StyleBytes(page_->WorkingBox().style), StyleBytes(recorder.last.style));
  EXPECT_EQ(StyleBytes(editor->Box().style), StyleBytes(recorder.last.style));
  editor->Close();
}

// Frames: a digital depth box, a dial box, the plain form; English and Russian.
struct FrameCase {
  const char* name;
  bool overlay;
  // Used only when `overlay` is set; the plain form has no box and ignores it.
  uint32_t kind;
  uint32_t language;
  uint64_t golden;
};

// GoogleTest finds this by its argument type and prints the case's name in place of the raw bytes
// of the struct.
void PrintTo(const FrameCase& c, std::ostream* out) { *out << c.name; }

class DataInformationFrames : public DataInformationPageTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(DataInformationFrames, MatchesItsGoldenFrame) {
  const FrameCase& c = GetParam();
  // Sent before the page opens, so the key has a live source when the frame is drawn.
  SounderDepth();
  if (c.overlay) {
    OpenBox(Box({kSounderKey, 10, 0}, 3, c.kind), c.language);
  } else {
    OpenPlain({kSounderKey, 10, 0}, c.language);
  }
  ExpectPage(c.name, c.golden);
}

// The last argument names each test after its frame. GoogleTest needs such names to be unique and
// made of letters, digits and underscores, which also binds the frame names.
INSTANTIATE_TEST_SUITE_P(
    Pages, DataInformationFrames,
    ::testing::Values(FrameCase{"data_information_digital", true, kDigitalDisplay, 0, 0xedb713aa7217642ull},
                      FrameCase{"data_information_dial", true, kDialDisplay, 0, 0xa376ee9499147899ull},
                      FrameCase{"data_information_plain", false, 0, 0, 0xcb9c628a9fffe81dull},
                      FrameCase{"data_information_digital_russian", true, kDigitalDisplay, 7, 0x223340e80f41f253ull},
                      FrameCase{"data_information_plain_russian", false, 0, 7, 0x2f70480308b2193cull}),
    [](const ::testing::TestParamInfo<FrameCase>& info) { return std::string(info.param.name); });

}  // namespace
