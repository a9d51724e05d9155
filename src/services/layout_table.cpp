/*
 * Holds a table of groups, their pages and the windows on them, found by id through fixed arrays
 * of slots. Beside the slots, group_order_ and page_order list the ids, and each group or page
 * keeps its own position there, so lookups work both ways. Setting a page or adding a window
 * creates a missing page and group on the way. Creations and renames are first checked against a
 * ceiling on used_bytes_, which is an estimate, not a measured size. A getter with a result code
 * returns 2 and zeroed or empty outputs when it finds nothing.
 */
#include "services/layout_table.h"

#include "services/data_storage_order.h"

namespace {

// Estimated costs of the records in the store's used bytes.
constexpr int64_t kGroupCost = 68;
// Equal to the cost of four windows, which DeletePage relies on when it works out what a page
// gives back.
constexpr int64_t kPageCost = 160;
constexpr int64_t kWindowCost = 40;

// Stops at 0 instead of wrapping: taking 68 from 50 gives 0, not a huge count that would make
// Affordable refuse further records.
void SubtractUsed(uint32_t& used, int64_t amount) {
  used = amount >= used ? 0 : static_cast<uint32_t>(used - amount);
}

}  // namespace

// An id out of range and an empty slot both give nullptr, so callers have one case to test.
LayoutTable::Group* LayoutTable::FindGroup(uint32_t group) const {
  return group < kMaxGroups ? groups_[group].get() : nullptr;
}

LayoutTable::Page* LayoutTable::FindPage(uint32_t group, uint32_t page) const {
  Group* owner = FindGroup(group);
  return owner && page < kMaxPages ? owner->pages[page].get() : nullptr;
}

// The sum is made in 64 bits so that it cannot wrap, and cost may be negative, as for a shorter
// name. Landing exactly on the ceiling still passes.
bool LayoutTable::Affordable(int64_t cost) const { return int64_t{used_bytes_} + cost <= kUsedBytesCeiling; }

int32_t LayoutTable::GetCurrentGroup(uint32_t* group) const {
  *group = current_group_ == kNone ? 0 : current_group_;
  // Group 0 is a valid id, so only the code tells it from having no current group.
  return current_group_ == kNone ? 2 : 0;
}

int32_t LayoutTable::GetGroupAt(uint32_t position, uint32_t* group) const {
  *group = 0;
  if (position >= static_cast<uint32_t>(group_count_)) return 2;
  *group = group_order_[position];
  return 0;
}

int32_t LayoutTable::GetGroupPosition(uint32_t group, uint16_t* position) const {
  const Group* owner = FindGroup(group);
  *position = owner ? owner->position : 0;
  return owner ? 0 : 2;
}

// The caller must have checked group against kMaxGroups and found its slot empty. Nothing is
// changed until both the cost and the allocation have passed.
int32_t LayoutTable::CreateGroup(uint32_t group) {
  if (!Affordable(kGroupCost)) return 2;
  RefPtr<Group> made = MakeRef<Group>();
  if (!made) return 2;
  // The slot is filled before InsertOrderedId runs, since the callback reaches the group through
  // groups_ to set its position.
  groups_[group] = made;
  used_bytes_ += kGroupCost;
  InsertOrderedId(group_order_, group_count_, group,
                  [this](uint32_t id, uint16_t position) { groups_[id]->position = position; });
  return 0;
}

int32_t LayoutTable::CreatePage(Group& owner, uint32_t page) {
  if (!Affordable(kPageCost)) return 2;
  RefPtr<Page> made = MakeRef<Page>();
  if (!made) return 2;
  owner.pages[page] = made;
  used_bytes_ += kPageCost;
  InsertOrderedId(owner.page_order, owner.page_count, page,
                  [&owner](uint32_t id, uint16_t position) { owner.pages[id]->position = position; });
  return 0;
}

