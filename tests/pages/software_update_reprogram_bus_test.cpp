// The Software Update page reprogramming two devices of the maker over the
// virtual NMEA 2000 bus: the page, the unit's device manager and network
// layer, and two scripted programmable devices on the bus's peer, all on the
// manual clock, the blink notice every 500 ms. The image is made by
// n2k_image. One table: the second device loses a block once, asks for the
// command again, already has the code, or falls silent.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

#include "build_settings.h"
#include "foundation/text_helpers.h"
#include "nmea/data/data_sources.h"
#include "nmea/device_manager_fixture.h"
#include "pages/devices/software_update_page.h"
#include "programmable_device_fixture.h"
#include "services/data_storage.h"
#include "services/event_generator.h"
#include "ui/message_box.h"
#include "ui/window_fixture.h"

namespace {

using Bytes = std::vector<uint8_t>;
using n2k_test::ProgrammableDevice;

constexpr int kGpsRow = 0;
constexpr uint8_t kDeviceA = 0x21;
constexpr uint8_t kDeviceB = 0x22;
constexpr uint32_t kDeviceAId = 0x00100A01;
constexpr uint32_t kDeviceBId = 0x00100B02;
// 9000 bytes after the 256-byte head: 73 blocks, three windows.
constexpr size_t kPayloadBytes = 9000;
constexpr uint32_t kLostBlock = 40;

Bytes ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// An image for `product_id` written by the n2k_image tool from a payload.
Bytes ImageFromTool(uint16_t product_id, const std::string& folder) {
  const std::string payload = folder + "payload.bin", image = folder + "image.bin";
  {
    std::ofstream out(payload, std::ios::binary);
    for (size_t i = 0; i < kPayloadBytes; ++i) out.put(static_cast<char>((i * 13 + i / 251) & 0xFF));
  }
  const std::string command = std::string(N2K_IMAGE_PATH) + " " + payload + " " + image + " --product " +
                              std::to_string(product_id) + " --header 3,1,4";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  Bytes bytes = ReadFile(image);
  std::remove(payload.c_str());
  std::remove(image.c_str());
  return bytes;
}

const char kSuccess[] = "Reprogram successful!";
const char kTimedOut[] = "Some devices timed out and may not have finished reprogramming.";
const char kNotNewer[] = "The selected software is not newer than the software already in the GPS Receiver.";

struct BusCase {
  const char* name;
  n2k_test::ProgrammableDeviceOptions b;
  std::vector<std::string> boxes;
  bool b_programmed;
  std::vector<uint8_t> b_command_flags;
};

n2k_test::ProgrammableDeviceOptions LosesOnce(uint32_t block) {
  n2k_test::ProgrammableDeviceOptions options;
  options.lose_once = {block};
  return options;
}
n2k_test::ProgrammableDeviceOptions AsksAgain() {
  n2k_test::ProgrammableDeviceOptions options;
  options.command_again_once = true;
  return options;
}
n2k_test::ProgrammableDeviceOptions UpToDate() {
  n2k_test::ProgrammableDeviceOptions options;
  options.up_to_date = true;
  return options;
}
n2k_test::ProgrammableDeviceOptions SilentAfter(int32_t windows) {
  n2k_test::ProgrammableDeviceOptions options;
  options.silent_after_windows = windows;
  return options;
}

class SoftwareUpdateReprogramBusTest : public ::testing::TestWithParam<BusCase> {
 protected:
  static constexpr uint32_t kBlinkMs = 500;

  SoftwareUpdateReprogramBusTest()
      : folder_(::testing::TempDir() + "reprogram-bus-" + std::to_string(getpid()) + "-"),
        settings_path_(folder_ + "unit.dat") {
    DataStorage::SetFilePath(settings_path_);
    DataStorage::ResetItems();
    DataStorage::ClearGroups();
    SetDeviceBusyFlag(0);
  }
  ~SoftwareUpdateReprogramBusTest() override {
    EventGenerator::Instance().SetOperationFlag(0);
    unit_.Devices().SetSending(0);
    unit_.Devices().ClearSendQueue();
    std::remove(settings_path_.c_str());
  }

  // One 5 ms tick of the unit; the devices read what it sent and run their
  // timers; the page hears the blink notice as GroupManager would pass it.
  void Tick() {
    unit_.Tick();
    for (const CanFrame& frame : unit_.SentFrames()) {
      for (ProgrammableDevice* device : devices_) device->Take(frame);
    }
    const uint32_t now = unit_.events.clock.NowMs();
    for (ProgrammableDevice* device : devices_) device->Step(now);
    if (page_ && !page_->dismissed && now % kBlinkMs == 0) page_->OnDeviceDatabaseNotice(1);
  }
  template <typename Done>
  bool RunUntil(uint32_t limit_ms, Done done) {
    for (uint32_t ms = 0; ms < limit_ms; ms += 5) {
      if (done()) return true;
      Tick();
    }
    return done();
  }

