// The page factory: the class table, results and flags, window ids, the
// shared port, and the dispatch entries.

#include <gtest/gtest.h>

#include "graphics/display_api.h"
#include "ui/page_factory.h"
#include "ui/sonar_layout.h"
#include "ui/window_fixture.h"

namespace {

using ui_test::TestWindow;

// What the rows of the test saw and made.
struct Made {
  // MakeFlagged stores the pointer as it got it, so a test can compare addresses; null means the
  // row held the caller's key back.
  const DataSourceKey* options = nullptr;
  int calls = 0;
};
// MakeFlagged is a free function with no fixture to write to, so it records here; SetUp resets it,
// which makes calls a count for one test.
Made g_made;

// Sets both flags to 1 in its constructor, so the outputs the factory copies from it differ from a
// blank page's 0 and from the fixture's starting 7.
class FlaggedPage : public Window {
 public:
  explicit FlaggedPage(const PageArguments& a)
      : Window(a.key, a.position, a.size, 0, a.parent, a.mutex, a.port, a.factory, a.language) {
    selectable = 1;
    focusable = 1;
  }
  ~FlaggedPage() override { ++destroyed; }
  // Counts across tests, because SetUp does not reset it; a test that reads it has to zero it
  // first.
  static inline int destroyed = 0;
};

RefPtr<Window> MakeFlagged(const PageArguments& a) {
  g_made.options = a.options;
  ++g_made.calls;
  return MakeRef<FlaggedPage>(a);
}

// Has static storage, so the pointer MakeRefusing puts in event_ids stays valid after the maker
// returns.
constexpr uint32_t kListedEvents[] = {2, 3};

// A class that refuses to be made after listing events.
RefPtr<Window> MakeRefusing(const PageArguments& a) {
  RefPtr<FlaggedPage> page = MakeRef<FlaggedPage>(a);
  page->event_ids = kListedEvents;
  page->event_count = 2;
  // This is the refusal: the maker still returns a page, and the factory has to see the cleared
  // flag, drop the page and answer 4.
  page->available = 0;
  return page;
}

class FactoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    uint32_t size = PackSize(480, 480);
    int32_t kind = kSurfaceOwn;
    ASSERT_EQ(CreateSurface(&size, 0, &kind, &surface_), 0);
    g_made = Made();
  }
  // Added rows outlive the test that added them, so they are taken out here, even when a fatal
  // assertion ends the test early. A row is named by its group and first id.
  void TearDown() override {
    RemovePageClass(1, 43);
    RemovePageClass(0, 2000);
    RemovePageClass(1, 5);
  }
  // Returns the factory's result: 0 for a page made, 4 when there is none. The default parent {0,
  // 0} counts as no parent, and a null options pointer as no key.
  uint32_t Make(uint32_t group, uint32_t id, CountedPtr<Window>* page, MailboxAddress parent = {0, 0},
                const DataSourceKey* options = nullptr) {
    const uint32_t key[2] = {group, id};
    // PackSize packs the position as well as the size. At 10,20 with 200x100 the page gets x 10
    // and bottom 20 + 100 - 1 = 119.
    return PageFactory(&surface_, key, PackSize(10, 20), PackSize(200, 100), 0, &parent, options, page, &focusable_,
                       &selectable_, &opaque_);
  }

  SurfaceHandle surface_;
  // 7 is neither flag value, so an output that still reads 7 was not written.
  uint8_t focusable_ = 7, selectable_ = 7, opaque_ = 7;
};

