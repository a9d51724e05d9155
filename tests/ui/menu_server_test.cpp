// The menu server: the menu stack and the popups it asks GroupManager for,
// the ordered list of context-menu rows, its mutex between two tasks, and
// its entry in the start-up table that GroupManager's watcher hears about.

#include "ui/menu_server.h"

#include <gtest/gtest.h>

#include <semaphore>
#include <string>
#include <vector>

#include "foundation/heap.h"
#include "kernel/kernel_fixture.h"
#include "services/component_registry.h"
#include "services/start_up.h"
#include "ui/group_manager.h"
#include "ui/window_fixture.h"

namespace {

using Strings = std::vector<std::string>;

// The defaulted comparison covers all three fields, so comparing two vectors of rows checks their
// order and priorities as well as which windows are in them.
struct Row {
  uint32_t group;
  uint32_t id;
  int16_t priority;
  bool operator==(const Row&) const = default;
};

// Gives failure messages readable rows: {4, 5, 210} becomes "{4, 5}@210 ".
std::string Describe(const std::vector<Row>& rows) {
  std::string text;
  for (const Row& r : rows) text += "{" + std::to_string(r.group) + ", " + std::to_string(r.id) + "}@" +
                                    std::to_string(r.priority) + " ";
  return text;
}

// The registered rows head first, checking on the way that every back link
// matches the forward one and that the count is the number of rows.
std::vector<Row> Rows() {
  std::vector<Row> rows;
  RefPtr<MenuEntry> previous;
  RefPtr<MenuEntry> row;
  // A null second argument asks for the head; after that the current row is passed back in to get
  // the one behind it. The walk ends when the server hands out a null row, so an empty list never
  // enters the loop.
  for (MenuServer::NextEntry(&row, nullptr); row; MenuServer::NextEntry(&row, row)) {
    // previous is still null at the first row, so this also checks that the head has no back link.
    EXPECT_EQ(row->prev, previous.get()) << "back link of row " << rows.size();
    rows.push_back({row->group, row->id, row->priority});
    previous = row;
  }
  EXPECT_EQ(MenuServer::RegisteredCount(), static_cast<int16_t>(rows.size()));
  return rows;
}

// The key is two words, group first and id second; the priority travels separately.
void Register(const Row& row) {
  const uint32_t key[2] = {row.group, row.id};
  MenuServer::RegisterWindow(key, row.priority);
}

class MenuServerTest : public ::testing::Test {
 protected:
  // The server's state is static and outlives each test, so both the stack and the list are
  // emptied first. The mails are taken last, which also drops whatever the earlier steps or an
  // earlier test left behind.
  void SetUp() override {
    MenuServer::ClearStack();
    MenuServer::ClearRegistered();
    mails_.Take();
  }
  void TearDown() override { MenuServer::ClearRegistered(); }

