/*
 * Draws come from a ring of 31 words in one function-local state object, built from the constant
 * table on first use. Each draw adds the word at the rear index into the word at the front index
 * and then steps both, so they stay three places apart around the ring. Drawing and restarting
 * both hold the KernelLock, so all callers share one sequence.
 */
#include "foundation/random_generator.h"

#include "kernel/kernel_lock.h"

namespace {

// The state after seeding with 1: word i = 16807 x word (i-1) mod (2^31 - 1)
// from word 0 = 1, then 310 draws discarded.
constexpr int32_t kInitialState[RandomGenerator::kDegree] = {
    -1726662223, 379960547,   1735697613,  1040273694,  1313901226,  1627687941,  -179304937,
    -2073333483, 1780058412,  -1989503057, -615974602,  344556628,   939512070,   -1249116260,
    1507946756,  -812545463,  154635395,   1388815473,  -1926676823, 525320961,   -1009028674,
    968117788,   -123449607,  1284210865,  435012392,   -2017506339, -911064859,  -370259173,
    1132637927,  1398500161,  -205601318,
};

struct GeneratorState {
  int32_t words[RandomGenerator::kDegree];
  int front = RandomGenerator::kSeparation;
  int rear = 0;

  GeneratorState() {
    for (int i = 0; i < RandomGenerator::kDegree; ++i) words[i] = kInitialState[i];
  }
};

GeneratorState& State() {
  static GeneratorState state;
  return state;
}

}  // namespace

int32_t RandomGenerator::Next() {
  KernelLockGuard lock;
  GeneratorState& state = State();
  // Unsigned addition wraps modulo 2^32, where signed overflow would be undefined. The first draw
  // adds words 3 and 0 to -686388529 and returns -343194265.
  uint32_t sum = static_cast<uint32_t>(state.words[state.front]) + static_cast<uint32_t>(state.words[state.rear]);
  int32_t front_word = static_cast<int32_t>(sum);
  state.words[state.front] = front_word;
  int32_t result = front_word >> 1;
  // The two indices never reach the end together, so one wrap per draw is enough: front 30 and
  // rear 27 become 0 and 28.
  if (++state.front >= kDegree) {
    state.front = 0;
    ++state.rear;
  } else if (++state.rear >= kDegree) {
    state.rear = 0;
  }
  return result;
}

void RandomGenerator::Restart() {
  KernelLockGuard lock;
  State() = GeneratorState();
}

const int32_t* RandomGenerator::InitialState() { return kInitialState; }
