/*
 * Keeps a two-level list, modes and their windows, sorted by value, along with the pixel widths
 * the popup is laid out from. ModeAdd and ModeAddWindow measure a name, update the record with
 * that id or insert a new one, then refresh the popup width. A mode has to be added before its
 * windows, because ModeAddWindow looks it up with FindMode and returns when it is absent.
 */
#include "ui/mode_server.h"

#include "graphics/text_api.h"
#include "services/message_server.h"

namespace {

int16_t MeasuredWidth(const String& name) {
  TextSize size;
  MeasureText(&ModeServer::kListFont, name, &size);
  return static_cast<int16_t>(size.width + ModeServer::kMargin);
}

// Inserts `node` into the list head..tail before the first record whose
// value is >= its own (at the end when none).
template <class Node>
void InsertByValue(RefPtr<Node>* head, RefPtr<Node>* tail, const RefPtr<Node>& node) {
  // With values 10, 20, 20 in the list, a new 20 stops at the first 20 and becomes the second
  // record.
  Node* at = head->get();
  while (at && at->value < node->value) at = at->next.get();
  if (!at) {
    node->prev = tail->get();
    if (*tail) (*tail)->next = node;
    else *head = node;
    *tail = node;
    return;
  }
  // The new node takes its links first: at->prev must still name the old predecessor here, and
  // node->next must hold `at` before the predecessor or *head lets go of it.
  node->prev = at->prev;
  node->next = RefPtr<Node>(at);
  if (at->prev) at->prev->next = node;
  else *head = node;
  at->prev = node.get();
}

// Releases a list front to back, so that no release recurses down a long
// chain of `next` references.
template <class Node>
void ReleaseList(RefPtr<Node>* head, RefPtr<Node>* tail) {
  *tail = nullptr;
  while (*head) {
    // The local reference keeps the rest of the chain alive while the front record's link is cut,
    // so the assignment to *head releases one record.
    RefPtr<Node> next = (*head)->next;
    (*head)->next = nullptr;
    *head = next;
  }
}

}  // namespace

ModeServer& ModeServer::Instance() {
  static ModeServer* server = new ModeServer();
  return *server;
}

ModeServer::~ModeServer() { ModeClear(); }

void ModeServer::ModeClear() {
  // Window lists go first, while their modes are still reachable; a mode released with a full list
  // would take its windows down through the chain.
  for (ModeRecord* mode = head_.get(); mode; mode = mode->next.get()) ReleaseList(&mode->head, &mode->tail);
  ReleaseList(&head_, &tail_);
  mode_count_ = 0;
  widest_list_ = 0;
  total_tab_width_ = 0;
  popup_width_ = 0;
}

ModeRecord* ModeServer::FindMode(uint32_t mode_id) const {
  for (ModeRecord* mode = head_.get(); mode; mode = mode->next.get()) {
    if (mode->mode_id == mode_id) return mode;
  }
  return nullptr;
}

void ModeServer::UpdatePopupWidth() {
  int16_t width = widest_list_ > total_tab_width_ ? widest_list_ : total_tab_width_;
  popup_width_ = width > kMaxWidth ? kMaxWidth : width;
}

void ModeServer::ModeAdd(const uint32_t* mode_id, const String* name, uint16_t value) {
  const int16_t width = MeasuredWidth(*name);
  if (ModeRecord* mode = FindMode(*mode_id)) {
    // Swaps the old tab width for the new, so it must run before tab_width is overwritten: a total
    // of 300 with a tab going from 70 to 90 becomes 320.
    total_tab_width_ = static_cast<int16_t>(total_tab_width_ + width - mode->tab_width);
    mode->name = *name;
    mode->tab_width = width;
    mode->value = static_cast<int16_t>(value);
  } else {
    RefPtr<ModeRecord> record = MakeRef<ModeRecord>();
    if (!record) return;
    record->mode_id = *mode_id;
    record->name = *name;
    record->tab_width = width;
    record->value = static_cast<int16_t>(value);
    total_tab_width_ = static_cast<int16_t>(total_tab_width_ + width);
    InsertByValue(&head_, &tail_, record);
    ++mode_count_;
  }
  UpdatePopupWidth();
}

void ModeServer::ModeAddWindow(const uint32_t* mode_id, const uint32_t* window_id, const String* name,
                               uint16_t value) {
  const int16_t width = MeasuredWidth(*name);
  ModeRecord* mode = FindMode(*mode_id);
  if (!mode) return;
  ModeWindowRecord* existing = nullptr;
  for (ModeWindowRecord* window = mode->head.get(); window; window = window->next.get()) {
    if (window->window_id == *window_id) existing = window;
  }
  if (existing) {
    existing->name = *name;
    existing->width = width;
    existing->value = static_cast<int16_t>(value);
  } else {
    RefPtr<ModeWindowRecord> record = MakeRef<ModeWindowRecord>();
    if (!record) return;
    record->window_id = *window_id;
    record->name = *name;
    record->width = width;
    record->value = static_cast<int16_t>(value);
    InsertByValue(&mode->head, &mode->tail, record);
    ++mode->window_count;
  }
  // One row per window listed: a renamed window takes no second row.
  mode->list_height = static_cast<int16_t>(mode->window_count * kRowHeight);
  // Found again over the whole list, since renaming the widest window can make it narrower.
  mode->widest = 0;
  for (ModeWindowRecord* window = mode->head.get(); window; window = window->next.get()) {
    if (window->width > mode->widest) mode->widest = window->width;
  }
  widest_list_ = 0;
  for (ModeRecord* m = head_.get(); m; m = m->next.get()) {
    // A mode with a single window does not count: one window of 200 beside a two-window list of
    // 150 gives 150.
    if (m->window_count > 1 && m->widest > widest_list_) widest_list_ = m->widest;
  }
  UpdatePopupWidth();
}

namespace {

RefPtr<Mailbox> g_mode_server_mailbox;

void IgnoreMail(RefPtr<Mail>&) {}

}  // namespace

void ModeServerTask(ServerRegistration* registration) {
  RegisterMessageServer(registration, kComponentModeServer, {1, 0}, &IgnoreMail, &g_mode_server_mailbox);
}
