/*
 * Checks how the program comes up: test words on the command line, the fixed task table, message
 * servers sharing one host task, and the sonar's starting records. The host test boots the kernel,
 * registers two servers through their entry functions and lets a separate task mail them. Their
 * handlers log into shared globals, and the third handled mail releases the semaphore the test
 * thread waits on before it reads the log.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>

#include "kernel/kernel_fixture.h"
#include "kernel/mailbox_registry.h"
#include "services/component_registry.h"
#include "services/message_server.h"
#include "services/start_up.h"
#include "sonar/sonar.h"

using kernel_test::BootKernel;
using kernel_test::EventLog;
using kernel_test::WaitFor;
using ::testing::ElementsAre;

namespace {

// LCDTEST and TUNINGTEST both contain TEST, so the longer words must be looked for first, or they
// would give mode 1. Case matters: "test" leaves mode 0 and the alarms on.
TEST(StartUpTest, TestSwitchesAreSubstringsTestedInOrder) {
  struct Case {
    const char* command_line;
    uint8_t mode;
    bool alarms;
  };
  const Case cases[] = {
      {"", 0, true},          {"LCDTEST", 2, false}, {"TUNINGTEST", 3, false}, {"TEST", 1, false},
      {"x TEST y", 1, false}, {"test", 0, true},     {"LCDTES", 0, true},      {"TUNINGTEST LCDTEST", 3, false},
  };
  for (const Case& c : cases) {
    TestSwitches switches = ParseTestSwitches(c.command_line);
    EXPECT_EQ(switches.test_mode, c.mode) << c.command_line;
    EXPECT_EQ(switches.alarms_enabled, c.alarms) << c.command_line;
  }
}

TEST(StartUpTest, TaskTableKeepsItsOrderPrioritiesAndKinds) {
  const char* names[] = {"Idle", "ComponentServer", "Audio", "KeyServer", "Sonar", "Tests", "Graphics",
                         "DataStorage", "MenuServer", "ModeServer", "EventGenerator", "Alarms", "GroupManager"};
  // Rows are not sorted by priority: Tests has 70 between 190 and 180. The three arrays run
  // parallel, so a new row needs an entry at the same index in each.
  const uint8_t priorities[] = {0, 255, 210, 200, 190, 70, 180, 160, 150, 150, 140, 130, 100};
  const bool servers[] = {false, false, false, true, false, true, true, false, true, true, false, true, false};
  auto table = TaskTable();
  // Fatal, because the loop uses the table's row number to index the 13-entry arrays.
  ASSERT_EQ(table.size(), 13u);
  for (size_t i = 0; i < table.size(); ++i) {
    EXPECT_STREQ(table[i].name, names[i]);
    EXPECT_EQ(table[i].priority, priorities[i]) << names[i];
    // A row has either its own stack or a server function: KeyServer needs a zero stack_base and a
    // non-null server, Sonar the reverse.
    EXPECT_EQ(table[i].stack_base == 0, servers[i]) << names[i];
    EXPECT_EQ(table[i].server != nullptr, servers[i]) << names[i];
  }
}

// Two message servers on one host: each handler logs what it got and whether
// it ran on the host task.
EventLog g_served;
std::atomic<std::thread::id> g_host_thread;
std::binary_semaphore g_all_served{0};
std::atomic<int> g_handled{0};

void LogServed(const char* server, const RefPtr<Mail>& mail) {
  bool on_host = std::this_thread::get_id() == g_host_thread.load();
  g_served.Add(std::string(server) + " " + std::to_string(mail->component_id) + ":" +
               std::to_string(mail->message_id) + (on_host ? " on host" : " elsewhere"));
  // Counts after logging, so the log is complete when the test thread wakes. Four mails are sent
  // but only three reach a handler, hence 3.
  if (++g_handled == 3) g_all_served.release();
}

void AlarmsHandler(RefPtr<Mail>& mail) { LogServed("alarms", mail); }
void MenuHandler(RefPtr<Mail>& mail) { LogServed("menu", mail); }

void AlarmsEntry(ServerRegistration* registration) {
  // Static, so that the mailbox reference outlives this function, which returns before any mail is
  // served.
  static RefPtr<Mailbox> own;
  RegisterMessageServer(registration, kComponentAlarms, {1, 0}, &AlarmsHandler, &own);
}

void MenuEntry(ServerRegistration* registration) {
  static RefPtr<Mailbox> own;
  RegisterMessageServer(registration, kComponentMenuServer, {1, 0}, &MenuHandler, &own);
}

MailboxAddress g_host_address = kNoMailbox;

void Send(const MailboxAddress& to, uint32_t component, uint16_t message) {
  RefPtr<Mail> mail = MakeRef<Mail>(component, message);
  MailboxRegistry::Send(to, &mail, 12000);
}

// Runs once the host task waits for mail: the mails wake it.
void SenderTask(uint32_t) {
  Send(ComponentRegistry::FirstProvider(kComponentAlarms), kComponentAlarms, 3);
  Send(ComponentRegistry::FirstProvider(kComponentMenuServer), kComponentMenuServer, 4);
  Send(g_host_address, kComponentAlarms, 9);  // the host's own slot has no handler
  // Follows the mail without a handler, to show that the host goes on serving after it.
  Send(ComponentRegistry::FirstProvider(kComponentAlarms), kComponentAlarms, 5);
}

TEST(StartUpTest, MailToEachMessageServerIsServedByItsOwnHandlerOnTheHostTask) {
  BootKernel([](uint32_t) {
    g_host_thread = std::this_thread::get_id();
    RefPtr<Mailbox> host;
    StartMessageServer(&AlarmsEntry, "Alarms", &host);
    StartMessageServer(&MenuEntry, "MenuServer", &host);
    // Must be set before the sender becomes ready, since SenderTask reads it; both servers must be
    // registered by then too.
    g_host_address = host->Address();
    Kernel::MakeTaskReady(Task::Create(100, &SenderTask, 0, 0x4000, "Sender", 0));
    ServeMessageServers(*host);
  });
  ASSERT_TRUE(WaitFor(g_all_served));
  EXPECT_THAT(g_served.Events(), ElementsAre("alarms 2:3 on host", "menu 14:4 on host", "alarms 2:5 on host"));
}

TEST(StandInTest, SonarRecordsStartAtTheirDefaults) {
  Sonar& sonar = Sonar::Instance();
  SonarFeatures features;
  sonar.GetFeatures(3, &features);
  SonarFeatures model_default;
  GetDefaultFeatures(3, &model_default);
  EXPECT_EQ(features, model_default);
  SonarNoiseSettings noise;
  sonar.GetNoiseSettings200(0, &noise);
  EXPECT_EQ(noise.automatic_sensitivity, 1);
  EXPECT_EQ(noise.noise_rejection, 1);
  EXPECT_EQ(noise.surface_clarity, 0);
  // Starting values differ from the expected ones, so an output left unwritten fails the test.
  uint8_t on = 9, position = 9;
  int32_t chart = 0;
  sonar.GetSimulatorSettings(&on, &chart, &position);
  EXPECT_EQ(on, 0);
  EXPECT_EQ(chart, -1);
  EXPECT_EQ(position, 1);
  EXPECT_FLOAT_EQ(ExpandChartRange(0.0f, 100.0f), 107.38255f);
  EXPECT_FLOAT_EQ(ExpandChartRange(10.0f, 10.0f), 10.0f);
}

}  // namespace
