// libFuzzer target for the serial service protocol: the input is a script of
// steps, each either raw bytes or, now and then, a valid sentence, frame,
// image or block from service_client's builder (so that the search gets past
// the checksums and into transfers), a tick of the EventGenerator, or a step
// of the clock. Bytes reach the unit through the port's receive callback, a
// chunk at a time inside the KernelLock, as the port thread hands them over;
// the tick runs the transfer's side. Port 1 has no device: replies, block
// requests and rate changes go nowhere. Every input starts from a reopened
// port and ends with the clock past every time-out.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "build_settings.h"
#include "kernel/clock.h"
#include "kernel/kernel_lock.h"
#include "platform/can_driver.h"
#include "service_frames.h"
#include "services/data_storage.h"
#include "services/event_generator.h"

namespace {

struct Script {
  const uint8_t* data;
  size_t size;
  size_t at = 0;

  bool Empty() const { return at >= size; }
  uint8_t Byte() { return at < size ? data[at++] : 0; }
  uint64_t Number(int bytes) {
    uint64_t value = 0;
    for (int i = 0; i < bytes; ++i) value = value << 8 | Byte();
    return value;
  }
};

void Append(std::vector<uint8_t>& out, const std::string& text) { out.insert(out.end(), text.begin(), text.end()); }
void Append(std::vector<uint8_t>& out, const std::vector<uint8_t>& bytes) {
  out.insert(out.end(), bytes.begin(), bytes.end());
}

ManualClock& TheClock() {
  static ManualClock clock(1000);
  return clock;
}

void Prepare() {
  static bool prepared = false;
  if (prepared) return;
  prepared = true;
  SetSystemClock(&TheClock());
  SetCanEnabled(0);
  DataStorage::SetFilePath("service_protocol_fuzz_" + std::to_string(getpid()) + ".dat");
  DataStorage::ResetItems();
}

// Hands the stream over in chunks of varying size, as reads of the port come.
void Deliver(std::vector<uint8_t>& stream, size_t chunk) {
  EventGenerator& generator = EventGenerator::Instance();
  for (size_t at = 0; at < stream.size(); at += chunk) {
    size_t n = std::min(chunk, stream.size() - at);
    KernelLockGuard lock;  // the interrupt bracket holds it
    EventGenerator::OnServicePortBytes(stream.data() + at, static_cast<uint32_t>(n), &generator);
  }
  stream.clear();
}

std::vector<uint8_t> Pattern(size_t length, uint8_t seed) {
  std::vector<uint8_t> bytes(length);
  for (size_t i = 0; i < length; ++i) bytes[i] = static_cast<uint8_t>(seed + i * 13);
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Prepare();
  EventGenerator& generator = EventGenerator::Instance();
  generator.OpenServicePort(115200, 1);
  Script script{data, size};
  std::vector<uint8_t> stream;
  size_t chunk = 1 + size % 13 * 100;
  const uint16_t product = service_frames::UnitProductCode();
  while (!script.Empty()) {
    switch (script.Byte() % 12) {
      case 0:
        Append(stream, service_frames::SerialNumberRequest());
        break;
      case 1:
        Append(stream, service_frames::SerialNumberSetRequest(script.Number(8) >> (script.Byte() % 64)));
        break;
      case 2:
        Append(stream, service_frames::BaudChangeFrame());
        Append(stream, service_frames::BaudPacket(static_cast<uint32_t>(script.Number(3))));
        break;
      case 3:
        Append(stream, service_frames::LoopbackFrame(script.Byte() & 1 ? build_settings::kSerialLoopbackPattern
                                                                        : static_cast<uint16_t>(script.Number(2))));
        break;
      case 4:
        Append(stream, service_frames::CommandFrame(script.Byte(), static_cast<uint32_t>(script.Number(3)),
                                                    static_cast<uint16_t>(script.Number(2))));
        break;
      case 5: {
        // An image: mostly short and whole, now and then cut, spoilt, or
        // announced far beyond the heap.
        uint8_t shape = script.Byte();
        uint32_t length = shape == 0xFF ? 0xFFFFFF : static_cast<uint32_t>(script.Number(2) % 3000);
        Append(stream, service_frames::ImageFrame(length, shape & 0x40 ? static_cast<uint16_t>(script.Number(2))
                                                                      : product));
        if (length < 3000) {
          std::vector<uint8_t> image = service_frames::ImageWithCrc(Pattern(length, shape));
          if (shape & 0x10) image[shape % image.size()] ^= 0x01;
          if (shape & 0x20) image.resize(image.size() / 2);
          Append(stream, image);
        }
        break;
      }
      case 6: {
        uint8_t command = script.Byte() & 1 ? 10 : 9;
        uint8_t rate_index = script.Byte() % 8;
        uint16_t blocks = static_cast<uint16_t>(script.Byte() % 5);
        uint16_t announced = script.Byte() & 0x80 ? static_cast<uint16_t>(script.Number(2)) : product;
        Append(stream, service_frames::BlocksFrame(command, rate_index, blocks, announced));
        break;
      }
      case 7: {
        uint16_t number = static_cast<uint16_t>(script.Byte() % 6);
        uint8_t spoil = script.Byte();
        std::vector<uint8_t> data_bytes = Pattern(1024, spoil);
        std::vector<uint8_t> block = service_frames::Block(number, data_bytes.data(), data_bytes.size());
        if (spoil & 0x01) block[spoil % block.size()] ^= 0x80;
        if (spoil & 0x02) block.resize(spoil % block.size());
        Append(stream, block);
        break;
      }
      case 8:
        Deliver(stream, chunk);
        generator.OnTick();
        break;
      case 9:
        Deliver(stream, chunk);
        TheClock().Advance(static_cast<uint32_t>(script.Byte()) * 200);
        generator.OnTick();
        break;
      default: {
        size_t length = script.Byte() % 64;
        for (size_t i = 0; i < length && !script.Empty(); ++i) stream.push_back(script.Byte());
        break;
      }
    }
  }
  Deliver(stream, chunk);
  generator.OnTick();
  // Past every time-out: an image left in silence fails, a block transfer
  // asks for its block.
  TheClock().Advance(30000);
  generator.OnTick();
  return 0;
}
