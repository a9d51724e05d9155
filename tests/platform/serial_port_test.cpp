// Serial ports driven on a scripted line: what the device is told, in which
// order, and when.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "kernel/task.h"
#include "kernel/tick_jobs.h"
#include "platform/com_port.h"
#include "platform/com_port_manager.h"
#include "serial_fake_line.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

constexpr int16_t kPort = 1;

// The log entry of a single write of `count` zero bytes: 2 gives "write 00 00". Zeros split over
// several writes would not match.
std::string ZerosWritten(size_t count) { return "write " + HexBytes(std::vector<uint8_t>(count, 0)); }

class SerialPortTest : public ::testing::Test {
 protected:
  SerialPortTest() {
    ports_.SetDeviceFactory(line_.Factory());
    ports_.SetDevicePath(kPort, "fake");
  }

  // Opens the port and forgets what opening did to the line.
  void OpenAt(uint32_t baud, ComPortCallback callback = nullptr, void* context = nullptr) {
    ASSERT_TRUE(ports_.Open(kPort, baud, callback, context));
    // Without this wait, entries from opening could still arrive after the log is cleared.
    ASSERT_TRUE(line_.WaitUntilIdle());
    line_.ClearLog();
    line_.ClearWritten();
  }

  bool Send(const std::string& text) {
    return ports_.Send(kPort, reinterpret_cast<const uint8_t*>(text.data()), static_cast<uint32_t>(text.size()));
  }

  // Declared before ports_ because members are destroyed in reverse order: the devices made for
  // ports_ refer to this line.
  FakeSerialLine line_;
  ComPortManager ports_;
};

TEST_F(SerialPortTest, OpeningProgramsTheRateThenWritesGoOutInOrder) {
  ASSERT_TRUE(ports_.Open(kPort, 115200, nullptr, nullptr));
  ASSERT_TRUE(line_.WaitUntilIdle());
  EXPECT_TRUE(ports_.IsOpen(kPort));
  ASSERT_TRUE(Send("AB"));
  ASSERT_TRUE(Send("C"));
  // The two sends must show up as two writes, so the queue keeps their boundaries and does not
  // merge them.
  ASSERT_TRUE(line_.WaitUntilIdle());
  // Programming a rate is followed by one zero byte on the line.
  EXPECT_THAT(line_.Log(), ElementsAre("open fake", "rate 115200", "write 00", "write 41 42", "write 43"));
}

TEST_F(SerialPortTest, RateChangeSendsZerosAtTheOldRateThenOneZeroAtTheNewRateAfterTheDelay) {
  OpenAt(115200);
  ports_.SetBaud(kPort, 9600);
  ASSERT_TRUE(line_.WaitUntilIdle());
  // The 17 zeros go out without any tick, and "rate 9600" is still absent: the old rate stays in
  // force until the delay has run out.
  EXPECT_THAT(line_.Log(), ElementsAre(ZerosWritten(17)));
  line_.ClearLog();

  // The 20 ms pre-send delay runs on the 10 ms tick: 20, 10, 0, then due.
  for (int tick = 1; tick <= 2; ++tick) {
    ports_.Tick();
    ASSERT_TRUE(line_.WaitUntilIdle());
    EXPECT_THAT(line_.Log(), IsEmpty()) << "after tick " << tick;
  }
  ports_.Tick();
  ASSERT_TRUE(line_.WaitUntilIdle());
  // One zero comes from programming the rate, as on opening, and the other is the delayed write.
  // The rate has to come first, or the zeros would leave at the old speed.
  EXPECT_THAT(line_.Log(), ElementsAre("rate 9600", "write 00", "write 00"));

  line_.ClearLog();
  ASSERT_TRUE(Send("hi"));
  ASSERT_TRUE(line_.WaitUntilIdle());
  EXPECT_THAT(line_.Log(), ElementsAre("write 68 69"));
}

TEST_F(SerialPortTest, SameRateChangesNothing) {
  OpenAt(115200);
  ports_.SetBaud(kPort, 115200);
  ASSERT_TRUE(Send("x"));
  ASSERT_TRUE(line_.WaitUntilIdle());
  // No zeros and no "rate" entry: asking for the current rate queues nothing, so the send goes out
  // without a tick.
  EXPECT_THAT(line_.Log(), ElementsAre("write 78"));
}

