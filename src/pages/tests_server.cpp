#include "pages/tests_server.h"

#include <cstdio>
#include <cstring>

#include "platform/shell_link.h"
#include "servers/audio.h"
#include "servers/audio_proxy.h"
#include "services/product_identity.h"

namespace {

RefPtr<Mailbox> g_tests_mailbox;

void TestsHandler(RefPtr<Mail>&) {
  // The test pages' mails come with the factory test pages.
}

}  // namespace

Tests& Tests::Instance() {
  static Tests* tests = new Tests();
  return *tests;
}

void Tests::Tick(uint32_t value, int32_t kind) {
  switch (kind) {
    case 0:
      average_.Add(static_cast<int32_t>(value));
      current_sample_ = static_cast<uint32_t>(average_.Mean());
      break;
    case 1:
      sampling_ = 1;
      break;
    case 2:
      sampling_ = 0;
      break;
    default:
      break;
  }
}

uint32_t Tests::ReadSample(uint32_t* value, uint8_t* sampling_on) const {
  *value = current_sample_;
  *sampling_on = sampling_;
  return 0;
}

void Tests::GetSoftwareVersion(std::string* name, uint32_t* first, uint32_t* second, uint16_t version[3],
                               std::string* build_date) const {
  *name = GetExeBaseName();
  *first = 0;
  *second = 0;
  version[0] = 1;
  version[1] = 0;
  version[2] = 0;
  *build_date = __DATE__ " " __TIME__;
}

void Tests::PostAudioMessage8() { AudioProxy().PostMessage8(); }

void Tests::PowerOff() {
  Audio::Instance().Shutdown();
  shell::RequestShutdown();
}

void TestsTask(ServerRegistration* registration) {
  RegisterMessageServer(registration, kComponentTests, {1, 0}, &TestsHandler, &g_tests_mailbox);
}

bool AppendNmeaChecksum(char* buffer, size_t capacity) {
  size_t length = strnlen(buffer, capacity);
  if (length + 4 > capacity) return false;  // "*XX" and the terminator
  uint8_t sum = 0;
  for (size_t i = (length > 0 && buffer[0] == '$') ? 1 : 0; i < length; ++i) sum ^= static_cast<uint8_t>(buffer[i]);
  std::snprintf(buffer + length, capacity - length, "*%02X", sum);
  return true;
}
