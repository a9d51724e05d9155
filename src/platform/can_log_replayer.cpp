/*
 * Reads a log one frame ahead and hands each frame out when its time has come. LoadNext fills the
 * single look-ahead record, Receive empties it, and Start, called after Open, sets the moment from
 * which due times count.
 */
#include "platform/can_log_replayer.h"

#include <cstring>

#include "kernel/clock.h"
#include "platform/can_driver.h"

int16_t CanLogReplayer::Open() {
  Close();
  file_ = std::fopen(path_.c_str(), "r");
  if (!file_) return kCanErrNoDevice;
  has_next_ = false;
  has_first_ = false;
  delivered_ = 0;
  skipped_ = 0;
  return 0;
}

void CanLogReplayer::Start() { start_ms_ = SystemClock().NowMs(); }

void CanLogReplayer::Close() {
  if (!file_) return;
  std::fclose(file_);
  file_ = nullptr;
}

bool CanLogReplayer::LoadNext() {
  // A pending frame is kept, so AtEnd and MsUntilNextFrame can look ahead without losing it.
  if (has_next_) return true;
  while (file_ && std::fgets(line_, sizeof(line_), file_)) {
    size_t length = std::strlen(line_);
    if (length == sizeof(line_) - 1 && line_[length - 1] != '\n') {
      // A line longer than any log line: skip the rest of it.
      int c;
      while ((c = std::fgetc(file_)) != EOF && c != '\n') {
      }
      ++skipped_;
      continue;
    }
    CandumpParse parsed = ParseCandumpLine(std::string_view(line_, length), next_);
    if (parsed == CandumpParse::Empty) continue;
    if (parsed != CandumpParse::Ok) {
      ++skipped_;
      continue;
    }
    if (!has_first_) {
      has_first_ = true;
      first_time_us_ = next_.time_us;
    }
    // A log whose clock steps back is played at once from there on.
    if (next_.time_us < first_time_us_) next_.time_us = first_time_us_;
    has_next_ = true;
    return true;
  }
  return false;
}

bool CanLogReplayer::Receive(CanFrame& frame) {
  if (!LoadNext()) return false;
  uint32_t elapsed = SystemClock().NowMs() - start_ms_;
  // With a first frame at 10.000000 and this one at 10.250700, the due time is 250 ms; a start at
  // 5000 delivers it from 5250 on.
  if (DueMs() > elapsed) return false;
  frame = next_.frame;
  has_next_ = false;
  ++delivered_;
  return true;
}

bool CanLogReplayer::AtEnd() { return !LoadNext(); }

uint32_t CanLogReplayer::MsUntilNextFrame() {
  // Zero also means a frame is due now, so callers need AtEnd to tell the two apart.
  if (!LoadNext()) return 0;
  uint32_t elapsed = SystemClock().NowMs() - start_ms_;
  uint32_t due = DueMs();
  return due > elapsed ? due - elapsed : 0;
}