TEST_F(FactoryTest, TheEmptyPaneIsABlankPageWithTheNextSerials) {
  // Reading NextSerial does not use the number up: the first page made afterwards gets this very
  // serial, the second gets serial + 1.
  uint32_t serial = SonarLayout::Active().NextSerial();
  CountedPtr<Window> first, second;
  ASSERT_EQ(Make(0, 0, &first), 0u);
  ASSERT_EQ(Make(0, 0, &second), 0u);
  ASSERT_NE(dynamic_cast<BlankPage*>(first.get()), nullptr);
  EXPECT_EQ(first->window_id, (WindowId{0, 0, serial}));
  EXPECT_EQ(second->window_id, (WindowId{0, 0, serial + 1}));
  // The caller's handle is the sole counted owner, so dropping it is enough to let the page go.
  EXPECT_EQ(first.UseCount(), 1);
  EXPECT_EQ(first->x, 10);
  EXPECT_EQ(first->bottom, 20 + 99);
  EXPECT_EQ(first->mutex, &SonarLayout::Active().PageMutex());
  EXPECT_EQ(first->factory, &SonarLayout::Active());
  EXPECT_EQ(first->port, second->port) << "one port for every page";
  EXPECT_EQ(first->port->GetSurface().get(), surface_.get());
  EXPECT_EQ(focusable_, 0);
  EXPECT_EQ(selectable_, 0);
  EXPECT_EQ(opaque_, 0);
  EXPECT_EQ(first->has_parent, 0);
}

TEST_F(FactoryTest, KeysWithoutAClassMakeNothingAndLeaveTheOutputs) {
  // Covers groups with no rows at all (3 and 5) and gaps inside groups that have some (1/1011,
  // 0/3). The flags can be checked on each turn because a failed call leaves them at 7.
  for (auto [group, id] : {std::pair<uint32_t, uint32_t>{3, 0}, {1, 1011}, {1, 1020}, {1, 2}, {0, 3}, {5, 0}}) {
    SCOPED_TRACE(std::to_string(group) + "/" + std::to_string(id));
    CountedPtr<Window> page;
    EXPECT_EQ(Make(group, id, &page), 4u);
    EXPECT_FALSE(page);
    EXPECT_EQ(focusable_, 7);
  }
}

TEST_F(FactoryTest, AnAddedRowServesItsRangeWithEachIdAndItsFlags) {
  // One row covers ids 60 and 61, and the page must carry the id asked for, not the first of the
  // range.
  ASSERT_TRUE(AddPageClass({1, 60, 61, false, false, &MakeFlagged}));
  uint32_t serial = SonarLayout::Active().NextSerial();
  for (uint32_t id : {60u, 61u}) {
    CountedPtr<Window> page;
    ASSERT_EQ(Make(1, id, &page, MailboxAddress{3, 9}), 0u);
    EXPECT_EQ(page->id, id);
    EXPECT_EQ(page->has_parent, 1);
    EXPECT_EQ(page->owner, (MailboxAddress{3, 9}));
    // The expected serial moves on with each page, which shows that one request uses exactly one
    // number.
    EXPECT_EQ(page->window_id.serial, serial++);
    EXPECT_EQ(focusable_, 1);
    EXPECT_EQ(selectable_, 1);
  }
  // Removing by the first id drops the whole range, so 61 has no class afterwards.
  RemovePageClass(1, 60);
  CountedPtr<Window> page;
  EXPECT_EQ(Make(1, 61, &page), 4u) << "no system row serves it";
}

TEST_F(FactoryTest, OnlyAnOptionsRowReceivesTheCallersKey) {
  const DataSourceKey options{{77, 12}, 5, 2};
  // The system table has rows for these same ids, so the added row must be found first; otherwise
  // MakeFlagged would not run and the recorded pointer would stay null.
  ASSERT_TRUE(AddPageClass({0, 2000, 2003, false, true, &MakeFlagged}));
  ASSERT_TRUE(AddPageClass({1, 5, 5, false, false, &MakeFlagged}));
  CountedPtr<Window> gauge, screen;
  ASSERT_EQ(Make(0, 2002, &gauge, {0, 0}, &options), 0u);
  EXPECT_EQ(g_made.options, &options);
  ASSERT_EQ(Make(1, 5, &screen, {0, 0}, &options), 0u);
  // The same key was passed, but this row does not take options, so the maker got null in its
  // place.
  EXPECT_EQ(g_made.options, nullptr);
  EXPECT_EQ(g_made.calls, 2);
}

