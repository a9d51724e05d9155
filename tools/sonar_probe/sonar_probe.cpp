// sonar_probe: runs the sonar object headless on a manual clock, subscribed
// to every list, and prints the fields of each mail that a script of inputs
// produces.
//
//   sonar_probe [--model SF520] [--settings file.dat] [--records]
//               [--pings N [--track] [--raw FILE.png] [--range FEET]]
//               [--ramps FILE.png] [script]
//   sonar_probe [--model SF520] [--settings file.dat] --chart FILE.png [--pings N]
//               [--every K] [--mode M] [--range FEET]
//
// --records first prints every stored record of the sonar after its Get
// (so a missing one is written back with its defaults), as values and as
// the bytes the store holds.
// --pings N applies the stored records as the program does at start (which
// switches the simulator on for good) and runs N ticks on the simulator's
// road, printing per ping the ping parameters, the ping record and the
// mails sent. --track prints instead per ping the simulated depth beside
// the tracked depth and bottom edge, the tracker's regime and mode, the ping
// record's indices and the fish stored, and per tick the noise class,
// transmit profile, gain threshold and sensitivity. --raw writes the raw
// pings as delivered (before processing) to a PNG: one column per ping,
// 1920 rows, grey = sample. --range sets the active preset's chart to 0 ..
// ExpandChartRange(0, FEET) first.
// --ramps writes one strip per colour mode as the panel's 16 greys show it:
// the ramp of the 256 sample values at grayline 32, then the white-line and
// background colours of zones 0, 1 and 2.
// With --records, --pings or --ramps only a named script runs.
//
// --chart runs N pings (600) of the simulator's road with the live data
// hub's two full charts and the full chart pane's view of the channel shown,
// and writes the view as the pane shows it to FILE.png; --every K also
// writes FILE-0001.png ... every K pings; --mode picks the colour mode and
// --range the range setting (the chart from the surface) before the pings.
//
// Script lines (a built-in one without a script file; "-" reads standard
// input; '#' starts a comment):
//   tick [n]                    n ticks of 50 ms, each followed by the task's mails
//   depth FEET VALID CODE       depth input (mail 28)
//   temp T1 V1 T2 V2 T3 V3      temperature input (mail 27)
//   speed KNOTS VALID           water-speed input (mail 26)
//   dual WANTED                 a pane's wish for both channels
//   test TRANSMIT CODE PULSE_A PERIOD VOLTAGE PULSE_B HISTORY STEP SENSITIVITY

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "graphics/display_api.h"
#include "kernel/clock.h"
#include "kernel/mailbox.h"
#include "kernel/mailbox_registry.h"
#include "services/data_storage.h"
#include "services/product_identity.h"
#include "foundation/settings_stream.h"
#include "chart_picture.h"
#include "sonar/sonar.h"
#include "platform/lcd_panel.h"
#include "platform/png_file.h"
#include "services/event_generator.h"
#include "sonar/sonar_chart_pane_records.h"

// The ping road's state that the probe prints (a friend of the object).
class SonarProbeAccess {
 public:
  explicit SonarProbeAccess(Sonar& sonar) : s(sonar) {}
  int16_t ActiveChannel() const { return s.active_channel_; }
  const uint8_t* Raw(int16_t channel) const { return s.raw_[channel]; }
  const SonarChannelState& Channel(int16_t channel) const { return s.channels_[channel]; }
  const BottomTracker& Tracker(int16_t channel) const { return s.trackers_[channel]; }
  const FishDetector& Detector(int16_t channel) const { return s.fish_detectors_[channel]; }
  const SonarSimulator& Simulator() const { return s.simulator_engine_; }
  const SonarChartSettings& Chart() const { return s.chart_; }
  uint8_t FishSymbols() const { return s.features_.bytes[2]; }

 private:
  Sonar& s;
};

