// ModeServer's two sorted lists: order by value with equals newest first,
// renames in place, the widths of tabs, lists and the popup.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/text_api.h"
#include "ui/mode_server.h"

namespace {

int16_t Width(const char* name) {
  TextSize size;
  MeasureText(&ModeServer::kListFont, String(name), &size);
  return static_cast<int16_t>(size.width + 22);
}

std::vector<uint32_t> ModeIds(const ModeServer& server) {
  std::vector<uint32_t> ids;
  for (ModeRecord* m = server.Head().get(); m; m = m->next.get()) ids.push_back(m->mode_id);
  // The back links agree with the forward ones.
  std::vector<uint32_t> back;
  for (ModeRecord* m = server.Tail(); m; m = m->prev) back.insert(back.begin(), m->mode_id);
  EXPECT_EQ(ids, back);
  return ids;
}

std::vector<uint32_t> WindowIds(const ModeRecord& mode) {
  std::vector<uint32_t> ids;
  for (ModeWindowRecord* w = mode.head.get(); w; w = w->next.get()) ids.push_back(w->window_id);
  return ids;
}

void Add(ModeServer& s, uint32_t id, const char* name, uint16_t value) {
  const String text(name);
  s.ModeAdd(&id, &text, value);
}

void AddWindow(ModeServer& s, uint32_t mode, uint32_t window, const char* name, uint16_t value) {
  const String text(name);
  s.ModeAddWindow(&mode, &window, &text, value);
}

TEST(ModeServerTest, ModesAndWindowsSortByValueWithEqualsNewestFirst) {
  ModeServer s;
  Add(s, 2, "Sonar", 10);
  Add(s, 5, "Gauges", 30);
  Add(s, 4, "Data", 10);  // equal to Sonar: goes before it
  Add(s, 9, "Last", 40);
  EXPECT_EQ(ModeIds(s), (std::vector<uint32_t>{4, 2, 5, 9}));
  EXPECT_EQ(s.ModeCount(), 4);

  AddWindow(s, 2, 0, "Full", 20);
  AddWindow(s, 2, 1, "Split", 10);
  AddWindow(s, 2, 3, "Digital", 20);
  EXPECT_EQ(WindowIds(*s.FindMode(2)), (std::vector<uint32_t>{1, 3, 0}));
  EXPECT_EQ(s.FindMode(2)->list_height, 75);
  EXPECT_EQ(s.FindMode(2)->window_count, 3);

  // A known mode keeps its place with its new name and value.
  Add(s, 9, "First", 1);
  EXPECT_EQ(ModeIds(s), (std::vector<uint32_t>{4, 2, 5, 9}));
  EXPECT_EQ(s.FindMode(9)->name, "First");
  EXPECT_EQ(s.FindMode(9)->value, 1);
  EXPECT_EQ(s.ModeCount(), 4);

  s.ModeClear();
  EXPECT_EQ(s.ModeCount(), 0);
  EXPECT_FALSE(s.Head());
  EXPECT_EQ(s.PopupWidth(), 0);
  EXPECT_EQ(s.TotalTabWidth(), 0);
}

TEST(ModeServerTest, TabsListsAndThePopupWidth) {
  ModeServer s;
  Add(s, 2, "Sonar", 10);
  Add(s, 3, "Gauges", 20);
  EXPECT_EQ(s.TotalTabWidth(), Width("Sonar") + Width("Gauges"));
  EXPECT_EQ(s.PopupWidth(), s.TotalTabWidth());

  // A one-window mode does not widen the list, however long its name.
  AddWindow(s, 3, 0, "A longer window name", 10);
  EXPECT_EQ(s.WidestList(), 0);
  EXPECT_EQ(s.FindMode(3)->widest, Width("A longer window name"));
  AddWindow(s, 3, 1, "Short", 20);
  EXPECT_EQ(s.WidestList(), Width("A longer window name"));
  EXPECT_EQ(s.PopupWidth(), std::max<int16_t>(s.WidestList(), s.TotalTabWidth()));

  // A renamed mode changes the total by the difference.
  Add(s, 2, "S", 10);
  EXPECT_EQ(s.TotalTabWidth(), Width("S") + Width("Gauges"));

  // A renamed window keeps one row.
  AddWindow(s, 3, 1, "Renamed", 5);
  EXPECT_EQ(WindowIds(*s.FindMode(3)), (std::vector<uint32_t>{0, 1}));
  EXPECT_EQ(s.FindMode(3)->list_height, 50);

  // A 500-pixel name gives the widest popup.
  std::string wide(80, 'W');
  ASSERT_GE(Width(wide.c_str()), 500);
  Add(s, 7, wide.c_str(), 50);
  EXPECT_EQ(s.PopupWidth(), 480);
}

TEST(ModeServerTest, AWindowOfAnUnknownModeChangesNothing) {
  ModeServer s;
  Add(s, 2, "Sonar", 10);
  AddWindow(s, 2, 0, "One", 10);
  AddWindow(s, 2, 1, "Two", 20);
  const int16_t width = s.PopupWidth();
  const int16_t list = s.WidestList();
  AddWindow(s, 8, 0, "A very very very long name for nothing", 10);
  EXPECT_EQ(s.PopupWidth(), width);
  EXPECT_EQ(s.WidestList(), list);
  EXPECT_EQ(s.ModeCount(), 1);
  EXPECT_EQ(s.FindMode(8), nullptr);
}

}  // namespace
