/*
 * Checks the static settings store through its public calls, first directly on the test thread and
 * then under a running kernel. Records go in and come out as settings streams, items are named by
 * pointer, and results are small number codes. The file tests prepare a settings file with a
 * separate store object, point the static store at it and load it, or save and read the file back
 * with another store. The kernel tests check that the store's task loads before it announces
 * itself, and that a task blocked in a disk write leaves room for interrupts.
 */
#include "services/data_storage.h"

#include <gtest/gtest.h>

#include <semaphore>
#include <string>
#include <thread>
#include <vector>

#include "foundation/settings_stream.h"
#include "kernel/kernel_fixture.h"
#include "kernel/mailbox.h"
#include "services/component_registry.h"
#include "services/settings_file_dump.h"
#include "services/settings_file_fixture.h"
#include "services/settings_store.h"

namespace {

using Bytes = std::vector<uint8_t>;
using kernel_test::BootKernel;
using kernel_test::EventLog;
using kernel_test::WaitFor;
using settings_test::TempDir;

// The store is one static object: each test runs in a process of its own
// (ctest), and starts from what that process left.

Bytes Contents(const SettingsStream& stream) { return Bytes(stream.Bytes(), stream.Bytes() + stream.ByteCount()); }

TEST(DataStorageTest, RecordsTravelInSettingsStreams) {
  const uint32_t item = 4;
  SettingsStream record;
  record.WriteU16(0x1234).WriteU32(7).WriteBool(true);
  ASSERT_EQ(DataStorage::WriteField(&item, 2, &record), 0);

  SettingsStream back;
  ASSERT_EQ(DataStorage::ReadField(&item, 2, &back), 0);
  // Low byte first and no padding: 0x1234 becomes 34 12, the 32-bit 7 becomes 07 00 00 00, and
  // true is one byte, 7 bytes in all.
  EXPECT_EQ(Contents(back), (Bytes{0x34, 0x12, 7, 0, 0, 0, 1}));
  uint16_t first = 0;
  back.ReadU16(first);
  EXPECT_EQ(first, 0x1234);
  EXPECT_FALSE(back.Failed());

  // A missing field empties the stream, so that the owner's read fails and
  // it falls back to its defaults.
  SettingsStream missing;
  // Filled beforehand so that the size of 0 below can only come from the failed read emptying the
  // stream.
  missing.SetContents(Bytes{1, 2, 3}.data(), 3);
  EXPECT_EQ(DataStorage::ReadField(&item, 1, &missing), 3);
  EXPECT_EQ(missing.Size(), 0);
  uint8_t value = 9;
  missing.ReadU8(value);
  EXPECT_TRUE(missing.Failed());
  // A failed read leaves its target alone, so a default set beforehand survives.
  EXPECT_EQ(value, 9);
}

TEST(DataStorageTest, ARecordThatOverranItsStreamIsRefusedAndTheOldOneKept) {
  const uint32_t item = 30;
  SettingsStream record;
  record.WriteU32(0xCAFE);
  ASSERT_EQ(DataStorage::WriteField(&item, 0, &record), 0);

  SettingsStream too_long;
  // Dividing by 4 rounds down, so one more 4-byte write always passes the limit: a limit of 10
  // would give 3 writes, 12 bytes.
  for (int i = 0; i < SettingsStream::kLargestSize / 4 + 1; ++i) too_long.WriteU32(0xFFFFFFFF);
  ASSERT_TRUE(too_long.WriteFailed());
  // The stream's overrun mark must stop the write; otherwise a cut-off record would replace the
  // good one.
  EXPECT_EQ(DataStorage::WriteField(&item, 0, &too_long), 2);

  SettingsStream back;
  ASSERT_EQ(DataStorage::ReadField(&item, 0, &back), 0);
  EXPECT_EQ(Contents(back), (Bytes{0xFE, 0xCA, 0, 0}));
}

TEST(DataStorageTest, BadNumbersGiveTheStoreCodes) {
  SettingsStream record;
  record.WriteU8(1);
  const uint32_t items[] = {200, 0xFFFFFFFF};
  for (const uint32_t& item : items) {
    // Codes depend on the direction: 3 is a bad item here, but for a read it means an absent
    // field, and a bad item reads as 2.
    EXPECT_EQ(DataStorage::WriteField(&item, 0, &record), 3) << item;
    SettingsStream out;
    EXPECT_EQ(DataStorage::ReadField(&item, 0, &out), 2) << item;
  }
  const uint32_t item = 1;
  EXPECT_EQ(DataStorage::WriteField(&item, 25, &record), 4);
  // A null item pointer gets the same code as an item number out of range, here and in the read
  // below.
  EXPECT_EQ(DataStorage::WriteField(nullptr, 0, &record), 3);
  // Field 0 is stored first so that the reads of fields 25 and -1 fail because of the field and
  // not for want of the item.
  ASSERT_EQ(DataStorage::WriteField(&item, 0, &record), 0);
  SettingsStream out;
  EXPECT_EQ(DataStorage::ReadField(&item, 25, &out), 3);
  EXPECT_EQ(DataStorage::ReadField(&item, -1, &out), 3);
  EXPECT_EQ(DataStorage::ReadField(nullptr, 0, &out), 2);
}

TEST(DataStorageTest, LimitsAndStatusQueries) {
  uint16_t value = 0;
  // The queries are static member functions, so plain function pointers can hold them and one loop
  // checks them all.
  const std::pair<int32_t (*)(uint16_t*), uint16_t> limits[] = {
      {&DataStorage::GetMaxGroups, 15}, {&DataStorage::GetMaxPages, 20}, {&DataStorage::GetMaxWindows, 30},
      {&DataStorage::GetMaxItems, 200}, {&DataStorage::GetMaxFields, 25}};
  for (const auto& [query, expected] : limits) {
    EXPECT_EQ(query(&value), 0);
    EXPECT_EQ(value, expected);
  }
  // Starts at 1 so that the 0 must come from the call; it also needs a store in which nothing has
  // been written yet.
  float fraction = 1.0f;
  EXPECT_EQ(DataStorage::GetUsedFraction(&fraction), 0);
  EXPECT_EQ(fraction, 0.0f);
  uint8_t status = 1;
  EXPECT_EQ(DataStorage::GetStatusByte(&status), 0);
  EXPECT_EQ(status, 0);
}

TEST(DataStorageTest, WindowsGoInAndOutAsKeyPositionSizeAndOptions) {
  const uint32_t group = 2;
  const uint32_t page = 1;
  const uint32_t key[2] = {0, 1001};
  const uint16_t position[2] = {240, 12};
  const uint16_t size[2] = {240, 468};
  const uint32_t options[4] = {0x01020304, 7, 14, 2};
  uint16_t index = 99;
  // The test has set up neither group 2 nor page 1, yet the window is accepted and gets index 0,
  // the first on its page.
  ASSERT_EQ(DataStorage::AddWindow(&group, &page, key, position, size, options, &index), 0);
  EXPECT_EQ(index, 0);

  uint32_t key_out[2] = {};
  uint16_t position_out[2] = {};
  uint16_t size_out[2] = {};
  uint32_t options_out[4] = {};
  ASSERT_EQ(DataStorage::GetWindow(&group, &page, 0, key_out, position_out, size_out, options_out), 0);
  EXPECT_EQ(Bytes(key_out, key_out + 2), Bytes(key, key + 2));
  EXPECT_EQ(std::vector<uint16_t>(position_out, position_out + 2), (std::vector<uint16_t>{240, 12}));
  EXPECT_EQ(std::vector<uint16_t>(size_out, size_out + 2), (std::vector<uint16_t>{240, 468}));
  EXPECT_EQ(std::vector<uint32_t>(options_out, options_out + 4), std::vector<uint32_t>(options, options + 4));

  EXPECT_EQ(DataStorage::GetWindow(&group, &page, 1, key_out, position_out, size_out, options_out), 2);
  EXPECT_EQ(key_out[1], 0u);
  EXPECT_EQ(size_out[0], 0);
  // A failed lookup overwrites the earlier results too. The options do not all go to zero: the
  // third falls back to 79.
  EXPECT_EQ(std::vector<uint32_t>(options_out, options_out + 4), (std::vector<uint32_t>{0, 0, 79, 0}));

  String name;
  uint16_t value = 0;
  ASSERT_EQ(DataStorage::GetPage(&group, &page, &name, &value), 0);
  const String chart("Chart");
  ASSERT_EQ(DataStorage::SetPage(&group, &page, &chart, 3), 0);
  ASSERT_EQ(DataStorage::GetPage(&group, &page, &name, &value), 0);
  EXPECT_TRUE(name == chart);
  EXPECT_EQ(value, 3);
}

TEST(DataStorageTest, LoadPerformsTheStartUpResetAndSaveWritesTheFile) {
  TempDir dir;
  std::string path = dir.Path("unit.dat");
  {
    // The file as a previous run in Demo Mode left it.
    SettingsStore previous;
    // A non-zero flag in item 85 makes the load below reset the store; item 3 and group 2 are
    // there to be removed by it.
    uint8_t on = 1;
    ASSERT_EQ(previous.Items().WriteField(85, 0, &on, 1), 0);
    ASSERT_EQ(previous.Items().WriteField(3, 0, &on, 1), 0);
    ASSERT_EQ(previous.Layout().SetGroup(2, String("Sonar"), 2), 0);
    FlashFile flash;
    ASSERT_TRUE(flash.Open(path));
    ASSERT_EQ(previous.Save(flash), 0);
  }
  // The path has to be set before Load and Save, which take no path themselves.
  DataStorage::SetFilePath(path);
  EXPECT_EQ(DataStorage::Load(), 0);
  EXPECT_EQ(DataStorage::LoadedFlags().SetBits(), 1u);
  uint16_t count = 0;
  DataStorage::GetItemCount(&count);
  EXPECT_EQ(count, 1) << "only the Demo Mode flag is left";
  DataStorage::GetGroupCount(&count);
  EXPECT_EQ(count, 0);

  const uint32_t item = 85;
  SettingsStream off;
  off.WriteU8(0);
  // Overwrites the flag that survived the reset; the item itself stays, so the final dump still
  // lists it with the byte 00.
  ASSERT_EQ(DataStorage::WriteField(&item, 0, &off), 0);
  const uint32_t group = 4;
  const String modes("Modes");
  ASSERT_EQ(DataStorage::SetGroup(&group, &modes, 1), 0);
  ASSERT_EQ(DataStorage::Save(), 0);

  FlashFile flash;
  ASSERT_TRUE(flash.Open(path));
  // A fresh store proves that the settings reached the file, since the static one would still hold
  // them in memory.
  SettingsStore restarted;
  ASSERT_EQ(restarted.Load(flash), 0);
  EXPECT_EQ(DescribeSettings(restarted.Items(), restarted.Layout()),
            "current group none\ngroup 4 \"Modes\" value 1\nitem 85 field 0: 00\n");
}

TEST(DataStorageTest, SaveWithoutAUsableFileFails) {
  TempDir dir;
  // The test does not make this folder, so there is no place to create the file in.
  DataStorage::SetFilePath(dir.Path("missing-folder/unit.dat"));
  EXPECT_NE(DataStorage::Save(), 0);
}

// ---- on a running kernel ----

std::binary_semaphore g_done{0};
EventLog g_log;
// Global because the kernel body is a lambda without captures and cannot reach the test's own path
// variable.
std::string g_path;

TEST(DataStorageTaskTest, TheTaskLoadsTheFileThenAnnouncesTheStore) {
  TempDir dir;
  g_path = dir.Path("unit.dat");
  {
    SettingsStore previous;
    const uint8_t language[] = {5, 0};
    ASSERT_EQ(previous.Items().WriteField(64, 0, language, 2), 0);
    FlashFile flash;
    ASSERT_TRUE(flash.Open(g_path));
    ASSERT_EQ(previous.Save(flash), 0);
  }
  BootKernel([](uint32_t) {
    Mailbox watcher;
    // Asked before the store task exists, so the notice can only come from that task announcing
    // itself.
    ComponentRegistry::Locate(kComponentDataStorage, watcher.Address());
    // Must come before the task is made ready, because the task loads the file from this path.
    DataStorage::SetFilePath(g_path);
    Kernel::MakeTaskReady(Task::Create(160, &DataStorageTask, 0, 0x4000, "DataStorage"));
    // The store task runs while this one waits for the announcement.
    if (watcher.Wait(10000) == 0) {
      RefPtr<Mail> mail;
      watcher.Take(&mail);
      auto* notice = static_cast<ProviderNotice*>(mail.get());
      g_log.Add("notice " + std::to_string(notice->message_id) + " for " +
                std::to_string(notice->component_id_of_provider));
    }
    // Read straight after the notice with no further waiting: this works only if the file was
    // loaded before the announcement. After a timeout the read is logged too, so the test fails on
    // the missing notice instead of hanging.
    const uint32_t item = 64;
    SettingsStream language;
    int32_t code = DataStorage::ReadField(&item, 0, &language);
    g_log.Add("read " + std::to_string(code) + " size " + std::to_string(language.ByteCount()));
    g_done.release();
  });
  ASSERT_TRUE(WaitFor(g_done));
  EXPECT_EQ(g_log.Events(), (std::vector<std::string>{"notice 1 for 6", "read 0 size 2"}));
}

// A file whose writes wait until the test lets them through.
class GatedFile : public os::RandomAccessFile {
 public:
  int64_t ReadAt(uint64_t, void*, size_t) override { return 0; }
  // Reports that the write has begun, then blocks the calling thread until the test opens the
  // gate. Both semaphores hold one count at most, so the handshake serves one write at a time.
  bool WriteAt(uint64_t, const void*, size_t) override {
    entered.release();
    gate.acquire();
    return true;
  }
  bool Sync() override { return true; }
  std::string LastError() const override { return ""; }

