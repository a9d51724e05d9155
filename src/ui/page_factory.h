#pragma once
// `PageFactory`: makes every page, pane, menu and popup from its page key
// {group, id}. It picks the class from the class table, builds it with the
// shared port and the page mutex, registers it (which gives it its
// `WindowId`) and reports the page's layout flags.
//
// The class table holds one row per key range of the system's pages; a row
// whose class is not built yet makes nothing. Each area fills in its rows
// as its classes land; tests and tools may add rows of their own.

#include <cstdint>

#include "foundation/ref_ptr.h"
#include "graphics/graphics_port.h"
#include "graphics/surface_handle.h"
#include "kernel/mailbox_address.h"
#include "kernel/mutex.h"
#include "nmea/data_source_key.h"

class SonarLayout;
class Window;

// What a page constructor receives, in the order the constructors take it.
struct PageArguments {
  const uint32_t* key;  // {group, id}
  uint32_t position;    // x | y << 16
  uint32_t size;        // w | h << 16
  const MailboxAddress* parent;
  Mutex* mutex;
  RefPtr<GraphicsPort> port;
  SonarLayout* factory;
  uint32_t language;
  const DataSourceKey* options;  // the caller's options for rows that take them, else null
};

// Builds one page; null when the heap is exhausted.
using PageMaker = RefPtr<Window> (*)(const PageArguments& arguments);

struct PageClassRow {
  uint32_t group;
  uint32_t first_id;  // the ids first..last; every id when `any_id`
  uint32_t last_id;
  bool any_id;
  bool takes_options;  // the constructor also receives the caller's options
  PageMaker make;      // null until the class exists
};

// The row that serves a key (an added row before the system's), null when
// the key is in no row.
const PageClassRow* FindPageClass(uint32_t group, uint32_t id);

// A row of a test or tool, looked at before the system's rows; false when
// the eight places for such rows are taken. `RemovePageClass` takes out the
// added row that starts at {group, first_id}.
bool AddPageClass(const PageClassRow& row);
void RemovePageClass(uint32_t group, uint32_t first_id);

// Makes the page of `key` on `surface`: 0 made and registered (*page holds
// it, and the flags are the page's), 4 no page (the key makes nothing, the
// heap is exhausted, or the page refused to be made), 5 made but not
// registered. A non-zero `parent` address marks the page as having a parent.
uint32_t PageFactory(const SurfaceHandle* surface, const uint32_t key[2], uint32_t position, uint32_t size,
                     uint32_t language, const MailboxAddress* parent, const DataSourceKey* options,
                     CountedPtr<Window>* page, uint8_t* focusable, uint8_t* selectable, uint8_t* opaque);