TEST_F(FactoryTest, TheSystemTableMarksExactlyItsOptionRows) {
  std::vector<std::pair<uint32_t, uint32_t>> with_options;
  for (uint32_t group : {0u, 1u, 2u, 4u}) {
    for (uint32_t id = 0; id < 2100; ++id) {
      const PageClassRow* row = FindPageClass(group, id);
      // Ids in a gap give a null row, so the pointer is tested before the flag is read.
      if (row && row->takes_options) with_options.push_back({group, id});
    }
  }
  EXPECT_EQ(with_options, (std::vector<std::pair<uint32_t, uint32_t>>{
                              {0, 2000}, {0, 2001}, {0, 2002}, {0, 2003}, {1, 42}, {1, 43}, {1, 44}, {1, 45}, {1, 48}}));
  EXPECT_EQ(FindPageClass(1, 1011), nullptr);
  EXPECT_EQ(FindPageClass(1, 1013), nullptr);
  EXPECT_EQ(FindPageClass(1, 1020), nullptr);
  EXPECT_NE(FindPageClass(1, 1014), nullptr);
  EXPECT_NE(FindPageClass(2, 12345), nullptr);
  EXPECT_NE(FindPageClass(4, 77), nullptr);
  EXPECT_EQ(FindPageClass(3, 0), nullptr);
}

TEST_F(FactoryTest, ARefusingClassIsReleasedWithoutEvents) {
  ASSERT_TRUE(AddPageClass({1, 5, 5, false, false, &MakeRefusing}));
  uint32_t serial = SonarLayout::Active().NextSerial();
  // Zeroed just before the call, so the 1 expected below is the refused page alone.
  FlaggedPage::destroyed = 0;
  CountedPtr<Window> page;
  EXPECT_EQ(Make(1, 5, &page), 4u);
  EXPECT_FALSE(page);
  EXPECT_EQ(FlaggedPage::destroyed, 1);
  // A refused page must not use up a serial, and the failing path must also leave the page mutex
  // without an owner.
  EXPECT_EQ(SonarLayout::Active().NextSerial(), serial);
  EXPECT_EQ(SonarLayout::Active().PageMutex().Owner(), nullptr);
}

// A window that records the events it is handed, and under which mutexes.
class DispatchProbe : public TestWindow {
 public:
  using TestWindow::TestWindow;
  void OnKeyUp(uint8_t pressed) override { calls.push_back("up " + std::to_string(pressed)); }
};

TEST_F(FactoryTest, DispatchRunsTheWindowsDispatcherAndNotifyItsNotice) {
  Mutex& page_mutex = SonarLayout::Active().PageMutex();
  RefPtr<DispatchProbe> window = MakeRef<DispatchProbe>(ui_test::Key{1, 5}, 0, 0, 10, 10, 0, &page_mutex, nullptr);
  // RegisterPage takes the base pointer type; this second reference shares the window, so the
  // probe can still be read through its own type.
  RefPtr<Window> as_window = window;
  CountedPtr<Window> handle;
  ASSERT_EQ(SonarLayout::Active().RegisterPage(as_window, &handle, nullptr), 0u);
  SonarLayout::Active().DispatchEvent(&handle, kEventUpPress, 0, 0);
  // TakeCalls empties the record, so the next check sees the notice alone.
  EXPECT_EQ(window->TakeCalls(), std::vector<std::string>{"up 1"});
  window->subscribed = 1;
  SonarLayout::Active().NotifyDevice(&handle, 9);
  EXPECT_EQ(window->TakeCalls(), std::vector<std::string>{"notice 9"});
  CountedPtr<Window> empty;
  // An empty handle must be ignored. Nothing is compared here: reaching the next line is the
  // check.
  SonarLayout::Active().DispatchEvent(&empty, kEventUpPress, 0, 0);
  const MailboxAddress address{4, 2};
  // Pages made from now on carry this address in their ids: 4 becomes the slot and 2 the
  // generation.
  SonarLayout::Active().SetAddress(&address);
  CountedPtr<Window> next;
  ASSERT_EQ(Make(0, 0, &next), 0u);
  EXPECT_EQ(next->window_id.slot, 4);
  EXPECT_EQ(next->window_id.generation, 2);
}

}  // namespace
