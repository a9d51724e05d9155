/*
 * Carries out reads, writes and erases on a file that plays the part of flash memory. Each
 * transfer first passes CanTransfer, then makes its disk call inside an OsWaitScope that closes
 * before a failure is traced. Erasing is writing 0xFF through Fill and WriteAt, so it obeys the
 * same checks. Open or Attach has to supply file_ first; until then, and after Close, transfers
 * are refused.
 */
#include "services/flash_file.h"

#include <vector>

#include "foundation/debug_trace.h"
#include "kernel/kernel_lock.h"
#include "kernel/task.h"

bool FlashFile::Open(const std::string& path) {
  bool missing = false;
  file_ = os::OpenFile(path, &missing);
  if (file_) return true;
  // Only a file known to be missing is created. After another open error the file may exist with
  // settings in it, so it is left alone.
  if (!missing) {
    DbgPrintf("flash file: cannot open %s: %s", path.c_str(), os::LastFileError().c_str());
    return false;
  }
  file_ = os::CreateFile(path);
  if (!file_) {
    DbgPrintf("flash file: cannot create %s: %s", path.c_str(), os::LastFileError().c_str());
    return false;
  }
  // A fresh file reads as erased flash; if filling it fails, its banks fail
  // their checks, which the store treats the same way.
  if (!EraseAll() || !Sync()) DbgPrintf("flash file: cannot fill new %s", path.c_str());
  return true;
}

void FlashFile::Attach(std::unique_ptr<os::RandomAccessFile> file) { file_ = std::move(file); }

void FlashFile::Close() { file_.reset(); }

bool FlashFile::CanTransfer(const char* what, uint32_t offset, uint32_t n) const {
  if (!file_) {
    DbgPrintf("flash file: %s while closed", what);
    return false;
  }
  // Testing offset first keeps the subtraction from wrapping, and offset + n, which could
  // overflow, is not formed. Offset 32760 leaves 8 bytes, so n = 16 is refused; offset 32768 with
  // n = 0 passes.
  if (offset > kFlashBytes || n > kFlashBytes - offset) {
    DbgPrintf("flash file: %s of %u bytes at %u past the end", what, n, offset);
    return false;
  }
  // Waiting on the disk inside the KernelLock would stall every interrupt.
  if (KernelLock::HeldByCurrentThread()) {
    DbgPrintf("flash file: %s under the kernel lock refused", what);
    return false;
  }
  return true;
}

bool FlashFile::ReadAt(uint32_t offset, uint8_t* dst, uint32_t n) {
  if (!CanTransfer("read", offset, n)) return false;
  int64_t got;
  {
    OsWaitScope wait;
    got = file_->ReadAt(offset, dst, n);
  }
  if (got == static_cast<int64_t>(n)) return true;
  if (got < 0) {
    DbgPrintf("flash file: read at %u failed: %s", offset, file_->LastError().c_str());
  } else {
    DbgPrintf("flash file: short file, %u of %u bytes at %u", static_cast<uint32_t>(got), n, offset);
  }
  return false;
}

bool FlashFile::WriteAt(uint32_t offset, const uint8_t* src, uint32_t n) {
  if (!CanTransfer("write", offset, n)) return false;
  bool written;
  {
    OsWaitScope wait;
    written = file_->WriteAt(offset, src, n);
  }
  if (!written) DbgPrintf("flash file: write at %u failed: %s", offset, file_->LastError().c_str());
  return written;
}

bool FlashFile::Sync() {
  // An empty range passes the bounds test, which leaves the checks for a closed file and the
  // KernelLock.
  if (!CanTransfer("sync", 0, 0)) return false;
  bool synced;
  {
    OsWaitScope wait;
    synced = file_->Sync();
  }
  if (!synced) DbgPrintf("flash file: sync failed: %s", file_->LastError().c_str());
  return synced;
}

bool FlashFile::Fill(uint32_t offset, uint32_t n) {
  std::vector<uint8_t> erased(n, kErased);
  return WriteAt(offset, erased.data(), n);
}

// Rounds down to the start of the sector: 5000 - 904 is 4096, so bytes 4096 to 8191 are erased. An
// offset past the end is refused in WriteAt.
bool FlashFile::EraseSector(uint32_t offset) { return Fill(offset - offset % kSectorBytes, kSectorBytes); }

bool FlashFile::EraseAll() { return Fill(0, kFlashBytes); }
