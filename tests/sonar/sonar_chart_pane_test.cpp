// The sonar chart pane on a fresh sonar with the live data hub's full
// charts, drawn on a 480 x 480 surface. A recording subclass keeps the
// arguments of the sonar's chart calls and of the overlays a frame calls,
// and passes the chart calls on to the sonar.

#include "sonar/sonar_chart_pane.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/builtin_images.h"
#include "graphics/display_api.h"
#include "graphics/drawing_context.h"
#include "nmea/data/overlay_lists.h"
#include "services/data_storage.h"
#include "services/event_generator.h"
#include "services/live_data.h"
#include "services/product_identity.h"
#include "sonar/sonar_fixture.h"
#include "text/sonar_menu_texts.h"
#include "text/sonar_pane_texts.h"
#include "ui/group_manager.h"
#include "ui/group_manager_mails.h"
#include "ui/menu_server.h"
#include "ui/message_box.h"
#include "ui/sonar_layout.h"
#include "widgets/standard_colours.h"

namespace sonar_test {
namespace {

// (item, field) pairs reported by DataStorage, in the order of the changes. Global, because the
// observer is a plain function; the fixture's constructor empties it.
std::vector<std::pair<uint32_t, uint32_t>> changed_items;
void RecordChange(uint32_t item, uint32_t field) { changed_items.emplace_back(item, field); }

// The chart overrides record and then run the base, so the pane is really bound and its chart
// drawn. The overlay overrides record and draw nothing, so pixel checks on a drawn pane do not see
// these overlays.
class RecordingPane : public SonarChartPane {
 public:
  using SonarChartPane::SonarChartPane;

  struct Render {
    int image;
    uint16_t w, h;
    int16_t shift, first_row;
    uint8_t code;
    uint32_t key[2];
  };
  struct Copy {
    int image, x, y, w, rows;
  };
  std::vector<Render> renders;
  std::vector<std::pair<int, int>> moves;  // image, row
  std::vector<Copy> copies;
  std::vector<std::string> overlays;
  // Values of the latest call. ClearRecords leaves them alone, so they are meaningful only after a
  // draw that recorded the scope or the scale.
  int scope_width = 0, scope_inset = 0, scale_x = 0;

  void ClearRecords() {
    renders.clear();
    moves.clear();
    copies.clear();
    overlays.clear();
  }

 protected:
  // The base runs first because it fills *out, from which the key is read. The image number comes
  // from comparing out with the address of Image(0). Without a chart the key stays {99, 99}, which
  // cannot match the {0, 0} that the binding test expects.
  uint32_t RenderChartImage(const uint16_t size[2], int16_t shift, int16_t first_row, uint8_t code,
                            CountedPtr<Sonar::ChartHolder>* out) override {
    const uint32_t result = SonarChartPane::RenderChartImage(size, shift, first_row, code, out);
    Render r{out == &Image(0) ? 0 : 1, size[0], size[1], shift, first_row, code, {99, 99}};
    if (out->get()) {
      r.key[0] = (*out)->key[0];
      r.key[1] = (*out)->key[1];
    }
    renders.push_back(r);
    return result;
  }
  void MoveChartView(int32_t image, int16_t first_row) override {
    moves.emplace_back(image, first_row);
    SonarChartPane::MoveChartView(image, first_row);
  }
  void CopyChartView(int32_t image, int16_t x, int16_t y, uint16_t width, uint16_t rows) override {
    copies.push_back({image, x, y, width, rows});
    SonarChartPane::CopyChartView(image, x, y, width, rows);
  }
  // Handing right back unchanged reports a bar that takes no room from the frame.
  int32_t DrawZoneAlarmBar(const Frame&, int32_t right) override {
    overlays.push_back("zone bar");
    return right;
  }
  int32_t DrawZoomBar(const Frame&, int32_t right) override {
    overlays.push_back("zoom bar");
    return right;
  }
  void DrawAmplitudeScope(const Frame&, int32_t, int32_t width, int32_t inset) override {
    overlays.push_back("scope");
    scope_width = width;
    scope_inset = inset;
  }
  void DrawDepthScale(const Frame&, int32_t sx, int32_t, int32_t) override {
    overlays.push_back("scale");
    scale_x = sx;
  }
  void DrawChartCaptions(const Frame&, int32_t) override { overlays.push_back("captions"); }
  void DrawDepthCursor(const Frame&, int32_t, int32_t) override { overlays.push_back("cursor"); }
};

// Gives each test a sonar, a 480 x 480 surface and a port on it. The hub is not started here, so a
// test without StartHub gets a pane with no chart. Records are read when a pane opens: StoreView,
// StoreFlags and the model name have to be set before Open.
class SonarChartPaneTest : public SonarFixture {
 protected:
  SonarChartPaneTest() {
    product_identity_testing::UseBaseName("SF420");
    RegisterBuiltinImages();
    uint32_t size = PackSize(480, 480);
    int32_t kind = kSurfaceOwn;
    EXPECT_EQ(CreateSurface(&size, 1, &kind, &surface_), 0);
    port_ = MakeRef<GraphicsPort>();
    port_->Attach(&surface_);
    SetStandardColours(*port_);
    // Emptied before the observer goes in, so the list starts with the test's own changes.
    changed_items.clear();
    DataStorage::SetChangeObserver(&RecordChange);
  }
  ~SonarChartPaneTest() override { DataStorage::SetChangeObserver(nullptr); }

