#pragma once
// The debug trace: unexpected states anywhere in the firmware are written as
// short lines into a ring of 50 lines, and the system goes on. While a debug
// flag is set the pending lines are copied out (to serial port 1) every 5 ms.
//
// Text from outside the firmware (file names, bus names, received bytes) is
// only ever passed as an argument to "%s", never as the format.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

// printf-style line into the ring; never fails, callable from tasks and from
// interrupts. The text is cut at 149 characters; one trailing line feed is
// dropped. When the ring is full the oldest unsent line is dropped, so the
// ring keeps the last 49 lines.
void DbgPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));

class DebugTrace {
 public:
  static constexpr int kLines = 50;
  static constexpr int kLineBytes = 150;
  static constexpr int kValueHistory = 5;

  // Where flushed lines and the direct writers go (serial port 1 once the
  // ports exist). Each call carries one line or text without terminator.
  using Sink = std::function<void(std::string_view text)>;
  static void SetSink(Sink sink);

  // Sends every pending line, oldest first, when a debug flag is set.
  static void Flush();

  // Sends text straight to the sink, past the ring.
  static void WriteString(const char* text);
  // Keeps value as the newest of the last five and sends label and value as
  // "%s%i\r" straight to the sink.
  static void WriteValue(const char* label, int32_t value);
  // The last five values given to WriteValue, oldest first.
  static const int32_t* ValueHistory();

  static void SetTaskTimingFlag(uint8_t on);
  static uint8_t TaskTimingFlag();
  static void SetBuildFlag(uint8_t on);

  // Readers of the ring: line i and the index of the next line written.
  static const char* Line(int index);
  static uint32_t Head();
  static uint32_t Tail();
  // Empties the ring (for tests and start-up).
  static void Clear();
  // Blanks every line (first character 0) and leaves head and tail where
  // they are, as the PAGES key does.
  static void BlankLines();
};
