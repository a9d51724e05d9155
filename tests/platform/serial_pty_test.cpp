// Serial ports on pseudo-terminals: bytes on a real line, the line settings,
// sharing, hang-up, and closing and opening again.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "platform/com_port_manager.h"
#include "serial_fake_line.h"
#include "serial_pty.h"

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

constexpr int16_t kPort = 1;

// Gathers what a port receives. The port calls the static OnBytes with the collector as context,
// while the test waits in WaitFor, so the mutex guards the bytes. A collector must live until its
// port is closed.
class Collector {
 public:
  static void OnBytes(const uint8_t* bytes, uint32_t length, void* context) {
    auto* self = static_cast<Collector*>(context);
    std::lock_guard<std::mutex> lock(self->mutex_);
    self->bytes_.insert(self->bytes_.end(), bytes, bytes + length);
    self->arrived_.notify_all();
  }

  // Waits, at most a few seconds, for `count` bytes in all.
  std::vector<uint8_t> WaitFor(size_t count) {
    std::unique_lock<std::mutex> lock(mutex_);
    // The total counts, not the size of one delivery, because a line may hand over 256 bytes in
    // several pieces. On a timeout the bytes so far are returned, and the caller's comparison
    // shows what is missing.
    arrived_.wait_for(lock, std::chrono::seconds(5), [&] { return bytes_.size() >= count; });
    return bytes_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable arrived_;
  std::vector<uint8_t> bytes_;
};

// Linux lists each thread of the process as a directory under /proc/self/task, with its name in
// "comm". The kernel cuts names to 15 characters, which "ComPort 1" fits into.
std::vector<std::string> ThreadNames() {
  std::vector<std::string> names;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::ifstream comm(task.path() / "comm");
    std::string name;
    std::getline(comm, name);
    names.push_back(name);
  }
  return names;
}

// Includes the values a terminal treats specially unless it is raw, such as 0x03 (interrupt), 0x0d
// (carriage return) and 0x11 and 0x13 (flow control).
std::vector<uint8_t> AllByteValues() {
  std::vector<uint8_t> bytes(256);
  for (int i = 0; i < 256; ++i) bytes[i] = static_cast<uint8_t>(i);
  return bytes;
}

TEST(SerialPtyTest, AllByteValuesTravelBothWaysOnThePortTheIniFileNames) {
  PseudoTerminal line;
  // The section in front checks that loading finds [SERIAL PORTS] further down. COM2 is port index
  // 1, which is kPort.
  std::string ini = WriteTempFile("ports.ini", "[WINDOW POSITION]\nX=10\n\n[SERIAL PORTS]\nCOM2=" + line.PortPath() + "\n");
  ComPortManager ports;
  ports.LoadDevicePaths(ini);
  Collector received;
  ASSERT_TRUE(ports.Open(kPort, 115200, &Collector::OnBytes, &received));
  EXPECT_THAT(ThreadNames(), Contains("ComPort 1"));
  // Programming the rate puts one zero byte on the line.
  EXPECT_THAT(line.Read(1), ElementsAre(0x00));

  std::vector<uint8_t> all = AllByteValues();
  ASSERT_TRUE(ports.Send(kPort, all.data(), static_cast<uint32_t>(all.size())));
  EXPECT_THAT(line.Read(all.size()), ElementsAreArray(all));

  line.Write(all);
  EXPECT_THAT(received.WaitFor(all.size()), ElementsAreArray(all));
  ports.Close(kPort);
}

