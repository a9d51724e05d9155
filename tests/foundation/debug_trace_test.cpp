/*
 * Checks a trace log that formats lines into a ring and hands them to a sink on Flush, and two
 * writers that go to the sink directly. The log is static state shared by all tests, so the
 * fixture clears the ring and both flags before each one and collects what is sent in a vector.
 */
#include "foundation/debug_trace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class DebugTraceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DebugTrace::Clear();
    DebugTrace::SetTaskTimingFlag(0);
    DebugTrace::SetBuildFlag(0);
    // The text arrives as a view, so it is copied into an owned string.
    DebugTrace::SetSink([this](std::string_view text) { sent.emplace_back(text); });
  }
  // The sink captures this fixture and must be removed before the fixture is destroyed.
  void TearDown() override { DebugTrace::SetSink(nullptr); }

  std::vector<std::string> sent;
};

TEST_F(DebugTraceTest, FullRingKeepsTheLast49LinesAndFlushesThemOldestFirst) {
  for (int i = 0; i < 60; ++i) DbgPrintf("line %i", i);
  DebugTrace::Flush();
  EXPECT_TRUE(sent.empty()) << "both flags clear";
  // Of the 50 slots one stays unused, so that equal head and tail can mean an empty ring.
  EXPECT_EQ(DebugTrace::Head(), 60u % 50);

  DebugTrace::SetBuildFlag(1);
  DebugTrace::Flush();
  ASSERT_EQ(sent.size(), 49u);
  for (int i = 0; i < 49; ++i) EXPECT_EQ(sent[i], "line " + std::to_string(11 + i));
  EXPECT_EQ(DebugTrace::Tail(), DebugTrace::Head());

  sent.clear();
  DebugTrace::Flush();
  EXPECT_TRUE(sent.empty()) << "nothing is sent twice";
  DbgPrintf("after");
  DebugTrace::Flush();
  EXPECT_EQ(sent, std::vector<std::string>{"after"});
}

TEST_F(DebugTraceTest, FlagsClearLeaveTheTailWhereItIs) {
  DbgPrintf("one");
  DbgPrintf("two");
  DebugTrace::Flush();
  EXPECT_EQ(DebugTrace::Tail(), 0u);
  // Either flag alone is enough to let Flush send.
  DebugTrace::SetTaskTimingFlag(1);
  DebugTrace::Flush();
  EXPECT_EQ(sent, (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(DebugTrace::Tail(), 2u);
}

TEST_F(DebugTraceTest, OneTrailingLineFeedIsDropped) {
  DbgPrintf("single\n");
  DbgPrintf("double\n\n");
  // A line that becomes empty still takes a slot.
  DbgPrintf("\n");
  EXPECT_STREQ(DebugTrace::Line(0), "single");
  EXPECT_STREQ(DebugTrace::Line(1), "double\n");
  EXPECT_STREQ(DebugTrace::Line(2), "");
}

TEST_F(DebugTraceTest, LongTextsAreCutAndOutsideTextStaysLiteral) {
  std::string long_text(400, 'x');
  DbgPrintf("%s", long_text.c_str());
  // 149 characters and the terminator make a line of 150 bytes.
  EXPECT_EQ(std::string(DebugTrace::Line(0)), std::string(149, 'x'));
  // Conversion signs inside an argument must be copied and not interpreted.
  const char* outside = "name %s%n%x";
  DbgPrintf("file %s", outside);
  EXPECT_STREQ(DebugTrace::Line(1), "file name %s%n%x");
}

TEST_F(DebugTraceTest, DirectWritersBypassTheRing) {
  DebugTrace::WriteString("raw text");
  for (int value : {1, -2, 3, 4, 5, 600}) DebugTrace::WriteValue("v=", value);
  EXPECT_EQ(sent.front(), "raw text");
  EXPECT_EQ(sent[1], "v=1\r");
  EXPECT_EQ(sent.back(), "v=600\r");
  EXPECT_EQ(sent.size(), 7u);
  EXPECT_EQ(DebugTrace::Head(), 0u) << "the ring is untouched";
  const int32_t* history = DebugTrace::ValueHistory();
  // Only the last five values are kept, oldest first, so the 1 has dropped out.
  EXPECT_EQ(std::vector<int32_t>(history, history + 5), (std::vector<int32_t>{-2, 3, 4, 5, 600}));
}

}  // namespace
