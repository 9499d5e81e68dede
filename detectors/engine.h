#pragma once
// The detector model and the photon rule of HOLQUA_11.
//
// Plain code: the window, the tests and the benchmark call it directly. The
// model reads the two captions that name the detector and the energy (their
// exact texts, blanks included, are its keys) and gives the mean free path of
// a photon in the slab; the photon rule turns one value of the data file into
// the depth at which that photon interacts and counts it.
#include <cstdint>
#include <string>

#include "value_source.h"

namespace holqua {

// Captions of ECRAN, in the order the model tests them (UTF-8).
inline constexpr const char* kEau = " EAU ";
inline constexpr const char* kArgon = " Détecteur à l'Argon ";
inline constexpr const char* kNaI = " Détecteur NaI ";
inline constexpr const char* kGermanium = " Détecteur au GERMANIUM ";
inline constexpr const char* kSilicium = " Détecteur au SILICIUM ";

// Captions of SOURCE2, one per energy of the list ENERG.
inline constexpr const char* kEnergyCaptions[11] = {
    " E = 100 keV",  " E = 511 keV",  " E = 898 keV",  " E = 1173 keV", " E = 1273 keV", " E = 1332 keV",
    " E = 1836 keV", " E = 2505 keV", " E = 6000 keV", " E = 10000 keV", " E = 20000 keV"};

// CALCUL_XMOYEN and its working variables, single precision, kept between calls.
class Model {
 public:
  float ENERGIE0_S = 0;
  float ENERGIE1_S = 0;
  float MUsurRHO1_S = 0;
  float ENERGIE2_S = 0;
  float MUsurRHO2_S = 0;
  float DIFFERENCE_S = 0;  // written only by a row that interpolates
  float XMOYEN_S = 0;      // mean free path in the slab, mm

  // From the captions of ECRAN and SOURCE2. A detector caption that is none
  // of the five leaves every variable as it was.
  void CALCUL_XMOYEN(const std::string& ecran, const std::string& source2);
};

enum class Photon {
  Lost,        // no value could be read: nothing counted
  Passed,      // emitted, crossed the slab
  Interacted,  // emitted, interacted within the slab
};

// The photon rule and the two counts.
class Photons {
 public:
  float A_S = 0;          // the value read, then the depth in mm
  std::int32_t EMI_L = 0;  // photons emitted
  std::int32_t INT_L = 0;  // photons that interacted in the slab

  // One photon through a slab ECRAN_I mm thick, of mean free path XMOYEN_S.
  // The caller has found the data file; a lost file counts nothing and
  // leaves A_S as it was.
  Photon EMET_PHOTON(fw::ValueSource& source, float XMOYEN_S, std::int16_t ECRAN_I);
  // Whether the depth in A_S lies within a slab ECRAN_I mm thick.
  bool within(std::int16_t ECRAN_I) const { return A_S <= static_cast<float>(ECRAN_I); }
  void clear() { EMI_L = INT_L = 0; }
};

}  // namespace holqua
