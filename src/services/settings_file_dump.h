#pragma once
// Readable listings of a settings store and of a settings file: the layout
// table (groups, pages, windows) and every field of every item. Used by the
// datdump tool and by tests that compare whole stores.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "services/data_storage_items.h"
#include "services/layout_table.h"

// One line per current group, group, page, window and field, in the order of
// the settings file. Names are shown in markup form with bytes outside
// printable ASCII as \xNN; field bytes in hex.
std::string DescribeSettings(const SettingsItems& items, const LayoutTable& layout);

// The listing of a whole settings file: the state of each bank, which bank
// the unit would load and how its parsing ended, a note when the stored Demo
// Mode flag asks for the start-up reset, then that bank's settings as stored.
// Returns the bank the unit would load, or -1 when neither is valid.
int DescribeSettingsFile(const uint8_t* file, size_t size, std::string* out);

// Replaces one field in the image of a whole settings file: the bank the
// unit would load is read as stored (no start-up reset), the field takes
// `bytes`, and both banks are rebuilt from it with their check words. False,
// with the reason in *error and the image unchanged, for an item outside
// 0..199, a field outside 0..24, an empty or too long field, an image with
// no valid bank, or a store that no longer fits a bank.
bool WriteSettingsFileField(std::vector<uint8_t>* file, uint32_t item, uint32_t field,
                            const std::vector<uint8_t>& bytes, std::string* error);
