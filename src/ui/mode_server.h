#pragma once
// `ModeServer` (component 13): the stored layout as the PAGES popup shows it,
// modes (layout groups, drawn as tabs) each with a list of windows (the
// group's pages). GroupManager fills the lists at every rebuild by direct
// calls on its own task; between rebuilds they do not change. The server
// takes no mail.
//
// Both lists are sorted by value; a record is inserted before the first one
// whose value is equal or larger, so equals are listed newest first.

#include <cstdint>

#include "foundation/ref_ptr.h"
#include "foundation/string.h"
#include "kernel/mailbox.h"

struct ServerRegistration;

struct ModeWindowRecord {
  uint32_t window_id = 0;  // the stored page
  String name;
  int16_t width = 0;  // name width + margin
  int16_t value = 0;  // sort key
  RefPtr<ModeWindowRecord> next;
  ModeWindowRecord* prev = nullptr;  // not counted, so that the list holds no cycle
};

struct ModeRecord {
  uint32_t mode_id = 0;       // the stored group
  int16_t widest = 0;         // the widest window of the list
  int16_t list_height = 0;    // 25 per window added
  String name;
  int16_t tab_width = 0;      // name width + margin
  int16_t value = 0;          // sort key
  int16_t window_count = 0;
  RefPtr<ModeWindowRecord> head;
  RefPtr<ModeWindowRecord> tail;
  RefPtr<ModeRecord> next;
  ModeRecord* prev = nullptr;  // not counted, so that the list holds no cycle
};

class ModeServer {
 public:
  static constexpr int16_t kMaxWidth = 480;
  static constexpr int16_t kMargin = 22;
  static constexpr int16_t kRowHeight = 25;
  static constexpr int32_t kListFont = 12;

  // The unit's one ModeServer.
  static ModeServer& Instance();

  ModeServer() = default;
  ~ModeServer();
  ModeServer(const ModeServer&) = delete;
  ModeServer& operator=(const ModeServer&) = delete;

  // Empties both levels; counts and widths 0.
  void ModeClear();
  // Adds mode `mode_id`, or renames and re-values the one that exists (it
  // keeps its place). The tab is as wide as the name in the list font + 22.
  void ModeAdd(const uint32_t* mode_id, const String* name, uint16_t value);
  // Adds window `window_id` to the mode's list, or renames and re-values it;
  // nothing for a mode that is not listed.
  void ModeAddWindow(const uint32_t* mode_id, const uint32_t* window_id, const String* name, uint16_t value);

  // The mode of an id, null when not listed.
  ModeRecord* FindMode(uint32_t mode_id) const;

  int16_t ModeCount() const { return mode_count_; }
  const RefPtr<ModeRecord>& Head() const { return head_; }
  ModeRecord* Tail() const { return tail_.get(); }
  int16_t WidestList() const { return widest_list_; }
  int16_t TotalTabWidth() const { return total_tab_width_; }
  int16_t PopupWidth() const { return popup_width_; }

 private:
  void UpdatePopupWidth();

  int16_t mode_count_ = 0;
  RefPtr<ModeRecord> head_;
  RefPtr<ModeRecord> tail_;
  int16_t widest_list_ = 0;
  int16_t total_tab_width_ = 0;
  int16_t popup_width_ = 0;
};

// An empty client handle: ModeServer is called directly.
class ModeServerProxy {
 public:
  ModeServerProxy() = default;
};

// The message-server entry: ModeServer's mailbox, an alias of the host's,
// subscribed as component 13 at priority 128; no mail is served.
void ModeServerTask(ServerRegistration* registration);
