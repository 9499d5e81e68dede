// Plays beeps through the toolkit for the sound server test:
//   beep_player COUNT SPACING_MS [MIXED] [-v]
// asks COUNT beeps SPACING_MS apart, then stays long enough for them to sound.
// A spacing written rN spaces them at random, N a second on average, as a
// source's emissions (the same draw at every run).
// It fails unless COUNT beeps were counted and MIXED tones (COUNT unless
// given) reached the server's stream, saying so on stderr. With -v it prints
// what the asking cost; otherwise it prints nothing.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <thread>

#include "sound.h"

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  const int count = std::atoi(argv[1]);
  const bool random = argv[2][0] == 'r';
  const double spacing = std::atof(argv[2] + (random ? 1 : 0));
  std::mt19937 draw(11);
  std::exponential_distribution<double> interval(random ? spacing : 1);
  int expectMixed = count;
  bool verbose = false;
  for (int i = 3; i < argc; ++i) {
    if (std::strcmp(argv[i], "-v") == 0) verbose = true;
    else expectMixed = std::atoi(argv[i]);
  }
  using clock = std::chrono::steady_clock;
  double first = 0, worst = 0;
  for (int i = 0; i < count; ++i) {
    const auto t0 = clock::now();
    tk::beep();
    const double us = std::chrono::duration<double, std::micro>(clock::now() - t0).count();
    if (i == 0) first = us;
    else if (us > worst) worst = us;
    std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(random ? 1000 * interval(draw) : spacing));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(1200));
  const int asked = tk::beepCount(), mixed = tk::beepTonesMixed();
  if (verbose) std::printf("beeps %d, tones mixed %d, first %.1f us, worst of the others %.1f us\n", asked, mixed, first, worst);
  if (asked == count && mixed == expectMixed) return 0;
  std::fprintf(stderr, "beeps asked %d, tones mixed %d, not %d and %d\n", asked, mixed, count, expectMixed);
  return 1;
}
