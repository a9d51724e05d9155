/*
 * Deletes the stored options before anything reloads, so that the settings reload and the layout
 * rebuild are requested with those items already gone.
 */
#include "ui/reset_options.h"

#include "services/data_storage.h"
#include "services/event_generator.h"
#include "ui/group_manager_proxy.h"
#include "ui/menu_server.h"
#include "ui/sonar_layout.h"

namespace {

// The settings items Reset Options leaves: everything else below 112 goes.
constexpr uint32_t kResetItems = 112;
constexpr uint32_t kKeptItems[] = {0, 25, 33, 34, 35, 36, 85, 86, 96, 102};

}  // namespace

void ResetOptions(const MailboxAddress& owner) {
  // Items 1 to 111 are tested: 25 stays, while 24 and 26 are deleted.
  for (uint32_t item = 1; item < kResetItems; ++item) {
    bool kept = false;
    for (uint32_t keep : kKeptItems) kept |= keep == item;
    if (!kept) DataStorage::DeleteItem(&item);
  }
  MenuServerProxy(owner).CloseAll();
  EventGenerator::Instance().ReloadSettings();
  GroupManagerProxy().SetLayoutSet(0);
  GroupManagerProxy().Redraw();
  // Runs before ReloadLayout, so that the rebuild is requested after the rewrite.
  SonarLayoutRewrite(1);
  GroupManagerProxy().ReloadLayout();
}
