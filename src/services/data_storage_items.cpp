/*
 * Holds the settings items in memory: a table indexed by item number whose entries own arrays of
 * field slots, an ordered list of the numbers in use, and a running estimate of the bytes used. A
 * write finds or makes its slot, checking the estimate against a ceiling, and then stores the
 * bytes; a delete lowers the estimate again. The ordered list and the position kept in each item
 * must change together. Nothing here locks, so callers must serialize access.
 */
#include "services/data_storage_items.h"

#include <cstring>

#include "services/data_storage_order.h"

namespace {

// Estimated cost of an item and of each field slot beyond its first.
constexpr int64_t kItemCost = 48;
constexpr int64_t kFieldCost = 20;

void SubtractUsed(uint32_t& used, int64_t amount) {
  // Stops at 0, since the unsigned total would otherwise wrap to a huge value.
  used = amount >= used ? 0 : static_cast<uint32_t>(used - amount);
}

}  // namespace

int32_t SettingsItems::WriteField(uint32_t item, uint32_t field, const uint8_t* bytes, int32_t n) {
  if (item >= kMaxItems) return kStoreBadItem;
  if (field >= kMaxFields) return kStoreBadField;
  if (n < 0 || n > kMaxFieldBytes || (n > 0 && !bytes)) return kStoreFull;
  FieldSlot* slot = nullptr;
  if (int32_t result = SlotForWrite(item, field, n, &slot); result != kStoreOk) return result;
  // An unchanged record ends here, before the reset test below, so writing the same Demo Mode byte
  // again raises no new request. The n == 0 case is tested first because bytes may then be null.
  if (slot->length == n && (n == 0 || std::memcmp(slot->data.get(), bytes, n) == 0)) return kStoreOk;
  if (int32_t result = StoreBytes(*slot, bytes, n); result != kStoreOk) return result;
  if (item == kDemoModeItem && slot->length == 1 && slot->data[0] != 0) reset_request_ = kResetRequested;
  return kStoreOk;
}

// The slot that a write of n bytes goes to, creating the item or its missing
// fields when the used-bytes ceiling allows.
int32_t SettingsItems::SlotForWrite(uint32_t item, uint32_t field, int32_t n, FieldSlot** slot) {
  if (!items_[item]) {
    if (CreateItem(item, field, n) != kStoreOk) return kStoreFull;
  } else if (field >= static_cast<uint32_t>(items_[item]->field_count)) {
    if (GrowItem(*items_[item], field, n) != kStoreOk) return kStoreFull;
  } else {
    const FieldSlot& present = items_[item]->fields[field];
    // Just the difference counts: replacing 10 bytes by 14 needs room for 4. A shorter write
    // passes with a negative difference, and the slot keeps its length.
    if (int64_t{used_bytes_} + n - present.length > kUsedBytesCeiling) return kStoreFull;
  }
  *slot = &items_[item]->fields[field];
  return kStoreOk;
}

// Makes the item with empty slots 0..field; the write that follows fills the
// last one. Nothing changes when the ceiling or the heap refuses.
int32_t SettingsItems::CreateItem(uint32_t item, uint32_t field, int32_t n) {
  // Field 3 of a new item costs 20 * 3 + 48 = 108 and makes four slots. The n data bytes are
  // tested here but charged later, in StoreBytes.
  int64_t cost = kFieldCost * field + kItemCost;
  if (int64_t{used_bytes_} + cost + n > kUsedBytesCeiling) return kStoreFull;
  RefPtr<Item> entry = MakeRef<Item>();
  if (!entry) return kStoreFull;
  entry->fields = MakeRefArray<FieldSlot>(field + 1);
  if (!entry->fields) return kStoreFull;
  entry->field_count = static_cast<int16_t>(field + 1);
  // Must precede InsertInOrder, whose callback writes the position through items_[id].
  items_[item] = entry;
  InsertInOrder(item);
  used_bytes_ += static_cast<uint32_t>(cost);
  return kStoreOk;
}

