#pragma once
// sonar_probe --chart: the sonar on the simulator's road with the live data
// hub's two full charts and the full chart pane's view of the channel shown,
// written as the pane copies it, through the panel's 16 greys, to PNG files.

#include <string>

class ManualClock;
class Mailbox;
class Sonar;

struct ChartPictureOptions {
  int pings = 600;    // ticks of the simulator's road, one ping each
  std::string file;   // the picture after the last ping
  int every = 0;      // also FILE-0001.png ... every this many pings (0: none)
  int mode = -1;      // the colour mode (-1: the preset's)
  double range = 0;   // the range setting in feet (0: the preset's chart range)
};

// Runs the pings on the started sonar whose task mailbox is `task`; 0 when
// every picture was written.
int RunChartPicture(Sonar& sonar, Mailbox& task, ManualClock& clock, const ChartPictureOptions& options);
