#pragma once
// Reference counting over heap blocks: `RefPtr` owns one reference of a
// counted block (see foundation/heap.h); `CountedPtr` adds a shared use count
// and calls the object's own release operation when the last user lets go.
//
// Pointers outside the heap arena (static data, the stack) are never counted
// or freed, so a `RefPtr` may point at built-in data.

#include <cstdint>
#include <new>
#include <type_traits>
#include <utility>

#include "foundation/heap.h"
#include "kernel/kernel_lock.h"

using BlockDeleter = void (*)(void*);

// Adds one reference (nothing outside the arena). Takes no lock of its own:
// callers that race with other threads on the same block hold the KernelLock.
void AddRef(const void* p);

// Entered with the KernelLock held: drops one reference, leaves the lock, and
// calls deleter(p) when nothing references the block any more.
void Release(const void* p, BlockDeleter deleter);

// Count word of a block (-1 fresh, -2 one reference, ...); 0 outside the arena.
int32_t RefCountWord(const void* p);

// For holders that take references on many blocks under one hold of the
// KernelLock (which must be held). Adds one reference unless the block's
// last one is already gone (its destructor may be running: a reference
// taken then would free it twice), and says whether the block may be used;
// data outside the arena is never counted and always may.
bool AddRefUnlessUnreferenced(const void* p);
// Drops one reference unless it is the block's last, and says whether it
// did (always for data outside the arena). The last one goes through
// `Release`, whose deleter runs outside the lock.
bool ReleaseUnlessLast(const void* p);

// Destroys a single object or an array of T and frees the block.
template <class T>
void DestroyBlock(void* p) {
  T* object = static_cast<T*>(p);
  int32_t count = Heap::ArrayCount(p);
  if constexpr (!std::is_trivially_destructible_v<T>) {
    if (count < 0) {
      object->~T();
    } else {
      for (int32_t i = count; i-- > 0;) object[i].~T();
    }
  }
  Heap::Free(p);
}

template <class T>
class RefPtr {
 public:
  RefPtr() = default;
  RefPtr(std::nullptr_t) {}
  // Takes a new reference on p (a block from the heap, or static data).
  explicit RefPtr(T* p) : p_(p) {
    KernelLockGuard lock;
    AddRef(p_);
  }
  RefPtr(const RefPtr& other) : RefPtr(other.p_) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  RefPtr(const RefPtr<U>& other) : RefPtr(static_cast<T*>(other.get())) {}
  RefPtr(RefPtr&& other) noexcept : p_(other.p_) { other.p_ = nullptr; }
  ~RefPtr() { Reset(); }

  RefPtr& operator=(const RefPtr& other) {
    Assign(other.p_);
    return *this;
  }
  RefPtr& operator=(RefPtr&& other) noexcept {
    if (this != &other) {
      Reset();
      p_ = other.p_;
      other.p_ = nullptr;
    }
    return *this;
  }
  RefPtr& operator=(std::nullptr_t) {
    Reset();
    return *this;
  }

  // The assignment rule: equal pointers change nothing; else the new block
  // gains a reference before the old one loses its own.
  void Assign(T* p) {
    KernelLock::Enter();
    if (p == p_) {
      KernelLock::Leave();
      return;
    }
    AddRef(p);
    T* old = p_;
    p_ = p;
    Release(old, &DestroyBlock<T>);
  }

  void Reset() {
    if (!p_) return;
    KernelLock::Enter();
    T* old = p_;
    p_ = nullptr;
    Release(old, &DestroyBlock<T>);
  }

  T* get() const { return p_; }
  T* operator->() const { return p_; }
  T& operator*() const { return *p_; }
  // Element i of an array block (no bounds check).
  T& operator[](int32_t i) const { return p_[i]; }
  explicit operator bool() const { return p_ != nullptr; }
  bool operator==(const RefPtr& other) const { return p_ == other.p_; }
  bool operator==(const T* p) const { return p_ == p; }

  // Element count of an array block, -1 for a single object.
  int32_t ArrayCount() const { return p_ ? Heap::ArrayCount(p_) : -1; }

 private:
  T* p_ = nullptr;
};

// A new T on the firmware heap, or null when the heap is exhausted.
template <class T, class... Args>
RefPtr<T> MakeRef(Args&&... args) {
  void* block = Heap::Alloc(sizeof(T));
  if (!block) return RefPtr<T>();
  T* object = new (block) T(std::forward<Args>(args)...);
  return RefPtr<T>(object);
}

// A new array of n default-constructed T, or null when the heap is exhausted.
template <class T>
RefPtr<T> MakeRefArray(uint32_t n) {
  void* block = Heap::AllocArray(n, sizeof(T));
  if (!block) return RefPtr<T>();
  T* first = static_cast<T*>(block);
  for (uint32_t i = 0; i < n; ++i) new (first + i) T();
  return RefPtr<T>(first);
}

// Base of objects shared through `CountedPtr`: the last user calls
// `OnLastUseReleased` (a window closes itself there).
class CountedObject {
 public:
  virtual ~CountedObject() = default;
  virtual void OnLastUseReleased() {}
};

template <class T>
class CountedPtr {
 public:
  CountedPtr() : count_(MakeRef<uint16_t>(uint16_t{1})) {}
  explicit CountedPtr(RefPtr<T> object) : object_(std::move(object)), count_(MakeRef<uint16_t>(uint16_t{1})) {}
  CountedPtr(const CountedPtr& other) : object_(other.object_), count_(other.count_) { AddUse(); }
  ~CountedPtr() { DropUse(); }

  CountedPtr& operator=(const CountedPtr& other) {
    if (count_ == other.count_) return *this;
    DropUse();
    count_ = other.count_;
    object_ = other.object_;
    AddUse();
    return *this;
  }

  T* get() const { return object_.get(); }
  T* operator->() const { return object_.get(); }
  T& operator*() const { return *object_; }
  explicit operator bool() const { return static_cast<bool>(object_); }
  // A null CountedPtr differs from every pointer.
  bool operator==(const T* p) const { return object_.get() != nullptr && object_.get() == p; }
  uint16_t UseCount() const { return count_ ? *count_ : 0; }

 private:
  void AddUse() {
    if (!count_) return;
    KernelLockGuard lock;
    ++*count_;
  }
  void DropUse() {
    if (!count_) return;
    KernelLock::Enter();
    bool last = --*count_ == 0;
    KernelLock::Leave();
    if (last && object_) object_->OnLastUseReleased();
  }

  RefPtr<T> object_;
  RefPtr<uint16_t> count_;
};
