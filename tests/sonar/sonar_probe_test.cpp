/*
 * Runs the sonar probe as a separate process and checks it from outside, by the text it prints and
 * the PNG files it writes. Probe builds a shell command, feeds the script through a pipe and hands
 * back the output, which the tests search for fixed fragments. Tests that ask for pictures pass a
 * path in the test temp directory, read the files back through FileBytes or PngSize, and then
 * delete them.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Standard output of the probe run on `script` (through standard input).
std::string Probe(const std::string& script, const std::string& options = "") {
  // The script becomes the format string of the shell's printf, so it must hold no single quote,
  // and a percent sign would be taken as a conversion. The final dash is the script argument.
  // Standard error is merged in, so a message from a failing run also lands in the returned text.
  const std::string command = std::string("printf '") + script + "' | " + SONAR_PROBE_PATH + " " + options + " - 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  std::string out;
  // Lines longer than 255 characters arrive in several pieces; appending them in order restores
  // the line.
  char buffer[256];
  while (pipe && fgets(buffer, sizeof buffer, pipe)) out += buffer;
  // The status of a shell pipeline is that of its last command, here the probe, so a non-zero exit
  // fails the calling test. An EXPECT is needed because ASSERT macros work only in functions
  // returning void.
  if (pipe) { EXPECT_EQ(pclose(pipe), 0) << out; }
  return out;
}

TEST(SonarProbeTest, PrintsTheMailsOfAShortScript) {
  // The doubled backslash leaves \n for the shell's printf to turn into a line end. The temp line
  // holds pairs of value and valid flag: 14.5 1, 0 0 and 21.25 1 print as 14.5, 0 (not valid) and
  // 21.25.
  const std::string out = Probe("tick 1\\ndepth 23.5 1 1\\ntemp 14.5 1 0 0 21.25 1\\nspeed 6.5 1\\n");
  for (const char* line : {
           "  tick at 50 ms: noise line (channel 1), channel update (channel 1), process ping (channel 1)\n",
           "  mail 1 key 2: depth A 0 (not valid), depth B 23.5, 200 kHz 1\n",
           "  mail 2 key 3: temperatures 14.5, 0 (not valid), 21.25\n",
           "  mail 3 key 4: water speed 6.5\n",
       }) {
    // The search covers the whole output, so the order of the lines is not checked.
    EXPECT_NE(out.find(line), std::string::npos) << line << "in:\n" << out;
  }
}

// Every record after its Get on an empty store: its values and the bytes
// written back.
TEST(SonarProbeTest, RecordsPrintsEveryRecordAsValuesAndBytes) {
  // Values and bytes are little-endian views of the same data: flags 676 is 0x02A4, stored as A4
  // 02. A palette takes 4 bytes of width plus 256 x 3 of colour, 772 in all, and the set of three
  // takes 2316.
  const std::string out = Probe("", "--model SF500 --records");
  for (const char* line : {
           "item 108 field 0, active preset:\n    active preset: 0\n    bytes (4): 00 00 00 00\n",
           "item 5 field 0, features:\n    automatic: 1\n    frequency code (0 200 kHz, 1 50 kHz): 0\n"
           "    fish symbols: 1\n    fish depth labels: 1\n    spare: 0\n    bytes (5): 01 00 01 01 00\n",
           "    lower limit (ft): 107.382553\n",
           "bytes (16): 01 08 00 00 00 00 00 DE C3 D6 42 01 00 00 00 00\n",
           "item 16 field 0, debug:\n    ping period override: 0\n",
           "item 8 field 0, simulator:\n    simulator on: 0\n    chart used (-1 none): -1\n",
           "item 73 field 0, custom palette:\n    white-line width (-1 not defined): -1\n",
           "    colours (256 x rgb): 768 bytes\n    bytes (772): FF FF 00 00 00",
           "    bytes (2316): FF FF 00 00",
           "    \"Brackish water\"\n    bytes (118): 06 00 00 00 55 73 65 72 20 31",
           "item 77 field 0, levels:\n    50 kHz level 0: 70\n",
           "    200 kHz level 0: 95\n",
           "item 14 field 0, chart view:\n",
           "item 15 field 0, chart display options:\n    digital depth size: 3\n    flags: 676\n"
           "    bytes (4): 03 00 A4 02\n",
       }) {
    EXPECT_NE(out.find(line), std::string::npos) << line << "in:\n" << out;
  }
  EXPECT_EQ(out.find("tick at"), std::string::npos) << "no script runs";
}

// A file that cannot be opened gives an empty string, which the caller has to check for.
std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The chart pictures: the numbered ones every K pings, the last one after
// all of them; the chart moves between them.
TEST(SonarProbeTest, ChartWritesTheViewAsPicturesThatMove) {
  const std::string base = ::testing::TempDir() + "probe-chart-" + std::to_string(getpid());
  // With 40 pings and a picture every 20, the numbered files show the chart after pings 20 and 40.
  const std::string out = Probe("", "--pings 40 --every 20 --range 30 --chart " + base + ".png");
  EXPECT_NE(out.find("chart of 40 pings: " + base + ".png and 2 numbered pictures"), std::string::npos) << out;
  const std::string last = FileBytes(base + ".png");
  const std::string first = FileBytes(base + "-0001.png");
  const std::string second = FileBytes(base + "-0002.png");
  // Must stop the test here on an empty file, because substr(1, 3) throws when the string is
  // empty.
  ASSERT_GT(last.size(), 8u);
  EXPECT_EQ(last.substr(1, 3), "PNG");
  EXPECT_EQ(second, last) << "both after 40 pings";
  EXPECT_NE(first, second) << "20 more columns";
  for (const char* suffix : {".png", "-0001.png", "-0002.png"}) std::remove((base + suffix).c_str());
}

// Width and height from a PNG file's header; {0, 0} when it is not one.
std::pair<uint32_t, uint32_t> PngSize(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // 24 bytes reach the end of the height: 8 of signature, 4 of chunk length, 4 of chunk type, then
  // width at 16 and height at 20.
  std::vector<uint8_t> head(24);
  in.read(reinterpret_cast<char*>(head.data()), 24);
  if (!in || head[1] != 'P' || head[2] != 'N' || head[3] != 'G') return {0, 0};
  // PNG numbers are big-endian: 00 00 07 80 gives 7 x 256 + 128 = 1920.
  auto be32 = [&](int at) { return uint32_t(head[at]) << 24 | head[at + 1] << 16 | head[at + 2] << 8 | head[at + 3]; };
  return {be32(16), be32(20)};
}

std::string TempPath(const char* name) {
  return ::testing::TempDir() + "sonar-probe-" + std::to_string(getpid()) + "-" + name;
}

// The simulator's road as the program starts it: the ping parameters, the
// mails of each ping; with --track the tracker's view; with --raw a column
// of 1920 samples per ping.
TEST(SonarProbeTest, PingsRunOnTheSimulatorsRoad) {
  const std::string out = Probe("", "--pings 3");
  for (const char* line : {
           "chart 0 .. 107.383 ft, fish symbols off (no fish stored)\n",
           "ping 1 at 50 ms, position 1\n  parameters: channel 1, row ",
           "  mail 2 key 3: temperatures 10, 0 (not valid), 0 (not valid)\n",
           "ping 3 at 150 ms, position 3\n",
           "  mail 31 key 5: ping record code 0, gain ",
       }) {
    EXPECT_NE(out.find(line), std::string::npos) << line << "in:\n" << out;
  }

  const std::string raw = TempPath("raw.png");
  // The range of 60 ft is drawn as 60 / 0.93125 = 64.4295 ft, the lower limit expected below.
  const std::string track = Probe("", "--model SF500 --pings 4 --track --range 60 --raw " + raw);
  for (const char* line : {
           "chart 0 .. 64.4295 ft, fish symbols on\n",
           "ping 4 at 200 ms, position 4\n  simulated 15.07 ft, tracked 0.00 ft, edge 0.00 ft, regime 2 acquiring, record top 203 ",
           "  tick: class ",
           "raw pings: ",
       }) {
    EXPECT_NE(track.find(line), std::string::npos) << line << "in:\n" << track;
  }
  EXPECT_EQ(track.find("mail 31"), std::string::npos) << "--track prints no mails";
  // One column for each of the 4 pings, 1920 samples high.
  EXPECT_EQ(PngSize(raw), (std::pair<uint32_t, uint32_t>{4, 1920}));
  std::remove(raw.c_str());
}

// One strip per colour mode: the 256 sample values, then two swatches per zone.
TEST(SonarProbeTest, RampsWritesOneStripPerColourMode) {
  const std::string ramps = TempPath("ramps.png");
  // The returned text is not needed; Probe itself still checks the exit status.
  Probe("", "--ramps " + ramps);
  EXPECT_EQ(PngSize(ramps), (std::pair<uint32_t, uint32_t>{372, 216}));
  std::remove(ramps.c_str());
}

}  // namespace
