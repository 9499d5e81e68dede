// Plays beeps through the toolkit for the sound server test:
//   beep_player COUNT SPACING_MS [-v]
// asks COUNT beeps SPACING_MS apart, then stays long enough for them to sound.
// With -v it prints what the asking cost; otherwise it prints nothing.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "sound.h"

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  const int count = std::atoi(argv[1]);
  const int spacing = std::atoi(argv[2]);
  const bool verbose = argc > 3 && std::strcmp(argv[3], "-v") == 0;
  using clock = std::chrono::steady_clock;
  double first = 0, worst = 0;
  for (int i = 0; i < count; ++i) {
    const auto t0 = clock::now();
    tk::beep();
    const double us = std::chrono::duration<double, std::micro>(clock::now() - t0).count();
    if (i == 0) first = us;
    else if (us > worst) worst = us;
    std::this_thread::sleep_for(std::chrono::milliseconds(spacing));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(1200));
  if (verbose) std::printf("beeps %d, first %.1f us, worst of the others %.1f us\n", tk::beepCount(), first, worst);
  return tk::beepCount() == count ? 0 : 1;
}
