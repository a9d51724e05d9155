#pragma once
// The settings items of the store: items 0..199, each with fields 0..24, a
// field being an opaque byte string that its owner writes and reads whole.
//
// Not locked: the store (services/data_storage.h) takes its mutex around
// every call. Field bytes live in counted blocks of the firmware heap.

#include <cstdint>

#include "foundation/ref_ptr.h"

// Result codes of the item operations; callers outside the store only test
// for non-zero.
enum : int32_t {
  kStoreOk = 0,
  kStoreFull = 2,          // write: no room (read: the item is absent or out of range)
  kStoreBadItem = 3,       // write: item outside 0..199 (read: the field is absent or empty)
  kStoreBadField = 4,      // write: field outside 0..24
  kStoreItemAbsent = 2,    // read
  kStoreFieldAbsent = 3,   // read
};

class SettingsItems {
 public:
  static constexpr uint32_t kMaxItems = 200;
  static constexpr uint32_t kMaxFields = 25;
  // Ceiling of the used-bytes estimate for item writes.
  static constexpr uint32_t kUsedBytesCeiling = 0x90000;
  // The largest field one bank of the settings file can hold beside an empty
  // layout header (16380 bytes less 6 of header and 8 of record head); a
  // longer field could never be saved, so it is refused.
  static constexpr int32_t kMaxFieldBytes = 16366;
  // The Demo Mode flag: a one-byte non-zero value asks for the start-up reset.
  static constexpr uint32_t kDemoModeItem = 85;
  static constexpr uint32_t kStateItem = 86;
  static constexpr uint16_t kResetRequested = 0x7F;

  // `used_bytes` is the estimate shared with the layout table.
  explicit SettingsItems(uint32_t& used_bytes) : used_bytes_(used_bytes) {}
  SettingsItems(const SettingsItems&) = delete;
  SettingsItems& operator=(const SettingsItems&) = delete;

  // Stores n bytes as field `field` of `item`, creating the item and the
  // fields before it as needed. A field never shrinks: fewer bytes than it
  // holds overwrite its start and keep the rest. Returns kStoreOk (also when
  // the bytes are unchanged), kStoreFull, kStoreBadItem or kStoreBadField.
  int32_t WriteField(uint32_t item, uint32_t field, const uint8_t* bytes, int32_t n);
  // The bytes of a field (valid until the next change of the item): kStoreOk,
  // kStoreItemAbsent for an absent item or one out of range, kStoreFieldAbsent
  // for a field out of range, absent or empty (then *bytes null, *n 0).
  int32_t ReadField(uint32_t item, int32_t field, const uint8_t** bytes, int32_t* n) const;

  // Deletes an item and its fields; nothing for an absent one.
  void DeleteItem(uint32_t item);
  // Deletes every item except the Demo Mode flag and the state record.
  void ResetItems();

  uint16_t Count() const { return static_cast<uint16_t>(count_); }
  // The id at a position of the ascending order: kStoreOk, or 2 outside
  // 0 .. count - 1 (*item 0).
  int32_t ItemAt(uint32_t position, uint32_t* item) const;
  // The position of an item: kStoreOk, or 2 when absent (*position 0).
  int32_t ItemPosition(uint32_t item, uint16_t* position) const;
  // Fields 0 .. count - 1 exist; 0 for an absent item.
  uint16_t FieldCount(uint32_t item) const;

  // Calls visit(item, field, bytes, n) for every field, items in ascending
  // order (an empty field with null bytes and n 0).
  template <class Visit>
  void ForEachField(Visit visit) const {
    for (uint16_t position = 0; position < Count(); ++position) {
      uint32_t item = 0;
      ItemAt(position, &item);
      for (uint16_t field = 0; field < FieldCount(item); ++field) {
        const uint8_t* bytes = nullptr;
        int32_t n = 0;
        ReadField(item, field, &bytes, &n);
        visit(item, field, bytes, n);
      }
    }
  }

  // 0, or kResetRequested once a one-byte non-zero Demo Mode flag was stored.
  uint16_t ResetRequest() const { return reset_request_; }
  void ClearResetRequest() { reset_request_ = 0; }

 private:
  struct FieldSlot {
    int16_t length = 0;
    RefPtr<uint8_t> data;
  };
  struct Item {
    uint16_t position = 0;
    int16_t field_count = 0;
    RefPtr<FieldSlot> fields;
  };

  bool Present(uint32_t item) const { return item < kMaxItems && items_[item]; }
  int32_t SlotForWrite(uint32_t item, uint32_t field, int32_t n, FieldSlot** slot);
  int32_t CreateItem(uint32_t item, uint32_t field, int32_t n);
  int32_t GrowItem(Item& entry, uint32_t field, int32_t n);
  int32_t StoreBytes(FieldSlot& slot, const uint8_t* bytes, int32_t n);
  void InsertInOrder(uint32_t item);
  void RemoveFromOrder(uint16_t position);

  uint32_t& used_bytes_;
  int16_t count_ = 0;
  uint16_t reset_request_ = 0;
  RefPtr<Item> items_[kMaxItems];
  uint32_t order_[kMaxItems] = {};
};
