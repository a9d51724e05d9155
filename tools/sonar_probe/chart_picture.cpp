/*
 * Plays a set number of sonar ticks on a hand-driven clock and saves the resulting chart as PNG
 * pictures. Settings are put in force first, then three charts are rendered and held, and only
 * then do the ticks begin. Each tick moves the clock, runs the sonar and empties its mailbox, so a
 * picture shows the chart after that tick's mail is handled. Only the third chart, the view, is
 * drawn into the pictures.
 */
#include "chart_picture.h"

#include <cstdio>
#include <vector>

#include "graphics/display_api.h"
#include "graphics/drawing_context.h"
#include "kernel/clock.h"
#include "kernel/mailbox.h"
#include "platform/lcd_panel.h"
#include "platform/png_file.h"
#include "sonar/chart_store.h"
#include "sonar/sonar.h"

namespace {

constexpr uint32_t kTickMs = 50;
// The full chart pane: the screen less its last column, 17 rows of frame
// margin above the chart's first row.
constexpr uint16_t kViewSize[2] = {lcd::kWidth - 1, lcd::kHeight};
constexpr int16_t kPaneMargin = 17;

// Every stored record of the active preset set again, as the live data hub
// does at start, so that the ramps, graylines and palettes are in force; then
// the range and colour mode asked for on the command line.
void ApplyStoredRecords(Sonar& sonar, const ChartPictureOptions& options) {
  uint32_t active = 0;
  sonar.GetActivePreset(&active);
  const uint16_t preset = static_cast<uint16_t>(active);
  sonar.ReapplyPresetRecords(preset);
  // Comes after the stored records, so the command line has the last word; the settings are read
  // first to keep the fields not changed here.
  if (options.range > 0) {
    SonarChartSettings chart;
    sonar.GetChartSettings(preset, &chart);
    chart.upper = 0.0f;
    chart.lower = static_cast<float>(ExpandChartRange(0.0f, static_cast<float>(options.range)));
    sonar.SetChartSettings(preset, chart);
  }
  if (options.mode >= 0) {
    SonarChartMode mode;
    sonar.GetChartMode(preset, &mode);
    mode.words[0] = static_cast<uint32_t>(options.mode);
    sonar.SetChartMode(preset, mode);
  }
  SonarFrequencyMode transducer;
  sonar.GetTransducerType(&transducer);
  sonar.SetTransducerType(transducer);
  sonar.LoadPresetLevels();
  sonar.SetSimulatorSettings(1, -1, 1);
}

bool WritePicture(const std::string& path, Sonar& sonar, Sonar::ChartHolder* view) {
  const uint32_t size = PackSize(lcd::kWidth, lcd::kHeight);
  const int32_t kind = 0;
  SurfaceHandle frame;
  if (CreateSurface(&size, 0, &kind, &frame) != 0) return false;
  // The view is one column narrower than the frame, so this fill is what gives the last column its
  // value.
  frame->FillRect(0, 0, lcd::kWidth - 1, lcd::kHeight - 1, 0);
  const int16_t at[2] = {0, 0};
  const int16_t from[2] = {0, 0};
  sonar.DrawChartRect(&frame, at, kViewSize, 0, view, from);
  std::vector<uint32_t> argb(lcd::kWidth * lcd::kHeight);
  lcd::ExpandFrame(frame->target().pixels(), lcd::BuildPalette(10, 10, true), argb.data(), lcd::kWidth);
  if (!png_file::Write(path, argb.data(), lcd::kWidth, lcd::kHeight, lcd::kWidth)) {
    std::fprintf(stderr, "sonar_probe: cannot write %s\n", path.c_str());
    return false;
  }
  return true;
}

// The ending is replaced by the number and .png: out.png with 3 gives out-0003.png. The 16-byte
// buffer holds even a ten-digit number: 1 + 10 + 4 characters and the terminator.
std::string NumberedPath(const std::string& file, int number) {
  const size_t dot = file.rfind('.');
  const std::string stem = dot == std::string::npos ? file : file.substr(0, dot);
  char suffix[16];
  std::snprintf(suffix, sizeof(suffix), "-%04d.png", number);
  return stem + suffix;
}

}  // namespace

int RunChartPicture(Sonar& sonar, Mailbox& task, ManualClock& clock, const ChartPictureOptions& options) {
  ApplyStoredRecords(sonar, options);
  uint32_t preset = 0;
  sonar.GetActivePreset(&preset);
  SonarFeatures features;
  sonar.GetFeatures(static_cast<uint16_t>(preset), &features);
  // Folds any non-zero byte to 1, so that 1 - shown below is the other of the two values.
  const uint8_t shown = features.bytes[1] == 0 ? 0 : 1;
  // The live data hub's two full charts, then the pane's view.
  CountedPtr<Sonar::ChartHolder> wide, narrow, view;
  const uint16_t wide_size[2] = {lcd::kWidth, lcd::kHeight};
  const uint16_t narrow_size[2] = {lcd::kWidth / 2, lcd::kHeight};
  if (sonar.RenderChart(wide_size, 0, 0, 1, shown, kChartOwnerKey, &wide) != 0 ||
      sonar.RenderChart(narrow_size, 0, 0, 1, static_cast<uint8_t>(1 - shown), kChartOwnerKey, &narrow) != 0 ||
      sonar.RenderChart(kViewSize, 0, -kPaneMargin, 0, shown, kChartOwnerKey, &view) != 0) {
    std::fprintf(stderr, "sonar_probe: the chart images were refused\n");
    return 1;
  }
  int status = 0;
  int written = 0;
  for (int ping = 1; ping <= options.pings; ++ping) {
    clock.Advance(kTickMs);
    sonar.Tick();
    RefPtr<Mail> mail;
    while (task.Take(&mail) == 0) sonar.HandleMail(*mail);
    // The first test also keeps % from dividing by zero. With every at 100 and 250 pings, pictures
    // follow pings 100 and 200, and the one after the loop shows ping 250.
    if (options.every > 0 && ping % options.every == 0) {
      // A failed picture does not stop the run; it only makes the result 1.
      if (!WritePicture(NumberedPath(options.file, ++written), sonar, view.get())) status = 1;
    }
  }
  if (!WritePicture(options.file, sonar, view.get())) status = 1;
  // The temporary string lives until printf returns, so the pointer from c_str() stays valid.
  std::printf("chart of %d pings: %s%s\n", options.pings, options.file.c_str(),
              written ? (" and " + std::to_string(written) + " numbered pictures").c_str() : "");
  return status;
}
