#pragma once
// Little-endian byte blobs and their C++ form: one string literal per blob,
// which compiles far faster than a brace list of numbers.

#include <cstdint>
#include <string>
#include <vector>

namespace fontgen {

class ByteBlob {
 public:
  void U8(int v) { bytes_.push_back(static_cast<uint8_t>(v)); }
  void U16(int v) {
    U8(v & 0xFF);
    U8((v >> 8) & 0xFF);
  }
  void U32(uint32_t v) {
    U16(static_cast<int>(v & 0xFFFF));
    U16(static_cast<int>(v >> 16));
  }
  void Bytes(const std::vector<uint8_t>& more) { bytes_.insert(bytes_.end(), more.begin(), more.end()); }
  void PatchU32(size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes_[at + i] = static_cast<uint8_t>(v >> (8 * i));
  }
  size_t size() const { return bytes_.size(); }
  const std::vector<uint8_t>& bytes() const { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
};

// The bytes as adjacent string literals, printable characters as themselves
// and every other byte as a three-digit octal escape.
std::string CppStringLiteral(const std::vector<uint8_t>& bytes, const std::string& indent);

// Runs of zero bytes as {0, count} (count 1..255), other bytes as they are.
std::vector<uint8_t> PackZeroRuns(const std::vector<uint8_t>& bytes);

// Writes `text` to `path` unless the file already holds it; false on failure.
bool WriteFileIfChanged(const std::string& path, const std::string& text);

}  // namespace fontgen
