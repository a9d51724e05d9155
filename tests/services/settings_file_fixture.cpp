/*
 * Backs the settings-file tests with a file held in memory that can fail partway through a write,
 * a temporary folder and a builder of raw bank bytes. MemoryFile works on a state shared with the
 * test, so the bytes outlive the file object and the write limit can change between calls. Body
 * appends to one buffer in call order, and Bank turns that buffer into a full bank.
 */
#include "services/settings_file_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "services/settings_file.h"

namespace settings_test {

int64_t MemoryFile::ReadAt(uint64_t offset, void* dst, size_t n) {
  if (offset >= state_->bytes.size()) return 0;
  size_t available = std::min<size_t>(n, state_->bytes.size() - offset);
  std::memcpy(dst, state_->bytes.data() + offset, available);
  return static_cast<int64_t>(available);
}

bool MemoryFile::WriteAt(uint64_t offset, const void* src, size_t n) {
  size_t allowed = n;
  // With a budget of 100 and a write of 16384 bytes, the first 100 bytes land, the budget drops to
  // 0 and the call returns false.
  if (state_->write_budget >= 0) allowed = std::min<size_t>(n, static_cast<size_t>(state_->write_budget));
  if (state_->bytes.size() < offset + allowed) state_->bytes.resize(offset + allowed);
  std::memcpy(state_->bytes.data() + offset, src, allowed);
  state_->bytes_written += static_cast<int64_t>(allowed);
  if (state_->write_budget >= 0) state_->write_budget -= static_cast<int64_t>(allowed);
  return allowed == n;
}

bool MemoryFile::Sync() {
  ++state_->syncs;
  // A write that uses up the budget exactly still succeeds, and the Sync after it fails.
  return state_->write_budget != 0;
}

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "settings-test-XXXXXX").string();
  std::vector<char> name(pattern.begin(), pattern.end());
  // mkdtemp replaces the X characters in place, so it needs a writable, zero-terminated buffer.
  name.push_back('\0');
  EXPECT_NE(mkdtemp(name.data()), nullptr);
  path_ = name.data();
}

TempDir::~TempDir() {
  // The error_code overload keeps a file error from being thrown out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

Body& Body::Window(uint32_t id, uint16_t x) {
  U32(0).U32(id).U16(x).U16(0).U16(240).U16(480);
  return U32(0).U32(0).U32(79).U32(0);
}

Body& Body::Record(uint32_t item, uint16_t field, const std::vector<uint8_t>& b) {
  // The length is a signed 16-bit number, so b may hold at most 32767 bytes.
  return U32(item).U16(field).I16(static_cast<int16_t>(b.size())).Raw(b);
}

std::vector<uint8_t> Body::Bank() const {
  constexpr uint32_t kBank = settings_file::kBankBytes;
  // The fill and the body must be in place before the check word is computed, because the word
  // covers both.
  std::vector<uint8_t> bank(kBank, 0xFF);
  std::memcpy(bank.data() + 4, bytes_.data(), std::min<size_t>(bytes_.size(), kBank - 4));
  uint32_t check = settings_file::CheckWord(bank.data());
  std::memcpy(bank.data(), &check, 4);
  return bank;
}

Body& Body::Put(const void* p, size_t n) {
  const auto* b = static_cast<const uint8_t*>(p);
  bytes_.insert(bytes_.end(), b, b + n);
  return *this;
}

std::vector<uint8_t> ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace settings_test
