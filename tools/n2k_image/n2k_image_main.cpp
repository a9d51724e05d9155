// Writes and checks the update images the maker's devices take over
// NMEA 2000: a 256-byte head, then the payload.
//
//   n2k_image <payload file> <image file> [--product N] [--header A,B,C]
//       writes the image: head bytes 0..2 the header bytes (default 1,0,0),
//       4..5 the 16-bit sum of the image's bytes from 256 on, 12..13 the
//       product code (default the unit's own), every other head byte 0xFF.
//   n2k_image <image file>
//       prints the head's fields and checks the sum (exit 1 when it differs).

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "build_settings.h"
#include "foundation/checksums.h"

namespace {

constexpr size_t kHeadBytes = 256;

std::vector<uint8_t> ReadFile(const char* path, bool* ok) {
  std::ifstream in(path, std::ios::binary);
  *ok = static_cast<bool>(in);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

uint16_t SumPastHead(const std::vector<uint8_t>& image) {
  if (image.size() <= kHeadBytes) return 0;
  return ByteSum16(image.data() + kHeadBytes, static_cast<int32_t>(image.size() - kHeadBytes));
}

int Check(const char* path) {
  bool ok = false;
  const std::vector<uint8_t> image = ReadFile(path, &ok);
  if (!ok || image.size() < 14) {
    std::fprintf(stderr, "n2k_image: %s is not an image\n", path);
    return 2;
  }
  const unsigned stored = image[4] | image[5] << 8;
  const unsigned sum = SumPastHead(image);
  std::printf("length %zu\nheader %u %u %u\nproduct %u\nsum %u (bytes 256..%zu: %u) %s\n", image.size(), image[0],
              image[1], image[2], image[12] | image[13] << 8, stored, image.size() - 1, sum,
              stored == sum ? "good" : "DIFFERS");
  return stored == sum ? 0 : 1;
}

int Write(const char* payload_path, const char* image_path, unsigned product, const unsigned header[3]) {
  bool ok = false;
  const std::vector<uint8_t> payload = ReadFile(payload_path, &ok);
  if (!ok) {
    std::fprintf(stderr, "n2k_image: cannot read %s\n", payload_path);
    return 2;
  }
  std::vector<uint8_t> image(kHeadBytes, 0xFF);
  for (int i = 0; i < 3; ++i) image[static_cast<size_t>(i)] = static_cast<uint8_t>(header[i]);
  image[12] = static_cast<uint8_t>(product);
  image[13] = static_cast<uint8_t>(product >> 8);
  image.insert(image.end(), payload.begin(), payload.end());
  const uint16_t sum = SumPastHead(image);
  image[4] = static_cast<uint8_t>(sum);
  image[5] = static_cast<uint8_t>(sum >> 8);
  std::ofstream out(image_path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
  if (!out) {
    std::fprintf(stderr, "n2k_image: cannot write %s\n", image_path);
    return 2;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2) return Check(argv[1]);
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <payload> <image> [--product N] [--header A,B,C]\n       %s <image>\n", argv[0],
                 argv[0]);
    return 2;
  }
  unsigned product = build_settings::kN2kProductCode;
  unsigned header[3] = {1, 0, 0};
  for (int i = 3; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--product") == 0) {
      product = static_cast<unsigned>(std::strtoul(argv[i + 1], nullptr, 0)) & 0xFFFF;
    } else if (std::strcmp(argv[i], "--header") == 0 &&
               std::sscanf(argv[i + 1], "%u,%u,%u", &header[0], &header[1], &header[2]) == 3) {
      for (unsigned& h : header) h &= 0xFF;
    } else {
      std::fprintf(stderr, "n2k_image: unknown option %s\n", argv[i]);
      return 2;
    }
  }
  return Write(argv[1], argv[2], product, header);
}
