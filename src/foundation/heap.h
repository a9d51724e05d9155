#pragma once
// The firmware heap: one arena of 6 MB from which every dynamic block of the
// firmware comes, with usage and peak counters.
//
// Counted blocks (`Alloc`) carry an i32 reference-count word just before the
// block: -1 means unreferenced, each reference subtracts 1. Array blocks
// (`AllocArray`) carry an i32 element count just before the first element and
// the count word one word further back, so the word before a kept pointer
// tells the two kinds apart (negative: single block; zero or positive: array).
// Blocks are 16-byte aligned.

#include <cstddef>
#include <cstdint>

namespace Heap {

constexpr uint32_t kArenaBytes = 0x600000;

// A counted block of n bytes with count word -1, or null with the trace line
// "malloc failure --> returning 0!!" when the arena cannot serve it.
void* Alloc(uint32_t n);
// An array block of `count` elements of `element_size` bytes (element count
// stored, count word -1); null on exhaustion as for `Alloc`.
void* AllocArray(uint32_t count, uint32_t element_size);
// Returns a counted or array block (the pointer `Alloc`/`AllocArray` gave).
void Free(void* block);

int32_t BytesInUse();
int32_t PeakBytesInUse();

// Blocks without a count word, for the JPEG library's memory manager.
void* RawAlloc(size_t n);
void RawFree(void* p);
void* RawCalloc(size_t count, size_t size);
void* RawRealloc(void* p, size_t n);
size_t RawUsableSize(void* p);

// True when p points into the arena (only such blocks are counted and freed).
bool InArena(const void* p);

// The element count of an array block, or -1 for a single block or a pointer
// outside the arena.
int32_t ArrayCount(const void* p);

}  // namespace Heap