  std::binary_semaphore entered{0};
  std::binary_semaphore gate{0};
};

// A borrowed pointer, taken before ownership moves to g_flash, through which the test reaches the
// two semaphores.
GatedFile* g_file = nullptr;
FlashFile g_flash;

TEST(DataStorageTaskTest, ATaskWaitingOnTheDiskDoesNotHoldUpInterrupts) {
  auto file = std::make_unique<GatedFile>();
  g_file = file.get();
  g_flash.Attach(std::move(file));
  BootKernel([](uint32_t) {
    const uint8_t byte = 1;
    g_flash.WriteAt(0, &byte, 1);
    g_log.Add("write done");
    g_done.release();
  });
  ASSERT_TRUE(WaitFor(g_file->entered));
  // The task is inside the disk transfer: an interrupt must get in now.
  static std::binary_semaphore interrupt_ran{0};
  // A host thread plays the interrupt. Entering must succeed while the kernel task is still stuck
  // in WriteAt.
  std::thread interrupt([] {
    Kernel::EnterInterrupt();
    g_log.Add("interrupt");
    Kernel::LeaveInterrupt();
    interrupt_ran.release();
  });
  // Only remembered here and checked after the join: returning early would destroy a joinable
  // std::thread, which ends the process. Opening the gate first also frees an interrupt that was
  // held up, so the join can return.
  bool ran = WaitFor(interrupt_ran);
  g_file->gate.release();
  interrupt.join();
  EXPECT_TRUE(ran);
  ASSERT_TRUE(WaitFor(g_done));
  // The order is the proof: the interrupt was logged while the write had not yet returned.
  EXPECT_EQ(g_log.Events(), (std::vector<std::string>{"interrupt", "write done"}));
}

}  // namespace
