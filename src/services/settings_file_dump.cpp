/*
 * Turns a settings store or a settings file image into text, and rewrites one field of such an
 * image. The listing functions append to a string the caller owns, so the order of the calls is
 * the order of the text. Both entry points that take a file image let DescribeBanks pick the first
 * valid bank, then decode it into a local pair of items and layout table. The write path goes on
 * to encode that pair into a fresh bank and copies it over the whole image.
 */
#include "services/settings_file_dump.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "foundation/string.h"
#include "services/settings_file.h"

namespace {

using settings_file::kBankBytes;
using settings_file::kBankCount;

// Appends a formatted line of any length (names can be long).
void Append(std::string& out, const char* format, auto... values) {
  // The first pass has no buffer and only measures, so no line is cut at a fixed size.
  int length = std::snprintf(nullptr, 0, format, values...);
  if (length <= 0) return;
  size_t at = out.size();
  // The extra byte takes the terminating null that snprintf writes, and the last resize drops it:
  // " %02X" for one byte measures 3, grows the string by 4 and leaves it 3 longer.
  out.resize(at + static_cast<size_t>(length) + 1);
  std::snprintf(out.data() + at, static_cast<size_t>(length) + 1, format, values...);
  out.resize(at + static_cast<size_t>(length));
}

std::string Quoted(const String& name) {
  std::string text = "\"";
  for (char byte : settings_file::StoredName(name)) {
    // Without the unsigned type, a byte such as 0xE9 could be negative and print as FFFFFFE9.
    unsigned char c = static_cast<unsigned char>(byte);
    // The quote and the backslash are escaped too, so a quote inside a name shows as \x22 and
    // cannot be taken for the closing one.
    if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
      text += static_cast<char>(c);
    } else {
      Append(text, "\\x%02X", c);
    }
  }
  return text + "\"";
}

void DescribeWindows(std::string& out, const LayoutTable& layout, uint32_t group, uint32_t page) {
  for (uint16_t i = 0; i < layout.WindowCount(group, page); ++i) {
    LayoutWindow w;
    layout.GetWindow(group, page, i, &w);
    Append(out, "    window %u: class {%u, %u} at %u,%u size %ux%u options %u %u %u %u\n", i, w.class_group,
           w.class_id, w.x, w.y, w.w, w.h, w.options[0], w.options[1], w.options[2], w.options[3]);
  }
}

void DescribeLayout(std::string& out, const LayoutTable& layout) {
  uint32_t current = 0;
  if (layout.GetCurrentGroup(&current) == 0) {
    Append(out, "current group %u\n", current);
  } else {
    out += "current group none\n";
  }
  for (uint16_t g = 0; g < layout.GroupCount(); ++g) {
    uint32_t group = 0;
    layout.GetGroupAt(g, &group);
    String name;
    uint16_t value = 0;
    layout.GetGroup(group, &name, &value);
    Append(out, "group %u %s value %u", group, Quoted(name).c_str(), value);
    // This variable is used again below for each page's id, so the current page has to be printed
    // before the page loop.
    uint32_t page = 0;
    if (layout.GetGroupCurrentPage(group, &page) == 0) Append(out, " current page %u", page);
    out += "\n";
    for (uint16_t p = 0; p < layout.PageCount(group); ++p) {
      layout.GetPageAt(group, p, &page);
      layout.GetPage(group, page, &name, &value);
      Append(out, "  page %u %s value %u", page, Quoted(name).c_str(), value);
      uint16_t active = 0;
      if (layout.GetActiveWindow(group, page, &active) == 0) Append(out, " active window %u", active);
      out += "\n";
      DescribeWindows(out, layout, group, page);
    }
  }
}

void DescribeItems(std::string& out, const SettingsItems& items) {
  items.ForEachField([&out](uint32_t item, uint16_t field, const uint8_t* bytes, int32_t n) {
    Append(out, "item %u field %u:", item, field);
    // The word sets a stored field of zero length apart from a field that is not stored, which
    // gets no line at all.
    if (n == 0) out += " empty";
    for (int32_t i = 0; i < n; ++i) Append(out, " %02X", bytes[i]);
    out += "\n";
  });
}

const char* EndText(settings_file::BankEnd end) {
  switch (end) {
    case settings_file::BankEnd::kComplete:
      return "read to its end";
    case settings_file::BankEnd::kHeaderBroken:
      return "layout header broken, no layout and no items taken from it";
    case settings_file::BankEnd::kRecordsBroken:
      return "a broken record ends the items";
  }
  // Reached only by a value outside the enumerators; with no default label, a compiler can warn
  // when a new one is not handled.
  return "";
}

