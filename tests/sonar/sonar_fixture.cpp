/*
 * Runs one `Sonar` on the test thread without a task of its own. The constructor sets the clock,
 * the random generator, the settings store and the GroupManager recorder before a test body
 * starts; mails posted to the task's mailbox then wait until `Pump` hands them to the sonar.
 * `StartTask` must come first, as it tells the sonar which mailbox is its own.
 */
#include "sonar/sonar_fixture.h"

#include <unistd.h>

#include <cstdio>

#include "foundation/random_generator.h"
#include "foundation/settings_stream.h"
#include "kernel/mailbox_registry.h"
#include "services/component_registry.h"
#include "services/data_storage.h"

Sonar& SonarTestAccess::Fresh() {
  // Held by reference, so the slot itself gets the new object; references to the earlier `Sonar`
  // dangle from here on.
  Sonar*& slot = Sonar::Slot();
  delete slot;
  slot = new Sonar();
  return *slot;
}

namespace sonar_test {

std::vector<RefPtr<Mail>> Recorder::Take() {
  std::vector<RefPtr<Mail>> mails;
  RefPtr<Mail> mail;
  while (mailbox_.Take(&mail) == 0) mails.push_back(mail);
  return mails;
}

void Recorder::Fill(int n) {
  for (int i = 0; i < n; ++i) {
    RefPtr<Mail> mail = MakeRef<Mail>(0u, uint16_t{9});
    MailboxRegistry::Send(mailbox_.Address(), &mail, 0);
  }
}

namespace {

std::string TemporarySettingsFile() {
  // The process id keeps test processes that run side by side off each other's file.
  return ::testing::TempDir() + "sonar-test-" + std::to_string(getpid()) + ".dat";
}

}  // namespace

// The comma expression installs the manual clock before the sonar is constructed; `clock_` is
// declared ahead of `sonar_`, so it already exists.
SonarFixture::SonarFixture()
    : settings_path_(TemporarySettingsFile()), sonar_((SetSystemClock(&clock_), SonarTestAccess::Fresh())),
      access_(sonar_) {
  RandomGenerator::Restart();
  DataStorage::SetFilePath(settings_path_);
  DataStorage::ResetItems();
  DataStorage::ClearGroups();
  ComponentRegistry::Subscribe(kComponentGroupManager, ComponentRegistry::kServerPriority, group_manager_.Address(),
                               {1, 0});
}

SonarFixture::~SonarFixture() {
  ComponentRegistry::Unsubscribe(group_manager_.Address());
  ComponentRegistry::Unsubscribe(task_mailbox_.Address());
  // `clock_` dies with the fixture, so the system must let go of it here.
  SetSystemClock(nullptr);
  std::remove(settings_path_.c_str());
}

void SonarFixture::StartTask() { sonar_.Start(task_mailbox_.Address()); }

int SonarFixture::Pump() {
  int handled = 0;
  RefPtr<Mail> mail;
  while (task_mailbox_.Take(&mail) == 0) {
    sonar_.HandleMail(*mail);
    ++handled;
  }
  return handled;
}

uint32_t SonarFixture::Post(RefPtr<Mail> mail) { return MailboxRegistry::Send(task_mailbox_.Address(), &mail, 0); }

Bytes SonarFixture::Stored(uint32_t item, int32_t field) {
  SettingsStream stream;
  if (DataStorage::ReadField(&item, field, &stream) != 0) return {};
  return Bytes(stream.Bytes(), stream.Bytes() + stream.ByteCount());
}

void SonarFixture::Store(uint32_t item, uint32_t field, const Bytes& bytes) {
  SettingsStream stream;
  stream.WriteBytes(bytes.data(), static_cast<int32_t>(bytes.size()));
  ASSERT_EQ(DataStorage::WriteField(&item, field, &stream), 0);
}

}  // namespace sonar_test