  // The hub's two full charts, which the panes' views show.
  void StartHub() { EventGenerator::Instance().Live().SubscribeSonar(hub_.Address()); }

  // Constructs the pane without opening it; the records are not loaded and no chart is bound until
  // kEventOpen arrives.
  RefPtr<RecordingPane> Make(uint32_t pane_id, int x = 0, int y = 0, int w = 480, int h = 480) {
    const uint32_t key[2] = {0, pane_id};
    PageArguments a{key, PackSize(x, y), PackSize(w, h), &kChartOwner, &mutex_, port_, &SonarLayout::Active(), 0,
                    nullptr};
    return MakeRef<RecordingPane>(a);
  }
  // Made as GroupManager makes a pane (owner {0, 0}), then opened.
  RefPtr<RecordingPane> Open(uint32_t pane_id, int x = 0, int y = 0, int w = 480, int h = 480) {
    RefPtr<RecordingPane> pane = Make(pane_id, x, y, w, h);
    pane->HandleEvent(kEventOpen, 0, 0);
    return pane;
  }

  // Reads the settings first so that the fields not named here keep their values. The ping speed
  // is overwritten too, with 0 when the caller leaves it out.
  void SetAutoRange(uint8_t on, float ping_speed = 0.0f) {
    SonarChartSettings chart;
    sonar().GetChartSettings(0, &chart);
    chart.autoRange = on;
    chart.pingSpeed = ping_speed;
    sonar().SetChartSettings(0, chart);
  }
  static void StoreView(const SonarChartView& view) { SonarChartPane::SaveViewSettings(kNoMailbox, 0, &view); }
  // The depth size goes back to the struct's default, since the whole record is written.
  static void StoreFlags(uint16_t flags) {
    ChartDisplayOptions options;
    options.flags = flags;
    SonarChartPane::SaveDisplayOptions(kNoMailbox, 0, &options);
  }
  static SonarChartView StoredView() {
    SonarChartView view;
    SonarChartPane::LoadViewSettings(kNoMailbox, 0, &view);
    return view;
  }

  // GroupManager mails of one id since the last call.
  int CountMails(uint32_t id) {
    int n = 0;
    for (const RefPtr<Mail>& mail : Taken()) n += mail->message_id == id;
    return n;
  }
  std::vector<RefPtr<Mail>> Taken() { return group_manager_.Take(); }
  // One press is the handler called with 1 and then with 0. Tests of a held key call the handler
  // with 1 repeatedly instead.
  void Press(RecordingPane& pane, void (SonarChartPane::*key)(uint8_t), int times = 1) {
    for (int i = 0; i < times; ++i) {
      (pane.*key)(1);
      (pane.*key)(0);
    }
  }

  // The grey of a logical colour on the pane's port.
  uint8_t Grey(int logical) {
    port_->SaveState();
    port_->SetColour(kSlotPen, logical);
    const uint8_t grey = port_->context()->colour(kSlotPen);
    port_->RestoreState();
    return grey;
  }
  uint8_t Pixel(int x, int y) const { return surface_->target().PixelAt(x, y); }

