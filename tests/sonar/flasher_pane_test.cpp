// The flasher pane on a fresh sonar with the live data hub, drawn on a
// 480 x 480 surface: its geometry, scale, ring, keys, settings and title.

#include "sonar/flasher_pane.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "foundation/rounding.h"
#include "foundation/settings_stream.h"
#include "foundation/unit_settings.h"
#include "graphics/builtin_images.h"
#include "graphics/display_api.h"
#include "graphics/text_api.h"
#include "graphics/sheet_fixture.h"
#include "nmea/data/overlay_lists.h"
#include "services/data_storage.h"
#include "services/event_generator.h"
#include "services/live_data.h"
#include "services/water_calibration.h"
#include "services/product_identity.h"
#include "sonar/channel_sensitivity.h"
#include "sonar/sonar_fixture.h"
#include "text/sonar_pane_texts.h"
#include "ui/group_manager.h"
#include "ui/group_manager_mails.h"
#include "ui/menu_server.h"
#include "ui/sonar_layout.h"
#include "widgets/standard_colours.h"

namespace sonar_test {
namespace {

// The observer is a plain function pointer without a context argument, so what it records has to
// live outside the fixture.
std::vector<std::pair<uint32_t, uint32_t>> changed_items;
void RecordChange(uint32_t item, uint32_t field) { changed_items.emplace_back(item, field); }

class FlasherPaneTest : public SonarFixture {
 protected:
  // Builds what a pane needs before it can be opened: the model name, the built-in images, a port
  // on its own surface and the standard colours. The change list is emptied before the observer is
  // set, so it holds only this test's writes.
  FlasherPaneTest() {
    product_identity_testing::UseBaseName("SF400");
    RegisterBuiltinImages();
    uint32_t size = PackSize(480, 480);
    int32_t kind = kSurfaceOwn;
    EXPECT_EQ(CreateSurface(&size, 1, &kind, &surface_), 0);
    port_ = MakeRef<GraphicsPort>();
    port_->Attach(&surface_);
    SetStandardColours(*port_);  // as GroupManager sets the shared port up
    changed_items.clear();
    DataStorage::SetChangeObserver(&RecordChange);
    // The hub's lists hold the sonar's device, so that depths can be given.
    Live().SubscribeSonar(hub_.Address());
  }
  // The observer outlives the fixture unless it is removed, and would go on recording the writes
  // of later tests.
  ~FlasherPaneTest() override { DataStorage::SetChangeObserver(nullptr); }

  LiveData& Live() { return EventGenerator::Instance().Live(); }

  // A pane made as the page factory makes it, then opened.
  RefPtr<FlasherPane> Open(uint32_t pane_id, int x = 0, int y = 0, int w = 480, int h = 480, uint32_t language = 0) {
    // The page arguments hold the addresses of key and owner, so both locals have to stay alive
    // while the pane is constructed.
    const uint32_t key[2] = {0, pane_id};
    const MailboxAddress owner = group_manager_.Address();
    PageArguments a{key, PackSize(x, y), PackSize(w, h), &owner, &mutex_, port_, &SonarLayout::Active(), language,
                    nullptr};
    RefPtr<FlasherPane> pane = MakeRef<FlasherPane>(a);
    pane->HandleEvent(kEventOpen, 0, 0);
    return pane;
  }

  // A ping record of the 200 kHz channel for the default range (0 to
  // 107.38255 ft) whose samples rise with their index.
  PingRecord DefaultRangePing(float upper = 0.0f, float lower = 107.38255f) {
    PingRecord record;
    record.range_start = upper;
    record.range_end = lower;
    record.sample_count = kSonarRawSamples;
    record.samples = MakeRefArray<uint8_t>(kSonarRawSamples);
    // The remainder keeps each value within a byte: index 250 gives 250 and index 251 starts again
    // at 0. No sample reaches 255.
    for (int i = 0; i < kSonarRawSamples; ++i) record.samples[i] = static_cast<uint8_t>(i % 251);
    record.top_index = 40;
    record.bottom_index = 900;
    record.channel_code = 0;
    return record;
  }

  // Stores the depth as a report of the sonar's own device. The generator's mutex is held until
  // the function returns, since the live data belongs to the generator.
  void GiveDepth(double feet) {
    MutexGuard guard(EventGenerator::Instance().TheMutex());
    DataValue value(LiveData::kDepthItem, 1, feet);
    Live().DepthSources().StoreDeviceValue(kSonarSourceDevice, value);
  }

  // Taking the mails also empties the mailbox, so tests call this as well to drop what opening a
  // pane has posted.
  std::vector<RefPtr<Mail>> GroupManagerMails() { return group_manager_.Take(); }

