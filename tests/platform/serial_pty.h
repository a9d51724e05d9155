#pragma once
// A pseudo-terminal for serial port tests: the port opens its terminal end
// by path, the test talks to it through the other end. The test keeps a
// descriptor of the terminal end too, to see the line settings the port made.

#include <termios.h>

#include <cstdint>
#include <string>
#include <vector>

class PseudoTerminal {
 public:
  PseudoTerminal();
  ~PseudoTerminal();
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;

  const std::string& PortPath() const { return path_; }

  // Sends bytes to the port.
  void Write(const std::vector<uint8_t>& bytes);
  // What the port sent: waits until `count` bytes came or `limit_ms` (a few
  // seconds) passed, and returns what came.
  std::vector<uint8_t> Read(size_t count, int limit_ms = 5000);
  // The far end goes away: the port's line hangs up.
  void CloseFarEnd();

  termios Settings() const;
  // The line rate in baud.
  uint32_t Rate() const;

 private:
  int far_ = -1;
  int near_ = -1;
  std::string path_;
};

// A file under the test's temporary folder with the given text.
std::string WriteTempFile(const std::string& name, const std::string& text);