// One line per bank; returns the first valid bank or -1.
int DescribeBanks(const uint8_t* file, size_t size, std::string& out) {
  int chosen = -1;
  for (uint32_t b = 0; b < kBankCount; ++b) {
    // A bank counts only when it is there in full: with two banks in 32768 bytes, a file of 20000
    // bytes has bank 0 and lacks bank 1.
    if (size < (b + 1) * kBankBytes) {
      Append(out, "bank %u: missing, the file is too short\n", b);
      continue;
    }
    const uint8_t* bank = file + b * kBankBytes;
    uint32_t stored = 0;
    // Copied rather than read through a cast pointer, since the file bytes need not be aligned for
    // a 32-bit read.
    std::memcpy(&stored, bank, sizeof stored);
    bool valid = settings_file::CheckMatches(bank);
    Append(out, "bank %u: check word %08X", b, stored);
    if (!valid) Append(out, ", damaged (its bytes give %08X)", settings_file::CheckWord(bank));
    if (b > 0) out += std::memcmp(bank, file, kBankBytes) == 0 ? ", same as bank 0" : ", differs from bank 0";
    out += "\n";
    // The first valid bank wins, but the loop goes on so that the later banks are still listed.
    if (valid && chosen < 0) chosen = static_cast<int>(b);
  }
  return chosen;
}

}  // namespace

std::string DescribeSettings(const SettingsItems& items, const LayoutTable& layout) {
  std::string out;
  DescribeLayout(out, layout);
  DescribeItems(out, items);
  return out;
}

int DescribeSettingsFile(const uint8_t* file, size_t size, std::string* out) {
  // The text is added to whatever *out already holds; it is not cleared first.
  Append(*out, "%zu bytes%s\n", size, size == kBankCount * kBankBytes ? "" : ", not 32768");
  int chosen = DescribeBanks(file, size, *out);
  if (chosen < 0) {
    *out += "no valid bank: the unit starts with an empty store\n";
    return -1;
  }
  // Both tables share this one estimate, as they do in SettingsStore, so it is declared before
  // them and outlives them.
  uint32_t used_bytes = 0;
  SettingsItems loaded_items(used_bytes);
  LayoutTable loaded_layout(used_bytes);
  settings_file::BankEnd end = settings_file::DecodeBank(file + chosen * kBankBytes, loaded_items, loaded_layout);
  Append(*out, "loads bank %d: %s\n", chosen, EndText(end));
  // The flag is only reported: no reset runs here, so the listing below still shows everything the
  // bank holds.
  if (loaded_items.ResetRequest() != 0) {
    *out += "Demo Mode flag set: at start the unit keeps only items 85 and 86 and no layout\n";
  }
  *out += DescribeSettings(loaded_items, loaded_layout);
  return chosen;
}

// Works on decoded copies and a separate bank buffer, and touches *file only after every step that
// can fail has succeeded.
bool WriteSettingsFileField(std::vector<uint8_t>* file, uint32_t item, uint32_t field,
                            const std::vector<uint8_t>& bytes, std::string* error) {
  if (item >= SettingsItems::kMaxItems) {
    *error = "item " + std::to_string(item) + " is outside 0..199";
    return false;
  }
  if (field >= SettingsItems::kMaxFields) {
    *error = "field " + std::to_string(field) + " is outside 0..24";
    return false;
  }
  if (bytes.empty() || bytes.size() > static_cast<size_t>(INT16_MAX)) {
    *error = "a field holds 1 to 32767 bytes";
    return false;
  }
  // Only the choice of bank matters here; the listing text is thrown away.
  std::string banks;
  const int chosen = DescribeBanks(file->data(), file->size(), banks);
  if (chosen < 0) {
    *error = "no valid bank";
    return false;
  }
  uint32_t used_bytes = 0;
  SettingsItems items(used_bytes);
  LayoutTable layout(used_bytes);
  settings_file::DecodeBank(file->data() + chosen * kBankBytes, items, layout);
  std::vector<uint8_t> bank(kBankBytes);
  // The bank is encoded only if the field was stored; either failure gives the same message.
  if (items.WriteField(item, field, bytes.data(), static_cast<int32_t>(bytes.size())) != kStoreOk ||
      !settings_file::EncodeBank(items, layout, bank.data())) {
    *error = "the settings no longer fit a bank";
    return false;
  }
  // Sets the full size as well, so an image that was too short or too long comes out with exactly
  // two whole banks.
  file->assign(kBankCount * kBankBytes, 0);
  for (uint32_t i = 0; i < kBankCount; ++i) std::copy(bank.begin(), bank.end(), file->begin() + i * kBankBytes);
  error->clear();
  return true;
}
