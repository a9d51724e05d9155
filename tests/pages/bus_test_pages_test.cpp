// "CAN Test Page", "NMEA Test Page" and the card-format error popup with
// their slots called directly, on the window tests' screen. The unit's
// NMEA 2000 node is up on the recorded virtual bus while the keys go in,
// and nothing the pages do reaches it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "graphics/builtin_images.h"
#include "graphics/display_api.h"
#include "graphics/sheet_fixture.h"
#include "kernel/clock.h"
#include "nmea/n2k_bus_fixture.h"
#include "pages/can_test_page.h"
#include "pages/card_format_error_popup.h"
#include "pages/nmea_test_page.h"
#include "pages/test_sequencer.h"
#include "platform/can_backend.h"
#include "platform/can_driver.h"
#include "platform/can_log_recorder.h"
#include "platform/can_virtual_bus.h"
#include "ui/sonar_layout.h"
#include "ui/window_fixture.h"
#include "widgets/list_box.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using Strings = std::vector<std::string>;

// Each character's code is cast to char, so the result is faithful only for text whose codes fit
// in one byte, as the ASCII labels in these tests do.
std::string Text(const String& s) {
  std::string out;
  for (int i = 0; i < s.Length(); ++i) out += static_cast<char>(s.At(i)->code);
  return out;
}

uint8_t Backlight() {
  uint8_t on = 0;
  GetBacklight(&on);
  return on;
}

// Every key slot of a window, pressed and released; EXIT last.
void PressEveryKey(Window& page) {
  using Slot = void (Window::*)(uint8_t);
  // EXIT has to come last because its release ends the page: it posts the closing mail and, on a
  // page made by a sequencer, moves the sequence on. The keys before it must meet a page that is
  // still open.
  const Slot slots[] = {&Window::OnKeyUp,      &Window::OnKeyDown,   &Window::OnKeyLeft,   &Window::OnKeyRight,
                        &Window::OnKeyEnter,   &Window::OnKeyMenu,   &Window::OnKeyPages,  &Window::OnKeyWaypoint,
                        &Window::OnKeyZoomIn,  &Window::OnKeyZoomOut, &Window::OnKeyExtra1, &Window::OnKeyPower,
                        &Window::OnKeyExit};
  // Both edges are sent because the pages react to different ones: UP and DOWN redraw the CAN page
  // on the press, while MENU, zoom out and EXIT act on the release.
  for (Slot slot : slots) {
    (page.*slot)(1);
    (page.*slot)(0);
  }
}

// Fixture that puts a manual clock, a window bench and a sequencer under the pages. The tests call
// key slots directly and judge the result by page state, by the mails the bench collected, or by
// the drawn frame.
class BusTestPagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetSystemClock(&clock_);
    RegisterBuiltinImages();
    const uint32_t key[2] = {0, 1};
    const PageArguments arguments{key, 0, PackSize(480, 480), &kNoMailbox, &bench_.mutex, bench_.port,
                                  &SonarLayout::Active(), 0, nullptr};
    sequencer_ = MakeRef<TestSequencer>(arguments);
  }
  // The system clock points at a member of this fixture, so it is detached before that member is
  // destroyed.
  void TearDown() override { SetSystemClock(nullptr); }

  // Makes a page through the sequencer, opens it and drops the mails this caused, so that a test
  // sees only what its own keys post. The downcast is unchecked: Page must be the type that make
  // really builds.
  template <class Page>
  RefPtr<Page> Open(RefPtr<Window> (*make)(const RefPtr<TestSequencer>&)) {
    RefPtr<Window> page = make(sequencer_);
    EXPECT_TRUE(page.get());
    page->HandleEvent(kEventOpen, 0, 0);
    bench_.mails.Take();
    return RefPtr<Page>(static_cast<Page*>(page.get()));
  }
  // The NMEA page as the page factory makes it: without a sequencer.
  RefPtr<NmeaTestPage> OpenNmeaAlone() {
    // This key identifies the window in its mails; closing the page later posts "5 {1, 31}".
    const uint32_t key[2] = {1, 31};
    const PageArguments arguments{key, 0, 0, &kNoMailbox, &bench_.mutex, bench_.port, &SonarLayout::Active(), 0,
                                  nullptr};
    RefPtr<Window> page = MakeNmeaTestPage(arguments);
    page->HandleEvent(kEventOpen, 0, 0);
    bench_.mails.Take();
    return RefPtr<NmeaTestPage>(static_cast<NmeaTestPage*>(page.get()));
  }
  void ExpectScreen(const char* name, uint64_t golden) {
    graphics_test::ExpectFrame(bench_.canvas.surface->target(), name, golden);
  }
  // Appends count rows whose texts are numbers three apart: a count of 3 gives 126992, 126995 and
  // 126998.
  static void AddRows(ListBox* list, int count) {
    for (int i = 0; i < count; ++i) list->AddItem(String(std::to_string(126992 + 3 * i).c_str()), 1);
  }

  // Members are destroyed in reverse order, so the sequencer, which was given pointers into the
  // bench, goes before the bench, and the clock goes last.
  ManualClock clock_{1000};
  ui_test::WindowBench bench_;
  RefPtr<TestSequencer> sequencer_;
};