namespace {

constexpr char kDefaultScript[] =
    "tick 2\n"
    "depth 23.5 1 0\n"
    "depth 61.25 1 1\n"
    "temp 14.5 1 0 0 21.25 1\n"
    "speed 6.5 1\n"
    "dual 1\n"
    "tick 2\n"
    "dual 0\n"
    "test 1 1 400 250 150 200 2 24 60\n"
    "tick 1\n";

constexpr uint32_t kTickMs = 50;

struct Probe {
  Mailbox task;
  Mailbox subscriber;
  Sonar& sonar = Sonar::Instance();
  bool print_mails = true;
  // Called with the task's mails before each is handled.
  std::function<void(const Mail&)> before_mail;
  // Called with each mail the subscriber received.
  std::function<void(const RefPtr<Mail>&)> on_received;

  void Pump() {
    RefPtr<Mail> mail;
    while (task.Take(&mail) == 0) {
      if (before_mail) before_mail(*mail);
      sonar.HandleMail(*mail);
    }
    while (subscriber.Take(&mail) == 0) {
      if (on_received) on_received(mail);
      if (print_mails) Print(*mail);
    }
  }

  static std::string Reading(const SonarReading& r) {
    std::ostringstream out;
    out << r.value << (r.valid ? "" : " (not valid)");
    return out.str();
  }

  static void Print(const Mail& mail) {
    const auto& notice = static_cast<const SonarNotice&>(mail);
    std::printf("  mail %u key %u:", mail.message_id, notice.key);
    switch (mail.message_id) {
      case kSonarDepth: {
        const auto& m = static_cast<const SonarDepthMail&>(mail);
        std::printf(" depth A %s, depth B %s, 200 kHz %u", Reading(m.depth_a).c_str(), Reading(m.depth_b).c_str(),
                    m.is_200khz);
        break;
      }
      case kSonarTemperatures: {
        const auto& m = static_cast<const SonarTemperaturesMail&>(mail);
        std::printf(" temperatures %s, %s, %s", Reading(m.temperatures[0]).c_str(), Reading(m.temperatures[1]).c_str(),
                    Reading(m.temperatures[2]).c_str());
        break;
      }
      case kSonarWaterSpeed:
        std::printf(" water speed %s", Reading(static_cast<const SonarWaterSpeedMail&>(mail).speed).c_str());
        break;
      case kSonarPingRecord: {
        const PingRecord& r = static_cast<const SonarPingRecordMail&>(mail).record;
        std::printf(" ping record code %u, gain %u, bottom %u, top %u, range %g..%g, %u samples", r.channel_code,
                    r.gain_threshold, r.bottom_index, r.top_index, r.range_start, r.range_end, r.sample_count);
        break;
      }
      case kSonarLevels: {
        const SonarLevels& l = static_cast<const SonarLevelsMail&>(mail).levels;
        std::printf(" levels 200 kHz %d %d %d, 50 kHz %d %d %d", l.byCode[0][0], l.byCode[0][1], l.byCode[0][2],
                    l.byCode[1][0], l.byCode[1][1], l.byCode[1][2]);
        break;
      }
      default:
        break;
    }
    std::printf("\n");
  }

  void Tick(ManualClock& clock) {
    clock.Advance(kTickMs);
    sonar.Tick();
    Pump();
    if (!print_mails) return;
    const SonarTickSteps steps = sonar.LastTickSteps();
    static const char* const kNames[] = {"dual switch", "ping parameters", "noise line", "channel update",
                                         "simulator", "hardware check", "process ping"};
    std::printf("  tick at %u ms:", clock.NowMs());
    for (int i = 0; i < steps.count; ++i) {
      std::printf("%s %s (channel %d)", i ? "," : "", kNames[static_cast<int>(steps.steps[i])], steps.channels[i]);
    }
    std::printf("\n");
  }