// The page, made with its group when missing; the codes of SetPage.
int32_t LayoutTable::ObtainPage(uint32_t group, uint32_t page, Page** out) {
  *out = nullptr;
  // The code tells the cause: 3 for the group id, 4 for the page id, 2 for no room or no memory.
  // Both ids are checked before anything is created, but a group made here stays even if its page
  // then fails.
  if (group >= kMaxGroups) return 3;
  if (page >= kMaxPages) return 4;
  if (!groups_[group] && CreateGroup(group) != 0) return 2;
  Group& owner = *groups_[group];
  if (!owner.pages[page] && CreatePage(owner, page) != 0) return 2;
  *out = owner.pages[page].get();
  return 0;
}

// Replaces a name when the used-bytes ceiling allows its new length.
bool LayoutTable::Rename(String& name, const String& new_name) {
  // Only the difference is charged: going from 3 to 5 characters costs 2, going from 5 to 3 gives
  // 2 back. On false the old name stays.
  int64_t growth = int64_t{new_name.Length()} - name.Length();
  if (!Affordable(growth)) return false;
  name = new_name;
  if (growth >= 0) {
    used_bytes_ += static_cast<uint32_t>(growth);
  } else {
    SubtractUsed(used_bytes_, -growth);
  }
  return true;
}

int32_t LayoutTable::SetGroup(uint32_t group, const String& name, uint16_t value) {
  if (group >= kMaxGroups) return 3;
  if (!groups_[group] && CreateGroup(group) != 0) return 2;
  Group& owner = *groups_[group];
  // The value is set only after the name is accepted, so a 2 from here leaves the old value in
  // place.
  if (!Rename(owner.name, name)) return 2;
  owner.value = value;
  return 0;
}

int32_t LayoutTable::GetGroup(uint32_t group, String* name, uint16_t* value) const {
  const Group* owner = FindGroup(group);
  *name = owner ? owner->name : String();
  *value = owner ? owner->value : 0;
  return owner ? 0 : 2;
}

void LayoutTable::DeleteGroup(uint32_t group) {
  Group* owner = FindGroup(group);
  if (!owner) return;
  // The estimate keeps the cost of the group's pages and windows.
  SubtractUsed(used_bytes_, kGroupCost + owner->name.Length());
  // Must come before the slot is cleared: owner is a plain pointer to the group, and clearing the
  // slot drops the table's reference to it.
  RemoveOrderedId(group_order_, group_count_, owner->position,
                  [this](uint32_t id, uint16_t position) { groups_[id]->position = position; });
  groups_[group] = nullptr;
}

// Deletes from the end of the order, so no remaining group has to move to a new position.
void LayoutTable::ClearGroups() {
  current_group_ = kNone;
  while (group_count_ > 0) DeleteGroup(group_order_[group_count_ - 1]);
}

int32_t LayoutTable::GetGroupCurrentPage(uint32_t group, uint32_t* page) const {
  const Group* owner = FindGroup(group);
  bool known = owner && owner->current_page != kNone;
  *page = known ? owner->current_page : 0;
  return known ? 0 : 2;
}

int32_t LayoutTable::SetGroupCurrentPage(uint32_t group, uint32_t page) {
  Group* owner = FindGroup(group);
  if (!owner) return 1;
  // Stored as given; the page need not exist yet.
  owner->current_page = page;
  return 0;
}

uint16_t LayoutTable::PageCount(uint32_t group) const {
  const Group* owner = FindGroup(group);
  return owner ? owner->page_count : 0;
}

int32_t LayoutTable::GetPageAt(uint32_t group, uint32_t position, uint32_t* page) const {
  const Group* owner = FindGroup(group);
  *page = 0;
  if (!owner || position >= owner->page_count) return 2;
  *page = owner->page_order[position];
  return 0;
}

int32_t LayoutTable::GetPagePosition(uint32_t group, uint32_t page, uint16_t* position) const {
  const Page* found = FindPage(group, page);
  *position = found ? found->position : 0;
  return found ? 0 : 2;
}