// The node claims its address on the recorded bus; then every key of both
// pages, with protocol steps between them but no timer step, sends nothing.
TEST_F(BusTestPagesTest, NoFrameLeavesTheUnitWhileEveryKeyIsPressedOnTheCanAndNmeaPages) {
  const std::string log = ::testing::TempDir() + "bus_test_pages.log";
  // The recorder wraps the virtual backend and is installed before the address claim, so the claim
  // itself lands in the log that is read back below.
  CanUseBackend(std::make_shared<CanLogRecorder>(std::make_shared<VirtualCanBackend>(VirtualCanBus::Shared()), log,
                                                 "can0", false));
  n2k_test::N2kBus bus;
  bus.ClaimAddress();

  RefPtr<CanTestPage> can = Open<CanTestPage>(&MakeCanTestInSequence);
  PressEveryKey(*can);
  bus.Step(5);
  RefPtr<NmeaTestPage> nmea = OpenNmeaAlone();
  // The rows give the keys something to act on: RIGHT chooses this list and the ENT that follows
  // empties it.
  AddRows(nmea->List(NmeaTestPage::kReceivedList), 3);
  PressEveryKey(*nmea);
  bus.Step(5);
  EXPECT_THAT(bus.Sent(), IsEmpty());

  ASSERT_EQ(CanClose(0), 0);  // the log is written out
  std::ifstream in(log);
  std::string line;
  int lines = 0;
  for (; std::getline(in, line); ++lines) {
    // The match stops before the last two digits of the 29-bit identifier, which hold the source
    // address, so the check does not depend on the address claimed.
    EXPECT_NE(line.find(" can0 18EEFF"), std::string::npos) << "only the address claim: " << line;
  }
  // Without this, a log that is empty or could not be opened would skip the loop and pass.
  EXPECT_GE(lines, 1);
}

