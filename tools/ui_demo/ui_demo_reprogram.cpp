// ui_demo --reprogram <image file> [folder]: the Software Update page's
// reprogramming mode without the rest of the firmware. Two devices of the
// image's product join the device manager's bus list (their address claims
// and product information handed to it as the bus would), the mode is built
// with the image over the demo page, its question is answered "Yes" by keys,
// and the replies of a whole transfer reach the page's listener through the
// device manager, on a clock stepped by hand. Frames are written as PNG
// files (ui_demo_reprogram_NN_step.png): the question, the rows as the bars
// move, one device complete, and the result box.

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "build_settings.h"
#include "graphics/builtin_images.h"
#include "graphics/display_api.h"
#include "kernel/clock.h"
#include "kernel/mailbox.h"
#include "nmea/device_manager.h"
#include "pages/devices/software_update_page.h"
#include "platform/lcd_panel.h"
#include "platform/png_file.h"
#include "services/component_registry.h"
#include "services/event_generator.h"
#include "ui/group_manager_mails.h"
#include "ui/page_factory.h"
#include "ui/sonar_layout.h"
#include "ui/window.h"
#include "ui_demo.h"
#include "widgets/standard_colours.h"

namespace {

constexpr uint8_t kUnitAddress = 5;
constexpr uint32_t kPgnClaim = 60928;
constexpr uint32_t kPgnProductInformation = 126996;
constexpr uint32_t kPgnReply = 130820;
constexpr uint32_t kStartMs = 1000;

struct Device {
  uint8_t address;
  uint32_t identity;  // 21 bits
};
constexpr Device kDevices[2] = {{0x21, 1201}, {0x22, 1202}};

uint16_t OwnWord() { return static_cast<uint16_t>(build_settings::kN2kManufacturerCode | 4u << 13); }

void PutU16(std::vector<uint8_t>& bytes, uint32_t value) {
  bytes.push_back(static_cast<uint8_t>(value));
  bytes.push_back(static_cast<uint8_t>(value >> 8));
}

void PutU32(std::vector<uint8_t>& bytes, uint32_t value) {
  PutU16(bytes, value & 0xFFFF);
  PutU16(bytes, value >> 16);
}

// The claim's NAME: identity and the maker's code, instance 0, function 140,
// class 50, the marine industry group.
std::vector<uint8_t> Name(const Device& device) {
  std::vector<uint8_t> bytes;
  PutU32(bytes, device.identity | static_cast<uint32_t>(build_settings::kN2kManufacturerCode) << 21);
  for (uint8_t byte : {uint8_t{0}, uint8_t{140}, uint8_t{50 << 1}, uint8_t{0x80 | 4 << 4}}) bytes.push_back(byte);
  return bytes;
}

// Product information: version, product code, then four 32-byte texts,
// certification level and load equivalency.
std::vector<uint8_t> ProductInformation(uint16_t product_code) {
  std::vector<uint8_t> bytes;
  PutU16(bytes, 2100);
  PutU16(bytes, product_code);
  for (const char* text : {"Receiver", "1.0", "A", "0001"}) {
    std::string padded(text);
    padded.resize(32, ' ');
    bytes.insert(bytes.end(), padded.begin(), padded.end());
  }
  bytes.push_back(1);
  bytes.push_back(1);
  return bytes;
}

class ReprogramDemo {
 public:
  bool Start(const std::string& image_path, const std::string& folder) {
    folder_ = folder;
    std::ifstream in(image_path, std::ios::binary);
    image_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) image_.clear();
    if (image_.size() < 14) {
      std::fprintf(stderr, "ui_demo: %s is no image\n", image_path.c_str());
      return false;
    }
    SetSystemClock(&clock_);
    RegisterBuiltinImages();
    uint32_t size = PackSize(lcd::kWidth, lcd::kHeight);
    int32_t kind = kSurfaceOwn;
    if (CreateSurface(&size, 1, &kind, &surface_) != 0) {
      std::fprintf(stderr, "ui_demo: no surface\n");
      return false;
    }
    ComponentRegistry::Subscribe(kComponentGroupManager, ComponentRegistry::kServerPriority,
                                 group_manager_.Address(), {1, 0});
    // The device manager as EventGenerator starts it: its bus list loaded
    // (empty), ready for devices.
    const int16_t settings[2] = {0, 0};
    EventGenerator::Instance().Devices().Init(kNoMailbox, settings);
    AddDemoPageRows();
    uint8_t focusable = 0, selectable = 0, opaque = 0;
    const MailboxAddress owner{0, 0};
    if (PageFactory(&surface_, kDemoKey, 0, PackSize(lcd::kWidth, lcd::kHeight), 0, &owner, nullptr, &opener_,
                    &focusable, &selectable, &opaque) != 0) {
      std::fprintf(stderr, "ui_demo: no opener page\n");
      return false;
    }
    SetStandardColours(*opener_->port);
    SonarLayout::Active().DispatchEvent(&opener_, kEventOpen, 0, 0);
    PrintMails();
    return true;
  }