  SurfaceHandle surface_;
  RefPtr<GraphicsPort> port_;
  Mutex mutex_;
  Recorder hub_;
};

// The expected outer radius is half the shorter side less 20, and the inner one is three quarters
// of it, truncated. For 480 x 300 that is 150 - 20 = 130 and 97.5, cut to 97.
TEST_F(FlasherPaneTest, GeometryFollowsThePaneSize) {
  struct Case {
    int w, h;
    int outer, inner;
  } const cases[] = {{480, 480, 220, 165}, {200, 480, 80, 60}, {480, 300, 130, 97}};
  for (const Case& c : cases) {
    RefPtr<FlasherPane> pane = Open(FlasherPane::kSinglePane, 0, 0, c.w, c.h);
    EXPECT_EQ(pane->OuterRadius(), c.outer) << c.w << " x " << c.h;
    EXPECT_EQ(pane->InnerRadius(), c.inner) << c.w << " x " << c.h;
    int32_t font = 19;
    TextSize zero;
    MeasureText(&font, String("0"), &zero);
    const char* texts[] = {"0", "00", "000", "0000"};
    for (int n = 1; n <= 4; ++n) {
      TextSize size;
      MeasureText(&font, String(texts[n - 1]), &size);
      // A label's centre lies 10 inside the inner radius, less half the label's larger extent. One
      // and a half zero widths are added to the text width first, so wide labels keep clear of the
      // ring.
      const int expected = (c.inner - 10) - std::max<int>(size.width + 3 * zero.width / 2, size.height) / 2;
      EXPECT_EQ(pane->LabelRadius(n), expected) << n;
    }
    // There are radii for one to four digits; a longer label takes that of four.
    EXPECT_EQ(pane->LabelRadius(7), pane->LabelRadius(4));
    // Quarter 1 holds the outer radius and quarter 0 the inner one. Point 0 is twelve o'clock,
    // where y is negative because it grows downwards, and point 46 is three o'clock.
    EXPECT_EQ(pane->Quarter(1).points[0].y, -c.outer);
    EXPECT_EQ(pane->Quarter(0).points[46].x, c.inner);
  }
}

TEST_F(FlasherPaneTest, ThePaneTakesTheFocusListensToItsEventsAndAsksForKeyRepeat) {
  RefPtr<FlasherPane> pane = Open(FlasherPane::kSinglePane);
  EXPECT_EQ(pane->focusable, 1);
  ASSERT_EQ(pane->event_count, 3);
  EXPECT_EQ(pane->event_ids[0], 3u);
  EXPECT_EQ(pane->event_ids[1], 1u);
  EXPECT_EQ(pane->event_ids[2], 8u);
  EXPECT_EQ(pane->subscribed, 1);
  std::vector<std::vector<uint32_t>> repeats;
  for (const RefPtr<Mail>& mail : GroupManagerMails()) {
    const auto* send = dynamic_cast<const SendToWindowMail*>(mail.get());
    // Stops the test before a mail of another type could be read through a null pointer.
    ASSERT_NE(send, nullptr) << "mail " << mail->message_id;
    repeats.push_back({send->group, send->id, send->key_code, send->enable, send->period_ms});
  }
  // Each row is group, id, key code, enable and period. Key codes 0 and 1 repeat every 20 ms, the
  // other four every 200 ms, and the order of the requests counts too.
  const std::vector<std::vector<uint32_t>> expected = {{0, 1005, 2, 1, 200}, {0, 1005, 3, 1, 200},
                                                       {0, 1005, 0, 1, 20},  {0, 1005, 1, 1, 20},
                                                       {0, 1005, 9, 1, 200}, {0, 1005, 10, 1, 200}};
  EXPECT_EQ(repeats, expected);
  pane->Close();
}

TEST_F(FlasherPaneTest, MenuEntriesAndTheCurrentOverlayList) {
  struct Case {
    const char* model;
    bool bus;
  } const cases[] = {{"SF400", false}, {"SF420", true}};
  for (const Case& c : cases) {
    product_identity_testing::UseBaseName(c.model);
    // Each model registers its rows anew; without clearing, the second round would also find those
    // of the first.
    MenuServer::ClearRegistered();
    RefPtr<FlasherPane> pane = Open(FlasherPane::kSinglePane);
    pane->HandleEvent(kEventAnnounceActive, 0, 0);
    std::vector<std::pair<uint32_t, int>> rows;
    RefPtr<MenuEntry> row;
    for (MenuServer::NextEntry(&row, nullptr); row; MenuServer::NextEntry(&row, row)) {
      EXPECT_EQ(row->group, 4u);
      rows.emplace_back(row->id, row->priority);
    }
    // This is the full list of the bus model. The priorities rise in the order in which the server
    // hands the rows out.
    std::vector<std::pair<uint32_t, int>> expected = {{1007, 200}, {1008, 201}, {1009, 202}, {1010, 203},
                                                      {1011, 204}, {1012, 205}, {1013, 206}, {1014, 207},
                                                      {11, 209},   {1004, 212}, {25, 213},   {1020, 215}};
    // Index 10 is the row {25, 213}, which a model without the bus does not offer.
    if (!c.bus) expected.erase(expected.begin() + 10);
    EXPECT_EQ(rows, expected) << c.model;
    EXPECT_EQ(CurrentOverlayList(), &pane->Boxes());
    EXPECT_EQ(pane->Boxes().pane.x2, 479);
    pane->Close();
    // Drops the test's reference after Close, so the check that follows sees the state without the
    // pane.
    pane = nullptr;
    EXPECT_EQ(CurrentOverlayList(), nullptr) << "no list outlives its pane";
  }
}

TEST_F(FlasherPaneTest, TheDefaultScale) {
  RefPtr<FlasherPane> pane = Open(FlasherPane::kSinglePane);
  EXPECT_FLOAT_EQ(pane->ScaleTop(), 0.0f);
  EXPECT_NEAR(pane->ScaleBottom(), 100.0f, 1e-3);
  FlasherTick ticks[64];
  // A full circle has 184 steps, so with a scale of 0 to 100 a value v stands at v * 184 / 100,
  // rounded: 20 gives 36.8 and so step 37, 60 gives 110.4 and so 110.
  const int count = ListFlasherTicks(pane->ScaleTop(), pane->ScaleBottom(), 0, ticks, 64);
  std::vector<int> majors, minors;
  for (int i = 0; i < count; ++i) {
    (ticks[i].major ? majors : minors).push_back(RoundDoubleToInt(ticks[i].value));
    // The tick has just been pushed, so the size less one is its own index among the major ticks.
    if (ticks[i].major) { EXPECT_EQ(ticks[i].step, (std::vector<int>{37, 74, 110, 147})[majors.size() - 1]); }
  }
  // Neither 0 nor 100 is listed: on the full circle both ends of the scale fall on twelve o'clock.
  EXPECT_EQ(majors, (std::vector<int>{20, 40, 60, 80}));
  EXPECT_EQ(minors, (std::vector<int>{5, 10, 15, 25, 30, 35, 45, 50, 55, 65, 70, 75, 85, 90, 95}));
  EXPECT_EQ(ticks[count - 1].last, 1);
  // Layout 1: half the circle, and the bottom itself gets its tick at 6 o'clock.
  const int half = ListFlasherTicks(0.0, 100.0, 1, ticks, 64);
  EXPECT_NEAR(ticks[half - 1].value, 100.0, 1e-3);
  // The range now covers 92 of the 184 steps, so 100 lands on step 92 instead of coming round to
  // the start.
  EXPECT_EQ(ticks[half - 1].step, 92);
  EXPECT_EQ(ticks[half - 1].major, 1);
  EXPECT_EQ(ticks[half - 1].last, 1);
}

TEST_F(FlasherPaneTest, TheMarkerStandsAtTheDepthWithinTheRange) {
  RefPtr<FlasherPane> pane = Open(FlasherPane::kSinglePane);
  // Steps are rounded, and the marker shows from the top of the scale up to but not including its
  // bottom. 99.7 gives 183.4 and so 183, the last step of the circle; 100 gives 184, already
  // outside. StepOf itself does not clamp: 107 gives 197 and -1 gives -2.
  struct Case {
    double depth;
    bool shown;
    int step;
  } const cases[] = {{50.0, true, 92}, {0.0, true, 0}, {99.7, true, 183}, {100.0, false, 184},
                     {107.0, false, 197}, {-1.0, false, -2}};
  for (const Case& c : cases) {
    EXPECT_EQ(pane->MarkerShown(c.depth), c.shown) << c.depth;
    EXPECT_EQ(pane->StepOf(c.depth), c.step) << c.depth;
  }
  Store(kFlasherSettingsItem, 0, {0, 0, 0x70, 0x42, 1, 0});
  // The open pane keeps the layout it has loaded; activating it makes it read the stored record.
  pane->OnActivate();
  ASSERT_EQ(pane->RingLayout(), 1);
  // With the range on half the circle, 50 of 100 is half of 92 steps.
  EXPECT_EQ(pane->StepOf(50.0), 46);
  EXPECT_TRUE(pane->MarkerShown(50.0));
  EXPECT_FALSE(pane->MarkerShown(100.0));
}


// The points of one quarter are mirrored to serve the whole circle. Steps run from 0 to 183, and a
// step outside them, such as 184 or -1, gives the centre 0, 0.
TEST(FlasherDial, CirclePointsGoClockwiseFromTwelve) {
  const FlasherQuarter quarter = MakeFlasherQuarter(165);
  struct Case {
    int step;
    int x, y;
  } const clock[] = {{0, 0, -165}, {46, 165, 0}, {92, 0, 165}, {138, -165, 0}, {184, 0, 0}, {-1, 0, 0}};
  for (const Case& c : clock) {
    const Point p = FlasherCirclePoint(quarter, c.step);
    EXPECT_EQ(p.x, c.x) << c.step;
    EXPECT_EQ(p.y, c.y) << c.step;
  }
  for (int step = 0; step < kFlasherCircleSteps; ++step) {
    const double angle = step * 2.0 * M_PI / kFlasherCircleSteps;
    const Point p = FlasherCirclePoint(quarter, step);
    // The points are whole pixels, so each may differ from the true circle by up to one pixel in
    // either direction.
    EXPECT_LE(std::abs(p.x - 165.0 * std::sin(angle)), 1.0) << step;
    EXPECT_LE(std::abs(p.y + 165.0 * std::cos(angle)), 1.0) << step;
  }
}

// The ring map read as the mirrored-shape drawer reads it: leading 255s
// skipped, codes, a 255 ending the row.
std::vector<std::vector<int>> ReadRingMap(const uint8_t* map, int outer) {
  // Starts every cell at 255, so cells the map skips or leaves out after a row's end count as
  // outside the ring.
  std::vector<std::vector<int>> rows(outer, std::vector<int>(outer, 255));
  const uint8_t* byte = map;
  for (int i = 0; i < outer; ++i) {
    int k = 0;
    // Leading 255s are counted as columns to the left of the ring. A row made of nothing else ends
    // here by its length, with no closing 255 to read.
    while (k < outer && *byte == 255) {
      ++byte;
      ++k;
    }
    while (k < outer) {
      const uint8_t p = *byte++;
      // The closing 255 stands for the whole rest of the row, and the next row starts at the very
      // next byte. Rows therefore differ in length, and one wrong byte would shift all those after
      // it. A row with codes up to the last column has no closing byte.
      if (p == 255) break;
      rows[outer - 1 - i][k++] = p;  // row i of the map is j = R - 1 - i
    }
  }
  return rows;
}

TEST(FlasherDial, TheRingMapHoldsTheAngleBetweenTheRadiiAsTheDrawerReadsIt) {
  const int outer = 80;
  const int inner = 60;
  // The fill differs from 255, so a byte left unwritten would be read as code 170 and not pass for
  // the end of a row.
  std::vector<uint8_t> map(outer * outer, 0xAA);
  const int written = BuildFlasherRingMap(map.data(), outer, inner);
  // Callers reserve one byte per pixel of the quarter, so the packed map must never need more than
  // that.
  EXPECT_LE(written, outer * outer);
  const std::vector<std::vector<int>> rows = ReadRingMap(map.data(), outer);
  for (int j = 0; j < outer; ++j) {
    for (int c = 0; c < outer; ++c) {
      const int d = c * c + j * j;
      // Compares squared distances, which avoids a root. The ring reaches one pixel inside the
      // inner radius: here d runs from 59 * 59 = 3481 to 80 * 80 = 6400.
      const bool ring = d >= (inner - 1) * (inner - 1) && d <= outer * outer;
      if (!ring) {
        EXPECT_EQ(rows[j][c], 255) << j << ", " << c;
        continue;
      }
      // 0 straight up, 240 on the horizontal axis; the angle in eighths of
      // a degree, a code per three of them, truncated.
      const double eighths = std::atan2(j, c) * 180.0 / M_PI * 8.0;
      // At 45 degrees there are 360 eighths, a third of which is 120, so the code is 240 - 120 =
      // 120.
      const int code = 240 - static_cast<int>(eighths * 960.0 / 2880.0);
      // One code either way is allowed for rounding in the map's own angle calculation.
      EXPECT_LE(std::abs(rows[j][c] - code), 1) << j << ", " << c;
    }
  }
  // A radius of zero is a valid call that writes nothing.
  EXPECT_EQ(BuildFlasherRingMap(map.data(), 0, 0), 0);
}

TEST(FlasherDial, TheRingIsPaintedClockwiseFromTwelve) {
  RegisterBuiltinImages();
  uint32_t size = PackSize(480, 480);
  int32_t kind = kSurfaceOwn;
  SurfaceHandle surface;
  ASSERT_EQ(CreateSurface(&size, 1, &kind, &surface), 0);
  GraphicsPort port;
  port.Attach(&surface);
  const int outer = 100;
  const int inner = 75;
  std::vector<uint8_t> map(outer * outer);
  BuildFlasherRingMap(map.data(), outer, inner);
  // Palette 16 + g is grey g: a quarter of the ring per four greys.
  uint8_t colours[kFlasherColourCount];
  // Sixty codes share a grey, so the 960 codes of a full turn make sixteen bands of 22.5 degrees.
  for (int i = 0; i < kFlasherColourCount; ++i) colours[i] = static_cast<uint8_t>(16 + i / 60);
  // The map covers one quarter only; the drawer mirrors it about 240, 240 and gives each quarter
  // its own part of the colour list.
  port.DrawMirroredShape(240, 240, map.data(), outer, outer, colours, kFlasherRingCodes);
  const Bitmap4& frame = surface->target();
  // Grey g covers 22.5 degrees from 22.5 g, clockwise from 12 o'clock: the
  // middle of each, half-way between the radii.
  const double mid = (inner + outer) / 2.0;
  for (int grey = 0; grey < 16; ++grey) {
    // Aims at the middle of each band, 11.25 degrees past its start, so that rounding to a pixel
    // cannot slip into the neighbouring grey.
    const double angle = (22.5 * grey + 11.25) * M_PI / 180.0;
    const int x = 240 + RoundDoubleToInt(mid * std::sin(angle));
    const int y = 240 - RoundDoubleToInt(mid * std::cos(angle));
    EXPECT_EQ(frame.PixelAt(x, y), grey) << x << ", " << y;
  }
  // The corner pixel is never painted and serves as the background to compare with.
  EXPECT_EQ(frame.PixelAt(240, 240), frame.PixelAt(0, 0)) << "the hole stays";
  EXPECT_EQ(frame.PixelAt(240, 240 - outer - 2), frame.PixelAt(0, 0)) << "so does the outside";
}

TEST(FlasherDial, TheColourListTakesTheSamplesOfTheLayout) {
  std::vector<uint8_t> samples(kFlasherSamples);
  // The values run from 1 to 250 and are never 0, so a 0 in the colour list can only mean that no
  // sample was put there.
  for (int i = 0; i < kFlasherSamples; ++i) samples[i] = static_cast<uint8_t>(1 + i % 250);
  FlasherRingInput input;
  input.samples = samples.data();
  input.count = kFlasherSamples;
  input.upper = 0.0f;
  input.lower = 107.38255f;
  uint8_t list[kFlasherColourCount];
  // A layout number that is not known fills the list just as layout 0 does.
  for (int layout : {0, 7}) {
    input.layout = layout;
    FillFlasherColourList(list, input);
    for (int i = 0; i < kFlasherColourCount; ++i) {
      // Entry 0 takes sample 0 and entry 960 takes sample 1787, so the samples beyond the round
      // bottom of the scale are left out.
      ASSERT_EQ(list[i], samples[static_cast<int64_t>(i) * 857793 / 460800]) << layout << ": " << i;
    }
  }
  input.layout = 1;
  input.zoom_first = 51.0f;  // a bottom at 50 ft
  input.zoom_last = 44.0f;
  FillFlasherColourList(list, input);
  // The factor is twice that of the full circle, so entry 480 already reaches sample 1787: the
  // whole range is squeezed into the first half of the ring.
  for (int i = 0; i <= 480; ++i) ASSERT_EQ(list[i], samples[static_cast<int64_t>(i) * 1715586 / 460800]) << i;
  // The entries on both sides of the zoomed half stay 0, which keeps it apart from the half with
  // the full range.
  for (int i = 481; i <= 490; ++i) EXPECT_EQ(list[i], 0) << i;
  for (int i = 952; i <= 960; ++i) EXPECT_EQ(list[i], 0) << i;
  const double k = 1920 / 107.38255;
  const int s0 = RoundDoubleToInt(51.0 * k);
  // The first zoom depth is the deeper one, so d is negative and the samples run upwards. With
  // about 17.88 samples per foot, s0 is 912 and the end is 787, which makes d -125.
  const int d = RoundDoubleToInt(44.0 * k) - s0;
  // The zoom is spread over 480 entries of which the first ten are blank, hence 10 + j. Entry 491
  // takes sample 912 - 2 = 910 and entry 951 takes 912 - 122 = 790.
  for (int j = 0; j <= 460; ++j) ASSERT_EQ(list[491 + j], samples[s0 + (10 + j) * d / 480]) << j;
  // A window beyond the samples gives 0.
  input.zoom_first = 200.0f;
  input.zoom_last = 193.0f;
  FillFlasherColourList(list, input);
  EXPECT_EQ(list[491], 0);
}

// The fade takes 64 off the first sample and falls linearly to nothing at 20 ft, which is sample
// 358 here. Sample 100 loses 64 * 258 / 358 = 46 and becomes 54.
TEST(FlasherDial, TheShallowLevelFadesTheSurface) {
  std::vector<uint8_t> samples(kFlasherSamples, 100);
  samples[10] = 20;
  FadeFlasherSurface(samples.data(), kFlasherSamples, 0.0f, 107.38255f);
  const int n = RoundDoubleToInt(20.0 * 1920 / 107.38255);  // 358
  EXPECT_EQ(samples[0], 100 - 64);
  EXPECT_EQ(samples[100], 100 - 64 * (n - 100) / n);
  // The fade at this sample is 62, more than its value of 20, so the result is held at 0 instead
  // of wrapping round to a bright byte.
  EXPECT_EQ(samples[10], 0) << "not below 0";
  EXPECT_EQ(samples[n], 100);
  EXPECT_EQ(samples[n + 1], 100);
  // An upper limit at or below 20 ft fades nothing more than its share;
  // below 20 ft nothing is faded.
  std::vector<uint8_t> deep(kFlasherSamples, 100);
  FadeFlasherSurface(deep.data(), kFlasherSamples, 25.0f, 60.0f);
  EXPECT_EQ(deep, std::vector<uint8_t>(kFlasherSamples, 100));
}

TEST_F(FlasherPaneTest, MissingSettingsAreWrittenBackAndAStrangeLayoutDrawsAsTheFirst) {
  FlasherSettings settings;
  // Both fields start with values other than the defaults, so the checks below show that loading
  // has overwritten them.
  settings.spare = 1.0f;
  settings.ring_layout = 5;
  FlasherPane::LoadSettings(kNoMailbox, &settings);
  EXPECT_EQ(settings.spare, 60.0f);
  EXPECT_EQ(settings.ring_layout, 0);
  // The record is the spare value in four bytes, followed by the layout in two, low byte first.
  EXPECT_EQ(Stored(kFlasherSettingsItem, 0), (Bytes{0x00, 0x00, 0x70, 0x42, 0x00, 0x00}));
  EXPECT_NE(std::find(changed_items.begin(), changed_items.end(), std::make_pair(87u, 0u)), changed_items.end());
  // Emptied so that the second load can show that it writes nothing when a record is already
  // stored.
  changed_items.clear();
  Store(kFlasherSettingsItem, 0, {0x00, 0x00, 0x70, 0x42, 0xFF, 0xFF});
  FlasherPane::LoadSettings(kNoMailbox, &settings);
  EXPECT_EQ(settings.ring_layout, -1) << "read back sign-extended";
  EXPECT_TRUE(changed_items.empty());
  Store(kFlasherSettingsItem, 0, {0x00, 0x00, 0x70, 0x42, 0x07, 0x00});
  RefPtr<FlasherPane> pane = Open(FlasherPane::kSinglePane);
  // The unknown layout is replaced only in the pane; the stored record must keep its value.
  EXPECT_EQ(pane->RingLayout(), 0);
  EXPECT_EQ(Stored(kFlasherSettingsItem, 0), (Bytes{0x00, 0x00, 0x70, 0x42, 0x07, 0x00})) << "kept as stored";
}

TEST_F(FlasherPaneTest, TheArrowsChangeTheFlashersOwnLevelAndALimitBeeps) {
  struct Case {
    bool flag;
    int level;
  } const cases[] = {{false, 1}, {true, 2}};
  for (const Case& c : cases) {
    SonarLayoutSettings record;
    record.c = c.flag;
    // The record is saved before the pane opens, and the level index is checked on the fresh pane.
    SonarLayout::Active().SaveSettings(&record);
    RefPtr<FlasherPane> pane = Open(FlasherPane::kSinglePane);
    EXPECT_EQ(pane->LevelIndex(), static_cast<uint32_t>(c.level));
    // Drops the mails sent on opening, so that the beeps counted below come from the keys alone.
    GroupManagerMails();
    state().Levels()[1][c.level] = 50;
    // The two indices are 1 and 2, so 3 less one of them is the other, which the keys must leave
    // alone.
    const int16_t other = state().Levels()[1][3 - c.level];
    pane->HandleEvent(kEventUpPress, 0, 0);
    // The event that follows a press must not count as another step: the level goes from 50 to 51,
    // not to 52.
    pane->HandleEvent(kEventUpPress + 1, 0, 0);
    EXPECT_EQ(state().Levels()[1][c.level], 51);
    pane->HandleEvent(kEventRightPress, 0, 0);
    EXPECT_EQ(state().Levels()[1][c.level], 52);
    pane->HandleEvent(kEventDownPress, 0, 0);
    pane->HandleEvent(kEventLeftPress, 0, 0);
    pane->HandleEvent(kEventLeftPress, 0, 0);
    // From 52, one press down and two to the left each take off one, which leaves 49.
    EXPECT_EQ(state().Levels()[1][c.level], 49);
    EXPECT_EQ(state().Levels()[1][3 - c.level], other);
    EXPECT_EQ(state().Levels()[0][c.level], 70) << "the 50 kHz levels stay";
    int beeps = 0;
    for (const RefPtr<Mail>& mail : GroupManagerMails()) beeps += mail->message_id == kGroupManagerBeep;
    EXPECT_EQ(beeps, 0);
    // At the top of the range a press leaves the level as it is and beeps. Of the three events
    // below, only the two presses may do so.
    state().Levels()[1][c.level] = 100;
    pane->HandleEvent(kEventUpPress, 0, 0);
    pane->HandleEvent(kEventUpPress + 1, 0, 0);
    pane->HandleEvent(kEventUpPress, 0, 0);
    EXPECT_EQ(state().Levels()[1][c.level], 100);
    for (const RefPtr<Mail>& mail : GroupManagerMails()) beeps += mail->message_id == kGroupManagerBeep;
    EXPECT_EQ(beeps, 2) << "one per press";
    pane->Close();
  }
}

TEST_F(FlasherPaneTest, TheTitleSaysStoppedOrSimulatedAndIsShortenedToThePane) {
  RefPtr<FlasherPane> pane = Open(FlasherPane::kSinglePane);
  EXPECT_TRUE(pane->title == "Flasher") << "simulator off";
  sonar().SetSimulatorSettings(1, -1, 1);
  // The title is made up again on activation, so the new simulator setting shows only after this
  // call.
  pane->OnActivate();
  EXPECT_TRUE(pane->title == "Flasher - [Simulator Mode]");
  int32_t list = 0, image = 239;
  uint32_t image_size = 0;
  ASSERT_EQ(GetImageSize(&list, &image, &image_size), 0);
  // The title shares its bar with this image, so its room is the width of the pane less that of
  // the image.
  const int room = 150 - SizeWidth(image_size);
  RefPtr<FlasherPane> narrow = Open(FlasherPane::kSinglePane, 0, 0, 150, 480);
  const String& title = narrow->title;
  ASSERT_GE(title.Length(), 3);
  // Substring includes both of its end positions, so this takes exactly the last three characters.
  EXPECT_TRUE(title.Substring(title.Length() - 3, title.Length() - 1) == "...");
  int32_t font = 10;
  TextSize size;
  MeasureText(&font, title, &size);
  EXPECT_LE(size.width, room);
  EXPECT_TRUE(title.Substring(0, 2) == "Fla");
  SonarChartSettings chart;
  sonar().GetChartSettings(0, &chart);
  // The simulator is still on here, so this also shows that a stopped chart takes precedence over
  // it in the title.
  chart.running = 0;
  sonar().SetChartSettings(0, chart);
  pane->OnActivate();
  EXPECT_TRUE(pane->title == "Flasher - Stopped");
}

TEST_F(FlasherPaneTest, TheRingColoursTheMatchingPingWithTheFlashersLevelAndGrayline) {
  SonarGrayline grayline;
  grayline.values[1] = 32;
  sonar().SetGrayline200(0, grayline);
  RefPtr<FlasherPane> pane = Open(FlasherPane::kSinglePane);
  GiveDepth(50.0);
  SonarLevels levels;
  // The level set for the flasher is 60 percent; the ramp below must hold the gain worked out from
  // it.
  levels.byCode[0][1] = 60;
  Live().OnPingEvent(levels);
  Live().OnPingRecord(DefaultRangePing());
  pane->Draw();
  // The ring is drawn because the record's range is the same as the chart's default range.
  ASSERT_TRUE(pane->RingDrawn());
  const ColourPalettes palettes;
  ColourRamp expected_ramp(palettes);
  // The stored grayline value of 32 is expected to reach the ramp as gamma 175. Comparing with a
  // second ramp set the same way avoids relying on how the ramp keeps it.
  expected_ramp.SetGamma(175);
  EXPECT_EQ(pane->Ramp().Gamma(), expected_ramp.Gamma());
  EXPECT_EQ(pane->Ramp().Level(), SonarGainFromPercent(1, 60));
  // Another range, or a stopped chart, leaves the ring out.
  Live().OnPingRecord(DefaultRangePing(0.0f, 60.0f));
  pane->Draw();
  EXPECT_FALSE(pane->RingDrawn());
  Live().OnPingRecord(DefaultRangePing());
  SonarChartSettings chart;
  sonar().GetChartSettings(0, &chart);
  chart.running = 0;
  sonar().SetChartSettings(0, chart);
  pane->OnActivate();
  pane->Draw();
  EXPECT_FALSE(pane->RingDrawn());
}

// Values below 1000 keep one decimal. From 1000 on it is dropped, and the width grows with the
// digits, to four and then five.
TEST_F(FlasherPaneTest, CentreDigitsByTheirSize) {
  EXPECT_TRUE(FlasherPane::CentreDigits(999.9) == FormatDoubleToWidth(999.9, 3, 1));
  EXPECT_TRUE(FlasherPane::CentreDigits(12.34) == "12.3");
  EXPECT_TRUE(FlasherPane::CentreDigits(1000.0) == FormatDoubleToWidth(1000.0, 4, 0));
  EXPECT_TRUE(FlasherPane::CentreDigits(10000.0) == FormatDoubleToWidth(10000.0, 5, 0));
}

TEST_F(FlasherPaneTest, APaneTooSmallForTheDialDrawsItsFrameAndTexts) {
  // Half of 60 less 20 leaves an outer radius of 10, below the 15 checked here. Drawing must still
  // succeed with a ping and a depth at hand.
  RefPtr<FlasherPane> pane = Open(FlasherPane::kSinglePane, 0, 0, 60, 480);
  EXPECT_LT(pane->OuterRadius(), 15);
  Live().OnPingRecord(DefaultRangePing());
  GiveDepth(50.0);
  pane->Draw();
  EXPECT_FALSE(pane->RingDrawn());
}


// The simulator's road with the hub: every mail of the hub's mailbox goes to
// EventGenerator's dispatcher, as its task would hand it on.
class FlasherRoadTest : public FlasherPaneTest {
 protected:
  // The simulator's road until `pings` ping records reached the hub.
  void RunPings(int pings) {
    Live().SubscribeSonar(hub_.Address());
    RunSimulatorPings(hub_, pings);
  }

