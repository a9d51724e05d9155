#include "foundation/heap.h"

#include <cstring>
#include <mutex>
#include <iterator>

#include "foundation/debug_trace.h"
#include "foundation/spin_lock.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define HEAP_POISON(p, n) ASAN_POISON_MEMORY_REGION((p), (n))
#define HEAP_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION((p), (n))
#else
#define HEAP_POISON(p, n) ((void)(p), (void)(n))
#define HEAP_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

// The allocator touches chunk heads, links and footers that are poisoned for
// everybody else (under AddressSanitizer, only the live part of a block is
// addressable), so its own functions are not instrumented.
#define HEAP_INTERNAL __attribute__((no_sanitize("address")))

// The allocator core: boundary-tag chunks in one contiguous arena that only
// grows (nothing is ever given back while the program runs), with segregated
// free lists and best fit inside a list.
//
// A chunk starts on a 16-byte boundary with an 8-byte head {size | flags}.
// Its payload follows at +8. A free chunk keeps its list links in the payload
// and its size in its last 8 bytes, so that the next chunk can find it when
// they merge. Counted blocks put their 8-byte prefix (count word, element
// count) at the start of the payload, which leaves the block itself 16-byte
// aligned.
namespace {

constexpr size_t kAlign = 16;
constexpr size_t kHead = 8;
constexpr size_t kMinChunk = 32;
constexpr size_t kInUse = 1;
constexpr size_t kPrevInUse = 2;
constexpr size_t kFlags = kInUse | kPrevInUse;
constexpr int kSmallBins = 64;  // exact sizes 16 * i below 1024
constexpr int kBins = kSmallBins + 24;

struct FreeChunk {
  size_t head;
  FreeChunk* next;
  FreeChunk* prev;
};

alignas(kAlign) unsigned char g_arena[Heap::kArenaBytes];

// Guards the heap state alone. Every task, the tick and the other interrupt
// threads allocate; nothing below calls out while holding it.
constinit SpinLock g_heap_lock;
using HeapLockGuard = std::lock_guard<SpinLock>;

struct HeapState {
  size_t committed = 0;  // bytes of the arena handed to the core
  int32_t in_use = 0;
  int32_t peak = 0;
  FreeChunk* bins[kBins] = {};
  // One bit per bin that holds a chunk, so that a search skips empty bins.
  uint64_t filled[(kBins + 63) / 64] = {};
  bool poisoned = false;
};
HeapState g_heap;

HEAP_INTERNAL unsigned char* ArenaBase() { return g_arena; }
HEAP_INTERNAL unsigned char* Top() { return g_arena + g_heap.committed; }

HEAP_INTERNAL size_t SizeOf(const void* chunk) { return *static_cast<const size_t*>(chunk) & ~kFlags; }
HEAP_INTERNAL size_t& HeadOf(void* chunk) { return *static_cast<size_t*>(chunk); }

HEAP_INTERNAL int BinIndex(size_t size) {
  if (size < kSmallBins * kAlign) return static_cast<int>(size / kAlign);
  int log2 = 63 - __builtin_clzll(size);  // >= 10
  int index = kSmallBins + (log2 - 10);
  return index < kBins ? index : kBins - 1;
}

HEAP_INTERNAL void SetFooter(void* chunk, size_t size) {
  *reinterpret_cast<size_t*>(static_cast<unsigned char*>(chunk) + size - sizeof(size_t)) = size;
}

HEAP_INTERNAL void MarkFilled(int index) { g_heap.filled[index / 64] |= uint64_t{1} << (index % 64); }
HEAP_INTERNAL void MarkEmpty(int index) { g_heap.filled[index / 64] &= ~(uint64_t{1} << (index % 64)); }

// The first bin at or above `index` that holds a chunk, or kBins.
HEAP_INTERNAL int NextFilledBin(int index) {
  for (int word = index / 64; word < static_cast<int>(std::size(g_heap.filled)); ++word) {
    uint64_t bits = g_heap.filled[word];
    if (word == index / 64) bits &= ~uint64_t{0} << (index % 64);
    if (bits) return word * 64 + __builtin_ctzll(bits);
  }
  return kBins;
}

HEAP_INTERNAL void LinkFree(FreeChunk* chunk, size_t size) {
  int index = BinIndex(size);
  MarkFilled(index);
  chunk->prev = nullptr;
  chunk->next = g_heap.bins[index];
  if (chunk->next) chunk->next->prev = chunk;
  g_heap.bins[index] = chunk;
}

HEAP_INTERNAL void UnlinkFree(FreeChunk* chunk) {
  if (chunk->prev) {
    chunk->prev->next = chunk->next;
  } else {
    int index = BinIndex(SizeOf(chunk));
    g_heap.bins[index] = chunk->next;
    if (!chunk->next) MarkEmpty(index);
  }
  if (chunk->next) chunk->next->prev = chunk->prev;
}

// Memory for the core: the next `size` bytes of the arena, or null when full.
HEAP_INTERNAL unsigned char* Sbrk(size_t size) {
  if (g_heap.committed + size > Heap::kArenaBytes) return nullptr;
  unsigned char* start = Top();
  g_heap.committed += size;
  return start;
}

// Marks the chunk at `chunk` free with `size`, merged with free neighbours,
// and files it (or gives it back to the top of the arena).
HEAP_INTERNAL void FreeChunkAt(unsigned char* chunk, size_t size) {
  size_t prev_in_use = HeadOf(chunk) & kPrevInUse;
  if (!prev_in_use) {
    size_t prev_size = *reinterpret_cast<size_t*>(chunk - sizeof(size_t));
    chunk -= prev_size;
    UnlinkFree(reinterpret_cast<FreeChunk*>(chunk));
    size += prev_size;
    prev_in_use = HeadOf(chunk) & kPrevInUse;
  }
  unsigned char* next = chunk + size;
  if (next == Top()) {
    // The arena's committed part shrinks back; the memory stays ours.
    g_heap.committed -= size;
    return;
  }
  if (!(HeadOf(next) & kInUse)) {
    size_t next_size = SizeOf(next);
    UnlinkFree(reinterpret_cast<FreeChunk*>(next));
    size += next_size;
    next = chunk + size;
    if (next == Top()) {
      g_heap.committed -= size;
      return;
    }
  }
  HeadOf(chunk) = size | prev_in_use;
  SetFooter(chunk, size);
  HeadOf(next) &= ~kPrevInUse;
  LinkFree(reinterpret_cast<FreeChunk*>(chunk), size);
}

// Takes `need` bytes from a free chunk of `size` bytes, filing the rest.
HEAP_INTERNAL unsigned char* SplitFree(unsigned char* chunk, size_t size, size_t need) {
  size_t prev_in_use = HeadOf(chunk) & kPrevInUse;
  if (size - need >= kMinChunk) {
    unsigned char* rest = chunk + need;
    HeadOf(rest) = (size - need) | kPrevInUse;
    SetFooter(rest, size - need);
    LinkFree(reinterpret_cast<FreeChunk*>(rest), size - need);
    HeadOf(chunk) = need | kInUse | prev_in_use;
  } else {
    HeadOf(chunk) = size | kInUse | prev_in_use;
    HeadOf(chunk + size) |= kPrevInUse;
  }
  return chunk;
}

HEAP_INTERNAL unsigned char* FindFree(size_t need) {
  for (int index = NextFilledBin(BinIndex(need)); index < kBins; index = NextFilledBin(index + 1)) {
    FreeChunk* best = nullptr;
    for (FreeChunk* c = g_heap.bins[index]; c; c = c->next) {
      size_t size = SizeOf(c);
      if (size >= need && (!best || size < SizeOf(best))) {
        best = c;
        if (size == need) break;
      }
    }
    if (best) {
      UnlinkFree(best);
      return SplitFree(reinterpret_cast<unsigned char*>(best), SizeOf(best), need);
    }
  }
  return nullptr;
}

HEAP_INTERNAL size_t ChunkSizeFor(size_t payload) {
  if (payload > Heap::kArenaBytes) return 0;
  size_t size = (payload + kHead + kAlign - 1) & ~(kAlign - 1);
  return size < kMinChunk ? kMinChunk : size;
}

// A chunk of at least `payload` usable bytes; returns its payload address,
// of which the first `payload` bytes are addressable.
HEAP_INTERNAL unsigned char* CoreAlloc(size_t payload, size_t* chunk_size) {
  size_t need = ChunkSizeFor(payload);
  if (need == 0) return nullptr;
  if (!g_heap.poisoned) {
    HEAP_POISON(g_arena, sizeof(g_arena));
    g_heap.poisoned = true;
  }
  unsigned char* chunk = FindFree(need);
  if (!chunk) {
    chunk = Sbrk(need);
    if (!chunk) return nullptr;
    // The chunk below the top is always in use: free chunks that touch the
    // top are merged into it.
    HeadOf(chunk) = need | kInUse | kPrevInUse;
  }
  *chunk_size = SizeOf(chunk);
  unsigned char* payload_start = chunk + kHead;
  HEAP_UNPOISON(payload_start, payload);
  return payload_start;
}

HEAP_INTERNAL size_t CoreFree(unsigned char* payload) {
  unsigned char* chunk = payload - kHead;
  size_t size = SizeOf(chunk);
  HEAP_POISON(payload, size - kHead);
  FreeChunkAt(chunk, size);
  return size;
}

HEAP_INTERNAL void CountIn(size_t chunk_size) {
  g_heap.in_use += static_cast<int32_t>(chunk_size);
  if (g_heap.in_use > g_heap.peak) g_heap.peak = g_heap.in_use;
}

// Block start inside a payload: the 8-byte prefix holds the count words.
constexpr size_t kPrefix = 8;

HEAP_INTERNAL void* AllocCounted(uint64_t payload_bytes, bool array, uint32_t count) {
  if (payload_bytes > Heap::kArenaBytes) {
    DbgPrintf("malloc failure --> returning 0!!");
    return nullptr;
  }
  unsigned char* payload;
  {
    HeapLockGuard lock(g_heap_lock);
    size_t chunk_size = 0;
    payload = CoreAlloc(static_cast<size_t>(payload_bytes) + kPrefix, &chunk_size);
    if (payload) CountIn(chunk_size);
  }
  if (!payload) {
    // Outside the heap lock: the trace takes the KernelLock.
    DbgPrintf("malloc failure --> returning 0!!");
    return nullptr;
  }
  int32_t* words = reinterpret_cast<int32_t*>(payload);
  if (array) {
    words[0] = -1;
    words[1] = static_cast<int32_t>(count);
  } else {
    words[0] = 0;
    words[1] = -1;
  }
  return payload + kPrefix;
}

}  // namespace