TEST_F(SerialPortTest, StuckLineHoldsFortyWritesRefusesTheNextAndLosesNone) {
  OpenAt(115200);
  // Held before the first send, so that nothing leaves the queue while it fills and the count of
  // accepted writes is exact.
  line_.HoldOutput(true);
  line_.SetWriteChunk(3);  // every write below goes out in two parts
  std::vector<uint8_t> expected;
  for (int i = 0; i < 40; ++i) {
    // Each payload is unique, so a lost, doubled or swapped write shows: i = 0 gives "<a0:>" and i
    // = 27 gives "<b1:>". With chunks of 3, its five bytes leave as 3 and then 2, which makes the
    // port resume a partly sent write.
    std::string payload = {'<', static_cast<char>('a' + i % 26), static_cast<char>('0' + i / 26), ':', '>'};
    ASSERT_TRUE(Send(payload)) << "write " << i;
    expected.insert(expected.end(), payload.begin(), payload.end());
  }
  // The refused text is not added to `expected`, so the comparison below also proves that no part
  // of it was queued.
  EXPECT_FALSE(Send("41st"));

  line_.HoldOutput(false);
  ASSERT_TRUE(line_.WaitUntilIdle());
  EXPECT_THAT(line_.Written(), ElementsAreArray(expected));
  EXPECT_TRUE(Send("room again"));
}

struct Received {
  std::string bytes;
  int calls = 0;
};

// Runs for the port while the test waits. The tests read the result only after WaitUntilIdle,
// which is why Received has no lock of its own.
void Collect(const uint8_t* bytes, uint32_t length, void* context) {
  auto* received = static_cast<Received*>(context);
  received->bytes.append(reinterpret_cast<const char*>(bytes), length);
  ++received->calls;
}

TEST_F(SerialPortTest, OpeningAnOpenPortKeepsItsCallbackAndOnlyChangesTheRate) {
  Received first, second;
  OpenAt(115200, &Collect, &first);
  // The return value is false although the new rate is taken over: false here says that this call
  // did not open the port, so `second` must stay untouched.
  EXPECT_FALSE(ports_.Open(kPort, 9600, &Collect, &second));
  line_.Receive({'o', 'k'});
  ASSERT_TRUE(line_.WaitUntilIdle());
  // Three ticks let the 20 ms delay of the rate change run out; before that the log would hold
  // only the 17 zeros.
  for (int tick = 0; tick < 3; ++tick) {
    ports_.Tick();
    ASSERT_TRUE(line_.WaitUntilIdle());
  }
  EXPECT_EQ(first.bytes, "ok");
  EXPECT_EQ(second.calls, 0);
  EXPECT_THAT(line_.Log(), ElementsAre(ZerosWritten(17), "rate 9600", "write 00", "write 00"));
}

TEST_F(SerialPortTest, UnsupportedRatesNeverReachTheDevice) {
  for (uint32_t rate : {0u, 1u, 14400u, 250001u}) {
    EXPECT_FALSE(ports_.Open(kPort, rate, nullptr, nullptr)) << rate;
    // The rate is checked before a thread is taken, so a refused open leaves no busy slot behind.
    EXPECT_EQ(ports_.Threads().BusyCount(), 0) << rate;
    EXPECT_TRUE(TraceContains(std::to_string(rate) + " baud is not supported")) << rate;
  }
  OpenAt(115200);
  // On an open port a bad rate is dropped without effect: no zeros are queued, and the port goes
  // on sending at its current rate.
  for (uint32_t rate : {0u, 14400u}) ports_.SetBaud(kPort, rate);
  ASSERT_TRUE(Send("x"));
  ASSERT_TRUE(line_.WaitUntilIdle());
  EXPECT_THAT(line_.Log(), ElementsAre("write 78"));
}