  void Post(RefPtr<Mail> mail) {
    MailboxRegistry::Send(task.Address(), &mail, 0);
    Pump();
  }
};

int Usage() {
  std::fprintf(stderr,
               "usage: sonar_probe [--model NAME] [--settings FILE] [--records]\n"
               "                   [--pings N [--track] [--raw FILE.png] [--range FEET]] [--ramps FILE.png]\n"
               "                   [SCRIPT | -]\n"
               "       sonar_probe [--model NAME] [--settings FILE] --chart FILE.png [--pings N] [--every K]"
               " [--mode M] [--range FEET]\n");
  return 2;
}

void PrintStoredBytes(uint32_t item, uint32_t field) {
  SettingsStream stream;
  if (DataStorage::ReadField(&item, static_cast<int32_t>(field), &stream) != 0) {
    std::printf("    bytes: none\n");
    return;
  }
  std::printf("    bytes (%d):", stream.ByteCount());
  for (int32_t i = 0; i < stream.ByteCount(); ++i) std::printf(" %02X", stream.Bytes()[i]);
  std::printf("\n");
}

// The values of a record by its layout table, then the stored bytes.
void PrintRecord(const SonarRecordLayout& layout, uint32_t field, const void* record) {
  std::printf("item %u field %u, %s:\n", layout.item, field, layout.name);
  for (int32_t i = 0; i < layout.count; ++i) {
    const void* part = static_cast<const uint8_t*>(record) + i * layout.record_size;
    for (const SonarRecordField& f : layout.fields) {
      if (f.stored == SonarValue::Zero16) continue;
      if (layout.count > 1) std::printf("    [%d]", i);
      if (f.stored == SonarValue::Bytes) {
        std::printf("    %s: %u bytes\n", f.meaning, f.size);
      } else {
        std::printf("    %s: %.9g\n", f.meaning, SonarFieldValue(f, part));
      }
    }
  }
  PrintStoredBytes(layout.item, field);
}

void PrintRecords(Sonar& sonar) {
  uint32_t preset = 0;
  sonar.GetActivePreset(&preset);
  PrintRecord(kActivePresetLayout, 0, &preset);
  const uint16_t p = static_cast<uint16_t>(preset);
  SonarFeatures features;
  sonar.GetFeatures(p, &features);
  PrintRecord(kFeaturesLayout, p, &features);
  SonarGrayline grayline;
  sonar.GetGrayline50(p, &grayline);
  PrintRecord(kGrayline50Layout, p, &grayline);
  sonar.GetGrayline200(p, &grayline);
  PrintRecord(kGrayline200Layout, p, &grayline);
  SonarNoiseSettings noise;
  sonar.GetNoiseSettings200(p, &noise);
  PrintRecord(kNoise200Layout, p, &noise);
  sonar.GetNoiseSettings50(p, &noise);
  PrintRecord(kNoise50Layout, p, &noise);
  SonarChartSettings chart;
  sonar.GetChartSettings(p, &chart);
  PrintRecord(kChartLayout, p, &chart);
  SonarChartMode mode;
  sonar.GetChartMode(p, &mode);
  PrintRecord(kChartModeLayout, p, &mode);
  SonarSimulatorSettings simulator;
  sonar.GetSimulatorSettings(&simulator.on, &simulator.chart, &simulator.simulate_position);
  PrintRecord(kSimulatorLayout, 0, &simulator);
  SonarDebugSettings debug;
  sonar.GetDebugSettings(&debug);
  PrintRecord(kDebugLayout, 0, &debug);
  SonarFrequencyMode frequency;
  sonar.GetFrequencyMode(&frequency);
  PrintRecord(kFrequencyModeLayout, 0, &frequency);
  sonar.GetTransducerType(&frequency);
  PrintRecord(kTransducerLayout, 0, &frequency);
  PaletteSource palettes[3];
  sonar.GetCustomPalette1(&palettes[0]);
  PrintRecord(kCustomPalette1Layout, 0, &palettes[0]);
  sonar.GetCustomPalette2(palettes);
  PrintRecord(kCustomPalette2Layout, 0, palettes);
  String names[Sonar::kPresets];
  sonar.GetPresetNames(names);
  std::printf("item %u field 0, preset names:\n", kSonarPresetNamesItem);
  for (const String& name : names) {
    RefPtr<char> text = name.ToMarkupText();
    std::printf("    \"%s\"\n", text ? text.get() : "");
  }
  PrintStoredBytes(kSonarPresetNamesItem, 0);
  // The levels are read without a write-back: the stored ones or the
  // preset's default row.
  SonarLevelsRecord levels;
  GetDefaultLevels(p, &levels);
  SettingsStream stream;
  if (DataStorage::ReadField(&kSonarLevelsItem, static_cast<int32_t>(p), &stream) == 0) {
    ReadSonarRecord(stream, kLevelsLayout, &levels);
  }
  PrintRecord(kLevelsLayout, p, &levels);
  SonarChartView view;
  SonarChartRecords::LoadViewSettings(kNoMailbox, 0, &view);
  PrintRecord(kChartViewLayout, 0, &view);
  ChartDisplayOptions options;
  SonarChartRecords::LoadDisplayOptions(kNoMailbox, 0, &options);
  PrintRecord(kChartDisplayOptionsLayout, 0, &options);
}

// ---- pings on the simulator's road ----

struct PingsOptions {
  int count = 0;
  bool track = false;
  std::string raw_path;
  float range = 0.0f;  // feet; 0 keeps the stored chart
};

const char* TrackerMode(const BottomTracker& tracker) {
  if (tracker.IsTracking()) return "tracking";
  return tracker.IsReacquiring() ? "reacquiring" : "acquiring";
}

float EdgeMean(const BottomTracker& tracker) {
  float sum = 0.0f;
  for (int32_t i = 0; i < BottomTracker::kEdgeRingSize; ++i) sum += tracker.EdgeRing()[i];
  return sum / BottomTracker::kEdgeRingSize;
}

uint32_t Grey(uint8_t level) { return 0xFF000000u | level << 16 | level << 8 | level; }

// One column per ping, the raw samples top to bottom.
bool WriteRawPings(const std::string& path, const std::vector<uint8_t>& pings) {
  const int width = static_cast<int>(pings.size() / kSonarRawSamples);
  if (width == 0) return false;
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * kSonarRawSamples);
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < kSonarRawSamples; ++y) {
      pixels[static_cast<size_t>(y) * width + x] = Grey(pings[static_cast<size_t>(x) * kSonarRawSamples + y]);
    }
  }
  return png_file::Write(path, pixels.data(), width, kSonarRawSamples, width);
}

