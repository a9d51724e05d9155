/*
 * Keeps formatted trace lines in a ring until a flush hands them to a sink callback, and offers
 * direct writers that skip the ring. DbgPrintf writes at head and Flush sends from tail until it
 * meets head, so equal indexes mean that nothing is pending. Both hold the kernel lock while they
 * work, which means the sink runs under that lock too.
 */
#include "foundation/debug_trace.h"

#include <algorithm>
#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <utility>

#include "kernel/kernel_lock.h"

namespace {

struct TraceRing {
  char lines[DebugTrace::kLines][DebugTrace::kLineBytes] = {};
  uint32_t head = 0;
  uint32_t tail = 0;
  // Read by the tick thread's flush before it takes the lock.
  std::atomic<uint8_t> task_timing_flag{0};
  std::atomic<uint8_t> build_flag{0};
  int32_t value_history[DebugTrace::kValueHistory] = {};
  DebugTrace::Sink sink;
};

// The ring is built on first use, so a trace call made during static initialisation finds it
// ready.
TraceRing& Ring() {
  static TraceRing ring;
  return ring;
}

void Send(std::string_view text) {
  TraceRing& ring = Ring();
  if (ring.sink) ring.sink(text);
}

}  // namespace

void DbgPrintf(const char* format, ...) {
  KernelLockGuard lock;
  TraceRing& ring = Ring();
  char* line = ring.lines[ring.head];
  va_list args;
  va_start(args, format);
  int written = std::vsnprintf(line, DebugTrace::kLineBytes, format, args);
  va_end(args);
  // After a formatting error the buffer content cannot be relied on, so the line becomes empty,
  // but it still uses up its slot.
  if (written < 0) line[0] = '\0';
  size_t length = std::strlen(line);
  if (length > 0 && line[length - 1] == '\n') line[length - 1] = '\0';
  ring.head = (ring.head + 1) % DebugTrace::kLines;
  if (ring.head == ring.tail) ring.tail = (ring.tail + 1) % DebugTrace::kLines;
}

void DebugTrace::SetSink(Sink sink) {
  KernelLockGuard lock;
  Ring().sink = std::move(sink);
}

void DebugTrace::Flush() {
  TraceRing& ring = Ring();
  // With both flags clear the lines stay pending, so setting a flag later sends whatever backlog
  // the ring still holds.
  if (!ring.task_timing_flag && !ring.build_flag) return;
  KernelLockGuard lock;
  while (ring.tail != ring.head) {
    Send(ring.lines[ring.tail]);
    ring.tail = (ring.tail + 1) % kLines;
  }
}

void DebugTrace::WriteString(const char* text) {
  if (!text) return;
  KernelLockGuard lock;
  Send(text);
}

void DebugTrace::WriteValue(const char* label, int32_t value) {
  KernelLockGuard lock;
  TraceRing& ring = Ring();
  std::copy(ring.value_history + 1, ring.value_history + kValueHistory, ring.value_history);
  ring.value_history[kValueHistory - 1] = value;
  char text[kLineBytes];
  int written = std::snprintf(text, sizeof(text), "%s%i\r", label ? label : "", static_cast<int>(value));
  if (written < 0) return;
  // snprintf returns the length the full text would have had, so the cap of 149 keeps the view
  // inside the buffer after a cut.
  Send(std::string_view(text, std::min<size_t>(written, sizeof(text) - 1)));
}

const int32_t* DebugTrace::ValueHistory() { return Ring().value_history; }

void DebugTrace::SetTaskTimingFlag(uint8_t on) { Ring().task_timing_flag = on; }
uint8_t DebugTrace::TaskTimingFlag() { return Ring().task_timing_flag; }
void DebugTrace::SetBuildFlag(uint8_t on) { Ring().build_flag = on; }

const char* DebugTrace::Line(int index) {
  // The second modulo brings negative indexes into range: -1 gives -1 + 50 = 49.
  return Ring().lines[((index % kLines) + kLines) % kLines];
}
uint32_t DebugTrace::Head() { return Ring().head; }
uint32_t DebugTrace::Tail() { return Ring().tail; }

void DebugTrace::Clear() {
  KernelLockGuard lock;
  TraceRing& ring = Ring();
  ring.head = ring.tail = 0;
  std::memset(ring.lines, 0, sizeof(ring.lines));
}

void DebugTrace::BlankLines() {
  KernelLockGuard lock;
  // Pending lines remain pending, so a later flush sends them as empty texts.
  for (auto& line : Ring().lines) line[0] = '\0';
}