TEST_F(SerialPortTest, PortWithoutDeviceEndsSaysSoAndAcceptsNothing) {
  struct Case {
    const char* what;
    const char* path;
    bool fail_open;
    const char* trace;
  };
  const Case cases[] = {
      {"no path", "", false, "ComPort 1: no device set for COM2 in [SERIAL PORTS]"},
      {"device refuses", "fake", true, nullptr},  // the device names its own reason
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets its own line and manager, because FailOpen has no way back and would spill
    // over into later cases.
    FakeSerialLine line;
    ComPortManager ports;
    ports.SetDeviceFactory(line.Factory());
    ports.SetDevicePath(kPort, c.path);
    if (c.fail_open) line.FailOpen();
    // Open succeeds even without a usable device. The failure shows afterwards, when the port
    // thread ends by itself, hence the wait before IsOpen is checked.
    EXPECT_TRUE(ports.Open(kPort, 115200, nullptr, nullptr));
    EXPECT_TRUE(ports.Threads().WaitIdle(5000));
    EXPECT_FALSE(ports.IsOpen(kPort));
    EXPECT_FALSE(ports.Send(kPort, reinterpret_cast<const uint8_t*>("x"), 1));
    if (c.trace) {
      EXPECT_TRUE(TraceContains(c.trace));
    }
    EXPECT_THAT(line.Written(), IsEmpty());
  }
}

TEST_F(SerialPortTest, HungUpLineEndsThePortWhichThenOpensAgain) {
  OpenAt(115200);
  line_.HangUp();
  // Nobody calls Close here: the hang-up alone must make the port thread finish and give its slot
  // back.
  ASSERT_TRUE(ports_.Threads().WaitIdle(5000));
  EXPECT_FALSE(ports_.IsOpen(kPort));
  EXPECT_FALSE(Send("x"));
  EXPECT_TRUE(TraceContains("ComPort 1: the line hung up, port closed"));
  ports_.Close(kPort);  // nothing left to wait for
}

TEST_F(SerialPortTest, ClosingAPortOnAStuckLineReturnsWithTheSlotFree) {
  OpenAt(115200);
  line_.HoldOutput(true);
  ASSERT_TRUE(Send("never sent"));
  // Counts as idle although bytes are queued, because a held line is not writable. The port is now
  // surely waiting for output when Close comes.
  ASSERT_TRUE(line_.WaitUntilIdle());
  ports_.Close(kPort);
  EXPECT_EQ(ports_.Threads().BusyCount(), 0);
  EXPECT_FALSE(ports_.IsOpen(kPort));
  // Close does not wait for the queue to empty, which on a stuck line would block for good. The
  // unsent text leaves no "write" entry.
  EXPECT_THAT(line_.Log(), ElementsAre("close"));

  line_.HoldOutput(false);
  EXPECT_TRUE(ports_.Open(kPort, 115200, nullptr, nullptr));
  ASSERT_TRUE(line_.WaitUntilIdle());
  // The single zero belongs to programming the rate of the new opening; "never sent" must not
  // follow it.
  EXPECT_THAT(line_.Written(), ElementsAre(0x00)) << "the closed port's queue is gone";
}

TEST_F(SerialPortTest, NoPortOpensOnceAllAreClosed) {
  OpenAt(115200);
  ports_.CloseAll();
  EXPECT_FALSE(ports_.IsOpen(kPort));
  // CloseAll is final for a manager, unlike Close: the same port with a valid device and rate is
  // refused afterwards.
  EXPECT_FALSE(ports_.Open(kPort, 115200, nullptr, nullptr));
  EXPECT_EQ(ports_.Threads().BusyCount(), 0);
}

