// The Software Update page reprogramming two devices of the maker over the
// virtual NMEA 2000 bus: the page, the unit's device manager and network
// layer, and two scripted programmable devices on the bus's peer (one loses
// a block once), all on the manual clock. The image is made by n2k_image.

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

class SoftwareUpdateReprogramBusTest : public ::testing::Test {
 protected:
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
  // timers.
  void Tick() {
    unit_.Tick();
    for (const CanFrame& frame : unit_.SentFrames()) {
      for (ProgrammableDevice* device : devices_) device->Take(frame);
    }
    for (ProgrammableDevice* device : devices_) device->Step(unit_.events.clock.NowMs());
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
};

TEST_F(SoftwareUpdateReprogramBusTest, TwoDevicesTakeAnImageFromTheTool) {
  const build_settings::OwnProductRow& gps = build_settings::kOwnProductTable[kGpsRow];
  const Bytes image = ImageFromTool(gps.proprietary_id, folder_);
  ASSERT_EQ(image.size(), 256 + kPayloadBytes);
  const uint16_t sum = static_cast<uint16_t>(image[4] | image[5] << 8);

  ProgrammableDevice a(unit_, kDeviceA, kDeviceAId, gps.product_code, gps.proprietary_id);
  n2k_test::ProgrammableDeviceOptions losing;
  losing.lose_once = {kLostBlock};
  ProgrammableDevice b(unit_, kDeviceB, kDeviceBId, gps.product_code, gps.proprietary_id, losing);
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
  RefPtr<SoftwareUpdatePage> page =
      MakeRef<SoftwareUpdatePage>(parent, buffer, static_cast<uint32_t>(image.size()));
  page->HandleEvent(kEventOpen, 0, 0);
  bench_.mails.Take();
  page->OnDialogResult(1);

  ASSERT_TRUE(RunUntil(60000, [&] { return page->dismissed != 0; })) << "the transfer ends within a minute";
  std::vector<RefPtr<Window>> pushed;
  bench_.mails.Take(&pushed);
  std::vector<std::string> boxes;
  for (const RefPtr<Window>& box : pushed) boxes.push_back(Markup(static_cast<MessageBox*>(box.get())->Text()));
  EXPECT_EQ(boxes, std::vector<std::string>{"Reprogram successful!"});

  for (ProgrammableDevice* device : devices_) {
    const std::string name = "device " + std::to_string(device->Address());
    EXPECT_EQ(device->Commands(), 1) << name;
    EXPECT_TRUE(device->Programmed()) << name;
    EXPECT_EQ(device->CommandSum(), sum) << name;
    EXPECT_EQ(device->StoredSum(), sum) << name;
    EXPECT_TRUE(device->Image() == image) << name << " holds the image";
    EXPECT_EQ(device->WindowsStored(), 3) << name;
  }
  // Blocks not come after 600 ms are asked for (the sender's pace can be
  // slower); the lost one among them.
  const std::vector<uint32_t>& asked = b.Asked();
  EXPECT_NE(std::find(asked.begin(), asked.end(), kLostBlock), asked.end());
  EXPECT_EQ(unit_.Devices().Sending(), 0);
  EXPECT_EQ(DeviceBusyFlag(), 0);
}

}  // namespace
