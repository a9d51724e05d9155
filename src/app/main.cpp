#include <cstdio>

// The emulator's entry. Until the start-up sequence and the window exist the
// firmware runs headless.
int main(int argc, char** argv) {
  std::printf("sonar_emulator: headless (no window yet)\n");
  return 0;
}