TEST(SerialPortPathsTest, PortIndexTakesTheDeviceOfTheComNameOneHigher) {
  // The process id keeps test processes that run side by side from overwriting each other's file.
  std::string ini = ::testing::TempDir() + "paths.ini." + std::to_string(getpid());
  std::ofstream(ini) << "[SERIAL PORTS]\nCOM1=/dev/ttyS0\nCOM2=/dev/ttyUSB0\nCOM4=/dev/pts/7\nCOM5=/dev/ttyS4\n";
  ComPortManager ports;
  // Port 2 is COM3, which the file leaves out. Loading must clear this path, not keep it. COM5
  // would be index 4, one past the last port.
  ports.SetDevicePath(2, "/dev/left-over");
  ports.LoadDevicePaths(ini);
  EXPECT_EQ(ports.DevicePath(0), "/dev/ttyS0");
  EXPECT_EQ(ports.DevicePath(1), "/dev/ttyUSB0");
  EXPECT_EQ(ports.DevicePath(2), "");
  EXPECT_EQ(ports.DevicePath(3), "/dev/pts/7");

  // A file that cannot be found also empties the paths loaded just before.
  ports.LoadDevicePaths(ini + ".missing");
  for (int16_t port = 0; port < ComPortManager::kPorts; ++port) EXPECT_EQ(ports.DevicePath(port), "") << port;
}

TEST(SerialPortStartUpTest, TheTicksSerialStepCountsTheUnitsPreSendDelaysDown) {
  FakeSerialLine line;
  // TickJobs::Run is not handed a manager, so this test has to use the shared instance and not one
  // of its own.
  ComPortManager& ports = ComPortManager::Instance();
  ports.SetDeviceFactory(line.Factory());
  std::string ini = ::testing::TempDir() + "start.ini." + std::to_string(getpid());
  std::ofstream(ini) << "[SERIAL PORTS]\nCOM2=fake\n";
  ComPortManager::StartUp(ini);
  ASSERT_TRUE(ports.Open(kPort, 115200, nullptr, nullptr));
  ports.SetBaud(kPort, 9600);
  ASSERT_TRUE(line.WaitUntilIdle());
  line.ClearLog();
  for (int tick = 0; tick < 3; ++tick) {
    Kernel::EnterInterrupt();
    // The mask has one bit per job; setting just this one runs the serial step without the others.
    // Three rounds use up the 20 ms delay.
    TickJobs::Run(1u << static_cast<int>(TickJob::SerialTick));
    Kernel::LeaveInterrupt();
    ASSERT_TRUE(line.WaitUntilIdle());
  }
  EXPECT_THAT(line.Log(), ElementsAre("rate 9600", "write 00", "write 00"));
  // The shared instance outlives the local line, so the port must be closed before the line is
  // destroyed.
  ports.CloseAll();
}

TEST_F(SerialPortTest, PortArgumentsOutsideTheFourAreRefused) {
  // The values just outside the valid range 0 to 3. SetBaud and Close return nothing, so for them
  // the test only asks that no thread gets started.
  for (int16_t port : {int16_t{-1}, int16_t{4}}) {
    EXPECT_FALSE(ports_.Open(port, 115200, nullptr, nullptr));
    EXPECT_FALSE(ports_.Send(port, reinterpret_cast<const uint8_t*>("x"), 1));
    EXPECT_FALSE(ports_.IsOpen(port));
    ports_.SetBaud(port, 9600);
    ports_.Close(port);
  }
  EXPECT_EQ(ports_.Threads().BusyCount(), 0);
}

TEST_F(SerialPortTest, DelayThatIsNoMultipleOfTheTickStillGoesOut) {
  ports_.SetDevicePath(2, "fake");
  // Created directly, since the manager's Send takes no delay and QueueWrite does. The path still
  // has to be set on the manager first.
  RefPtr<ComPort> port = ComPort::Create(ports_, 2, 115200);
  ASSERT_TRUE(port);
  port->Configure(nullptr, nullptr);
  ASSERT_TRUE(line_.WaitUntilIdle());
  line_.ClearLog();
  const uint8_t byte = 0x55;
  ASSERT_TRUE(port->QueueWrite(&byte, 1, 15));
  // A write that is still counting down does not keep the port busy, so the line becomes idle with
  // the byte unsent.
  ASSERT_TRUE(line_.WaitUntilIdle());
  // 15, 5, -5: the countdown steps past 0 and the write is due.
  for (int tick = 0; tick < 3; ++tick) {
    port->Tick();
    ASSERT_TRUE(line_.WaitUntilIdle());
  }
  EXPECT_THAT(line_.Log(), ElementsAre("write 55"));
  port->Close();
}

}  // namespace
