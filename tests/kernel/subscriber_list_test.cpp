/*
 * Checks the small containers around mail delivery: the subscriber list with its fixed capacity,
 * the doubly linked list of counted nodes, and the table that maps message ids to handlers. The
 * helper classes count their live objects in globals, so a leaked or wrongly released reference
 * shows up as a wrong number. Each test builds its own container and needs no running kernel.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "kernel/mail_handler_table.h"
#include "kernel/ref_list.h"
#include "kernel/subscriber_list.h"

namespace {

int g_contexts_alive = 0;

class Context : public SubscriberContext {
 public:
  Context() { ++g_contexts_alive; }
  ~Context() override { --g_contexts_alive; }
};

// Different slots with one shared generation, so a test can vary either part of the address by
// itself.
constexpr MailboxAddress kA{1, 7};
constexpr MailboxAddress kB{2, 7};
constexpr MailboxAddress kC{3, 7};

std::vector<uint16_t> Slots(SubscriberList& list) {
  std::vector<uint16_t> slots;
  for (int16_t i = 0; i < list.Count(); ++i) slots.push_back(list.At(i)->address.slot);
  return slots;
}

TEST(SubscriberListTest, AFullListRefusesTheEntryAndLetsItsContextGo) {
  SubscriberList list(2);
  EXPECT_TRUE(list.AddKeyed(5, kA, MakeRef<Context>()));
  EXPECT_TRUE(list.Add(kB));
  // Kept in a handle of its own, so the count can still be read after the list has turned the
  // entry down.
  RefPtr<Context> refused = MakeRef<Context>();
  EXPECT_FALSE(list.AddKeyed(6, kC, refused));
  EXPECT_EQ(RefCountWord(refused.get()), -2) << "only our own reference is left";
  EXPECT_EQ(list.Count(), 2);
  EXPECT_EQ(list.At(1)->key, Subscriber::kNoKey);
  EXPECT_EQ(list.At(2), nullptr);
}

TEST(SubscriberListTest, RemovalMovesTheLastEntryIntoTheHoleAndStepsTheIndexBack) {
  SubscriberList list(4);
  for (MailboxAddress address : {kA, kB, kC}) list.AddKeyed(1, address, MakeRef<Context>());
  ASSERT_EQ(g_contexts_alive, 3);

  // RemoveAt changes this variable. C moves from the end into place 0, and the index goes to -1 so
  // that the ++ of a surrounding loop lands on 0 again and doesn't skip the moved entry.
  int16_t index = 0;
  list.RemoveAt(index);
  EXPECT_EQ(index, -1);
  EXPECT_THAT(Slots(list), ::testing::ElementsAre(kC.slot, kB.slot));
  EXPECT_EQ(g_contexts_alive, 2) << "the removed entry's context was released, the moved one kept";

  // 2 is the first index past the two entries left. Stepping -32768 back would leave the range of
  // int16_t, so the index must stay as it is when nothing is removed.
  for (int16_t outside : {int16_t{-1}, int16_t{2}, int16_t{-32768}}) {
    int16_t at = outside;
    list.RemoveAt(at);
    EXPECT_EQ(at, outside);
  }
  EXPECT_EQ(list.Count(), 2) << "indexes outside the list remove nothing";

  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(g_contexts_alive, 0);
}

TEST(SubscriberListTest, RemoveMatchesKeyAndAddressTogether) {
  // A is entered twice, with and without a key, so each removal has to pick the right one of two
  // entries with the same address.
  SubscriberList list(4);
  list.AddKeyed(10, kA, nullptr);
  list.Add(kA);
  list.AddKeyed(10, kB, nullptr);

  EXPECT_FALSE(list.Remove(11, kA)) << "same address, other key";
  EXPECT_FALSE(list.Remove(10, MailboxAddress{kA.slot, 8})) << "same slot, other generation";
  EXPECT_TRUE(list.Remove(10, kA));
  EXPECT_TRUE(list.RemoveUnkeyed(kA));
  EXPECT_FALSE(list.RemoveUnkeyed(kB)) << "kB has a key";
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list.At(0)->address, kB);
}

int g_nodes_alive = 0;

class Step : public RefPairHolder {
 public:
  Step() { ++g_nodes_alive; }
  ~Step() override { --g_nodes_alive; }
};

TEST(RefListTest, PushBackLinksBothWaysAndClearFreesTheNodes) {
  {
    RefList list;
    RefPtr<Step> first = MakeRef<Step>();
    list.PushBack(first);
    EXPECT_EQ(list.Head(), first.get());
    EXPECT_EQ(list.Tail(), first.get());
    EXPECT_EQ(list.Count(), 1);
    list.PushBack(MakeRef<Step>());
    EXPECT_EQ(list.Head()->Next(), list.Tail());
    EXPECT_EQ(list.Tail()->Prev(), list.Head());
    EXPECT_EQ(list.Count(), 2);
    // With the two above, 2002 nodes have to go when the block ends. Neighbours point at each
    // other, so the count of 0 also shows that these links don't keep them alive.
    for (int i = 0; i < 2000; ++i) list.PushBack(MakeRef<Step>());
  }
  EXPECT_EQ(g_nodes_alive, 0);
}

using Handler = int (*)(const Mail&);

// The results are not zero, which leaves 0 free to mean that no handler was found.
int First(const Mail&) { return 1; }
int Third(const Mail&) { return 3; }

TEST(MailHandlerTableTest, OnlyIdsInsideTheTableOfItsOwnComponentFindAHandler) {
  static constexpr Handler kHandlers[] = {&First, nullptr, &Third};
  // Answers for component 25 and ids from 10000. The place in the table is the id minus 10000, so
  // 10002 gives place 2 and Third. For 9999 that difference is negative, or huge when taken as
  // unsigned, and must not be used as an index.
  const MailHandlerTable<Handler> table{25, 10000, kHandlers};
  struct Case {
    uint32_t component;
    uint16_t message;
    int expected;  // 0: no handler
  };
  const Case cases[] = {
      {25, 10000, 1}, {25, 10002, 3}, {25, 10001, 0},  // an empty entry
      {25, 10003, 0}, {25, 65535, 0},                  // past the end
      {25, 9999, 0},  {25, 0, 0},                      // below the first id
      {11, 10000, 0},                                  // another component
  };
  for (const Case& c : cases) {
    Mail mail(c.component, c.message);
    Handler handler = table.Find(mail);
    EXPECT_EQ(handler ? handler(mail) : 0, c.expected) << c.component << "/" << c.message;
  }
}

}  // namespace