  // The two devices claim their addresses and tell their product.
  void JoinDevices(uint16_t product_code) {
    for (const Device& device : kDevices) {
      std::printf("device %u joins (product %u)\n", device.address, product_code);
      Hand(kPgnClaim, device.address, Name(device));
      Hand(kPgnProductInformation, device.address, ProductInformation(product_code));
    }
  }

  void OpenPage() {
    RefPtr<uint8_t> buffer = MakeRefArray<uint8_t>(static_cast<uint32_t>(image_.size()));
    for (size_t i = 0; i < image_.size(); ++i) buffer[static_cast<int32_t>(i)] = image_[i];
    page_ = CountedPtr<Window>(RefPtr<Window>(
        MakeRef<SoftwareUpdatePage>(RefPtr<Window>(opener_.get()), buffer, static_cast<uint32_t>(image_.size()))));
    std::printf("reprogramming mode, %zu bytes\n", image_.size());
    SonarLayout::Active().DispatchEvent(&page_, kEventOpen, 0, 0);
    PrintMails();
  }

  // Press and release of a key on the box over the page.
  void Key(const char* what, uint32_t press_event) {
    std::printf("%s\n", what);
    if (popup_) {
      CountedPtr<Window> box = popup_;
      SonarLayout::Active().DispatchEvent(&box, press_event, 0, 0);
      SonarLayout::Active().DispatchEvent(&box, press_event + 1, 0, 0);
    }
    PrintMails();
  }

  void Wait(uint32_t ms) {
    clock_.Advance(ms);
    std::printf("%u ms\n", ms);
  }

  // A device's reply (130820) as the device manager receives it.
  void Reply(int device, uint8_t flag, uint32_t value) {
    std::vector<uint8_t> bytes;
    PutU16(bytes, OwnWord());
    bytes.push_back(flag);
    PutU32(bytes, value);
    std::printf("device %u replies (%u, %u)\n", kDevices[device].address, flag, value);
    Hand(kPgnReply, kDevices[device].address, bytes);
    PrintMails();
  }

  bool WriteFrame(const char* step) {
    SonarLayout::Active().DispatchEvent(&opener_, kEventDrawCovered, 0, 0);
    if (page_) SonarLayout::Active().DispatchEvent(&page_, kEventDrawActive, 0, 0);
    if (popup_) SonarLayout::Active().DispatchEvent(&popup_, kEventDrawActive, 0, 0);
    char name[80];
    std::snprintf(name, sizeof(name), "ui_demo_reprogram_%02d_%s.png", frame_++, step);
    const std::string path = folder_ + "/" + name;
    std::vector<uint32_t> argb(lcd::kWidth * lcd::kHeight);
    lcd::ExpandFrame(surface_->target().pixels(), lcd::BuildPalette(10, 10, true), argb.data(), lcd::kWidth);
    const bool written = png_file::Write(path, argb.data(), lcd::kWidth, lcd::kHeight, lcd::kWidth);
    std::printf("  frame %s%s\n", path.c_str(), written ? "" : " (not written)");
    return written;
  }