  static constexpr MailboxAddress kChartOwner{0, 0};
  SurfaceHandle surface_;
  RefPtr<GraphicsPort> port_;
  Mutex mutex_;
  Recorder hub_;
};

// The flag word that a load gives an empty store, 0x2A4.
constexpr uint16_t kDefaultFlags = kShowWaterTemperature | kShowZoomBar | kDisplaySpare | kShowAmplitudeScope;

TEST_F(SonarChartPaneTest, AnEmptyStoreIsWrittenBackAndTheEventListTurnsToChartUpdatesOnceBound) {
  // The list is static and shared, so this check has to come before a pane is bound to a chart.
  EXPECT_EQ(SonarChartPane::EventList()[0], 1u) << "no chart bound yet";
  StartHub();
  RefPtr<RecordingPane> pane = Open(1001);
  EXPECT_EQ(Stored(14, 0), Bytes(15, 0));
  EXPECT_EQ(Stored(15, 0), (Bytes{0x03, 0x00, 0xA4, 0x02}));
  // Searched for rather than compared as a whole list, because opening the pane may mark other
  // items too.
  EXPECT_NE(std::find(changed_items.begin(), changed_items.end(), std::make_pair(15u, 0u)), changed_items.end());
  EXPECT_EQ(pane->focusable, 1);
  // The 480-row pane has a chart window of 447 rows. This is the H of the tests below, and the
  // limits of the first rows and of the cursor are built on it.
  EXPECT_EQ(pane->ChartHeight(), 447);
  EXPECT_EQ(pane->Acceleration(), 4);
  EXPECT_EQ(pane->ZoomMax(), 2);
  EXPECT_EQ(pane->ExitCount(), 0);
  EXPECT_TRUE(pane->ChartReady());
  ASSERT_EQ(pane->event_count, 5);
  EXPECT_EQ(std::vector<uint32_t>(pane->event_ids, pane->event_ids + 5), (std::vector<uint32_t>{3, 2, 1, 8, 9}));
  // This pane is constructed and not opened, yet its list already starts with 3: the binding of
  // the first pane changed the shared list.
  RefPtr<RecordingPane> later = Make(1000);
  EXPECT_EQ(later->event_ids[0], 3u) << "one list for every chart pane";
  pane->Close();
}

TEST_F(SonarChartPaneTest, ADamagedViewRecordIsHeldWithinItsLimitsAndSavedAsHeld) {
  StartHub();
  SonarChartView damaged;
  // All four fields lie past their limits. With H = 447, level 5 is held at 2, cursor row 600 at
  // 446, first row 500 of level 1 at 447, and 9000 of level 2 at 1341. The first-row limits are
  // (2^level - 1) x H, the lowest window on a chart that doubles in height per level.
  damaged.zoomLevel = 5;
  damaged.cursorRow = 600;
  damaged.firstRow[1] = 500;
  damaged.firstRow[2] = 9000;
  StoreView(damaged);
  RefPtr<RecordingPane> pane = Open(1001);
  const int H = pane->ChartHeight();
  EXPECT_EQ(pane->View().zoomLevel, 2);
  EXPECT_EQ(pane->View().firstRow[2], 3 * H);
  EXPECT_EQ(pane->View().firstRow[1], 447);
  EXPECT_EQ(pane->View().cursorRow, H - 1);
  // With auto range on, the arrow would raise the question and leave the window where it is. The
  // setting changes after Open here, so the pane gets a notice before the key is pressed.
  SetAutoRange(0);
  pane->OnDeviceDatabaseNotice(8);
  pane->OnKeyUp(1);  // moves the window: the next save writes the held record
  EXPECT_EQ(StoredView().zoomLevel, 2);
  // One row up from the held 1341, as the first step of a key press is 1. A save of the damaged
  // value would have left 8999 here.
  EXPECT_EQ(StoredView().firstRow[2], 3 * H - 1);
  pane->Close();
}

TEST_F(SonarChartPaneTest, BindingAsksForOneViewPerFrameAtItsLevelAndChannel) {
  StartHub();
  struct Case {
    uint32_t pane;
    uint16_t stored_level;
    uint16_t flags;
    // image, width, shift, first row, code
    std::vector<std::vector<int>> renders;
  };
  // The shift is the level shown, and the first row is that level's stored row less 17, because
  // image row 0 stands at frame row 17: 40 gives 23, 90 gives 73, and level 0 gives -17. In 1003
  // image 0 is the zoomed half, which shows level 1 even when 0 is stored, and image 1 stays at
  // level 0. In 1004 both halves share a level and differ in the code. While the zone alarm is
  // being adjusted, every half falls back to level 0.
  const Case cases[] = {
      {1001, 1, kDefaultFlags, {{0, 479, 1, 40 - 17, 0}}},
      {1003, 0, kDefaultFlags, {{0, 239, 1, 40 - 17, 0}, {1, 239, 0, -17, 0}}},
      {1003, 2, kDefaultFlags, {{0, 239, 2, 90 - 17, 0}, {1, 239, 0, -17, 0}}},
      {1004, 1, kDefaultFlags, {{0, 239, 1, 40 - 17, 1}, {1, 239, 1, 40 - 17, 0}}},
      {1003, 2, kDefaultFlags | kZoneAlarmAdjusting, {{0, 239, 0, -17, 0}, {1, 239, 0, -17, 0}}},
      {1004, 2, kDefaultFlags | kZoneAlarmAdjusting, {{0, 239, 0, -17, 1}, {1, 239, 0, -17, 0}}},
  };
  for (const Case& c : cases) {
    SonarChartView view;
    view.zoomLevel = c.stored_level;
    view.firstRow[1] = 40;
    view.firstRow[2] = 90;
    StoreView(view);
    StoreFlags(c.flags);
    RefPtr<RecordingPane> pane = Open(c.pane);
    // The full list is compared, so a second request for the same image fails the test as surely
    // as a wrong argument.
    std::vector<std::vector<int>> renders;
    for (const RecordingPane::Render& r : pane->renders) {
      EXPECT_EQ(r.h, 480);
      EXPECT_EQ(r.key[0], 0u);
      EXPECT_EQ(r.key[1], 0u);
      renders.push_back({r.image, r.w, r.shift, r.first_row, r.code});
    }
    EXPECT_EQ(renders, c.renders) << c.pane << " level " << c.stored_level << " flags " << c.flags;
    EXPECT_TRUE(pane->ChartReady());
    pane->Close();
  }
}

TEST_F(SonarChartPaneTest, WithoutTheHubsChartsThePaneStaysUnboundAndItsArrowsBeep) {
  RefPtr<RecordingPane> pane = Open(1001);
  EXPECT_FALSE(pane->ChartReady());
  // Opening posts mails of its own; they are dropped so that the count covers the two presses.
  Taken();
  Press(*pane, &SonarChartPane::OnKeyDown, 2);
  EXPECT_EQ(CountMails(kGroupManagerBeep), 2);
  pane->Close();
}

TEST_F(SonarChartPaneTest, ZoomKeys) {
  StartHub();
  SetAutoRange(0);
  struct Step {
    uint32_t pane;
    uint16_t stored;
    bool in;
    uint16_t after;
    int beeps;
  };
  // The rows for 1003 follow from its zoomed half, which shows level 1 for a stored 0. Zooming in
  // from 0 therefore goes straight to 2, and zooming out stops at 1, while 1001 steps through 0, 1
  // and 2.
  const Step steps[] = {
      {1003, 0, true, 2, 0},   // the zoomed half shows level 1 already
      {1003, 2, false, 1, 0},  //
      {1003, 1, false, 1, 1},  // ZOUT acts only at 2
      {1003, 2, true, 2, 1},   //
      {1001, 0, false, 0, 1},  //
      {1001, 0, true, 1, 0},   //
      {1001, 2, true, 2, 1},   //
  };
  for (const Step& s : steps) {
    SonarChartView view;
    view.zoomLevel = s.stored;
    StoreView(view);
    RefPtr<RecordingPane> pane = Open(s.pane);
    // Opening binds the images and posts mails, so both records are cleared before the key;
    // otherwise the check on an empty render list could not tell a refused zoom from a successful
    // one.
    pane->ClearRecords();
    Taken();
    Press(*pane, s.in ? &SonarChartPane::OnKeyZoomIn : &SonarChartPane::OnKeyZoomOut);
    EXPECT_EQ(pane->View().zoomLevel, s.after) << s.pane << " " << s.stored << (s.in ? " ZIN" : " ZOUT");
    // A zoom is saved at once; a refused one leaves the stored level as it was.
    EXPECT_EQ(StoredView().zoomLevel, s.after);
    EXPECT_EQ(CountMails(kGroupManagerBeep), s.beeps) << s.pane << " " << s.stored;
    EXPECT_EQ(pane->renders.empty(), s.beeps == 1) << "a zoom binds the images again";
    if (s.beeps) {
      // A second press at the limit has to beep again. The count stays at 1 because the previous
      // count emptied the queue.
      Press(*pane, s.in ? &SonarChartPane::OnKeyZoomIn : &SonarChartPane::OnKeyZoomOut);
      EXPECT_EQ(CountMails(kGroupManagerBeep), 1) << "once per press";
    }
    pane->Close();
  }
  // While "Adjust Zone Alarm" is open: level 0 shows, ZOUT and UP without
  // the cursor beep.
  SonarChartView view;
  view.zoomLevel = 2;
  StoreView(view);
  StoreFlags(kDefaultFlags | kZoneAlarmAdjusting);
  RefPtr<RecordingPane> pane = Open(1001);
  // The stored level 2 is kept and only the level shown drops to 0, so zoom limits and arrows act
  // on the effective level. The last check confirms that the refused keys did not overwrite the 2.
  EXPECT_EQ(pane->EffectiveLevel(), 0);
  Taken();
  Press(*pane, &SonarChartPane::OnKeyZoomOut);
  Press(*pane, &SonarChartPane::OnKeyUp);
  EXPECT_EQ(CountMails(kGroupManagerBeep), 2);
  EXPECT_EQ(pane->View().zoomLevel, 2);
  pane->Close();
}

TEST_F(SonarChartPaneTest, TheAutoRangeQuestionAndItsAnswers) {
  StartHub();
  struct Case {
    uint16_t answer;
    bool switched_off;
  };
  // Answer 1 alone switches auto range off; 2 and 0 leave the settings, the store and the screen
  // untouched.
  const Case cases[] = {{1, true}, {2, false}, {0, false}};
  for (const Case& c : cases) {
    SetAutoRange(1);
    SonarFeatures features;
    sonar().GetFeatures(0, &features);
    // Both bytes start at 1 so that the clearing done by answer 1 can be seen, and so that the
    // other answers can be shown to keep them.
    features.bytes[2] = 1;
    features.bytes[3] = 1;
    sonar().SetFeatures(0, features);
    SonarChartView view;
    view.zoomLevel = 1;
    view.firstRow[1] = 100;
    StoreView(view);
    RefPtr<RecordingPane> pane = Open(1001);
    Taken();
    // The setup saves a view, which is itself reported as a change; the list is emptied so that it
    // holds just what the answer marks.
    changed_items.clear();
    pane->OnKeyUp(1);
    // Holds a reference because the list of mails, and with it each mail's own reference, is gone
    // after the loop.
    RefPtr<Window> question;
    for (const RefPtr<Mail>& mail : Taken()) {
      const auto* open = dynamic_cast<const OpenPopupWindowMail*>(mail.get());
      if (open) question = RefPtr<Window>(open->window.get());
    }
    const auto* box = dynamic_cast<const MessageBox*>(question.get());
    ASSERT_NE(box, nullptr) << "the question";
    EXPECT_EQ(box->title, kQuestionTitleText.Text(0));
    EXPECT_EQ(box->Text(), kAutoRangeQuestion.Text(0));
    EXPECT_EQ(box->Icon(), 72u);
    EXPECT_EQ(box->parent.get(), pane.get());
    EXPECT_EQ(pane->View().firstRow[1], 100) << "the window waits for the answer";
    pane->OnKeyUp(0);
    // The result is handed to the pane directly, so the message box is never shown or operated
    // here.
    pane->DeliverDialogResult(c.answer);
    SonarChartSettings chart;
    sonar().GetChartSettings(0, &chart);
    sonar().GetFeatures(0, &features);
    EXPECT_EQ(chart.autoRange, c.switched_off ? 0 : 1) << c.answer;
    EXPECT_EQ(features.bytes[2], c.switched_off ? 0 : 1);
    EXPECT_EQ(features.bytes[3], c.switched_off ? 0 : 1);
    // Compared as a whole: items 5 and 7 for field 0, once each and in this order.
    const std::vector<std::pair<uint32_t, uint32_t>> marked = {{5, 0}, {7, 0}};
    if (c.switched_off) {
      EXPECT_EQ(changed_items, marked);
      EXPECT_EQ(CountMails(kGroupManagerRedraw), 1);
    } else {
      EXPECT_TRUE(changed_items.empty());
      EXPECT_EQ(CountMails(kGroupManagerRedraw), 0);
    }
    pane->Close();
  }
  // At level 0 the keys beep.
  SetAutoRange(1);
  // At level 0 the window already covers the whole chart, so an arrow has nothing to move. It has
  // to beep without asking about auto range, although auto range is on.
  StoreView(SonarChartView());
  RefPtr<RecordingPane> pane = Open(1001);
  Taken();
  pane->OnKeyDown(1);
  std::vector<RefPtr<Mail>> mails = Taken();
  ASSERT_EQ(mails.size() >= 1, true);
  int beeps = 0;
  for (const RefPtr<Mail>& mail : mails) {
    EXPECT_EQ(dynamic_cast<const OpenPopupWindowMail*>(mail.get()), nullptr);
    beeps += mail->message_id == kGroupManagerBeep;
  }
  EXPECT_EQ(beeps, 1);
  pane->Close();
}

TEST_F(SonarChartPaneTest, HoldingDownWithTheCursorAcceleratesAndThenPushesTheWindows) {
  StartHub();
  SetAutoRange(0);
  SonarChartView view;
  view.zoomLevel = 1;
  view.cursorShown = 1;
  view.firstRow[2] = 6;  // above the level-1 window's top x 2 once it moves
  StoreView(view);
  RefPtr<RecordingPane> pane = Open(1001);
  const int H = pane->ChartHeight();
  pane->ClearRecords();
  std::vector<int> steps;
  int row = 0;
  // Calling the handler with 1 and no 0 in between is a held key. Each call adds one to the
  // acceleration, and the loop ends at the first call that moves the chart and not just the
  // cursor.
  while (pane->moves.empty()) {
    pane->OnKeyDown(1);
    steps.push_back(pane->View().cursorRow - row);
    row = pane->View().cursorRow;
  }
  // 1 row for accelerations 4..7, 2 for 8..11, ...
  for (size_t i = 0; i + 1 < steps.size(); ++i) EXPECT_EQ(steps[i], std::min<int>(20, (4 + i) / 4)) << i;
  EXPECT_EQ(row, H - 1);
  // With H = 447 the first 56 calls take the cursor to row 420 and the next to 435. Call 58 has
  // acceleration 61, a step of 15, which would reach 450; the cursor stops at 446 after 11 rows,
  // and the remaining 4 become the window's first row.
  const int n = std::min<int>(20, (4 + static_cast<int>(steps.size()) - 1) / 4);
  const int first = pane->View().firstRow[1];
  EXPECT_EQ(first, n - steps.back()) << "the window moves by the overshoot";
  EXPECT_EQ(pane->moves, (std::vector<std::pair<int, int>>{{0, first - 17}})) << "only the moved level's row";
  // Level 2 is pushed down with it; level 0 stays (its window is the whole chart).
  const SonarChartView saved = StoredView();
  EXPECT_EQ(saved.firstRow[1], first);
  // A window's top may not lie above the same spot of the level over it. Row 4 of level 1 is row 8
  // of level 2, so the stored 6 gives way to 8.
  EXPECT_EQ(saved.firstRow[2], std::max(6, first * 2));
  EXPECT_EQ(saved.firstRow[0], 0);
  // The level-1 window has to end inside the level-0 window when halved: (4 + 447) >> 1 is 225,
  // well within 447.
  EXPECT_LE((saved.firstRow[1] + H) >> 1, saved.firstRow[0] + H);
  // Holding on: the window moves by the whole step; the release resets it.
  pane->OnKeyDown(1);
  // The cursor is already on the bottom row, so nothing of the step is spent on it: acceleration
  // 62 gives 15 rows, and the first row goes from 4 to 19.
  EXPECT_EQ(pane->View().firstRow[1], first + std::min<int>(20, (4 + static_cast<int>(steps.size())) / 4));
  pane->OnKeyDown(0);
  EXPECT_EQ(pane->Acceleration(), 4);
  pane->Close();
}

TEST_F(SonarChartPaneTest, FourExitReleasesShowPageFiveOnTypeZeroOnly) {
  StartHub();
  struct Case {
    const char* model;
    bool arrow_between;
    int show_pages;
  };
  // Four presses in a row are needed. The arrow after the second one starts the count again, so
  // the two that follow reach 2 and no page is shown; on SF500 four presses do not show it either.
  const Case cases[] = {{"SF420", false, 1}, {"SF420", true, 0}, {"SF500", false, 0}};
  for (const Case& c : cases) {
    product_identity_testing::UseBaseName(c.model);
    RefPtr<RecordingPane> pane = Open(1001);
    Taken();
    for (int i = 0; i < 4; ++i) {
      if (c.arrow_between && i == 2) Press(*pane, &SonarChartPane::OnKeyLeft);
      Press(*pane, &SonarChartPane::OnKeyExit);
    }
    int shown = 0, beeps = 0;
    // One walk over the mails counts both kinds, as taking them twice would find the second batch
    // empty.
    for (const RefPtr<Mail>& mail : Taken()) {
      if (const auto* show = dynamic_cast<const ShowPageMail*>(mail.get())) {
        EXPECT_EQ(show->mode, 2u);
        EXPECT_EQ(show->window, 5u);
        ++shown;
      }
      beeps += mail->message_id == kGroupManagerBeep;
    }
    EXPECT_EQ(shown, c.show_pages) << c.model << " " << c.arrow_between;
    // EXIT beeps once per press on both models, with or without the page, and the arrow adds no
    // beep of its own.
    EXPECT_EQ(beeps, 4) << c.model;
    pane->Close();
  }
  // With the cursor shown EXIT hides it.
  product_identity_testing::UseBaseName("SF420");
  SonarChartView view;
  view.cursorShown = 1;
  StoreView(view);
  RefPtr<RecordingPane> pane = Open(1001);
  Press(*pane, &SonarChartPane::OnKeyExit);
  EXPECT_EQ(pane->View().cursorShown, 0);
  EXPECT_EQ(StoredView().cursorShown, 0);
  // Hiding the cursor uses the press up, so it does not count towards the four.
  EXPECT_EQ(pane->ExitCount(), 0);
  pane->Close();
}

TEST_F(SonarChartPaneTest, MenuEntriesKeyRepeatAndTheCurrentOverlayList) {
  StartHub();
  // Id and priority of each entry, in the order the server hands them out. Priority 210 is not
  // used. SF400 lacks entry 25 and SF500 lacks 1012; the other entries keep their priorities when
  // one is missing.
  const std::vector<std::pair<uint32_t, int>> all = {{1007, 200}, {1008, 201}, {1009, 202}, {1010, 203}, {1011, 204},
                                                     {1012, 205}, {1013, 206}, {1014, 207}, {1006, 208}, {11, 209},
                                                     {1004, 211}, {25, 212},   {1020, 213}};
  struct Case {
    const char* model;
    uint32_t missing;  // 0: none
  } const cases[] = {{"SF420", 0}, {"SF400", 25}, {"SF500", 1012}};
  for (const Case& c : cases) {
    product_identity_testing::UseBaseName(c.model);
    // Entries of an earlier pane would otherwise be counted with this one's.
    MenuServer::ClearRegistered();
    RefPtr<RecordingPane> pane = Open(1001);
    pane->HandleEvent(kEventAnnounceActive, 0, 0);
    std::vector<std::pair<uint32_t, int>> rows;
    RefPtr<MenuEntry> row;
    // A null previous entry starts the walk, and a null result ends it.
    for (MenuServer::NextEntry(&row, nullptr); row; MenuServer::NextEntry(&row, row)) {
      EXPECT_EQ(row->group, 4u);
      rows.emplace_back(row->id, row->priority);
    }
    std::vector<std::pair<uint32_t, int>> expected;
    for (const auto& entry : all) {
      if (entry.first != c.missing) expected.push_back(entry);
    }
    EXPECT_EQ(rows, expected) << c.model;
    EXPECT_EQ(CurrentOverlayList(), &pane->Boxes());
    EXPECT_EQ(pane->Boxes().pane.x2, 479);
    pane->Close();
    // Releases the last reference, which destroys the pane. The global pointer leads into the
    // pane's own box list, so it has to be cleared by then or it would dangle.
    pane = nullptr;
    EXPECT_EQ(CurrentOverlayList(), nullptr) << "no list outlives its pane";
  }
  Taken();
  RefPtr<RecordingPane> pane = Open(1001);
  // Both kinds of request go into one list so that their order is checked too. Rows of four come
  // from SendToWindowMail as id, key code, enable and period; the row of two is the window flag.
  // Key codes 0 to 3 repeat every 20 ms, 9 and 10 every 200 ms.
  std::vector<std::vector<uint32_t>> requests;
  for (const RefPtr<Mail>& mail : Taken()) {
    if (const auto* send = dynamic_cast<const SendToWindowMail*>(mail.get())) {
      requests.push_back({send->id, send->key_code, send->enable, send->period_ms});
    } else if (const auto* flag = dynamic_cast<const SetWindowFlagMail*>(mail.get())) {
      requests.push_back({flag->id, flag->value});
    }
  }
  const std::vector<std::vector<uint32_t>> expected = {{1001, 2, 1, 20}, {1001, 3, 1, 20},  {1001, 0, 1, 20},
                                                       {1001, 1, 1, 20}, {1001, 9, 1, 200}, {1001, 10, 1, 200},
                                                       {1001, 1}};
  EXPECT_EQ(requests, expected);
  pane->Close();
}

TEST_F(SonarChartPaneTest, NarrowFramesDropTheirOverlaysInTheOrderOfTheRules) {
  StartHub();
  struct Case {
    int w;
    uint16_t flags;
    std::vector<std::string> overlays;
  };
  const uint16_t zoom_bar = kShowZoomBar | kShowAmplitudeScope;
  const uint16_t zone_bar = kShowZoneAlarmBar | kShowAmplitudeScope;
  // From 150 to 200 wide the scope comes back first and the zoom bar second. When both bars are
  // asked for at 200, the zone bar is the one left out, and at 240 everything fits. At 150 the
  // zone bar stays without the scope, while a zoom bar at that width is dropped with it.
  const Case cases[] = {
      {150, zoom_bar, {"scale", "captions"}},
      {170, zoom_bar, {"scope", "scale", "captions"}},
      {200, zoom_bar, {"zoom bar", "scope", "scale", "captions"}},
      {200, zoom_bar | kShowZoneAlarmBar, {"zoom bar", "scope", "scale", "captions"}},
      {240, zoom_bar | kShowZoneAlarmBar, {"zone bar", "zoom bar", "scope", "scale", "captions"}},
      {150, zone_bar, {"zone bar", "scale", "captions"}},
  };
  for (const Case& c : cases) {
    StoreFlags(c.flags);
    RefPtr<RecordingPane> pane = Open(1000, 0, 0, c.w, 480);
    pane->Draw();
    EXPECT_EQ(pane->overlays, c.overlays) << c.w << " " << c.flags;
    pane->Close();
  }
}

TEST_F(SonarChartPaneTest, TheScopeWidensOnWideFramesWithAPingSpeed) {
  StartHub();
  struct Case {
    float ping_speed;
    int w;
    // Twice the usual 38 and 10 needs both a ping speed and the wide frame: 0.5 on 320 columns
    // still gives 38 and 10.
    int width, inset;
  } const cases[] = {{0.5f, 480, 76, 20}, {0.0f, 480, 38, 10}, {0.5f, 320, 38, 10}};
  for (const Case& c : cases) {
    SetAutoRange(0, c.ping_speed);
    RefPtr<RecordingPane> pane = Open(1000, 0, 0, c.w, 480);
    pane->Draw();
    // The scope reaches from 2 right of the scale to the bar's line less
    // one; it is widened to reach the scale when that stands further left.
    EXPECT_EQ(pane->scale_x + 2 + pane->scope_width, c.w - 4) << c.ping_speed << " " << c.w;
    // Just a lower bound for the usual scope, which may be stretched to meet the scale; the wide
    // one is exact.
    EXPECT_GE(pane->scope_width, c.width);
    if (c.width == 76) { EXPECT_EQ(pane->scope_width, 76); }
    EXPECT_EQ(pane->scope_inset, c.inset);
    pane->Close();
  }
}

TEST_F(SonarChartPaneTest, TheChartBodySkipsTheRowsAboveImageRowZero) {
  StartHub();
  SetAutoRange(0);
  struct Case {
    uint16_t level;
    uint16_t first_row;
    int y, rows;
  } const cases[] = {{0, 0, 17, 480 - 17}, {1, 40, 0, 480}, {1, 10, 7, 473}};
  for (const Case& c : cases) {
    SonarChartView view;
    view.zoomLevel = c.level;
    view.firstRow[1] = c.first_row;
    StoreView(view);
    RefPtr<RecordingPane> pane = Open(1001, 0, 0, 480, 480);
    pane->Draw();
    ASSERT_EQ(pane->copies.size(), 1u);
    const RecordingPane::Copy& copy = pane->copies[0];
    EXPECT_EQ(copy.image, 0);
    EXPECT_EQ(copy.x, 0);
    EXPECT_EQ(copy.y, c.y) << c.level << " " << c.first_row;
    // The copy ends left of the scale, so its width follows the scale's position and not the
    // frame's.
    EXPECT_EQ(copy.w, pane->scale_x - 1);
    EXPECT_EQ(copy.rows, c.rows);
    pane->Close();
  }
}

TEST_F(SonarChartPaneTest, WithoutAChartTheFrameIsColourFiveWithItsCaptions) {
  RefPtr<RecordingPane> pane = Open(1001);
  // Two presses leave the count halfway to the page. Drawing without a chart resets it, so presses
  // before and after such a draw do not add up.
  Press(*pane, &SonarChartPane::OnKeyExit, 2);
  EXPECT_EQ(pane->ExitCount(), 2);
  pane->Draw();
  EXPECT_EQ(pane->ExitCount(), 0);
  // The scope and the depth scale need a chart and are left out; the zoom bar and the captions
  // appear without one.
  EXPECT_EQ(pane->overlays, (std::vector<std::string>{"zoom bar", "captions"}));
  EXPECT_TRUE(pane->copies.empty());
  // Colour 5 inside, wherever no data box stands (the boxes stand top left).
  const uint8_t colour5 = Grey(5);
  for (int y : {240, 400, 470}) {
    for (int x : {100, 300, 470}) EXPECT_EQ(Pixel(x, y), colour5) << x << ", " << y;
  }
  pane->Close();
}

TEST_F(SonarChartPaneTest, SplitPanesDrawTheirFramesInTheTablesOrderWithTheDivider) {
  StartHub();
  SetAutoRange(0);
  for (uint32_t id : {1003u, 1004u}) {
    RefPtr<RecordingPane> pane = Open(id);
    pane->Draw();
    // The copies stand in the order of drawing. Image 1 comes first in both panes, but it is the
    // right half in 1003 and the left half in 1004.
    ASSERT_EQ(pane->copies.size(), 2u);
    if (id == 1003) {
      EXPECT_EQ(pane->copies[0].image, 1) << "the right frame first, level 0";
      EXPECT_EQ(pane->copies[0].x, 240);
      EXPECT_EQ(pane->copies[1].image, 0);
      EXPECT_EQ(pane->copies[1].x, 0);
    } else {
      EXPECT_EQ(pane->copies[0].image, 1) << "200 kHz on the left";
      EXPECT_EQ(pane->copies[0].x, 0);
      EXPECT_EQ(pane->copies[1].image, 0);
      EXPECT_EQ(pane->copies[1].x, 240);
    }
    // The divider's four columns: colours 1, 3, 3, 2 from x0 - 1.
    const int colours[] = {1, 3, 3, 2};
    for (int i = 0; i < 4; ++i) {
      for (int y : {0, 200, 479}) EXPECT_EQ(Pixel(239 + i, y), Grey(colours[i])) << id << " x " << 239 + i;
    }
    pane->Close();
  }
}

TEST_F(SonarChartPaneTest, SplitFrequencyFramesShareTheBoxesOutAndCopyTheirPlacesBack) {
  StartHub();
  uint32_t group = 0, page = 0;
  // Layouts are stored per group, page and pane, so the saved list has to carry the current group
  // and page for the opened pane to find it.
  DataStorage::GetCurrentGroup(&group);
  DataStorage::GetGroupCurrentPage(&group, &page);
  OverlayBoxArray list;
  const DataSourceKey temp{{0, 0}, 14, 0};
  const DataSourceKey depth{{0, 0}, 10, 0};
  const DataSourceKey speed{{0, 0}, 13, 0};
  list.Append(OverlayBox(temp, 2, 0, 0, 1, 1, 0));
  list.Append(OverlayBox(depth, 3, 0, 0, 1, 1, 0));
  list.Append(OverlayBox(speed, 2, 0, 0, 1, 1, 0));
  struct Case {
    uint32_t pane;
    // In 1004 the first and third box go to the right half and the second to the left; in 1003 all
    // three stay left.
    std::vector<bool> right;  // per box: drawn in the right half
  } const cases[] = {{1004, {true, false, true}}, {1003, {false, false, false}}};
  for (const Case& c : cases) {
    SaveOverlayLayout(OverlayInstanceFor(group, page, c.pane), &list);
    RefPtr<RecordingPane> pane = Open(c.pane);
    ASSERT_EQ(pane->Boxes().Count(), 3);
    pane->Draw();
    for (int i = 0; i < 3; ++i) {
      // Read from the pane's own list after the draw, which shows that the places worked out for
      // the two halves were copied back into it.
      const OverlayBox& box = pane->Boxes().ElementAt(i);
      EXPECT_GT(box.width, 0) << c.pane << " box " << i << " placed";
      // Column 240 is the first of the right half.
      EXPECT_EQ(box.x >= 240, c.right[i]) << c.pane << " box " << i << " at " << box.x;
    }
    pane->Close();
  }
}

TEST_F(SonarChartPaneTest, ADrawPublishesTheRecordFieldAndShowParametersWritesItsLines) {
  StartHub();
  RefPtr<RecordingPane> pane = Open(1001);
  {
    MutexGuard guard(EventGenerator::Instance().TheMutex());
    // A value other than 0, so the 0 read after the draw proves that the draw wrote the word. The
    // block releases the mutex before Draw runs.
    EventGenerator::Instance().Live().SetChartOptionsWord(7);
  }
  pane->Draw();
  {
    MutexGuard guard(EventGenerator::Instance().TheMutex());
    EXPECT_EQ(EventGenerator::Instance().Live().ChartOptionsWord(), 0);
  }
  // The text stands over the chart: the same draw with and without it.
  std::vector<uint8_t> before;
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 480; ++x) before.push_back(Pixel(x, y));
  }
  SonarDebugSettings debug;
  sonar().GetDebugSettings(&debug);
  // Turns the text on for the second draw, which otherwise has the same pane and settings.
  debug.bytes[4] = 1;
  sonar().SetDebugSettings(debug);
  pane->Draw();
  // Corners are inclusive, and one differing pixel is enough.
  auto changed = [&](int x1, int y1, int x2, int y2) {
    for (int y = y1; y <= y2; ++y) {
      for (int x = x1; x <= x2; ++x) {
        if (Pixel(x, y) != before[y * 480 + x]) return true;
      }
    }
    return false;
  };
  for (int row = 0; row < 19; ++row) {
    const int y = 70 + 15 * row;
    const bool indented = row == 12 || row == 13;
    EXPECT_EQ(changed(10, y, 30, y + 9), !indented) << "line " << row;
    if (indented) { EXPECT_TRUE(changed(90, y, 120, y + 9)) << "line " << row; }
  }
  EXPECT_FALSE(changed(0, 360, 200, 479)) << "nothing below the last line";
  pane->Close();
}

}  // namespace
}  // namespace sonar_test