int32_t SettingsItems::GrowItem(Item& entry, uint32_t field, int32_t n) {
  uint32_t old_count = static_cast<uint32_t>(entry.field_count);
  // Going from 2 slots to field 5 adds slots 2 to 5, so the cost is 20 * (5 - 2 + 1) = 80.
  int64_t cost = kFieldCost * (field - old_count + 1);
  if (int64_t{used_bytes_} + n + cost > kUsedBytesCeiling) return kStoreFull;
  RefPtr<FieldSlot> grown = MakeRefArray<FieldSlot>(field + 1);
  if (!grown) return kStoreFull;
  for (uint32_t i = 0; i < old_count; ++i) grown[i] = entry.fields[i];
  entry.fields = grown;
  entry.field_count = static_cast<int16_t>(field + 1);
  used_bytes_ += static_cast<uint32_t>(cost);
  return kStoreOk;
}

// Copies n bytes over the start of the slot, growing it first when it is
// shorter. The slot keeps its bytes when the heap cannot grow it.
int32_t SettingsItems::StoreBytes(FieldSlot& slot, const uint8_t* bytes, int32_t n) {
  if (n > slot.length) {
    // The old bytes need no copying, because a longer write covers them completely.
    RefPtr<uint8_t> block = MakeRefArray<uint8_t>(static_cast<uint32_t>(n));
    if (!block) return kStoreFull;
    used_bytes_ += static_cast<uint32_t>(n - slot.length);
    slot.data = block;
    slot.length = static_cast<int16_t>(n);
  }
  if (n > 0) std::memcpy(slot.data.get(), bytes, n);
  return kStoreOk;
}

int32_t SettingsItems::ReadField(uint32_t item, int32_t field, const uint8_t** bytes, int32_t* n) const {
  *bytes = nullptr;
  *n = 0;
  if (!Present(item)) return kStoreItemAbsent;
  const Item& entry = *items_[item];
  if (field < 0 || field >= static_cast<int32_t>(kMaxFields) || field >= entry.field_count) return kStoreFieldAbsent;
  const FieldSlot& slot = entry.fields[field];
  // Slots made merely to reach a higher field are empty and read as absent.
  if (slot.length == 0) return kStoreFieldAbsent;
  *bytes = slot.data.get();
  *n = slot.length;
  return kStoreOk;
}

void SettingsItems::DeleteItem(uint32_t item) {
  if (!Present(item)) return;
  Item& entry = *items_[item];
  // For an item whose slots are filled this matches the charge: one field of 10 bytes cost 48 + 10
  // = 58 and returns 28 + 8 + 12 + 10 = 58.
  int64_t estimate = 28 + 8 * int64_t{entry.field_count};
  for (int32_t i = 0; i < entry.field_count; ++i) {
    if (entry.fields[i].length > 0) estimate += 12 + entry.fields[i].length;
  }
  SubtractUsed(used_bytes_, estimate);
  // Done before the table lets go of the item, because entry refers into it.
  RemoveFromOrder(entry.position);
  items_[item] = nullptr;
}

void SettingsItems::ResetItems() {
  // Runs downwards because a delete closes the gap in order_: the entries that move have been
  // visited already.
  for (int32_t position = count_ - 1; position >= 0; --position) {
    uint32_t item = order_[position];
    if (item != kDemoModeItem && item != kStateItem) DeleteItem(item);
  }
}

int32_t SettingsItems::ItemAt(uint32_t position, uint32_t* item) const {
  *item = 0;
  // The output of 0 is also a real item number, so callers must go by the code.
  if (position >= static_cast<uint32_t>(count_)) return 2;
  *item = order_[position];
  return kStoreOk;
}

int32_t SettingsItems::ItemPosition(uint32_t item, uint16_t* position) const {
  *position = 0;
  if (!Present(item)) return 2;
  *position = items_[item]->position;
  return kStoreOk;
}

uint16_t SettingsItems::FieldCount(uint32_t item) const {
  // Empty slots count too: an item made by writing field 3 reports 4.
  return Present(item) ? static_cast<uint16_t>(items_[item]->field_count) : 0;
}

void SettingsItems::InsertInOrder(uint32_t item) {
  InsertOrderedId(order_, count_, item, [this](uint32_t id, uint16_t position) { items_[id]->position = position; });
}

void SettingsItems::RemoveFromOrder(uint16_t position) {
  // Keeps each moved item's position equal to its place in order_, which lets DeleteItem remove an
  // item without searching for it.
  RemoveOrderedId(order_, count_, position, [this](uint32_t id, uint16_t at) { items_[id]->position = at; });
}
