#pragma once
// Files for the settings-file tests: an in-memory file that can be told to
// stop writing after a number of bytes (a power cut in the middle of a save),
// and a private temporary folder for tests on real files.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/file_io.h"

namespace settings_test {

// The bytes of a MemoryFile, shared with the test that made it.
struct MemoryFileState {
  std::vector<uint8_t> bytes;
  // Bytes the file still takes; -1 for no limit. Once it reaches 0 every
  // write fails and changes nothing, as after a power cut.
  int64_t write_budget = -1;
  int64_t bytes_written = 0;
  int syncs = 0;
};

class MemoryFile : public os::RandomAccessFile {
 public:
  explicit MemoryFile(std::shared_ptr<MemoryFileState> state) : state_(std::move(state)) {}
  int64_t ReadAt(uint64_t offset, void* dst, size_t n) override;
  bool WriteAt(uint64_t offset, const void* src, size_t n) override;
  bool Sync() override;
  std::string LastError() const override { return "power cut"; }

 private:
  std::shared_ptr<MemoryFileState> state_;
};

// A fresh folder under the system's temporary folder, removed with its files.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  std::string Path(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// Little-endian bytes of a hand-made bank body (what follows the check word).
class Body {
 public:
  Body& U16(uint16_t v) { return Put(&v, 2); }
  Body& I16(int16_t v) { return Put(&v, 2); }
  Body& U32(uint32_t v) { return Put(&v, 4); }
  Body& Text(const std::string& s) { return Put(s.data(), s.size()); }
  Body& Raw(const std::vector<uint8_t>& b) { return Put(b.data(), b.size()); }
  // u16 length and the bytes.
  Body& Name(const std::string& s) { return U16(static_cast<uint16_t>(s.size())).Text(s); }
  // A window of class {0, id} at (x, 0), 240 x 480, showing no data item.
  Body& Window(uint32_t id, uint16_t x);
  Body& Record(uint32_t item, uint16_t field, const std::vector<uint8_t>& b);
  // A whole bank: the matching check word, the body, the erased fill.
  std::vector<uint8_t> Bank() const;

 private:
  Body& Put(const void* p, size_t n);
  std::vector<uint8_t> bytes_;
};

std::vector<uint8_t> ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace settings_test
