/*
 * Exercises the flash image kept in an ordinary file, using a temporary folder per test. Each test
 * opens a path, transfers or erases through the FlashFile and then compares the raw file bytes or
 * reads them back. Refused calls return false, and for some of them the reason is looked up in the
 * debug trace, which is cleared beforehand so that the last line belongs to the call under test.
 */
#include "services/flash_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "foundation/debug_trace.h"
#include "kernel/kernel_lock.h"
#include "services/settings_file_fixture.h"

namespace {

using settings_test::ReadFileBytes;
using settings_test::TempDir;
using settings_test::WriteFileBytes;

// The newest line sits one slot before the head. Adding kLines first keeps the index from going
// below zero: with the head at 0 it gives kLines - 1.
std::string LastTraceLine() { return DebugTrace::Line((DebugTrace::Head() + DebugTrace::kLines - 1) % DebugTrace::kLines); }

TEST(FlashFileTest, AMissingFileIsCreatedAsErasedFlash) {
  TempDir dir;
  std::string path = dir.Path("unit.dat");
  FlashFile flash;
  ASSERT_TRUE(flash.Open(path));
  EXPECT_EQ(ReadFileBytes(path), std::vector<uint8_t>(FlashFile::kFlashBytes, 0xFF));

  const uint8_t bytes[] = {1, 2, 3};
  // The three bytes straddle the bank border: 1 is the last byte of the first bank, 2 and 3 open
  // the next.
  ASSERT_TRUE(flash.WriteAt(FlashFile::kBankBytes - 1, bytes, 3));
  ASSERT_TRUE(flash.Sync());
  flash.Close();

  FlashFile again;
  ASSERT_TRUE(again.Open(path));
  uint8_t back[4] = {};
  ASSERT_TRUE(again.ReadAt(FlashFile::kBankBytes - 2, back, 4));
  EXPECT_EQ(std::vector<uint8_t>(back, back + 4), (std::vector<uint8_t>{0xFF, 1, 2, 3})) << "an existing file is kept";
}

// Open() creates a missing file but not a missing folder. After the failure the object stays
// closed and reads are refused.
TEST(FlashFileTest, AFileThatCannotBeMadeIsReported) {
  TempDir dir;
  DebugTrace::Clear();
  FlashFile flash;
  EXPECT_FALSE(flash.Open(dir.Path("no-such-folder/unit.dat")));
  EXPECT_FALSE(flash.IsOpen());
  EXPECT_NE(LastTraceLine().find("cannot create"), std::string::npos) << LastTraceLine();
  uint8_t byte = 0;
  EXPECT_FALSE(flash.ReadAt(0, &byte, 1));
}

// Two limits apply. Reads and writes must fit in kFlashBytes, and a read must also fit in what the
// file holds, while a write may lengthen a short file.
TEST(FlashFileTest, TransfersStayInsideTheFlashAndTheFile) {
  TempDir dir;
  std::string path = dir.Path("short.dat");
  WriteFileBytes(path, std::vector<uint8_t>(100, 0x11));
  FlashFile flash;
  ASSERT_TRUE(flash.Open(path));
  EXPECT_EQ(ReadFileBytes(path).size(), 100u) << "an existing short file is not refilled";

  std::vector<uint8_t> buffer(FlashFile::kFlashBytes + 8);
  EXPECT_TRUE(flash.ReadAt(0, buffer.data(), 100));
  EXPECT_FALSE(flash.ReadAt(0, buffer.data(), 101)) << "the file ends first";
  EXPECT_FALSE(flash.ReadAt(FlashFile::kFlashBytes - 4, buffer.data(), 5));
  EXPECT_FALSE(flash.WriteAt(FlashFile::kFlashBytes, buffer.data(), 1));
  // In 32 bits 0xFFFFFFFF + 2 is 1, which would pass a plain check of the sum against the flash
  // size.
  EXPECT_FALSE(flash.WriteAt(0xFFFFFFFF, buffer.data(), 2)) << "no wrap-around of offset + n";
  // Writing the very last flash byte stretches the 100-byte file to full size.
  EXPECT_TRUE(flash.WriteAt(FlashFile::kFlashBytes - 1, buffer.data(), 1));
  EXPECT_EQ(ReadFileBytes(path).size(), FlashFile::kFlashBytes);
}

TEST(FlashFileTest, NoDiskWaitUnderTheKernelLock) {
  TempDir dir;
  FlashFile flash;
  ASSERT_TRUE(flash.Open(dir.Path("unit.dat")));
  uint8_t byte = 0;
  DebugTrace::Clear();
  {
    // The guard holds the kernel lock for this block. Both transfers must be refused instead of
    // waiting for the disk, and they work again once the block ends.
    KernelLockGuard lock;
    EXPECT_FALSE(flash.ReadAt(0, &byte, 1));
    EXPECT_FALSE(flash.WriteAt(0, &byte, 1));
  }
  EXPECT_NE(LastTraceLine().find("kernel lock"), std::string::npos) << LastTraceLine();
  EXPECT_TRUE(flash.ReadAt(0, &byte, 1));
}

TEST(FlashFileTest, EraseSectorErasesTheWholeSectorHoldingTheOffset) {
  TempDir dir;
  std::string path = dir.Path("unit.dat");
  WriteFileBytes(path, std::vector<uint8_t>(FlashFile::kFlashBytes, 0x00));
  FlashFile flash;
  ASSERT_TRUE(flash.Open(path));
  // An offset 123 bytes into sector 2 erases that sector from its start, not from the offset.
  ASSERT_TRUE(flash.EraseSector(2 * FlashFile::kSectorBytes + 123));
  std::vector<uint8_t> bytes = ReadFileBytes(path);
  // Looks at one byte in 512: sector 2 must read 0xFF and its neighbours keep their 0x00.
  for (uint32_t i = 0; i < FlashFile::kFlashBytes; i += 512) {
    bool inside = i >= 2 * FlashFile::kSectorBytes && i < 3 * FlashFile::kSectorBytes;
    EXPECT_EQ(bytes[i], inside ? 0xFF : 0x00) << i;
  }
  EXPECT_FALSE(flash.EraseSector(FlashFile::kFlashBytes));
}

}  // namespace