  void Close() {
    popup_ = CountedPtr<Window>();
    page_ = CountedPtr<Window>();
    opener_->Close();
    SetSystemClock(nullptr);
  }

 private:
  void Hand(uint32_t pgn, uint8_t source, const std::vector<uint8_t>& bytes) {
    DeviceManager& devices = EventGenerator::Instance().Devices();
    MutexGuard guard(EventGenerator::Instance().TheMutex());
    devices.OnN2kMessage(pgn, source, kUnitAddress, static_cast<uint16_t>(bytes.size()), bytes.data());
  }

  // The mails to GroupManager: a pushed box is kept (and opened) until its
  // close mail.
  void PrintMails() {
    RefPtr<Mail> mail;
    while (group_manager_.Take(&mail) == 0 && mail) {
      std::printf("  mail %u\n", mail->message_id);
      if (mail->message_id == kGroupManagerOpenPopupWindow) {
        popup_ = static_cast<const OpenPopupWindowMail&>(*mail).window;
        SonarLayout::Active().DispatchEvent(&popup_, kEventOpen, 0, 0);
      } else if (mail->message_id == kGroupManagerClosePopup) {
        // The box or the page leaves the screen; the last use closes it.
        const auto& key = static_cast<const PageKeyMail&>(*mail);
        for (CountedPtr<Window>* shown : {&popup_, &page_}) {
          if (*shown && (*shown)->PageKey()[0] == key.group && (*shown)->PageKey()[1] == key.id) {
            *shown = CountedPtr<Window>();
          }
        }
      }
    }
  }

  ManualClock clock_{kStartMs};
  std::string folder_;
  std::vector<uint8_t> image_;
  SurfaceHandle surface_;
  Mailbox group_manager_;
  CountedPtr<Window> opener_;
  CountedPtr<Window> page_;
  CountedPtr<Window> popup_;
  int frame_ = 0;
};

const build_settings::OwnProductRow* RowOfImage(const std::vector<uint8_t>& head) {
  const uint16_t id = static_cast<uint16_t>(head[12] | head[13] << 8);
  for (const auto& row : build_settings::kOwnProductTable) {
    if (row.proprietary_id == id) return &row;
  }
  return nullptr;
}

}  // namespace

int RunReprogramming(const std::string& image_path, const std::string& folder) {
  ReprogramDemo demo;
  if (!demo.Start(image_path, folder)) return 1;
  std::ifstream in(image_path, std::ios::binary);
  std::vector<uint8_t> head(14, 0);
  in.read(reinterpret_cast<char*>(head.data()), 14);
  const build_settings::OwnProductRow* row = RowOfImage(head);
  if (!row) {
    std::fprintf(stderr, "ui_demo: the image is for no product of the maker\n");
    return 1;
  }
  demo.JoinDevices(row->product_code);
  demo.OpenPage();
  bool ok = demo.WriteFrame("question");
  demo.Key("LEFT (focus to Yes)", kEventLeftPress);
  demo.Key("ENT (Yes: the command goes out)", kEventEnterPress);
  ok &= demo.WriteFrame("ready");

  // Both accept the command: the first window is queued.
  demo.Wait(50);
  demo.Reply(0, 0, 6);
  demo.Reply(1, 0, 6);
  // Each asks for a block it missed.
  demo.Wait(600);
  demo.Reply(0, 1, 12);
  demo.Reply(1, 1, 20);
  ok &= demo.WriteFrame("receiving");
  // The first window stored by both, the second by the first device only.
  demo.Reply(0, 0, 6);
  demo.Reply(1, 0, 6);
  demo.Wait(700);
  demo.Reply(0, 0, 6);
  demo.Reply(1, 1, 50);
  ok &= demo.WriteFrame("second_window");
  demo.Reply(1, 0, 6);
  // The first device has the whole image, the second still misses a block.
  demo.Wait(700);
  demo.Reply(0, 0, 8);
  demo.Reply(1, 1, 70);
  ok &= demo.WriteFrame("one_complete");
  demo.Wait(100);
  demo.Reply(1, 0, 8);
  ok &= demo.WriteFrame("successful");
  demo.Close();
  return ok ? 0 : 1;
}
