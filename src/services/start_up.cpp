#include "services/start_up.h"

#include <chrono>
#include <cstdio>
#include <iterator>
#include <string>
#include <thread>

#include "foundation/debug_trace.h"
#include "graphics/graphics_server.h"
#include "kernel/mailbox.h"
#include "kernel/tick_jobs.h"
#include "kernel/tick_thread.h"
#include "pages/tests_server.h"
#include "platform/can_backend_choice.h"
#include "platform/com_port_manager.h"
#include "platform/ini_file.h"
#include "servers/alarms.h"
#include "servers/audio.h"
#include "nmea/n2k/n2k_node.h"
#include "services/component_registry.h"
#include "services/data_storage.h"
#include "services/event_generator.h"
#include "services/product_identity.h"
#include "services/system_files.h"
#include "sonar/sonar.h"
#include "ui/group_manager.h"
#include "ui/key_server.h"
#include "ui/menu_server.h"
#include "ui/mode_server.h"
#include "widgets/position_entry.h"

volatile uint8_t IdleRanFlag = 0;

namespace {

constexpr uint32_t kTaskStackBase = 0x1000;  // any aligned value: the stacks are the threads' own
constexpr uint32_t kIdleRestMs = 50;

void PrintLine(const char* line) {
  std::printf("%s\n", line);
  std::fflush(stdout);
}

StartupLogSink g_log_sink = &PrintLine;

void Log(const std::string& line) { StartupLog(line); }

// The message servers' handlers by the registry slot of their mailboxes.
ServerHandler g_server_handlers[100] = {};

void IgnoreMail(RefPtr<Mail>&) {}

// Servers whose own code is still to come: they hold their component in the
// registry, so that everything waiting for them goes on, and drop their mail.
template <uint32_t kComponent, uint32_t kInfo>
void PlaceholderServer(ServerRegistration* registration) {
  static RefPtr<Mailbox> own;
  RegisterMessageServer(registration, kComponent, {kInfo, 0}, &IgnoreMail, &own);
}

constexpr TaskTableEntry kTaskTable[] = {
    {0, &IdleTask, nullptr, kTaskStackBase, 3000, "Idle"},
    {255, &ComponentServerTask, nullptr, kTaskStackBase, 600, "ComponentServer"},
    {210, &AudioTask, nullptr, kTaskStackBase, 8192, "Audio"},
    {200, nullptr, &KeyServerTask, 0, 0, "KeyServer"},
    {190, &SonarTask, nullptr, kTaskStackBase, 4096, "Sonar"},
    {70, nullptr, &TestsTask, 0, 0, "Tests"},
    {180, nullptr, &GraphicsTask, 0, 0, "Graphics"},
    {160, &DataStorageTask, nullptr, kTaskStackBase, 4608, "DataStorage"},
    {150, nullptr, &MenuServerEntry, 0, 0, "MenuServer"},
    {150, nullptr, &ModeServerTask, 0, 0, "ModeServer"},
    {140, &EventGeneratorTask, nullptr, kTaskStackBase, 12000, "EventGenerator"},
    {130, nullptr, &AlarmsTask, 0, 0, "Alarms"},
    {100, &GroupManagerTask, nullptr, kTaskStackBase, 12000, "GroupManager"},
};

// Each table task starts here, so that start-up can tell when it first runs.
void RunTableTask(uint32_t row) {
  Log(std::string("run ") + kTaskTable[row].name);
  kTaskTable[row].task(0);
}


void StartKernelTask(uint32_t row) {
  const TaskTableEntry& entry = kTaskTable[row];
  Task* task = Task::Create(entry.priority, &RunTableTask, entry.stack_base, entry.stack_size, entry.name, row);
  if (!task) {
    Log(std::string("task ") + entry.name + " could not be created");
    return;
  }
  Log(std::string("task ") + entry.name);
  Kernel::MakeTaskReady(task);
}

// The CAN device comes from the ".ini" file, section "CAN": "Device" is
// "virtual" (the default), "socketcan:<interface>" or "replay:<candump log>";
// "Record" names a candump log that gets the traffic as well.
void ChooseCanDevice(const std::string& ini_path) {
  IniFile ini;
  ini.Load(ini_path);
  std::string device = ini.Get("CAN", "Device").value_or("virtual");
  std::string record = ini.Get("CAN", "Record").value_or("");
  if (!CanChooseBackend(device, record)) Log("CAN device " + device + " unknown: the virtual bus is used");
}

}  // namespace