  ui_test::GroupManagerMails mails_;
};

// Menus 3 to 22 fill the 20 places, so the top is 22. The last push, menu 23, changes neither the
// depth nor the top and sends no mail, hence exactly 20 mails.
TEST_F(MenuServerTest, TwentyMenusAtMostEachPushOpeningTheMenuPage) {
  for (uint32_t menu = 0; menu < 21; ++menu) MenuServer::PushMenu(menu + 3);
  EXPECT_EQ(MenuServer::GetDepth(), 20);
  EXPECT_EQ(MenuServer::MenuStackTop(), 22u) << "the 21st push is ignored";
  EXPECT_EQ(mails_.Take(), Strings(20, "2 {1, 0}"));
}

TEST_F(MenuServerTest, PopAndCloseAllCloseOneMenuPagePerMenu) {
  MenuServer::PushMenu(6);
  MenuServer::PushMenu(2);
  EXPECT_EQ(MenuServer::MenuStackTop(), 2u);
  mails_.Take();
  EXPECT_EQ(MenuServer::PopMenu(), 0u);
  EXPECT_EQ(MenuServer::MenuStackTop(), 6u);
  EXPECT_EQ(mails_.Take(), Strings{"5 {1, 0}"});
  // Replacing sends no mail of its own: the next Take() finds only the single close that
  // CloseAll() sends for the one menu left.
  MenuServer::ReplaceTop(1);
  EXPECT_EQ(MenuServer::MenuStackTop(), 1u) << "replaced in place";
  EXPECT_EQ(MenuServer::GetDepth(), 1);
  EXPECT_EQ(MenuServer::CloseAll(), 0u);
  EXPECT_EQ(MenuServer::MenuStackTop(), MenuServer::kNoMenu);
  EXPECT_EQ(mails_.Take(), Strings{"5 {1, 0}"});

  MenuServer::PushMenu(13);
  MenuServer::PushMenu(14);
  MenuServer::PushMenu(2);
  mails_.Take();
  MenuServer::CloseAll();
  EXPECT_EQ(mails_.Take(), Strings(3, "5 {1, 0}"));
}

// Popping or closing an empty stack returns 0, just as a successful call does, so the result does
// not tell the two apart. ReplaceTop() does not turn into a push when there is nothing to replace.
TEST_F(MenuServerTest, AnEmptyStackClosesNothing) {
  EXPECT_EQ(MenuServer::PopMenu(), 0u);
  EXPECT_EQ(MenuServer::CloseAll(), 0u);
  MenuServer::ReplaceTop(1);
  EXPECT_TRUE(mails_.Take().empty());
  EXPECT_EQ(MenuServer::GetDepth(), 0);
  EXPECT_EQ(MenuServer::MenuStackTop(), MenuServer::kNoMenu);

  MenuServer::PushMenu(1);
  MenuServer::ClearStack();
  EXPECT_EQ(mails_.Take(), Strings{"2 {1, 0}"}) << "clearing closes no popup";
  EXPECT_EQ(MenuServer::GetDepth(), 0);
}

// A new row goes before the first row of equal or higher priority, seen from the head, and is
// dropped if it meets its own group and id on the way or at that place. So {4, 12} at 20 goes in
// before {4, 5} at 50 without reaching its older self at 210, and is listed twice.
TEST_F(MenuServerTest, RowsAreKeptInAscendingPriorityAndOfferedOnce) {
  struct Case {
    const char* name;
    std::vector<Row> registered;
    std::vector<Row> want;
  };
  const Case cases[] = {
      {"ascending, the newest first among equals",
       {{4, 12, 210}, {4, 17, 32767}, {4, 5, 210}},
       {{4, 5, 210}, {4, 12, 210}, {4, 17, 32767}}},
      {"the same row twice", {{4, 12, 210}, {4, 12, 210}}, {{4, 12, 210}}},
      {"the same row at a higher priority meets itself first", {{4, 12, 210}, {4, 12, 300}}, {{4, 12, 210}}},
      {"the same row at a lower priority stops at itself", {{4, 12, 210}, {4, 12, 100}}, {{4, 12, 210}}},
      {"a row placed before its own earlier offer is offered again",
       {{4, 12, 210}, {4, 5, 50}, {4, 12, 20}},
       {{4, 12, 20}, {4, 5, 50}, {4, 12, 210}}},
      {"appended at the tail, then before the head",
       {{3, 1, 7}, {3, 2, 9}, {3, 3, -4}, {3, 4, 9}},
       {{3, 3, -4}, {3, 1, 7}, {3, 4, 9}, {3, 2, 9}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MenuServer::ClearRegistered();
    for (const Row& row : c.registered) Register(row);
    std::vector<Row> rows = Rows();
    EXPECT_EQ(rows, c.want) << Describe(rows);
  }
}

TEST_F(MenuServerTest, UnregisteringTakesTheFirstExactRowAndClearingFreesThem) {
  // Measured while the list is empty, so the final comparison shows that both ways of removing a
  // row give its memory back.
  const int32_t heap_before = Heap::BytesInUse();
  for (const Row& row : {Row{4, 5, 10}, Row{4, 6, 20}, Row{4, 7, 30}, Row{4, 8, 40}}) Register(row);
  const uint32_t wrong_priority[2] = {4, 6};
  MenuServer::UnregisterWindow(wrong_priority, 21);
  EXPECT_EQ(Rows().size(), 4u) << "the priority must match too";
  // The priority is rebuilt from the id: 6 gives 20, 5 gives 10 and 8 gives 40, matching what was
  // registered. The order removes a middle row, then the head, then the tail.
  for (uint32_t id : {6u, 5u, 8u}) {
    const uint32_t key[2] = {4, id};
    MenuServer::UnregisterWindow(key, static_cast<int16_t>(10 * (id - 4)));
  }
  EXPECT_EQ(Rows(), std::vector<Row>{(Row{4, 7, 30})}) << "middle, head and tail removed";
  // One row goes behind the tail and one before the head, so both insertions depend on the end
  // links that the removals have just rewritten.
  Register({4, 9, 50});
  Register({4, 4, 1});
  EXPECT_EQ(Rows(), (std::vector<Row>{{4, 4, 1}, {4, 7, 30}, {4, 9, 50}})) << "the ends were relinked";

  MenuServer::ClearRegistered();
  EXPECT_TRUE(Rows().empty());
  EXPECT_EQ(Heap::BytesInUse(), heap_before);
}

TEST_F(MenuServerTest, AFullHeapLeavesTheListAsItWas) {
  Register({4, 12, 210});
  Register({4, 17, 32767});
  std::vector<void*> blocks;
  // Sizes fall from 1 MiB to 16 bytes, and each is allocated until it fails. Large blocks use up
  // the heap quickly and the small ones then fill the gaps that remain.
  for (uint32_t size = 1u << 20; size >= 16; size /= 2) {
    while (void* block = Heap::Alloc(size)) blocks.push_back(block);
  }
  // One row would belong in the middle, between 210 and 32767, and the other before the head, so a
  // failed allocation is tried at both kinds of place.
  Register({4, 5, 300});
  Register({4, 6, 1});
  for (void* block : blocks) Heap::Free(block);
  EXPECT_EQ(Rows(), (std::vector<Row>{{4, 12, 210}, {4, 17, 32767}}));
  // The same row goes in once memory is back, so the failed attempt left nothing that would make
  // it count as a duplicate.
  Register({4, 5, 300});
  EXPECT_EQ(Rows().size(), 3u);
}

TEST_F(MenuServerTest, TheHintIsShownUntilSetOtherwise) {
  // Both outputs start with values that differ from the expected ones, so GetHint() has to write
  // each of them.
  uint8_t flag = 0;
  String text("stale");
  MenuServer::GetHint(&flag, &text);
  EXPECT_EQ(flag, MenuServer::kHintShown);
  EXPECT_TRUE(text.IsEmpty());
  MenuServer::SetHint(0, String("Press MENU"));
  MenuServer::GetHint(&flag, &text);
  EXPECT_EQ(flag, 0);
  EXPECT_EQ(text, String("Press MENU"));
  // The hint is shared state that SetUp() does not reset, so the test puts back the values it
  // found.
  MenuServer::SetHint(MenuServer::kHintShown, String());
}

// The menu page holds the mutex while it walks the list: a task that
// registers meanwhile waits, and both tasks' rows end up in one well-formed
// list.
kernel_test::EventLog g_log;
// Starts at zero, so the test waits until HighTask releases it; g_rows is filled before that
// release and read only after the wait.
std::binary_semaphore g_done{0};
Task* g_high = nullptr;
std::vector<Row> g_rows;

void HighTask(uint32_t) {
  g_log.Add("high registers");
  // The first call blocks inside the server, because LowTask holds the mutex. Priorities repeat as
  // 0, 1, 2, so the rows of both tasks interleave in the list.
  for (uint32_t id = 0; id < 10; ++id) Register({5, id, static_cast<int16_t>(id % 3)});
  g_log.Add("high done");
  g_rows = Rows();  // on a task, where the kernel mutex may be taken
  g_done.release();
}

void LowTask(uint32_t) {
  // Held until the function returns. RegisterWindow() takes the same mutex, so the loop below also
  // relies on a task being able to lock again what it already holds.
  MutexGuard page(MenuServer::TheMutex());
  Kernel::MakeTaskReady(g_high);  // runs at once, then waits for the mutex
  for (uint32_t id = 10; id < 20; ++id) Register({5, id, static_cast<int16_t>(id % 3)});
  // Logged before the guard is destroyed, so it must come ahead of "high done".
  g_log.Add("low lets go");
}

TEST(MenuServerTasks, ARegistrationWaitsWhileAnotherTaskHoldsTheList) {
  // This test does not use the fixture, so it empties the list itself.
  MenuServer::ClearRegistered();
  kernel_test::BootKernel([](uint32_t) {
    // The high task is only created here. LowTask makes it ready once it has the mutex, which is
    // what guarantees that the first registration finds it taken.
    g_high = Task::Create(20, &HighTask, 0, 0x1000, "High");
    Kernel::MakeTaskReady(Task::Create(10, &LowTask, 0, 0x1000, "Low"));
  });
  ASSERT_TRUE(kernel_test::WaitFor(g_done));
  EXPECT_EQ(g_log.Events(), (Strings{"high registers", "low lets go", "high done"}));
  const std::vector<Row>& rows = g_rows;
  ASSERT_EQ(rows.size(), 20u);
  // Low's rows 10..19 went in first, then high's 0..9.
  auto order = [](uint32_t id) { return id >= 10 ? id - 10 : id + 10; };
  // Among equals the later registration must come first: priority 0 reads 9, 6, 3, 0, 18, 15, 12.
  // The strict comparison would also catch a row listed twice.
  for (size_t i = 1; i < rows.size(); ++i) {
    EXPECT_LE(rows[i - 1].priority, rows[i].priority) << Describe(rows);
    if (rows[i - 1].priority == rows[i].priority) {
      EXPECT_GT(order(rows[i - 1].id), order(rows[i].id)) << "newest first: " << Describe(rows);
    }
  }
}

// A GroupManager that tells whether it heard of the menu server.
class WatchingManager : public GroupManager {
 public:
  bool HeardOfMenuServer() const { return menu_proxy_ != 0; }
};

TEST(MenuServerStartUp, TheTableEntryAnnouncesTheComponentWithoutAMailbox) {
  const TaskTableEntry* row = nullptr;
  for (const TaskTableEntry& entry : TaskTable()) {
    if (std::string(entry.name) == "MenuServer") row = &entry;
  }
  ASSERT_NE(row, nullptr);
  ASSERT_NE(row->server, nullptr);

  Mailbox watcher;
  WatchingManager manager;
  manager.Start(watcher.Address());
  RefPtr<Mail> mail;
  while (watcher.Take(&mail) == 0 && mail) manager.Dispatch(*mail);  // what Start itself caused
  // Makes sure that the later change comes from the table entry and not from Start() or the mails
  // drained above.
  ASSERT_FALSE(manager.HeardOfMenuServer());

  ServerRegistration registration;
  row->server(&registration);
  EXPECT_EQ(registration.slot, ServerRegistration::kNoSlot) << "no mailbox: it receives no mail";
  EXPECT_EQ(registration.handler, nullptr);

  ASSERT_EQ(watcher.Take(&mail), 0u);
  ASSERT_TRUE(mail);
  ASSERT_EQ(mail->component_id, kComponentServer);
  ASSERT_EQ(mail->message_id, kProviderChanged);
  const auto& notice = static_cast<const ProviderNotice&>(*mail);
  EXPECT_EQ(notice.component_id_of_provider, kComponentMenuServer);
  EXPECT_EQ(notice.provider, kNoMailbox);
  EXPECT_EQ(notice.info.value, 1u);
  EXPECT_EQ(notice.info.value2, 0u);
  manager.Dispatch(*mail);
  EXPECT_TRUE(manager.HeardOfMenuServer());

  // At priority 128: a provider at 127 stays behind it, one at 128 comes
  // first as the newer of equals.
  Mailbox lower, equal;
  // The query still answers kNoMailbox although a provider with a mailbox is now subscribed,
  // because the menu server's own entry ranks ahead of it.
  ComponentRegistry::Subscribe(kComponentMenuServer, 127, lower.Address(), {});
  EXPECT_EQ(ComponentRegistry::FirstProvider(kComponentMenuServer), kNoMailbox);
  ComponentRegistry::Subscribe(kComponentMenuServer, 128, equal.Address(), {});
  EXPECT_EQ(ComponentRegistry::FirstProvider(kComponentMenuServer), equal.Address());
  // Both mailboxes end with this test, so their addresses must not stay in the registry.
  ComponentRegistry::Unsubscribe(lower.Address());
  ComponentRegistry::Unsubscribe(equal.Address());
}

}  // namespace