TEST_F(BusTestPagesTest, CanPageAsksForEnterWhichDoesNothingAndRedrawsOnUpDownAndMenu) {
  RefPtr<CanTestPage> page = Open<CanTestPage>(&MakeCanTestInSequence);
  EXPECT_EQ(Text(page->FieldText(CanTestPage::kStatusField)), "Press ENT Key");
  EXPECT_EQ(page->event_count, 1);
  EXPECT_EQ(page->event_ids[0], 1u);
  // Read before the table runs, so the comparison after it shows that no row, the zoom out press
  // included, switches the backlight; only the release does.
  const uint8_t backlight = Backlight();
  struct Case {
    const char* key;
    void (CanTestPage::*slot)(uint8_t);
    uint8_t pressed;
    Strings mails;
  };
  const Strings redraw = {"11 level 2"};
  const Case cases[] = {
      {"ENT pressed", &CanTestPage::OnKeyEnter, 1, {}},   {"ENT released", &CanTestPage::OnKeyEnter, 0, {}},
      {"LEFT pressed", &CanTestPage::OnKeyLeft, 1, {}},   {"LEFT released", &CanTestPage::OnKeyLeft, 0, {}},
      {"RIGHT pressed", &CanTestPage::OnKeyRight, 1, {}}, {"RIGHT released", &CanTestPage::OnKeyRight, 0, {}},
      {"UP pressed", &CanTestPage::OnKeyUp, 1, redraw},   {"UP released", &CanTestPage::OnKeyUp, 0, {}},
      {"DOWN pressed", &CanTestPage::OnKeyDown, 1, redraw}, {"DOWN released", &CanTestPage::OnKeyDown, 0, {}},
      {"MENU pressed", &CanTestPage::OnKeyMenu, 1, {}},   {"MENU released", &CanTestPage::OnKeyMenu, 0, redraw},
      {"ZOUT pressed", &CanTestPage::OnKeyZoomOut, 1, {}},
  };
  for (const Case& c : cases) {
    ((*page).*c.slot)(c.pressed);
    // Take also empties the mailbox, so each row is compared with the mails of its own key edge
    // alone.
    EXPECT_EQ(bench_.mails.Take(), c.mails) << c.key;
  }
  EXPECT_EQ(Text(page->FieldText(CanTestPage::kStatusField)), "Press ENT Key");
  // The transmit and receive fields are still blank after ENT was pressed and released, so the key
  // started no test.
  for (int16_t field : {CanTestPage::kTx0Field, CanTestPage::kTx1Field, CanTestPage::kTx2Field,
                        CanTestPage::kRx0Field, CanTestPage::kRx1Field}) {
    EXPECT_EQ(Text(page->FieldText(field)), "") << field;
  }
  EXPECT_EQ(Backlight(), backlight);
  page->OnKeyZoomOut(0);
  EXPECT_NE(Backlight(), backlight);

  const int16_t step = sequencer_->Step();
  page->OnKeyExit(1);
  EXPECT_EQ(sequencer_->Step(), step);
  page->OnKeyExit(0);
  EXPECT_EQ(sequencer_->Step(), step + 1);
  const Strings mails = bench_.mails.Take();
  // Searched for rather than compared as a whole list, because moving the sequence on may post
  // other mails beside the closing one.
  EXPECT_NE(std::find(mails.begin(), mails.end(), "5 {1, 30}"), mails.end());

  page->Draw();
  ExpectScreen("can_test_page", 0x23941027bcfae87dull);
}

TEST_F(BusTestPagesTest, NmeaPageKeysActOnTheChosenList) {
  RefPtr<NmeaTestPage> page = OpenNmeaAlone();
  ListBox* sent = page->List(NmeaTestPage::kSendList);
  ListBox* received = page->List(NmeaTestPage::kReceivedList);
  ASSERT_TRUE(sent && received);
  EXPECT_EQ(page->ActiveList(), NmeaTestPage::kSendActive);

  // MENU on two empty lists: "1234" added, the empty list left at once.
  page->OnKeyMenu(1);
  EXPECT_EQ(sent->GetCount(), 0) << "on the release";
  page->OnKeyMenu(0);
  EXPECT_EQ(sent->GetCount(), 1);
  EXPECT_EQ(Text(sent->GetSelectedText()), "1234");
  EXPECT_EQ(received->selected, 0);

  // On five rows the selection goes down to the last, and stays there.
  AddRows(received, 5);
  page->OnKeyMenu(0);
  EXPECT_EQ(received->selected, 4);
  // Each MENU release adds one more row to the send list, whatever happens to the selection in the
  // other list.
  EXPECT_EQ(sent->GetCount(), 2);
  page->OnKeyMenu(0);
  EXPECT_EQ(received->selected, 4);

  // RIGHT chooses "PGN Received": UP moves its selection, ENT empties it.
  page->OnKeyRight(1);
  EXPECT_EQ(page->ActiveList(), NmeaTestPage::kReceivedActive);
  page->OnKeyUp(1);
  page->OnKeyUp(0);
  page->OnKeyUp(1);
  page->OnKeyUp(0);
  // Two UP strokes from the last row: 4, 3, 2. The send list, not chosen now, keeps its selection
  // at 0.
  EXPECT_EQ(received->selected, 2);
  EXPECT_EQ(sent->selected, 0);
  page->OnKeyEnter(1);
  EXPECT_EQ(received->GetCount(), 0);
  // Three rows from the three MENU releases so far; ENT cleared only the chosen list.
  EXPECT_EQ(sent->GetCount(), 3);

  // LEFT chooses "PGN Send": DOWN moves its selection, ENT empties it.
  page->OnKeyLeft(1);
  EXPECT_EQ(page->ActiveList(), NmeaTestPage::kSendActive);
  page->OnKeyDown(1);
  page->OnKeyDown(0);
  EXPECT_EQ(sent->selected, 1);
  page->OnKeyEnter(1);
  EXPECT_EQ(sent->GetCount(), 0);

  const uint8_t backlight = Backlight();
  page->OnKeyZoomOut(1);
  EXPECT_EQ(Backlight(), backlight);
  page->OnKeyZoomOut(0);
  EXPECT_NE(Backlight(), backlight);
}