std::span<const TaskTableEntry> TaskTable() { return kTaskTable; }

TestSwitches ParseTestSwitches(std::string_view command_line) {
  TestSwitches switches;
  const std::pair<const char*, uint8_t> words[] = {{"TEST", 1}, {"LCDTEST", 2}, {"TUNINGTEST", 3}};
  for (const auto& [word, mode] : words) {
    if (command_line.find(word) != std::string_view::npos) {
      switches.test_mode = mode;
      switches.alarms_enabled = false;
    }
  }
  return switches;
}

void SetStartupLogSink(StartupLogSink sink) { g_log_sink = sink; }

void StartupLog(const std::string& line) {
  if (g_log_sink) g_log_sink(line.c_str());
}

void StartMessageServer(ServerEntry entry, const char* name, RefPtr<Mailbox>* host) {
  if (!*host) *host = MakeRef<Mailbox>();
  ServerRegistration registration;
  registration.host = *host;
  entry(&registration);
  if (registration.slot < std::size(g_server_handlers)) g_server_handlers[registration.slot] = registration.handler;
  Log(std::string("server ") + name);
}

void ServeMessageServers(Mailbox& host) {
  for (;;) {
    if (host.Wait() != 0) continue;
    RefPtr<Mail> mail;
    if (host.Take(&mail) != 0 || !mail) continue;
    uint16_t slot = mail->addressed_slot;
    if (slot < std::size(g_server_handlers) && g_server_handlers[slot]) g_server_handlers[slot](mail);
  }
}

void InitializationTask(uint32_t) {
  Log(std::string("model ") + GetExeBaseName() + " type " + std::to_string(GetProductType()));
  RefPtr<Mailbox> host;
  for (uint32_t row = 0; row < std::size(kTaskTable); ++row) {
    const TaskTableEntry& entry = kTaskTable[row];
    if (entry.stack_base == 0) {
      StartMessageServer(entry.server, entry.name, &host);
    } else {
      StartKernelTask(row);
    }
  }
  if (host) ServeMessageServers(*host);
}

void IdleTask(uint32_t) {
  for (;;) {
    Tests& tests = Tests::Instance();
    if (tests.idle_request) tests.idle_flags.Set(1);
    IdleRanFlag = 1;
    // An operating-system rest, not a kernel sleep: Idle stays the running
    // task and any interrupt may preempt it.
    OsWaitScope rest;
    std::this_thread::sleep_for(std::chrono::milliseconds(kIdleRestMs));
  }
}

void SystemStart(std::string_view program_path, std::string_view working_folder) {
  SetSystemFiles(DeriveSystemFileNames(program_path, working_folder));
  // The shared objects are built here, before any task or interrupt runs: a
  // task parked at a safe point while it builds one would hold the guard of
  // its first use, and an interrupt that needs it would wait for ever.
  ComponentRegistry::Build();
  Tests::Instance();
  Sonar::Instance();
  EventGenerator::Instance();
  BuildEntryFieldTables();
  ComPortManager::StartUp(SystemFiles().shell_settings);
  DebugTrace::SetSink([](std::string_view line) {
    ComPortManager::Instance().Send(1, reinterpret_cast<const uint8_t*>(line.data()),
                                    static_cast<uint32_t>(line.size()));
  });
  ChooseCanDevice(SystemFiles().shell_settings);
  StartN2kNode(0, GetExeBaseName());
  TickJobs::Set(TickJob::PostTick, [] { EventGenerator::Instance().PostTick(); });
  TickJobs::Set(TickJob::SonarTick, [] { Sonar::Instance().Tick(); });
  TickJobs::Set(TickJob::TestsSampler, [] { Tests::Instance().Tick(1170, 0); });
  Task* first = Task::Create(250, &InitializationTask, 0, 10240, "Initialization");
  if (!first) {
    Log("the first task could not be created");
    return;
  }
  Kernel::StartFirstTask(first);
  TickThread::Start();
}
