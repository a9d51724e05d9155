#pragma once
// The settings file as the unit's flash memory: 32768 bytes in two banks of
// 16384, erased bytes 0xFF, erasable in sectors of 4096 bytes.
//
// Every transfer runs outside the KernelLock inside an `OsWaitScope`, so a
// task waiting on the disk never holds up the interrupts. Callers
// serialise their accesses (the settings store does so under its mutex).

#include <cstdint>
#include <memory>
#include <string>

#include "platform/file_io.h"

class FlashFile {
 public:
  static constexpr uint32_t kFlashBytes = 0x8000;
  static constexpr uint32_t kBankBytes = kFlashBytes / 2;
  static constexpr uint32_t kSectorBytes = 4096;
  static constexpr uint8_t kErased = 0xFF;

  // Opens the file at path for reading and writing; a missing file is created
  // as kFlashBytes erased bytes. False, with a trace line, when neither works.
  bool Open(const std::string& path);
  // Works on a file opened elsewhere (tests and tools).
  void Attach(std::unique_ptr<os::RandomAccessFile> file);
  void Close();
  bool IsOpen() const { return file_ != nullptr; }

  // Each transfer is refused (false) outside 0..kFlashBytes; a read also fails
  // when the file ends before n bytes. Failures leave a trace line.
  bool ReadAt(uint32_t offset, uint8_t* dst, uint32_t n);
  bool WriteAt(uint32_t offset, const uint8_t* src, uint32_t n);
  // Makes the writes so far durable.
  bool Sync();
  // Sets the 4096 bytes of the sector holding offset to 0xFF.
  bool EraseSector(uint32_t offset);
  bool EraseAll();

 private:
  bool CanTransfer(const char* what, uint32_t offset, uint32_t n) const;
  bool Fill(uint32_t offset, uint32_t n);

  std::unique_ptr<os::RandomAccessFile> file_;
};
