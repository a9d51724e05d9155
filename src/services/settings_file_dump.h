#pragma once
// A readable listing of a settings store: the layout table (groups, pages,
// windows) and every field of every item. Used by the datdump tool and by
// tests that compare whole stores.

#include <string>

#include "services/data_storage_items.h"
#include "services/layout_table.h"

// One line per current group, group, page, window and field, in the order of
// the settings file. Names are shown in markup form with bytes outside
// printable ASCII as \xNN; field bytes in hex.
std::string DescribeSettings(const SettingsItems& items, const LayoutTable& layout);
