/*
 * Turns tone notation into sequences, and sequences into stored bytes and back, so that tests can
 * state both sides as text. Parse splits the text at white space and AddStep adds one step per
 * word; Stored and Read run the real writer and reader over a ByteStream.
 */
#include "servers/tone_sequence_fixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <utility>

#include "servers/tone_notation.h"
#include "servers/tone_sequence_stored.h"

namespace tone_test {

namespace {

// The trailing %c catches leftover characters: "J2" converts one item and matches, while "J2x"
// converts two and falls through to false. A step that the sequence refuses gives false as well.
bool AddStep(const std::string& word, ToneSequence* sequence) {
  unsigned a = 0, b = 0, c = 0;
  int p = 0, s = 0;
  char end = 0;
  if (word == "L") return sequence->AddLoopStart();
  if (word == "J") return sequence->AddLoopEnd(kLoopForEver);
  if (std::sscanf(word.c_str(), "J%u%c", &a, &end) == 1) return sequence->AddLoopEnd(a);
  if (std::sscanf(word.c_str(), "T%u/%u%c", &a, &b, &end) == 2) return sequence->AddTone(a, b);
  if (std::sscanf(word.c_str(), "R%u%c", &a, &end) == 1) return sequence->AddRest(a);
  if (std::sscanf(word.c_str(), "S%u-%u/%u%c", &a, &b, &c, &end) == 3) return sequence->AddSweep(a, b, c);
  unsigned r = 0;
  if (std::sscanf(word.c_str(), "E(%u,%d,%u,%d,%u)%c", &a, &p, &b, &s, &r, &end) == 5) {
    return sequence->AddEnvelope(a, p, b, s, r);
  }
  return false;
}

}  // namespace

RefPtr<ToneSequence> Parse(const std::string& notation) {
  RefPtr<ToneSequence> sequence = MakeToneSequence();
  std::istringstream words(notation);
  std::string word;
  while (words >> word) EXPECT_TRUE(AddStep(word, sequence.get())) << "cannot parse step " << word;
  return sequence;
}

// The size is taken from bytes_, because the argument has been moved from. Setting the write
// position to it makes the given bytes count as written.
ByteStream::ByteStream(Bytes bytes) : bytes_(std::move(bytes)) {
  int32_t size = static_cast<int32_t>(bytes_.size());
  SetBuffer(bytes_.data(), size);
  SetWritePosition(size);
}

// Resizing can move the storage, so the stream must be given the new pointer. The added 256 lets
// an empty vector grow: 0, 256, 768.
bool ByteStream::Overflow() {
  bytes_.resize(bytes_.size() * 2 + 256);
  ReplaceBuffer(bytes_.data(), static_cast<int32_t>(bytes_.size()));
  return true;
}

Bytes Stored(const RefPtr<ToneSequence>& sequence) {
  ByteStream stream;
  WriteToneSequence(stream, sequence);
  return stream.Written();
}

ReadBack Read(const Bytes& bytes) {
  ByteStream stream(bytes);
  RefPtr<ToneSequence> sequence;
  int32_t result = ReadToneSequence(stream, &sequence);
  return {result, sequence ? DescribeToneSequence(*sequence) : std::string("(null)")};
}

}  // namespace tone_test