  const Bitmap4& Frame() { return surface_->target(); }
};

TEST_F(FlasherRoadTest, GoldenFrames) {
  RefPtr<FlasherPane> pane = Open(FlasherPane::kSinglePane);
  RunPings(300);
  // The automatic range moved the chart to the simulated depth's range: the
  // event of that change (its mail goes to EventGenerator's task).
  pane->NotifyDeviceDatabase(8);
  pane->HandleEvent(kEventDrawActive, 0, 0);
  ASSERT_TRUE(pane->RingDrawn());
  graphics_test::ExpectFrame(Frame(), "flasher_layout0", 0xe32eb11982c3ba37ull);
  // All the panes draw on the same surface, so each frame has to be compared before the next pane
  // draws over it.
  RefPtr<FlasherPane> russian = Open(FlasherPane::kSinglePane, 0, 0, 480, 480, kRussian);
  russian->HandleEvent(kEventDrawActive, 0, 0);
  graphics_test::ExpectFrame(Frame(), "flasher_layout0_russian", 0x1932efdcb443d369ull);
  // The record is shared by the two open panes, and each takes up the new layout when it is
  // activated.
  Store(kFlasherSettingsItem, 0, {0x00, 0x00, 0x70, 0x42, 0x01, 0x00});
  pane->OnActivate();
  pane->HandleEvent(kEventDrawActive, 0, 0);
  graphics_test::ExpectFrame(Frame(), "flasher_layout1", 0xa8e481c8f5054355ull);
  russian->OnActivate();
  russian->HandleEvent(kEventDrawActive, 0, 0);
  graphics_test::ExpectFrame(Frame(), "flasher_layout1_russian", 0xea7c28318ff4230bull);
  // Puts the first layout back before the dual pane opens, because that pane loads the stored
  // record.
  Store(kFlasherSettingsItem, 0, {0x00, 0x00, 0x70, 0x42, 0x00, 0x00});
  RefPtr<FlasherPane> dual = Open(FlasherPane::kDualPane);
  dual->HandleEvent(kEventDrawActive, 0, 0);
  graphics_test::ExpectFrame(Frame(), "flasher_dual", 0x13fe37fe4e041ef5ull);
  for (RefPtr<FlasherPane>* p : {&pane, &russian, &dual}) (*p)->Close();
}


TEST_F(FlasherPaneTest, InMetresTheBottomZoomRunsFromOneMetreBelowTheBottomToSixAbove) {
  UnitSettings units;
  LoadUnitSettings(&units);
  units.depth = 2;
  // The unit is saved before the pane opens, so its scale is set up in metres from the start.
  SaveUnitSettings(&units);
  Store(kFlasherSettingsItem, 0, {0x00, 0x00, 0x70, 0x42, 0x01, 0x00});
  RefPtr<FlasherPane> pane = Open(FlasherPane::kSinglePane);
  GiveDepth(50.0);
  Live().OnPingRecord(DefaultRangePing());
  pane->Draw();
  ASSERT_TRUE(pane->RingDrawn());
  // 50 ft are 15.24 m, so the zoom runs from 16.24 m to 9.24 m. The ring input is kept in feet:
  // about 53.28 and 30.31.
  const double metres = 50.0 * 0.3048;
  EXPECT_NEAR(pane->RingInput().zoom_first, (metres + 1.0) / 0.3048, 1e-3);
  EXPECT_NEAR(pane->RingInput().zoom_last, (metres - 6.0) / 0.3048, 1e-3);
  EXPECT_NEAR(pane->ScaleBottom(), 100.0 * 0.3048, 1e-3) << "the scale counts metres";
}

TEST_F(FlasherPaneTest, TheKeelOffsetMovesTheScaleAndNamesItselfInTheTitle) {
  struct Case {
    float keel;
    const char* title;
  } const cases[] = {{2.0f, "Flasher (K+2.0)"}, {-1.5f, "Flasher (K-1.5)"}, {0.0f, "Flasher"}};
  for (const Case& c : cases) {
    WaterCalibration calibration;
    calibration.keel_offset = c.keel;
    // Set before the pane opens, since both the title and the top of the scale are checked without
    // activating it again.
    Live().SetWaterCalibration(calibration);
    RefPtr<FlasherPane> pane = Open(FlasherPane::kSinglePane);
    EXPECT_TRUE(pane->title == c.title) << c.title;
    // The offset becomes the top of the scale with its sign, so a negative one starts the scale
    // below zero.
    EXPECT_FLOAT_EQ(pane->ScaleTop(), c.keel);
    pane->Close();
  }
}

TEST_F(FlasherPaneTest, ADepthRangeChangeReloadsTheScale) {
  RefPtr<FlasherPane> pane = Open(FlasherPane::kSinglePane);
  SonarChartSettings chart;
  sonar().GetChartSettings(0, &chart);
  // The stored limit is longer than the range shown by the same factor as the default: 64.42953 /
  // 60 equals 107.38255 / 100.
  chart.lower = 64.42953f;  // a 60 ft range
  sonar().SetChartSettings(0, chart);
  // Changing the chart does not reach the pane by itself; it keeps the old scale until notice 8
  // arrives.
  EXPECT_NEAR(pane->ScaleBottom(), 100.0f, 1e-3);
  pane->NotifyDeviceDatabase(1);
  EXPECT_NEAR(pane->ScaleBottom(), 100.0f, 1e-3) << "the blink changes nothing";
  pane->NotifyDeviceDatabase(8);
  EXPECT_NEAR(pane->ScaleBottom(), 60.0f, 1e-3);
  pane->Close();
}

TEST_F(FlasherPaneTest, AnInvalidDepthBlinksInTheMiddle) {
  RefPtr<FlasherPane> pane = Open(FlasherPane::kSinglePane);
  const Bitmap4& frame = surface_->target();
  // Counts the different greys in a box around the centre. A single one means that only the plain
  // disc is there, and digits bring in more.
  auto greys_in_middle = [&] {
    std::set<int> greys;
    for (int y = 242 - 20; y <= 242 + 20; ++y) {
      for (int x = 240 - 60; x <= 240 + 60; ++x) greys.insert(frame.PixelAt(x, y));
    }
    return greys.size();
  };
  for (int phase : {1, 0, 1}) {
    // The phase belongs to the generator and carries over between tests, so it is toggled only
    // when it differs from the one wanted.
    if (EventGenerator::Instance().BlinkPhase() != phase) EventGenerator::Instance().ToggleBlink();
    pane->Draw();
    if (phase) EXPECT_GT(greys_in_middle(), 1u) << "the digits show";
    else EXPECT_EQ(greys_in_middle(), 1u) << "only the centre disc";
  }
  GiveDepth(12.0);
  // Phase 0 is the one that hid the digits above, so digits seen in it now show that a valid depth
  // does not blink.
  if (EventGenerator::Instance().BlinkPhase() != 0) EventGenerator::Instance().ToggleBlink();
  pane->Draw();
  EXPECT_GT(greys_in_middle(), 1u) << "a valid depth stays";
  pane->Close();
}

}  // namespace
}  // namespace sonar_test