namespace Heap {

void* Alloc(uint32_t n) { return AllocCounted(n, false, 0); }

void* AllocArray(uint32_t count, uint32_t element_size) {
  uint64_t bytes = static_cast<uint64_t>(count) * element_size;
  if (count > 0x7FFFFFFF) bytes = UINT64_MAX;
  return AllocCounted(bytes, true, count);
}

void Free(void* block) {
  if (!block || !InArena(block)) return;
  HeapLockGuard lock(g_heap_lock);
  unsigned char* payload = static_cast<unsigned char*>(block) - kPrefix;
  size_t size = CoreFree(payload);
  g_heap.in_use -= static_cast<int32_t>(size);
}

int32_t BytesInUse() {
  HeapLockGuard lock(g_heap_lock);
  return g_heap.in_use;
}

int32_t PeakBytesInUse() {
  HeapLockGuard lock(g_heap_lock);
  return g_heap.peak;
}

void* RawAlloc(size_t n) {
  HeapLockGuard lock(g_heap_lock);
  size_t chunk_size = 0;
  unsigned char* payload = CoreAlloc(n, &chunk_size);
  if (!payload) return nullptr;
  // Raw blocks are addressable up to their usable size (realloc copies it).
  HEAP_UNPOISON(payload, chunk_size - kHead);
  return payload;
}

void RawFree(void* p) {
  if (!p || !InArena(p)) return;
  HeapLockGuard lock(g_heap_lock);
  CoreFree(static_cast<unsigned char*>(p));
}

void* RawCalloc(size_t count, size_t size) {
  if (size != 0 && count > SIZE_MAX / size) return nullptr;
  void* p = RawAlloc(count * size);
  if (p) std::memset(p, 0, count * size);
  return p;
}

HEAP_INTERNAL size_t RawUsableSize(void* p) {
  if (!p || !InArena(p)) return 0;
  HeapLockGuard lock(g_heap_lock);
  return SizeOf(static_cast<unsigned char*>(p) - kHead) - kHead;
}

void* RawRealloc(void* p, size_t n) {
  if (!p) return RawAlloc(n);
  size_t old = RawUsableSize(p);
  if (n <= old) return p;
  void* fresh = RawAlloc(n);
  if (!fresh) return nullptr;
  std::memcpy(fresh, p, old);
  RawFree(p);
  return fresh;
}

bool InArena(const void* p) {
  auto* byte = static_cast<const unsigned char*>(p);
  return byte >= ArenaBase() && byte < ArenaBase() + kArenaBytes;
}

int32_t ArrayCount(const void* p) {
  if (!p || !InArena(p)) return -1;
  int32_t word = static_cast<const int32_t*>(p)[-1];
  return word >= 0 ? word : -1;
}

}  // namespace Heap