TEST(SerialPtyTest, LineIsRawEightNoneOneWithoutFlowControlAtTheRequestedRate) {
  // 250000 has no constant of its own in termios, so Rate() reads the number through the termios2
  // interface.
  for (uint32_t rate : {9600u, 115200u, 250000u}) {
    SCOPED_TRACE(rate);
    PseudoTerminal line;
    ComPortManager ports;
    ports.SetDevicePath(kPort, line.PortPath());
    ASSERT_TRUE(ports.Open(kPort, rate, nullptr, nullptr));
    ASSERT_TRUE(ports.IsOpen(kPort));
    // Read through the test's own descriptor. Settings belong to the terminal and not to one
    // descriptor, so this shows what the port set.
    termios settings = line.Settings();
    EXPECT_EQ(line.Rate(), rate);
    EXPECT_EQ(settings.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    EXPECT_EQ(settings.c_cflag & (PARENB | CSTOPB | CRTSCTS | HUPCL), 0u);
    // CLOCAL ignores the modem control lines and CREAD turns the receiver on.
    EXPECT_EQ(settings.c_cflag & (CLOCAL | CREAD), static_cast<tcflag_t>(CLOCAL | CREAD));
    EXPECT_EQ(settings.c_iflag & (IXON | IXOFF | ICRNL | ISTRIP | INPCK), 0u);
    EXPECT_EQ(settings.c_lflag & (ICANON | ECHO | ISIG | IEXTEN), 0u);
    EXPECT_EQ(settings.c_oflag & OPOST, 0u);
    ports.Close(kPort);
  }
}

TEST(SerialPtyTest, OnlyOnePortAtATimeHasTheDevice) {
  PseudoTerminal line;
  ComPortManager ports;
  ports.SetDevicePath(0, line.PortPath());
  ports.SetDevicePath(kPort, line.PortPath());
  ASSERT_TRUE(ports.Open(0, 115200, nullptr, nullptr));
  // Still true, as the port itself starts. Only its thread finds the device taken, so the refusal
  // shows in IsOpen and in the trace.
  EXPECT_TRUE(ports.Open(kPort, 115200, nullptr, nullptr));
  EXPECT_FALSE(ports.IsOpen(kPort));
  EXPECT_TRUE(TraceContains("ComPort 1: " + line.PortPath() + ": in use by another program"));
  EXPECT_TRUE(ports.IsOpen(0));

  // Once the first lets go, the device is free again.
  ports.Close(0);
  EXPECT_TRUE(ports.Open(kPort, 115200, nullptr, nullptr));
  EXPECT_TRUE(ports.IsOpen(kPort));
  ports.CloseAll();
}

TEST(SerialPtyTest, PathThatIsNoSerialDeviceIsLeftAlone) {
  // An ordinary file can be opened by path like a device, so the port has to find out what it is
  // before writing. The zero byte that follows a rate would otherwise damage the text, which is
  // read back at the end.
  std::string file = WriteTempFile("not_a_port", "settings that must survive");
  struct Case {
    std::string path;
    std::string reason;
  };
  const Case cases[] = {
      {"/nonexistent/ttyS9", "No such file or directory"},
      {file, "not a serial device"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    ComPortManager ports;
    ports.SetDevicePath(kPort, c.path);
    EXPECT_TRUE(ports.Open(kPort, 115200, nullptr, nullptr));
    // The trace line comes from the port thread, so the test waits for that thread to end before
    // looking for it.
    EXPECT_TRUE(ports.Threads().WaitIdle(5000));
    EXPECT_FALSE(ports.Send(kPort, reinterpret_cast<const uint8_t*>("x"), 1));
    EXPECT_TRUE(TraceContains("ComPort 1: " + c.path + ": " + c.reason));
  }
  std::ifstream kept(file);
  std::string text;
  std::getline(kept, text);
  EXPECT_EQ(text, "settings that must survive");
}

TEST(SerialPtyTest, ClosedPortOpensAgainAtOnceAHundredTimes) {
  PseudoTerminal line;
  ComPortManager ports;
  ports.SetDevicePath(kPort, line.PortPath());
  // Opens again directly after Close with no pause, so Close must return only once the device and
  // the thread slot are free. A slot lost per round would soon make Open fail.
  for (int round = 0; round < 100; ++round) {
    ASSERT_TRUE(ports.Open(kPort, 115200, nullptr, nullptr)) << "round " << round;
    ASSERT_TRUE(ports.IsOpen(kPort)) << "round " << round;
    ports.Close(kPort);
  }
  EXPECT_EQ(ports.Threads().BusyCount(), 0);

  // One more opening shows that bytes still reach a callback after all the rounds, not only that
  // Open returns true.
  Collector received;
  ASSERT_TRUE(ports.Open(kPort, 115200, &Collector::OnBytes, &received));
  line.Write({'u', 'p'});
  EXPECT_THAT(received.WaitFor(2), ElementsAre('u', 'p'));
  ports.Close(kPort);
}

TEST(SerialPtyTest, FarEndHangingUpEndsThePortInsteadOfSpinning) {
  PseudoTerminal line;
  ComPortManager ports;
  ports.SetDevicePath(kPort, line.PortPath());
  ASSERT_TRUE(ports.Open(kPort, 115200, nullptr, nullptr));
  line.CloseFarEnd();
  // A thread that went round on the dead line would never end.
  ASSERT_TRUE(ports.Threads().WaitIdle(5000));
  EXPECT_FALSE(ports.IsOpen(kPort));
  EXPECT_FALSE(ports.Send(kPort, reinterpret_cast<const uint8_t*>("x"), 1));
  EXPECT_TRUE(TraceContains("ComPort 1: the line hung up, port closed"));
  // Closing a port that has already ended by itself must return and not wait for a thread that is
  // gone.
  ports.Close(kPort);
}

}  // namespace
