// EventGenerator's start-up tone on the Audio server: an envelope step alone
// that plays nothing and shapes the sounds after it.

#include <gtest/gtest.h>

#include "servers/audio_fixture.h"
#include "services/event_generator.h"

namespace {

using audio_test::AudioFixture;
using audio_test::ExpectedTone;

class StartUpToneTest : public AudioFixture {
 protected:
  void SetUp() override { Audio::UseInstance(audio.get()); }
  void TearDown() override { Audio::UseInstance(nullptr); }
};

TEST_F(StartUpToneTest, PlaysNothingAndGivesTheNextToneItsFullAttack) {
  EventGenerator::Instance().PlayStartupTone();
  EXPECT_FALSE(audio->Playing()) << "a sequence that queues nothing ends";
  EXPECT_TRUE(output.Written().empty());
  Play("T683/128");
  ASSERT_FALSE(output.Written().empty());
  std::vector<int16_t> first_block = output.Values(0);
  first_block.resize(320);
  EXPECT_EQ(first_block, ExpectedTone(683, {1024}));
}

}  // namespace
