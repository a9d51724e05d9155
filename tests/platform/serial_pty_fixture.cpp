/*
 * Runs both ends of a pseudo-terminal in the test process: far_ carries the test's bytes, and the
 * port opens the other end by the path in path_. near_ is a second descriptor of the port's end.
 * It reads back the line settings and keeps that end open between two openings by the port, so
 * reading far_ does not fail meanwhile. Failures are reported to the running test.
 */
#include "serial_pty.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

#include "platform/serial_termios2.h"

PseudoTerminal::PseudoTerminal() {
  termios raw;
  cfmakeraw(&raw);
  char name[128] = {};
  if (openpty(&far_, &near_, name, &raw, nullptr) != 0) ADD_FAILURE() << "no pseudo-terminal";
  path_ = name;
}

PseudoTerminal::~PseudoTerminal() {
  if (far_ >= 0) close(far_);
  if (near_ >= 0) close(near_);
}

void PseudoTerminal::Write(const std::vector<uint8_t>& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = write(far_, bytes.data() + done, bytes.size() - done);
    if (n <= 0) {
      ADD_FAILURE() << "write to the port failed";
      return;
    }
    // A write may take only part of the bytes; the loop goes on with the rest.
    done += static_cast<size_t>(n);
  }
}

std::vector<uint8_t> PseudoTerminal::Read(size_t count, int limit_ms) {
  std::vector<uint8_t> got;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limit_ms);
  while (got.size() < count && std::chrono::steady_clock::now() < deadline) {
    pollfd watch = {far_, POLLIN, 0};
    // Waits in slices of at most 100 ms so that the deadline is checked again. A quiet slice is no
    // error.
    if (poll(&watch, 1, std::min(limit_ms, 100)) <= 0) continue;
    uint8_t buffer[512];
    ssize_t n = read(far_, buffer, std::min(sizeof(buffer), count - got.size()));
    if (n <= 0) break;
    got.insert(got.end(), buffer, buffer + n);
  }
  return got;
}

void PseudoTerminal::CloseFarEnd() {
  close(far_);
  // Marks the descriptor as closed, or the destructor would close the same number again.
  far_ = -1;
}

termios PseudoTerminal::Settings() const {
  termios settings = {};
  tcgetattr(near_, &settings);
  return settings;
}

uint32_t PseudoTerminal::Rate() const { return GetTermios2Rate(near_); }

std::string WriteTempFile(const std::string& name, const std::string& text) {
  std::string path = ::testing::TempDir() + name + "." + std::to_string(getpid());
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
  return path;
}