TEST_F(BusTestPagesTest, NmeaPageExitGoesOnWithTheSequenceOnlyWhenASequencerMadeIt) {
  const int16_t step = sequencer_->Step();
  RefPtr<NmeaTestPage> alone = OpenNmeaAlone();
  alone->OnKeyExit(0);
  EXPECT_EQ(sequencer_->Step(), step);
  // Exactly one mail: without a sequencer EXIT closes the page and opens nothing after it.
  EXPECT_THAT(bench_.mails.Take(), ElementsAre("5 {1, 31}"));

  RefPtr<NmeaTestPage> in_sequence = Open<NmeaTestPage>(&MakeNmeaTestInSequence);
  in_sequence->OnKeyExit(0);
  EXPECT_EQ(sequencer_->Step(), step + 1);
}

TEST_F(BusTestPagesTest, NmeaPageGoldenFrame) {
  RefPtr<NmeaTestPage> page = OpenNmeaAlone();
  // Three releases with the received list empty give three send rows. The fourth, after six rows
  // are added, makes a fourth send row and takes the received selection to the last row, index 5.
  for (int i = 0; i < 3; ++i) page->OnKeyMenu(0);
  AddRows(page->List(NmeaTestPage::kReceivedList), 6);
  page->OnKeyMenu(0);
  page->Draw();
  ExpectScreen("nmea_test_page", 0x7de6e3f81c0f4c4eull);
}

TEST(CardFormatErrorPopupLayout, TheBoxFollowsTheMeasuredText) {
  struct Case {
    int16_t width, height;
    Rect box;
  };
  // The width is centred on x 240: for text 200 wide, half of 200 + 44 is 122, giving 118 and 362.
  // For 31 the half of 75 is rounded down to 37, giving 203 and 277. Heights 17 and 31 share the
  // rows 220 to 279, while 40 grows the box by five at each end.
  const Case cases[] = {
      {200, 17, {118, 220, 362, 279}},  // lower than the icon: the icon's height
      {240, 40, {98, 215, 382, 284}},
      {31, 31, {203, 220, 277, 279}},
  };
  for (const Case& c : cases) {
    const Rect box = CardFormatErrorPopup::Layout(c.width, c.height);
    EXPECT_EQ(std::vector<int16_t>({box.x1, box.y1, box.x2, box.y2}),
              std::vector<int16_t>({c.box.x1, c.box.y1, c.box.x2, c.box.y2}))
        << c.width << " x " << c.height;
  }
}

TEST_F(BusTestPagesTest, CardFormatErrorPopupOverThePage) {
  RefPtr<NmeaTestPage> page = OpenNmeaAlone();
  RefPtr<CardFormatErrorPopup> popup = MakeCardFormatErrorPopup(RefPtr<Window>(page.get()));
  ASSERT_TRUE(popup.get());
  // Making the popup already posts its opening mail; only the start of that mail is pinned.
  EXPECT_THAT(bench_.mails.Take(), ElementsAre(::testing::StartsWith("4 {1, 3}")));
  popup->HandleEvent(kEventOpen, 0, 0);
  EXPECT_EQ(Text(popup->title), "Error");
  EXPECT_EQ(Text(popup->Text()), "Unrecognized MMC\ncard format") << "wrapped at 240 pixels";
  // Both draw on the same canvas, so the page goes first and the popup covers it.
  page->Draw();
  popup->Draw();
  ExpectScreen("card_format_error", 0x9c2791f7de6a2a04ull);
  popup->OnKeyExit(0);
  // The mailbox was last emptied before the popup was opened, so this also shows that opening and
  // drawing post nothing, and that EXIT closes the popup but not the page beneath.
  EXPECT_THAT(bench_.mails.Take(), ElementsAre("5 {1, 3}"));
}

}  // namespace
