// sonar_probe: runs the sonar object headless on a manual clock, subscribed
// to every list, and prints the fields of each mail that a script of inputs
// produces.
//
//   sonar_probe [--model SF520] [--settings file.dat] [--records] [script]
//   sonar_probe [--model SF520] [--settings file.dat] --chart FILE.png [--pings N]
//               [--every K] [--mode M] [--range FEET]
//
// --records first prints every stored record of the sonar after its Get
// (so a missing one is written back with its defaults), as values and as
// the bytes the store holds; with it, only a named script runs.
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

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "kernel/clock.h"
#include "kernel/mailbox.h"
#include "kernel/mailbox_registry.h"
#include "services/data_storage.h"
#include "services/product_identity.h"
#include "foundation/settings_stream.h"
#include "chart_picture.h"
#include "sonar/sonar.h"
#include "sonar/sonar_chart_pane_records.h"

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

  void Pump() {
    RefPtr<Mail> mail;
    while (task.Take(&mail) == 0) sonar.HandleMail(*mail);
    while (subscriber.Take(&mail) == 0) Print(*mail);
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
               "usage: sonar_probe [--model NAME] [--settings FILE] [--records] [SCRIPT | -]\n"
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
  SonarChartPane::LoadViewSettings(kNoMailbox, 0, &view);
  PrintRecord(kChartViewLayout, 0, &view);
  ChartDisplayOptions options;
  SonarChartPane::LoadDisplayOptions(kNoMailbox, 0, &options);
  PrintRecord(kChartDisplayOptionsLayout, 0, &options);
}

}  // namespace

int main(int argc, char** argv) {
  std::string model = "SF520";
  std::string settings;
  std::string script_path;
  bool records = false;
  ChartPictureOptions chart;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--records") {
      records = true;
    } else if (arg == "--chart" && i + 1 < argc) {
      chart.file = argv[++i];
    } else if (arg == "--pings" && i + 1 < argc) {
      chart.pings = std::atoi(argv[++i]);
    } else if (arg == "--every" && i + 1 < argc) {
      chart.every = std::atoi(argv[++i]);
    } else if (arg == "--mode" && i + 1 < argc) {
      chart.mode = std::atoi(argv[++i]);
    } else if (arg == "--range" && i + 1 < argc) {
      chart.range = std::atof(argv[++i]);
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
  product_identity_testing::UseBaseName(model);  // as a program named after the model
  ManualClock clock;
  SetSystemClock(&clock);
  const bool temporary = settings.empty();
  if (temporary) settings = "/tmp/sonar_probe-" + std::to_string(getpid()) + ".dat";
  DataStorage::SetFilePath(settings);
  DataStorage::Load();

  std::string script_text = records ? "" : kDefaultScript;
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

  std::istringstream script(script_text);
  std::string line;
  int status = 0;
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
