#pragma once
// Files for the firmware: positioned reads and writes with an explicit flush
// to the disk, and whole-file reads for tools and tests.
//
// Every call is one operating-system transfer at an absolute offset, so no
// other access can move a shared file position between seeking and
// transferring. Calls block on the disk: a kernel task makes them inside an
// `OsWaitScope` and never while it holds the KernelLock.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace os {

class RandomAccessFile {
 public:
  virtual ~RandomAccessFile() = default;
  // Reads up to n bytes at offset into dst. Returns the bytes read (fewer than
  // n at the end of the file), or -1 on a failure.
  virtual int64_t ReadAt(uint64_t offset, void* dst, size_t n) = 0;
  // Writes all n bytes at offset; false when any of them could not be written.
  virtual bool WriteAt(uint64_t offset, const void* src, size_t n) = 0;
  // Makes every write so far durable (fsync); false on a failure.
  virtual bool Sync() = 0;
  // What the last failed call met, for trace lines.
  virtual std::string LastError() const = 0;
};

// Opens an existing file for reading and writing; null when it is missing or
// cannot be opened. `*missing` (when given) tells the two apart.
std::unique_ptr<RandomAccessFile> OpenFile(const std::string& path, bool* missing = nullptr);

// Creates a new empty file for reading and writing (read and write permission
// for everyone the umask allows); null when it exists or cannot be made.
std::unique_ptr<RandomAccessFile> CreateFile(const std::string& path);

// The whole contents of a file; false when it cannot be read.
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>* contents);

// Text of the last failure of the calling thread's file calls (`errno`).
std::string LastFileError();

}  // namespace os
