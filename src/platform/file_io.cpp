/*
 * Wraps POSIX descriptors in objects that transfer at given offsets and repeat partial transfers
 * until done. The open and create functions hand a new descriptor to such an object, which closes
 * it when destroyed. A failed read, write or sync leaves its text in the object, while a failure
 * to open, create or read a whole file leaves its errno in a per-thread variable.
 */
#include "platform/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace os {
namespace {

std::string ErrorText(int error) { return std::strerror(error); }

class PosixFile : public RandomAccessFile {
 public:
  explicit PosixFile(int fd) : fd_(fd) {}
  ~PosixFile() override { ::close(fd_); }
  PosixFile(const PosixFile&) = delete;
  PosixFile& operator=(const PosixFile&) = delete;

  int64_t ReadAt(uint64_t offset, void* dst, size_t n) override {
    auto* out = static_cast<uint8_t*>(dst);
    size_t done = 0;
    while (done < n) {
      // A signal can interrupt the call before any byte moves, so EINTR repeats it; a short read
      // continues at offset + done.
      ssize_t got = ::pread(fd_, out + done, n - done, static_cast<off_t>(offset + done));
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) {
        RecordError();
        return -1;
      }
      if (got == 0) break;
      done += static_cast<size_t>(got);
    }
    return static_cast<int64_t>(done);
  }

  bool WriteAt(uint64_t offset, const void* src, size_t n) override {
    const auto* in = static_cast<const uint8_t*>(src);
    size_t done = 0;
    while (done < n) {
      // pwrite may return 0 without setting errno; clearing it first keeps RecordError from
      // reporting a stale code.
      errno = 0;
      ssize_t put = ::pwrite(fd_, in + done, n - done, static_cast<off_t>(offset + done));
      if (put < 0 && errno == EINTR) continue;
      if (put <= 0) {
        RecordError();
        return false;
      }
      done += static_cast<size_t>(put);
    }
    return true;
  }

  bool Sync() override {
    while (::fsync(fd_) != 0) {
      if (errno != EINTR) {
        RecordError();
        return false;
      }
    }
    return true;
  }

  std::string LastError() const override { return last_error_; }

 private:
  void RecordError() {
    // A write that made no progress without an errno is a full disk.
    last_error_ = ErrorText(errno != 0 ? errno : ENOSPC);
  }

  int fd_;
  std::string last_error_;
};

thread_local int t_last_error = 0;

std::unique_ptr<RandomAccessFile> Wrap(int fd) {
  if (fd < 0) {
    t_last_error = errno;
    return nullptr;
  }
  return std::make_unique<PosixFile>(fd);
}

}  // namespace

std::unique_ptr<RandomAccessFile> OpenFile(const std::string& path, bool* missing) {
  errno = 0;
  int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
  // ENOENT also covers a missing directory in the path; any other failure leaves `*missing` false.
  if (missing) *missing = fd < 0 && errno == ENOENT;
  return Wrap(fd);
}

std::unique_ptr<RandomAccessFile> CreateFile(const std::string& path) {
  // O_EXCL makes an existing path fail, so its contents are never touched.
  return Wrap(::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
}

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>* contents) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    t_last_error = errno;
    return false;
  }
  PosixFile file(fd);
  contents->clear();
  uint8_t chunk[65536];
  for (;;) {
    // The bytes gathered so far give the next offset, so the file's size need not be known
    // beforehand.
    int64_t got = file.ReadAt(contents->size(), chunk, sizeof chunk);
    if (got < 0) {
      t_last_error = errno;
      return false;
    }
    if (got == 0) return true;
    contents->insert(contents->end(), chunk, chunk + got);
  }
}

std::string LastFileError() { return ErrorText(t_last_error); }

}  // namespace os
