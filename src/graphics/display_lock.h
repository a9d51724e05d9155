#pragma once
// The display mutex: guards the display API, the image lists, the surface
// budget and the shared screen buffer. Drawing into a surface takes no lock.

class DisplayMutex {
 public:
  void Lock();
  void Unlock();
};

// Holds the display mutex for one scope.
class DisplayLockGuard {
 public:
  explicit DisplayLockGuard(DisplayMutex& mutex) : mutex_(mutex) { mutex_.Lock(); }
  ~DisplayLockGuard() { mutex_.Unlock(); }
  DisplayLockGuard(const DisplayLockGuard&) = delete;
  DisplayLockGuard& operator=(const DisplayLockGuard&) = delete;

 private:
  DisplayMutex& mutex_;
};
