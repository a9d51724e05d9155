#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// Standard output of the probe run on `script` (through standard input).
std::string Probe(const std::string& script) {
  const std::string command = std::string("printf '") + script + "' | " + SONAR_PROBE_PATH + " - 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  std::string out;
  char buffer[256];
  while (pipe && fgets(buffer, sizeof buffer, pipe)) out += buffer;
  if (pipe) EXPECT_EQ(pclose(pipe), 0) << out;
  return out;
}

TEST(SonarProbeTest, PrintsTheMailsOfAShortScript) {
  const std::string out = Probe("tick 1\\ndepth 23.5 1 1\\ntemp 14.5 1 0 0 21.25 1\\nspeed 6.5 1\\n");
  for (const char* line : {
           "  tick at 50 ms: noise line (channel 1), channel update (channel 1), process ping (channel 1)\n",
           "  mail 1 key 2: depth A 0 (not valid), depth B 23.5, 200 kHz 1\n",
           "  mail 2 key 3: temperatures 14.5, 0 (not valid), 21.25\n",
           "  mail 3 key 4: water speed 6.5\n",
       }) {
    EXPECT_NE(out.find(line), std::string::npos) << line << "in:\n" << out;
  }
}

}  // namespace
