#pragma once
// Bringing the system up: the command line's test switches, `SystemStart`
// (file names, the first task, the tick thread), the "Initialization" task
// that walks the fixed task table and then serves the message servers' mail,
// and the Idle task.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "kernel/task.h"
#include "services/message_server.h"

struct TaskTableEntry {
  uint8_t priority;
  TaskEntry task;      // a kernel task's entry, or null
  ServerEntry server;  // a message server's entry (stack base 0), or null
  uint32_t stack_base;
  uint32_t stack_size;
  const char* name;
};

std::span<const TaskTableEntry> TaskTable();

struct TestSwitches {
  uint8_t test_mode = 0;
  bool alarms_enabled = true;
};

// Plain substring tests in this order: "TEST" gives mode 1, "LCDTEST" 2,
// "TUNINGTEST" 3 (so "LCDTEST" first sets 1, then 2); any test mode
// disables the alarms.
TestSwitches ParseTestSwitches(std::string_view command_line);

// Starts the firmware: the file names beside the program, the
// "Initialization" task and the tick thread. Returns at once; the firmware
// runs on its own threads.
void SystemStart(std::string_view program_path, std::string_view working_folder);

void InitializationTask(uint32_t argument);

// Hosts a message server on the calling task: makes the host mailbox on the
// first call, runs the server's entry and keeps its handler under the slot
// of the server's mailbox.
void StartMessageServer(ServerEntry entry, const char* name, RefPtr<Mailbox>* host);

// Serves the host mailbox for ever: every mail goes to the handler of the
// server it was addressed to; mail for a slot without handler is dropped.
[[noreturn]] void ServeMessageServers(Mailbox& host);

void IdleTask(uint32_t argument);

// Set by the Idle task on every pass; read and cleared by EventGenerator.
extern volatile uint8_t IdleRanFlag;

// Where start-up writes what it started (standard output by default).
using StartupLogSink = void (*)(const char* line);
void SetStartupLogSink(StartupLogSink sink);
void StartupLog(const std::string& line);