int32_t LayoutTable::SetPage(uint32_t group, uint32_t page, const String& name, uint16_t value) {
  Page* found = nullptr;
  if (int32_t result = ObtainPage(group, page, &found); result != 0) return result;
  if (!Rename(found->name, name)) return 2;
  found->value = value;
  return 0;
}

int32_t LayoutTable::GetPage(uint32_t group, uint32_t page, String* name, uint16_t* value) const {
  const Page* found = FindPage(group, page);
  *name = found ? found->name : String();
  *value = found ? found->value : 0;
  return found ? 0 : 2;
}

void LayoutTable::DeletePage(uint32_t group, uint32_t page) {
  Page* found = FindPage(group, page);
  if (!found) return;
  Group& owner = *groups_[group];
  // The 4 is the page's own cost in windows, 4 x 40 = 160. A page with a 5-character name and 3
  // windows gives back 5 + 40 x 7 = 285.
  SubtractUsed(used_bytes_, found->name.Length() + kWindowCost * (found->window_count + 4));
  RemoveOrderedId(owner.page_order, owner.page_count, found->position,
                  [&owner](uint32_t id, uint16_t position) { owner.pages[id]->position = position; });
  owner.pages[page] = nullptr;
}

int32_t LayoutTable::GetActiveWindow(uint32_t group, uint32_t page, uint16_t* index) const {
  const Page* found = FindPage(group, page);
  // No active window is reported as index 0 with code 2; since 0 is also a real index, callers
  // must look at the code.
  bool known = found && found->active_window != kNoWindow;
  *index = known ? found->active_window : 0;
  return known ? 0 : 2;
}

int32_t LayoutTable::SetActiveWindow(uint32_t group, uint32_t page, uint16_t index) {
  Page* found = FindPage(group, page);
  if (!found) return 1;
  found->active_window = index;
  return 0;
}

uint16_t LayoutTable::WindowCount(uint32_t group, uint32_t page) const {
  const Page* found = FindPage(group, page);
  return found ? static_cast<uint16_t>(found->window_count) : 0;
}

int32_t LayoutTable::GetWindow(uint32_t group, uint32_t page, int32_t index, LayoutWindow* window) const {
  const Page* found = FindPage(group, page);
  if (!found || index < 0 || index >= found->window_count) {
    *window = LayoutWindow();
    return 2;
  }
  *window = found->windows[index];
  return 0;
}

void LayoutTable::DeleteWindow(uint32_t group, uint32_t page, int32_t index) {
  Page* found = FindPage(group, page);
  if (!found || index < 0 || index >= found->window_count) return;
  --found->window_count;
  // The last window fills the gap, so the order is not kept: deleting index 1 of 4 moves window 3
  // to index 1. Deleting the last one copies it onto itself, which changes nothing.
  found->windows[index] = found->windows[found->window_count];
}

int32_t LayoutTable::AddWindow(uint32_t group, uint32_t page, const LayoutWindow& window, uint16_t* index) {
  *index = 0;
  Page* found = nullptr;
  if (int32_t result = ObtainPage(group, page, &found); result != 0) return result;
  // ObtainPage has already run, so a page it has just made remains even when the window is then
  // refused for lack of room.
  if (found->window_count >= static_cast<int16_t>(kMaxWindows)) return 5;
  if (!Affordable(kWindowCost)) return 2;
  used_bytes_ += kWindowCost;
  *index = static_cast<uint16_t>(found->window_count);
  // The new window goes at the end, so the index handed back is the count before this increment.
  found->windows[found->window_count++] = window;
  return 0;
}

int32_t LayoutTable::ReplaceWindows(uint32_t group, uint32_t page, const LayoutWindow* windows, uint16_t count) {
  Page* found = FindPage(group, page);
  // Works in place only: count must equal the page's own, so neither window_count nor used_bytes_
  // needs adjusting. A null windows is refused even for a count of 0.
  if (!found || !windows || found->window_count != static_cast<int16_t>(count)) return 2;
  for (uint16_t i = 0; i < count; ++i) found->windows[i] = windows[i];
  return 0;
}