void PrintPingParameters(int16_t channel, const SonarChannelState& c) {
  std::printf("  parameters: channel %d, row %d, range row %d, column %d, period %u ms, pulses %u/%u, history %u, "
              "step index %u, range end %g ft\n",
              channel, c.row, c.range_row, c.column, c.ping_period, c.pulse_a, c.pulse_b, c.history_depth,
              c.depth_step_index, c.range_end);
}

int RunPings(Probe& probe, ManualClock& clock, const PingsOptions& options) {
  Sonar& sonar = probe.sonar;
  // The program's start: every stored record applied, the simulator on.
  EventGenerator::Instance().Live().ReapplySonarSettings();
  if (options.range > 0.0f) {
    uint32_t preset = 0;
    sonar.GetActivePreset(&preset);
    SonarChartSettings chart;
    sonar.GetChartSettings(static_cast<uint16_t>(preset), &chart);
    chart.upper = 0.0f;
    chart.lower = static_cast<float>(ExpandChartRange(0.0f, options.range));
    sonar.SetChartSettings(static_cast<uint16_t>(preset), chart);
  }
  SonarProbeAccess access(sonar);
  std::printf("chart %g .. %g ft, fish symbols %s\n", access.Chart().upper, access.Chart().lower,
              access.FishSymbols() ? "on" : "off (no fish stored)");

  std::vector<uint8_t> raw_pings;
  int pings_processed = 0;
  probe.before_mail = [&](const Mail& mail) {
    if (mail.message_id != kSonarProcessPing) return;
    ++pings_processed;
    if (options.raw_path.empty()) return;
    const uint8_t* raw = access.Raw(access.ActiveChannel());
    raw_pings.insert(raw_pings.end(), raw, raw + kSonarRawSamples);
  };
  std::vector<RefPtr<Mail>> received;
  PingRecord record;
  probe.on_received = [&](const RefPtr<Mail>& mail) {
    if (mail->message_id == kSonarPingRecord) record = static_cast<const SonarPingRecordMail&>(*mail).record;
    if (!options.track) received.push_back(mail);
  };
  probe.print_mails = false;

  for (int ping = 1; ping <= options.count; ++ping) {
    const int16_t channel = access.ActiveChannel();
    const FishDetector& detector = access.Detector(channel);
    const int16_t fish_head = detector.Head();
    const int before = pings_processed;
    received.clear();
    probe.Tick(clock);
    const SonarChannelState& c = access.Channel(channel);
    const int32_t position = access.Simulator().Position();
    std::printf("ping %d at %u ms, position %d%s\n", ping, clock.NowMs(), position,
                pings_processed == before ? ": none processed" : "");
    if (!options.track) {
      PrintPingParameters(channel, c);
      for (const RefPtr<Mail>& mail : received) Probe::Print(*mail);
      continue;
    }
    const BottomTracker& tracker = access.Tracker(channel);
    std::printf("  simulated %.2f ft, tracked %.2f ft, edge %.2f ft, regime %d %s, record top %u bottom %u",
                SonarSimDepth(access.Simulator().Profile()[position]), c.last_depth, EdgeMean(tracker),
                tracker.CurrentRegime(), TrackerMode(tracker), record.top_index, record.bottom_index);
    for (int16_t i = fish_head; i != detector.Head(); i = static_cast<int16_t>((i + 1) % FishDetector::kHistorySize)) {
      const FishRecord& fish = detector.History(i);
      std::printf(", fish at %.2f ft class %u", fish.depth, fish.size_class);
    }
    std::printf("\n  tick: class %u, profile %u, gain %u, sensitivity %d %%\n", c.noise.noise_class,
                c.noise.transmit_profile, c.noise.gain_threshold, c.noise.sensitivity_percent);
  }
  if (!options.raw_path.empty()) {
    if (!WriteRawPings(options.raw_path, raw_pings)) {
      std::fprintf(stderr, "sonar_probe: cannot write %s\n", options.raw_path.c_str());
      return 1;
    }
    std::printf("raw pings: %s (%zu columns)\n", options.raw_path.c_str(), raw_pings.size() / kSonarRawSamples);
  }
  return 0;
}

