#pragma once
// What the tests of the sonar's data panes share: a 480 x 480 screen with
// the page mutex and GroupManager's mails captured (ui_test::WindowBench),
// a manual clock, Audio on a fake output (the hub's alarms sound), and the
// live data hub subscribed, so that the sonar's own depth, speed and
// temperature items are published from scripted sonar mails handed to
// EventGenerator's dispatcher.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>

#include "kernel/clock.h"
#include "kernel/mailbox.h"
#include "nmea/data_source_key.h"
#include "platform/sound_fake.h"
#include "servers/audio.h"
#include "ui/page_factory.h"
#include "ui/window_fixture.h"

namespace pane_test {

class PaneFixture : public ::testing::Test {
 protected:
  PaneFixture();
  ~PaneFixture() override;

  // A pane {0, id} made by `make` at (x, y), w x h, and opened (its widgets,
  // Populate, the event subscription and OnActivate), as GroupManager does.
  RefPtr<Window> Open(PageMaker make, uint32_t id, int x, int y, int w, int h,
                      const DataSourceKey* options = nullptr, uint32_t language = 0);

  // Sonar reports, as the sonar task mails them to the hub.
  void Depth(float feet, uint8_t valid = 1);
  void Speed(float knots, uint8_t valid = 1);
  void Temperatures(float water, uint8_t water_valid, float t2 = 0.0f, uint8_t t2_valid = 0, float t3 = 0.0f,
                    uint8_t t3_valid = 0);
  // Flips the blink phase until it is `phase`.
  static void SetBlink(uint8_t phase);

  // The greys drawn in the rectangle (inclusive).
  std::set<uint8_t> Greys(int x1, int y1, int x2, int y2) const;
  uint8_t Pixel(int x, int y) const;

  ManualClock clock_{5000};
  sound::FakeSoundOutput output_;
  std::unique_ptr<Audio> audio_ = std::make_unique<Audio>(output_);
  Mailbox generator_mail_;  // events the hub raises
  Mailbox hub_;             // the sonar's own mails to the hub; the tests send theirs
  ui_test::WindowBench bench_;
  MailboxAddress owner_{3, 1};
};

// An own temperature sensor on the bus with its value of `item`.
void AddBusSensor(uint32_t id, int8_t instance, uint32_t item, uint8_t valid, double celsius);

}  // namespace pane_test
