#pragma once
// The settings file: the settings items and the layout table in two mirrored
// banks of 16384 bytes, each
//   u32 check word = NOT of the byte sum of the bank's other 16380 bytes;
//   layout header: u16 group count, u32 current group, then per group
//     {u32 index, u16 page count, u32 current page, u16 n + n bytes of name
//      markup, u16 value, per page {u32 index, u16 active window, u16 n + n
//      bytes of name markup, u16 value, u16 window count, 32 bytes per
//      window}};
//   records {u32 item, u16 field, i16 length, the bytes} in ascending item
//     and field order, ended by an item outside 0..199 (the erased 0xFF);
//   0xFF up to the end of the bank.
// All numbers little-endian.
//
// Each bank is parsed in memory with every read bounded by the bank's end,
// and a save builds the bank image in memory first, so the disk is touched
// only by whole-bank transfers (outside the KernelLock).

#include <cstddef>
#include <cstdint>
#include <string>

#include "foundation/string.h"
#include "services/data_storage_items.h"
#include "services/flash_file.h"
#include "services/layout_table.h"

namespace settings_file {

constexpr uint32_t kBankBytes = FlashFile::kBankBytes;
constexpr uint32_t kBankCount = 2;
constexpr uint32_t kCheckBytes = 4;
constexpr uint32_t kBankDataBytes = kBankBytes - kCheckBytes;

// What parsing a bank came to.
enum class BankEnd {
  kComplete,        // header and records read to their end
  kHeaderBroken,    // the header broke a limit or ran out: layout cleared, no records read
  kRecordsBroken,   // a record ran past the bank or had a negative length: the records before it are kept
};

// NOT of the byte sum of bank[4 .. kBankBytes).
uint32_t CheckWord(const uint8_t* bank);
// True when the bank's stored check word matches its bytes.
bool CheckMatches(const uint8_t* bank);

// The bytes a group or page name is stored as: its markup text, code-0
// characters included, without the terminating NUL.
std::string StoredName(const String& name);

// Builds the bank image of the store, check word included, into
// bank[0 .. kBankBytes). False when the store does not fit one bank.
bool EncodeBank(const SettingsItems& items, const LayoutTable& layout, uint8_t* bank);

// Adds the contents of a bank (check already matched) to the store with the
// store's own write rules. Stored current group, current pages and active
// windows that could not index a record are reset to none.
BankEnd DecodeBank(const uint8_t* bank, SettingsItems& items, LayoutTable& layout);

// Loads from the image of a whole file: bank 0 when its check matches, else
// bank 1; a bank the image does not hold whole fails. Returns the bank used,
// or -1 when neither matched (nothing loaded).
int LoadImage(const uint8_t* file, size_t size, SettingsItems& items, LayoutTable& layout);

// Reads the file a bank at a time and loads as LoadImage does.
int LoadStore(FlashFile& flash, SettingsItems& items, LayoutTable& layout);

// Writes the store to both banks, bank 0 first, each made durable before the
// next is touched, so that an interrupted save leaves one complete bank.
// Returns 0, or non-zero with a trace line when the store does not fit a bank
// (the file is then left as it was) or a transfer failed.
int32_t SaveStore(FlashFile& flash, const SettingsItems& items, const LayoutTable& layout);

}  // namespace settings_file
