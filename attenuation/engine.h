#pragma once
// The attenuation model of FENWIX_11 and its photon rule.
//
// Plain code: the window, the tests and the benchmark call it directly. The
// model turns the two caption keys (the screen material, the photon energy)
// into the mean free path; the photon rule scales one value of the data file
// into a depth and counts the photon as stopped or transmitted.
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include "value_source.h"

namespace attenuation {

// The mean free path in mm for the captions of ECRAN and SOURCE2, compared
// exactly, blanks included; nothing for a caption that is no key.
std::optional<float> CALCUL_XMOYEN(std::string_view ecran, std::string_view source2);

// What became of one photon.
enum class Photon {
  NotEmitted,   // the file was lost (or the counts are full): nothing counted
  Stopped,      // it interacted in the screen
  Transmitted,  // it crossed the screen and reached the detector
};

// The depth in mm at which a value of the data file interacts.
inline float depth(float xmoyen, float value) { return static_cast<float>(double(xmoyen) * value / 250); }

class Photons {
 public:
  // The photon rule: the next value becomes a depth, compared with the
  // thickness. A_S keeps the depth of the last photon emitted.
  Photon EMET_PHOTON(fw::ValueSource& source);
  // OUI erases the counts.
  void zero() { EMI_L = INT_L = TRA_L = 0; }

  float XMOYEN_SP = 0;
  std::int16_t ECRAN_I = 10;
  float A_S = 0;
  std::int32_t EMI_L = 0, INT_L = 0, TRA_L = 0;

  // The counts stop at the largest 32-bit count: one more photon would overflow.
  static constexpr std::int32_t kFull = std::numeric_limits<std::int32_t>::max();
};

}  // namespace attenuation
