// Writes a few lines into the debug trace, lets the ring overflow, then
// flushes it to standard output through the trace's sink, the way the 5 ms
// tick copies it to the serial port while a debug flag is set.
//
//   trace_demo [lines]   number of lines to write (default 60)

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "foundation/debug_trace.h"

int main(int argc, char** argv) {
  int lines = argc > 1 ? std::atoi(argv[1]) : 60;
  DebugTrace::SetSink([](std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
  });
  for (int i = 0; i < lines; ++i) DbgPrintf("trace line %i of %i\n", i + 1, lines);
  std::printf("-- %i lines written, the ring keeps the last %i; flushing:\n", lines, DebugTrace::kLines - 1);
  DebugTrace::SetBuildFlag(1);
  DebugTrace::Flush();
  DebugTrace::WriteValue("value=", 42);
  std::fputc('\n', stdout);
  return 0;
}