// ---- colour ramps ----

// The screen grey of a display palette entry.
uint32_t PanelGrey(int32_t index) {
  uint8_t red = 0, green = 0, blue = 0;
  GetPaletteEntry(&index, &red, &green, &blue);
  return Grey(lcd::kGreyRamp[(red >> 4) & 15]);
}

bool WriteRamps(const std::string& path) {
  constexpr int kStripHeight = 20;
  constexpr int kGap = 4;
  constexpr int kSwatch = 16;
  constexpr int kZonesLeft = 256 + 2 * kGap;
  constexpr int kWidth = kZonesLeft + 3 * (2 * kSwatch + kGap);
  constexpr int kHeight = kColourModes * (kStripHeight + kGap);
  // A canvas grey that none of the panel's 16 greys is, so white and black
  // swatches both stand out.
  std::vector<uint32_t> pixels(static_cast<size_t>(kWidth) * kHeight, Grey(0x70));
  auto fill = [&](int x0, int y0, int w, uint32_t colour) {
    for (int y = y0; y < y0 + kStripHeight; ++y) std::fill_n(&pixels[static_cast<size_t>(y) * kWidth + x0], w, colour);
  };
  ColourPalettes palettes;
  palettes.ApplyCustomPalette1(DefaultCustomPalette(0));
  const PaletteSource parts[3] = {DefaultCustomPalette(0), DefaultCustomPalette(1), DefaultCustomPalette(2)};
  palettes.ApplyCustomPalette2(parts);
  ColourRamp ramp(palettes);
  ramp.SetGamma(SonarGammaFromGrayline(32));
  for (int32_t mode = 0; mode < kColourModes; ++mode) {
    ramp.SetColourMode(mode);
    ramp.Rebuild(0);
    const int y = mode * (kStripHeight + kGap);
    // Zone 1 (the water) carries the ramp of every sample value.
    for (int s = 0; s < 256; ++s) fill(s, y, 1, PanelGrey(ramp.ZoneTable(1)[s]));
    for (int zone = 0; zone < 3; ++zone) {
      const int x = kZonesLeft + zone * (2 * kSwatch + kGap);
      fill(x, y, kSwatch, PanelGrey(ramp.ZoneTable(zone)[ColourRamp::kWhiteLineEntry]));
      fill(x + kSwatch, y, kSwatch, PanelGrey(ramp.ZoneTable(zone)[ColourRamp::kBackgroundEntry]));
    }
  }
  return png_file::Write(path, pixels.data(), kWidth, kHeight, kWidth);
}

}  // namespace

