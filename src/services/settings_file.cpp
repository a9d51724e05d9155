#include "services/settings_file.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "foundation/checksums.h"
#include "foundation/debug_trace.h"
#include "foundation/stream.h"
#include "foundation/string.h"

namespace settings_file {
namespace {

constexpr uint32_t kWindowBytes = 32;
constexpr uint32_t kRecordHeadBytes = 8;

// A stream over the data bytes of one bank: reads and writes never pass the
// bank's end, and running out is remembered.
class BankStream : public Stream {
 public:
  // Reading only: the stream never writes through the pointer.
  explicit BankStream(const uint8_t* data) { SetBuffer(const_cast<uint8_t*>(data), kBankDataBytes); }
  explicit BankStream(uint8_t* data) { SetBuffer(data, kBankDataBytes); }
  bool Underflow() override {
    ran_out_ = true;
    return false;
  }
  bool Overflow() override { return false; }
  bool RanOut() const { return ran_out_; }

 private:
  bool ran_out_ = false;
};

// ---- writing ----

bool WriteName(BankStream& out, const String& name) {
  std::string stored = StoredName(name);
  if (stored.empty() && !name.IsEmpty()) return false;  // no heap for the markup
  if (stored.size() > 0xFFFF) return false;
  out.WriteU16(static_cast<uint16_t>(stored.size()));
  out.WriteBytes(stored.data(), static_cast<int32_t>(stored.size()));
  return true;
}

void WriteWindow(BankStream& out, const LayoutWindow& window) {
  out.WriteU32(window.class_group).WriteU32(window.class_id);
  out.WriteU16(window.x).WriteU16(window.y).WriteU16(window.w).WriteU16(window.h);
  for (uint32_t option : window.options) out.WriteU32(option);
}

bool WritePage(BankStream& out, const LayoutTable& layout, uint32_t group, uint32_t page) {
  String name;
  uint16_t value = 0;
  uint16_t active = 0;
  layout.GetPage(group, page, &name, &value);
  if (layout.GetActiveWindow(group, page, &active) != 0) active = LayoutTable::kNoWindow;
  out.WriteU32(page).WriteU16(active);
  if (!WriteName(out, name)) return false;
  uint16_t windows = layout.WindowCount(group, page);
  out.WriteU16(value).WriteU16(windows);
  for (uint16_t i = 0; i < windows; ++i) {
    LayoutWindow window;
    layout.GetWindow(group, page, i, &window);
    WriteWindow(out, window);
  }
  return true;
}

bool WriteGroup(BankStream& out, const LayoutTable& layout, uint32_t group) {
  String name;
  uint16_t value = 0;
  uint32_t current_page = 0;
  layout.GetGroup(group, &name, &value);
  if (layout.GetGroupCurrentPage(group, &current_page) != 0) current_page = LayoutTable::kNone;
  uint16_t pages = layout.PageCount(group);
  out.WriteU32(group).WriteU16(pages).WriteU32(current_page);
  if (!WriteName(out, name)) return false;
  out.WriteU16(value);
  for (uint16_t position = 0; position < pages; ++position) {
    uint32_t page = 0;
    layout.GetPageAt(group, position, &page);
    if (!WritePage(out, layout, group, page)) return false;
  }
  return true;
}

bool WriteHeader(BankStream& out, const LayoutTable& layout) {
  uint32_t current_group = 0;
  if (layout.GetCurrentGroup(&current_group) != 0) current_group = LayoutTable::kNone;
  uint16_t groups = layout.GroupCount();
  out.WriteU16(groups).WriteU32(current_group);
  for (uint16_t position = 0; position < groups; ++position) {
    uint32_t group = 0;
    layout.GetGroupAt(position, &group);
    if (!WriteGroup(out, layout, group)) return false;
  }
  return true;
}

void WriteRecords(BankStream& out, const SettingsItems& items) {
  items.ForEachField([&out](uint32_t item, uint16_t field, const uint8_t* bytes, int32_t n) {
    out.WriteU32(item).WriteU16(field).WriteI16(static_cast<int16_t>(n));
    out.WriteBytes(bytes, n);
  });
}

// ---- reading ----

bool ReadName(BankStream& in, String* name) {
  uint16_t n = 0;
  in.ReadU16(n);
  if (in.RanOut() || n > in.BytesLeftToRead()) return false;
  std::vector<char> markup(n);
  in.ReadBytes(markup.data(), n);
  *name = n > 0 ? String(markup.data(), n) : String();
  return true;
}

bool ReadWindow(BankStream& in, LayoutWindow* window) {
  in.ReadU32(window->class_group).ReadU32(window->class_id);
  in.ReadU16(window->x).ReadU16(window->y).ReadU16(window->w).ReadU16(window->h);
  for (uint32_t& option : window->options) in.ReadU32(option);
  return !in.RanOut();
}

bool ReadPage(BankStream& in, LayoutTable& layout, uint32_t group) {
  uint32_t page = 0;
  uint16_t active = 0;
  String name;
  uint16_t value = 0;
  uint16_t windows = 0;
  in.ReadU32(page).ReadU16(active);
  if (in.RanOut() || page >= LayoutTable::kMaxPages || !ReadName(in, &name)) return false;
  in.ReadU16(value).ReadU16(windows);
  if (in.RanOut() || uint32_t{windows} * kWindowBytes > static_cast<uint32_t>(in.BytesLeftToRead())) return false;
  if (layout.SetPage(group, page, name, value) != 0) return false;
  layout.SetActiveWindow(group, page, active);
  // A page with more windows than the table takes keeps the first ones.
  for (uint16_t i = 0; i < windows; ++i) {
    LayoutWindow window;
    if (!ReadWindow(in, &window)) return false;
    uint16_t index = 0;
    layout.AddWindow(group, page, window, &index);
  }
  return true;
}

bool ReadGroup(BankStream& in, LayoutTable& layout) {
  uint32_t group = 0;
  uint16_t pages = 0;
  uint32_t current_page = 0;
  String name;
  uint16_t value = 0;
  in.ReadU32(group).ReadU16(pages).ReadU32(current_page);
  if (in.RanOut() || group >= LayoutTable::kMaxGroups || pages > LayoutTable::kMaxPages) return false;
  if (!ReadName(in, &name)) return false;
  in.ReadU16(value);
  if (in.RanOut() || layout.SetGroup(group, name, value) != 0) return false;
  layout.SetGroupCurrentPage(group, current_page);
  for (uint16_t i = 0; i < pages; ++i) {
    if (!ReadPage(in, layout, group)) return false;
  }
  return true;
}

bool ReadHeader(BankStream& in, LayoutTable& layout) {
  uint16_t groups = 0;
  uint32_t current_group = LayoutTable::kNone;
  in.ReadU16(groups).ReadU32(current_group);
  if (in.RanOut() || groups > LayoutTable::kMaxGroups) return false;
  layout.SetCurrentGroup(current_group);
  for (uint16_t i = 0; i < groups; ++i) {
    if (!ReadGroup(in, layout)) return false;
  }
  return true;
}

// Current group, current pages and active windows are used as indices by
// their readers: what could not index a record becomes "none".
void DropDanglingIndices(LayoutTable& layout) {
  uint32_t current_group = 0;
  if (layout.GetCurrentGroup(&current_group) == 0 && current_group >= LayoutTable::kMaxGroups) {
    layout.SetCurrentGroup(LayoutTable::kNone);
  }
  for (uint16_t g = 0; g < layout.GroupCount(); ++g) {
    uint32_t group = 0;
    layout.GetGroupAt(g, &group);
    uint32_t current_page = 0;
    if (layout.GetGroupCurrentPage(group, &current_page) == 0 && current_page >= LayoutTable::kMaxPages) {
      layout.SetGroupCurrentPage(group, LayoutTable::kNone);
    }
    for (uint16_t p = 0; p < layout.PageCount(group); ++p) {
      uint32_t page = 0;
      layout.GetPageAt(group, p, &page);
      uint16_t active = 0;
      if (layout.GetActiveWindow(group, page, &active) == 0 && active >= layout.WindowCount(group, page)) {
        layout.SetActiveWindow(group, page, LayoutTable::kNoWindow);
      }
    }
  }
}

BankEnd ReadRecords(BankStream& in, SettingsItems& items) {
  std::vector<uint8_t> bytes;
  while (in.BytesLeftToRead() >= static_cast<int32_t>(kRecordHeadBytes)) {
    uint32_t item = 0;
    uint16_t field = 0;
    int16_t length = 0;
    in.ReadU32(item).ReadU16(field).ReadI16(length);
    if (item >= SettingsItems::kMaxItems || field >= SettingsItems::kMaxFields) return BankEnd::kComplete;
    if (length < 0 || length > in.BytesLeftToRead()) return BankEnd::kRecordsBroken;
    bytes.resize(length);
    in.ReadBytes(bytes.data(), length);
    if (items.WriteField(item, field, bytes.data(), length) != kStoreOk) {
      DbgPrintf("settings file: item %u field %u not kept", item, field);
    }
  }
  return BankEnd::kComplete;
}

}  // namespace

std::string StoredName(const String& name) {
  RefPtr<char> markup = name.ToMarkupText();
  if (!markup) return std::string();
  // The markup may hold code-0 characters, so its length is counted from the
  // characters (one byte each, three more at every change of font page)
  // rather than searched for.
  size_t length = 0;
  uint8_t page = 0;
  for (int i = 0; i < name.Length(); ++i) {
    if (name.At(i)->page != page) {
      page = name.At(i)->page;
      length += 3;
    }
    ++length;
  }
  return std::string(markup.get(), length);
}

uint32_t CheckWord(const uint8_t* bank) { return ~ByteSum32(bank + kCheckBytes, kBankDataBytes); }

bool CheckMatches(const uint8_t* bank) {
  uint32_t stored = 0;
  std::memcpy(&stored, bank, kCheckBytes);
  return stored == CheckWord(bank);
}

bool EncodeBank(const SettingsItems& items, const LayoutTable& layout, uint8_t* bank) {
  std::memset(bank, FlashFile::kErased, kBankBytes);
  BankStream out(bank + kCheckBytes);
  bool named = WriteHeader(out, layout);
  WriteRecords(out, items);
  if (!named || out.WriteFailed()) return false;
  uint32_t check = CheckWord(bank);
  std::memcpy(bank, &check, kCheckBytes);
  return true;
}

BankEnd DecodeBank(const uint8_t* bank, SettingsItems& items, LayoutTable& layout) {
  BankStream in(bank + kCheckBytes);
  // Where a broken header ends is unknown, so the records after it cannot be
  // found: that bank gives no layout and no items.
  if (!ReadHeader(in, layout)) {
    layout.ClearGroups();
    return BankEnd::kHeaderBroken;
  }
  DropDanglingIndices(layout);
  return ReadRecords(in, items);
}

namespace {

int LoadBank(const uint8_t* bank, uint32_t number, SettingsItems& items, LayoutTable& layout) {
  BankEnd end = DecodeBank(bank, items, layout);
  if (end == BankEnd::kHeaderBroken) DbgPrintf("settings file: bank %u has a broken layout header", number);
  if (end == BankEnd::kRecordsBroken) DbgPrintf("settings file: bank %u has a broken record", number);
  return static_cast<int>(number);
}

// Why a bank was not loaded.
enum class BankFault { kNone, kErased, kCheck, kShort };

BankFault Judge(const uint8_t* bank) {
  if (CheckMatches(bank)) return BankFault::kNone;
  bool erased = std::all_of(bank, bank + kBankBytes, [](uint8_t b) { return b == FlashFile::kErased; });
  return erased ? BankFault::kErased : BankFault::kCheck;
}

const char* Why(BankFault fault) {
  switch (fault) {
    case BankFault::kErased:
      return "erased";
    case BankFault::kCheck:
      return "damaged (check word wrong)";
    case BankFault::kShort:
      return "cut short";
    case BankFault::kNone:
      break;
  }
  return "valid";
}

// Says once, in the trace and on standard error, that the settings were
// rolled back: a user whose newest settings are gone learns why. A file that
// was never written (both banks erased) starts empty without a word to the
// user. Each line fits a trace line.
void ReportFallback(const BankFault (&faults)[kBankCount], int loaded) {
  char line[DebugTrace::kLineBytes];
  if (loaded > 0) {
    std::snprintf(line, sizeof(line), "settings file: bank 0 is %s, the settings come from bank %d", Why(faults[0]),
                  loaded);
  } else if (faults[0] == BankFault::kErased && faults[1] == BankFault::kErased) {
    DbgPrintf("settings file: no valid bank, the store starts empty");
    return;
  } else {
    std::snprintf(line, sizeof(line), "settings file: bank 0 is %s, bank 1 is %s; the store starts empty",
                  Why(faults[0]), Why(faults[1]));
  }
  DbgPrintf("%s", line);
  std::fprintf(stderr, "%s\n", line);
}

// Both banks are written with three durable steps: a check word of 0 first
// (the NOT of a sum of 16380 bytes is never 0, so the bank now fails its
// check whatever its bytes), then the data, then the real check word. A bank
// cut off at any byte therefore either fails its check or is complete.
bool WriteBank(FlashFile& flash, uint32_t bank, const uint8_t* image) {
  static constexpr uint8_t kNoBank[kCheckBytes] = {0, 0, 0, 0};
  uint32_t base = bank * kBankBytes;
  return flash.WriteAt(base, kNoBank, kCheckBytes) && flash.Sync() &&
         flash.WriteAt(base + kCheckBytes, image + kCheckBytes, kBankDataBytes) && flash.Sync() &&
         flash.WriteAt(base, image, kCheckBytes) && flash.Sync();
}

// After a save cut off between its banks, bank 0 is valid and bank 1 holds
// the settings before that save. Bank 1 is brought level first, so that a
// new save cut off in bank 0 falls back to the settings that were loaded,
// not to older ones.
bool LevelMirror(FlashFile& flash) {
  std::vector<uint8_t> banks(kBankCount * kBankBytes);
  if (!flash.ReadAt(0, banks.data(), kBankBytes) || !CheckMatches(banks.data())) return true;
  uint8_t* mirror = banks.data() + kBankBytes;
  if (flash.ReadAt(kBankBytes, mirror, kBankBytes) && std::memcmp(banks.data(), mirror, kBankBytes) == 0) return true;
  return WriteBank(flash, 1, banks.data());
}

}  // namespace

int LoadImage(const uint8_t* file, size_t size, SettingsItems& items, LayoutTable& layout) {
  BankFault faults[kBankCount] = {BankFault::kShort, BankFault::kShort};
  int loaded = -1;
  for (uint32_t b = 0; b < kBankCount && loaded < 0; ++b) {
    if (size < (b + 1) * kBankBytes) break;
    const uint8_t* bank = file + b * kBankBytes;
    faults[b] = Judge(bank);
    if (faults[b] == BankFault::kNone) loaded = LoadBank(bank, b, items, layout);
  }
  if (loaded != 0) ReportFallback(faults, loaded);
  return loaded;
}

int LoadStore(FlashFile& flash, SettingsItems& items, LayoutTable& layout) {
  std::vector<uint8_t> bank(kBankBytes);
  BankFault faults[kBankCount] = {BankFault::kShort, BankFault::kShort};
  int loaded = -1;
  for (uint32_t b = 0; b < kBankCount && loaded < 0; ++b) {
    if (!flash.ReadAt(b * kBankBytes, bank.data(), kBankBytes)) continue;
    faults[b] = Judge(bank.data());
    if (faults[b] == BankFault::kNone) loaded = LoadBank(bank.data(), b, items, layout);
  }
  if (loaded != 0) ReportFallback(faults, loaded);
  return loaded;
}

int32_t SaveStore(FlashFile& flash, const SettingsItems& items, const LayoutTable& layout) {
  std::vector<uint8_t> image(kBankBytes);
  if (!EncodeBank(items, layout, image.data())) {
    DbgPrintf("settings file: the settings do not fit a bank, not saved");
    return 1;
  }
  if (!LevelMirror(flash)) {
    DbgPrintf("settings file: save failed while levelling bank 1");
    return 2;
  }
  for (uint32_t b = 0; b < kBankCount; ++b) {
    if (!WriteBank(flash, b, image.data())) {
      DbgPrintf("settings file: save failed in bank %u", b);
      return 2;
    }
  }
  return 0;
}

}  // namespace settings_file
