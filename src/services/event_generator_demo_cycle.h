#pragma once
// The Demo Mode page cycle that the EventGenerator tick steps. Changing
// pages and re-running the Demo Mode set-up come with the Demo Mode; until
// then the cycle idles, as it does while the Demo Mode flag is off.

class DemoCycle {
 public:
  // One tick of the cycle, with the EventGenerator mutex held.
  void Step() {}
};
