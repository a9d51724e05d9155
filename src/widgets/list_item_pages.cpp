/*
 * Stores entries in paged memory and reports a failed append as false.
 */
#include "widgets/list_item_pages.h"

bool ListItemPages::Add(const String& text, uint8_t enabled) {
  ListItem* item = items_.Append();
  if (!item) return false;
  item->text = text;
  item->enabled = enabled;
  return true;
}
