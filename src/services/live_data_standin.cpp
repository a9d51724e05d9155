/*
 * Notes which entry points were called instead of doing their work: each appends its own name to
 * one list under a mutex, and TakeStandInCalls swaps that list out, so the next take starts empty.
 */
#include "services/live_data_standin.h"

#include <mutex>

namespace {

std::mutex g_mutex;
std::vector<std::string> g_calls;

void Record(const char* call) {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_calls.emplace_back(call);
}

}  // namespace

namespace LiveDataStandIn {

void LoadSettings() { Record("LoadSettings"); }
void ReapplySonarSettings() { Record("ReapplySonarSettings"); }
void SubscribeSonar(const MailboxAddress&) { Record("SubscribeSonar"); }
void LoadWaterDistance() { Record("LoadWaterDistance"); }

std::vector<std::string> TakeStandInCalls() {
  std::lock_guard<std::mutex> lock(g_mutex);
  std::vector<std::string> taken;
  taken.swap(g_calls);
  return taken;
}

}  // namespace LiveDataStandIn