int main(int argc, char** argv) {
  std::string model = "SF520";
  std::string settings;
  std::string script_path;
  bool records = false;
  ChartPictureOptions chart;
  PingsOptions pings;
  std::string ramps_path;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    const bool has_value = i + 1 < argc;
    if (arg == "--records") {
      records = true;
    } else if (arg == "--chart" && has_value) {
      chart.file = argv[++i];
    } else if (arg == "--every" && has_value) {
      chart.every = std::atoi(argv[++i]);
    } else if (arg == "--mode" && has_value) {
      chart.mode = std::atoi(argv[++i]);
    } else if (arg == "--track") {
      pings.track = true;
    } else if (arg == "--pings" && has_value) {
      pings.count = chart.pings = std::atoi(argv[++i]);
      if (pings.count <= 0) return Usage();
    } else if (arg == "--raw" && has_value) {
      pings.raw_path = argv[++i];
    } else if (arg == "--range" && has_value) {
      pings.range = std::strtof(argv[i + 1], nullptr);
      chart.range = std::atof(argv[++i]);
      if (!(pings.range > 0.0f)) return Usage();
    } else if (arg == "--ramps" && has_value) {
      ramps_path = argv[++i];
    } else if (arg == "--model" && i + 1 < argc) {
      model = argv[++i];
    } else if (arg == "--settings" && i + 1 < argc) {
      settings = argv[++i];
    } else if (arg.rfind("--", 0) == 0 || !script_path.empty()) {
      return Usage();
    } else {
      script_path = arg;
    }
  }
  // --pings and --range serve --chart too; --track and --raw need pings of their own.
  const bool chart_picture = !chart.file.empty();
  if (chart_picture) pings.count = 0;
  if (pings.count == 0 && (pings.track || !pings.raw_path.empty() || (!chart_picture && pings.range > 0.0f))) {
    return Usage();
  }
  if (!ramps_path.empty()) {
    if (!WriteRamps(ramps_path)) {
      std::fprintf(stderr, "sonar_probe: cannot write %s\n", ramps_path.c_str());
      return 1;
    }
    std::printf("colour ramps: %s\n", ramps_path.c_str());
  }
  product_identity_testing::UseBaseName(model);  // as a program named after the model
  ManualClock clock;
  SetSystemClock(&clock);
  const bool temporary = settings.empty();
  if (temporary) settings = "/tmp/sonar_probe-" + std::to_string(getpid()) + ".dat";
  DataStorage::SetFilePath(settings);
  DataStorage::Load();

  const bool only_script = records || pings.count > 0 || !ramps_path.empty();
  std::string script_text = only_script ? "" : kDefaultScript;
  if (script_path == "-") {
    script_text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
  } else if (!script_path.empty()) {
    std::ifstream in(script_path);
    if (!in) {
      std::fprintf(stderr, "sonar_probe: cannot read %s\n", script_path.c_str());
      return 1;
    }
    script_text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  Probe probe;
  probe.sonar.Start(probe.task.Address());
  Sonar& sonar = probe.sonar;
  if (!chart.file.empty()) {
    const int status = RunChartPicture(sonar, probe.task, clock, chart);
    if (temporary) std::remove(settings.c_str());
    return status;
  }
  const MailboxAddress to = probe.subscriber.Address();
  sonar.AttachChartBitmaps(1, nullptr, to);
  sonar.SubscribeDepth(2, to);
  sonar.SubscribeTemperatures(3, to);
  sonar.SubscribeWaterSpeed(4, to);
  sonar.SubscribePingRecords(5, 0xFFFF, to);
  sonar.SubscribePingEvents(6, to);
  std::printf("model %s, settings %s\n", model.c_str(), temporary ? "temporary" : settings.c_str());
  if (records) PrintRecords(sonar);
  int status = 0;
  if (pings.count > 0) status = RunPings(probe, clock, pings);

  std::istringstream script(script_text);
  std::string line;
  while (std::getline(script, line)) {
    if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::string command;
    if (!(words >> command)) continue;
    std::printf("> %s\n", line.c_str());
    if (command == "tick") {
      int n = 1;
      words >> n;
      for (int i = 0; i < n; ++i) probe.Tick(clock);
    } else if (command == "depth") {
      float depth = 0;
      int valid = 0, code = 0;
      words >> depth >> valid >> code;
      probe.Post(MakeRef<SonarDepthInputMail>(SonarReading{depth, uint8_t(valid)}, uint8_t(code)));
    } else if (command == "temp") {
      float t[3] = {};
      int v[3] = {};
      words >> t[0] >> v[0] >> t[1] >> v[1] >> t[2] >> v[2];
      probe.Post(MakeRef<SonarTemperatureInputMail>(SonarReading{t[0], uint8_t(v[0])}, SonarReading{t[1], uint8_t(v[1])},
                                                    SonarReading{t[2], uint8_t(v[2])}));
    } else if (command == "speed") {
      float speed = 0;
      int valid = 0;
      words >> speed >> valid;
      probe.Post(MakeRef<SonarWaterSpeedInputMail>(SonarReading{speed, uint8_t(valid)}));
    } else if (command == "dual") {
      int wanted = 0;
      words >> wanted;
      sonar.SetDualWanted(uint8_t(wanted));
      uint8_t dual = 0;
      sonar.GetDualActive(&dual);
      std::printf("  dual %u\n", dual);
    } else if (command == "test") {
      int v[9] = {};
      for (int& value : v) words >> value;
      sonar.SetTestParameters(uint8_t(v[0]), uint8_t(v[1]), uint16_t(v[2]), uint16_t(v[3]), int16_t(v[4]),
                              uint16_t(v[5]), uint16_t(v[6]), uint16_t(v[7]), uint16_t(v[8]));
      uint8_t transmit, code;
      uint16_t pulse_a, period, voltage, pulse_b, history;
      sonar.GetTestParameters(&transmit, &code, &pulse_a, &period, &voltage, &pulse_b, &history);
      std::printf("  test parameters: transmit %u, code %u, pulse A %u, period %u ms, trim 2 %u, pulse B %u, "
                  "history %u\n",
                  transmit, code, pulse_a, period, voltage, pulse_b, history);
    } else {
      std::fprintf(stderr, "sonar_probe: unknown command: %s\n", command.c_str());
      status = 1;
    }
  }
  if (temporary) std::remove(settings.c_str());
  return status;
}
