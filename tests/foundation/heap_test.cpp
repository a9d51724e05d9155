/*
 * Checks a heap with a fixed arena and the two kinds of reference built on it. Each block carries
 * a count word that runs downwards: -1 means no reference, -2 one and -3 two. RefPtr moves that
 * word and destroys the object with the last reference, while CountedPtr counts users separately
 * and calls an operation on the object. Destructors add to a shared counter, which each test that
 * reads it resets first.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

#include "foundation/debug_trace.h"
#include "foundation/heap.h"
#include "foundation/ref_ptr.h"

namespace {

// Atomic because the thread test destroys objects from whichever thread drops the last reference.
std::atomic<int> g_destroyed{0};

struct Tracked {
  int value = 7;
  ~Tracked() { g_destroyed.fetch_add(1); }
};

struct Shape {
  virtual ~Shape() { g_destroyed.fetch_add(1); }
};
// Adds 10 where the base adds 1, so a full destruction gives 11 and one through the base alone
// would give 1.
struct Square : Shape {
  ~Square() override { g_destroyed.fetch_add(10); }
};

TEST(HeapTest, CountersFollowAllocationsAndPeakNeverFalls) {
  // Comparing with a starting value allows for blocks that are already in use.
  int32_t before = Heap::BytesInUse();
  void* a = Heap::Alloc(100);
  void* b = Heap::Alloc(1000);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  int32_t with_both = Heap::BytesInUse();
  EXPECT_GE(with_both - before, 1100) << "chunk sizes include the overhead";
  EXPECT_GE(Heap::PeakBytesInUse(), with_both);
  Heap::Free(b);
  EXPECT_LT(Heap::BytesInUse(), with_both);
  EXPECT_GE(Heap::PeakBytesInUse(), with_both);
  Heap::Free(a);
  EXPECT_EQ(Heap::BytesInUse(), before);
}

TEST(HeapTest, BlocksAreAlignedAndFreshBlocksAreUnreferenced) {
  for (uint32_t n : {1u, 3u, 8u, 17u, 100u, 4096u}) {
    void* block = Heap::Alloc(n);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % 16, 0u) << n;
    EXPECT_EQ(RefCountWord(block), -1);
    // Writes the whole requested length, so a block shorter than asked for would damage the heap's
    // own data before the free.
    std::memset(block, 0xAB, n);
    Heap::Free(block);
  }
}

TEST(HeapTest, ExhaustionGivesOneTraceLineAndNull) {
  // The ring must be empty for Head to count the lines written here.
  DebugTrace::Clear();
  int32_t before = Heap::BytesInUse();
  EXPECT_EQ(Heap::Alloc(Heap::kArenaBytes + 1), nullptr);
  EXPECT_EQ(DebugTrace::Head(), 1u);
  EXPECT_STREQ(DebugTrace::Line(0), "malloc failure --> returning 0!!");
  EXPECT_EQ(Heap::BytesInUse(), before);

  // Filling the arena for real ends in the same way.
  std::vector<void*> blocks;
  while (void* block = Heap::Alloc(64 * 1024)) blocks.push_back(block);
  // More than 80 blocks of 64 KiB means that over 5 MiB could be handed out.
  EXPECT_GT(blocks.size(), 80u);
  // Only the failing call that ends the loop adds a line.
  EXPECT_EQ(DebugTrace::Head(), 2u);
  for (void* block : blocks) Heap::Free(block);
  EXPECT_EQ(Heap::BytesInUse(), before);
  // Freed memory is reused, including merged neighbours.
  void* big = Heap::Alloc(4 * 1024 * 1024);
  EXPECT_NE(big, nullptr);
  Heap::Free(big);
}

TEST(HeapTest, FreedBlocksAreReusedInAnyOrder) {
  std::vector<void*> blocks;
  for (int i = 0; i < 200; ++i) blocks.push_back(Heap::Alloc(16 + (i * 37) % 3000));
  int32_t peak_fill = Heap::BytesInUse();
  // Freeing every other block leaves holes between live neighbours, so they cannot merge.
  for (size_t i = 0; i < blocks.size(); i += 2) Heap::Free(blocks[i]);
  // Asking for the same sizes in the same order must bring the byte count back to exactly its old
  // value.
  for (size_t i = 0; i < blocks.size(); i += 2) blocks[i] = Heap::Alloc(16 + (i * 37) % 3000);
  EXPECT_EQ(Heap::BytesInUse(), peak_fill);
  for (void* block : blocks) Heap::Free(block);
}

TEST(RefPtrTest, CountWordFollowsReferences) {
  g_destroyed = 0;
  RefPtr<Tracked> first = MakeRef<Tracked>();
  ASSERT_TRUE(first);
  EXPECT_EQ(RefCountWord(first.get()), -2);
  {
    RefPtr<Tracked> second = first;
    EXPECT_EQ(RefCountWord(first.get()), -3);
  }
  EXPECT_EQ(RefCountWord(first.get()), -2);
  // Dropping the old reference before taking the new one would destroy the object here.
  first = first;  // self-assignment changes nothing
  EXPECT_EQ(RefCountWord(first.get()), -2);
  first = nullptr;
  EXPECT_EQ(g_destroyed.load(), 1);
}

TEST(RefPtrTest, PointersOutsideTheArenaAreNeverCounted) {
  static Tracked built_in;
  g_destroyed = 0;
  Tracked on_stack;
  {
    RefPtr<Tracked> a(&built_in);
    RefPtr<Tracked> b(&on_stack);
    RefPtr<Tracked> c(nullptr);
    RefPtr<Tracked> d = a;
  }
  // Checked while on_stack still exists, since its own destructor adds to the counter at the end
  // of the test.
  EXPECT_EQ(g_destroyed.load(), 0);
}

// The many-block holder's pair: a block whose last reference is gone is
// never taken again, a last reference is never dropped here, and data
// outside the arena always may be used and is never counted.
TEST(RefPtrTest, ReferencesTakenAndDroppedUnderOneHold) {
  static Tracked built_in;
  g_destroyed = 0;
  // A raw block with no object in it has the count -1, the same state as an object whose last
  // reference has just gone.
  void* fresh = Heap::Alloc(sizeof(Tracked));
  ASSERT_NE(fresh, nullptr);
  RefPtr<Tracked> held = MakeRef<Tracked>();
  // Declared after held, so the lock is released before held drops the last reference.
  KernelLockGuard lock;
  EXPECT_FALSE(AddRefUnlessUnreferenced(nullptr));
  EXPECT_TRUE(AddRefUnlessUnreferenced(&built_in));
  EXPECT_TRUE(ReleaseUnlessLast(&built_in));
  EXPECT_FALSE(AddRefUnlessUnreferenced(fresh)) << "no reference left: its destructor may be running";
  EXPECT_EQ(RefCountWord(fresh), -1);
  EXPECT_TRUE(AddRefUnlessUnreferenced(held.get()));
  EXPECT_EQ(RefCountWord(held.get()), -3);
  EXPECT_TRUE(ReleaseUnlessLast(held.get()));
  EXPECT_EQ(RefCountWord(held.get()), -2);
  // Refusing leaves the word at -2, so the caller still owns that reference and must release it
  // later.
  EXPECT_FALSE(ReleaseUnlessLast(held.get())) << "the last reference is left to Release";
  EXPECT_EQ(RefCountWord(held.get()), -2);
  EXPECT_EQ(g_destroyed.load(), 0);
  Heap::Free(fresh);
}

TEST(RefPtrTest, ArraysDestroyTheirElementsAndEmptyArraysNone) {
  g_destroyed = 0;
  int32_t before = Heap::BytesInUse();
  {
    RefPtr<Tracked> three = MakeRefArray<Tracked>(3);
    ASSERT_TRUE(three);
    EXPECT_EQ(three.ArrayCount(), 3);
    EXPECT_EQ(three[2].value, 7);
    EXPECT_EQ(RefCountWord(three.get()), -2);
    // A count of zero gives an array whose release runs no destructor; the byte check below shows
    // that nothing stays allocated.
    RefPtr<Tracked> none = MakeRefArray<Tracked>(0);
    EXPECT_EQ(none.ArrayCount(), 0);
  }
  EXPECT_EQ(g_destroyed.load(), 3);
  EXPECT_EQ(Heap::BytesInUse(), before);
}

TEST(RefPtrTest, PolymorphicObjectsAreDestroyedThroughTheirBase) {
  g_destroyed = 0;
  { RefPtr<Shape> shape = MakeRef<Square>(); }
  EXPECT_EQ(g_destroyed.load(), 11);
}

TEST(RefPtrTest, ReleasedFromManyThreadsIsFreedExactlyOnce) {
  for (int round = 0; round < 20; ++round) {
    g_destroyed = 0;
    std::vector<std::thread> threads;
    {
      RefPtr<Tracked> shared = MakeRef<Tracked>();
      for (int i = 0; i < 8; ++i) {
        // Each thread owns its own copy, and mutable lets it drop that copy. The original goes out
        // of scope while threads may still be running, so the last release can happen in any of
        // them.
        threads.emplace_back([copy = shared]() mutable {
          for (int j = 0; j < 100; ++j) {
            RefPtr<Tracked> again = copy;
            again = nullptr;
          }
          copy = nullptr;
        });
      }
    }
    // The counter can be judged only after every thread has dropped its copy.
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(g_destroyed.load(), 1);
  }
}

// Records the calls in the object itself, which can be read afterwards because the test's RefPtr
// keeps it alive.
struct Closable : CountedObject {
  int closed = 0;
  void OnLastUseReleased() override { ++closed; }
};

TEST(CountedPtrTest, LastUserCallsTheReleaseOperationOnce) {
  RefPtr<Closable> object = MakeRef<Closable>();
  {
    CountedPtr<Closable> first(object);
    {
      CountedPtr<Closable> second = first;
      EXPECT_EQ(first.UseCount(), 2);
      second = first;  // shares the count block: nothing changes
      EXPECT_EQ(first.UseCount(), 2);
    }
    EXPECT_EQ(object->closed, 0);
    EXPECT_TRUE(first == object.get());
  }
  EXPECT_EQ(object->closed, 1);
  CountedPtr<Closable> empty;
  // An empty pointer compares unequal even to nullptr, so this operator cannot be used to test for
  // emptiness.
  EXPECT_FALSE(empty == nullptr);
}

}  // namespace
