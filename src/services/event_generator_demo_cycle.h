#pragma once
// The Demo Mode page cycle that the EventGenerator tick steps: while the Demo
// Mode flag is set, every 20 s it raises the "Demo Mode" alarm and every
// second step shows the next demo page; a key press restarts the cycle and
// has the Demo Mode set-up run again one step later. With the flag off it
// only looks again every 5 minutes.

#include <cstdint>

class EventGenerator;

class DemoCycle {
 public:
  static constexpr int32_t kFirstCountdown = 800;  // ticks: the first step 4 s after start
  static constexpr int32_t kOnTicks = 4000;        // 20 s
  static constexpr int32_t kOffTicks = 60000;      // 5 minutes
  static constexpr int32_t kPagesEvery = 2;        // steps
  static constexpr int32_t kAfterKeyPress = -4;

  // One tick of the cycle, with the owner's mutex held.
  void Step(EventGenerator& owner);
  // Shows the next page of the demo table: a product of type 0 alternates
  // between {2, 5} and {2, 0}, every other stays on {2, 0}.
  void NextPage();

  int32_t Counter() const { return counter_; }
  int32_t Countdown() const { return countdown_; }
  uint32_t PageIndex() const { return page_index_; }

 private:
  uint8_t reapply_ = 0;
  int32_t counter_ = kPagesEvery;
  uint32_t page_index_ = 0;
  int32_t countdown_ = kFirstCountdown;
};