  std::string folder_;
  std::string settings_path_;
  n2k_test::DeviceBus unit_;
  ui_test::WindowBench bench_;
  std::vector<ProgrammableDevice*> devices_;
  RefPtr<SoftwareUpdatePage> page_;
};

TEST_P(SoftwareUpdateReprogramBusTest, TwoDevicesAndAnImageFromTheTool) {
  const BusCase& c = GetParam();
  const build_settings::OwnProductRow& gps = build_settings::kOwnProductTable[kGpsRow];
  const Bytes image = ImageFromTool(gps.proprietary_id, folder_);
  ASSERT_EQ(image.size(), 256 + kPayloadBytes);
  const uint16_t sum = static_cast<uint16_t>(image[4] | image[5] << 8);

  ProgrammableDevice a(unit_, kDeviceA, kDeviceAId, gps.product_code, gps.proprietary_id);
  ProgrammableDevice b(unit_, kDeviceB, kDeviceBId, gps.product_code, gps.proprietary_id, c.b);
  devices_ = {&a, &b};
  a.Claim();
  b.Claim();
  DataSources& list = unit_.Bus();
  auto listed = [&] {
    int own = 0;
    for (int32_t n = 0; n < list.CountProduct(gps.product_code); ++n) {
      DeviceKey key = kNullDevice;
      own += list.FindNthProduct(&key, gps.product_code, n) && list.IsOwnProduct(key);
    }
    return own == 2;
  };
  ASSERT_TRUE(RunUntil(10000, listed)) << "both devices polled and listed as own products";

  RefPtr<Window> parent(bench_.Make({1, 900}, 0, 0, 480, 480).get());
  RefPtr<uint8_t> buffer = MakeRefArray<uint8_t>(static_cast<uint32_t>(image.size()));
  for (size_t i = 0; i < image.size(); ++i) buffer[static_cast<int32_t>(i)] = image[i];
  page_ = MakeRef<SoftwareUpdatePage>(parent, buffer, static_cast<uint32_t>(image.size()));
  page_->HandleEvent(kEventOpen, 0, 0);
  bench_.mails.Take();
  page_->OnDialogResult(1);
  const uint32_t started_ms = unit_.events.clock.NowMs();

  ASSERT_TRUE(RunUntil(60000, [&] { return page_->dismissed != 0; })) << "the transfer ends within a minute";
  const uint32_t took_ms = unit_.events.clock.NowMs() - started_ms;
  std::vector<RefPtr<Window>> pushed;
  bench_.mails.Take(&pushed);
  std::vector<std::string> boxes;
  for (const RefPtr<Window>& box : pushed) {
    std::string text = Markup(static_cast<MessageBox*>(box.get())->Text());
    std::replace(text.begin(), text.end(), '\n', ' ');  // as the box wrapped it
    boxes.push_back(text);
  }
  EXPECT_EQ(boxes, c.boxes);
  // A time-out comes only after 25 s of silence.
  EXPECT_EQ(took_ms > 25000, c.boxes.back() == kTimedOut) << took_ms << " ms";

  EXPECT_EQ(a.CommandFlags(), c.b_command_flags.size() > 1 ? c.b_command_flags : std::vector<uint8_t>{1})
      << "device A: a command again while it receives is refused";
  EXPECT_EQ(b.CommandFlags(), c.b_command_flags);
  const bool a_programmed = c.boxes.back() == kSuccess;
  for (ProgrammableDevice* device : devices_) {
    const bool programmed = device == &a ? a_programmed : c.b_programmed;
    const std::string name = "device " + std::to_string(device->Address());
    EXPECT_EQ(device->Programmed(), programmed) << name;
    if (!programmed) continue;
    EXPECT_EQ(device->CommandSum(), sum) << name;
    EXPECT_EQ(device->StoredSum(), sum) << name;
    EXPECT_TRUE(device->Image() == image) << name << " holds the image";
    EXPECT_EQ(device->WindowsStored(), 3) << name;
  }
  // Blocks not come after 600 ms are asked for (the sender's pace can be
  // slower); a lost one among them.
  for (uint32_t lost : GetParam().b.lose_once) {
    EXPECT_NE(std::find(b.Asked().begin(), b.Asked().end(), lost), b.Asked().end()) << lost;
  }
  EXPECT_EQ(unit_.Devices().Sending(), 0);
  EXPECT_EQ(DeviceBusyFlag(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SoftwareUpdateReprogramBusTest,
    ::testing::Values(
        BusCase{"LosesABlockOnce", LosesOnce(kLostBlock), {kSuccess}, true, {1}},
        BusCase{"AsksForTheCommandAgain", AsksAgain(), {kSuccess}, true, {1, 0}},
        // A device that already has the code holds the window back (kept as
        // designed): the other one waits until the silence ends the transfer.
        BusCase{"AlreadyHasTheCode", UpToDate(), {kNotNewer, kTimedOut}, false, {1}},
        BusCase{"FallsSilentAfterAWindow", SilentAfter(1), {kTimedOut}, false, {1}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
