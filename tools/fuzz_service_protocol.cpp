// libFuzzer target for the receive side of the serial service protocol: the
// input is a script of steps, each either raw bytes or, now and then, a valid
// sentence or frame from service_client's builder (so that the search gets
// past the checksums), all fed through the port's receiver as the port
// thread would, a chunk at a time. Port 1 is closed: replies and rate
// changes go nowhere.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "build_settings.h"
#include "kernel/kernel_lock.h"
#include "service_frames.h"
#include "services/service_port.h"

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ServicePort port;
  Script script{data, size};
  std::vector<uint8_t> stream;
  while (!script.Empty()) {
    switch (script.Byte() % 8) {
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
      default: {
        size_t length = script.Byte() % 64;
        for (size_t i = 0; i < length && !script.Empty(); ++i) stream.push_back(script.Byte());
        break;
      }
    }
  }
  // Handed over in chunks of varying size, as reads of the port come.
  size_t chunk = 1 + size % 13;
  for (size_t at = 0; at < stream.size(); at += chunk) {
    size_t n = std::min(chunk, stream.size() - at);
    KernelLockGuard lock;  // the interrupt bracket holds it
    port.Receive(stream.data() + at, static_cast<int16_t>(n));
  }
  return 0;
}
