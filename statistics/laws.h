#pragma once
// The Poisson and Gauss laws for N countings of mean MOY_S (single precision),
// each class rounded half up by ARRONDI, and the theoretical histogram built
// from either law.
#include <cstdint>
#include <optional>

#include "engine.h"

namespace mobrin {

enum class ExportStatus;

// 2 pi as the program has always written it, not a library value.
inline constexpr double kDeuxPi = 6.283185308;

struct LawTables {
  Table POISSON_L{};
  Table CUMUL_POISSON_L{};
  Table GAUSS_L{};
  Table CUMUL_GAUSS_L{};
  Table CUMUL_L{};  // running sums of the histogram, for the comparison view
};

// Half up by truncation and a test: 2.5 gives 3, 0.4999 gives 0.
void ARRONDI(double& VALEUR_D);

// The mean of the laws: S1_L / SN_L formed in double, kept in single; 0 when SN_L <= 0.
float lawMean(std::int64_t SN_L, std::int64_t S1_L);

// Classes 0..240 of each law for N countings at the mean m, with running sums.
// Return the total of the rounded classes.
std::int64_t poissonClasses(float m, std::int64_t N, Table& law, Table& cumul);
std::int64_t gaussClasses(float m, std::int64_t N, Table& law, Table& cumul);

// MOY_S = lawMean(SN_L, S1_L), then the table pair. SN_L <= 0 gives empty tables.
void LOI_POISSON(LawTables& t, std::int64_t SN_L, std::int64_t S1_L, float& MOY_S);
void LOI_GAUSS(LawTables& t, std::int64_t SN_L, std::int64_t S1_L, float& MOY_S);

struct TheoryResult {
  bool computed = false;     // false: not a theoretical origin, only the captions apply
  double Nmoyen_D = 0;       // k / 1000, the number of Nmoyen's caption
  double EQM2_D = 0;         // k / 100, the number of EQM2_N's caption
  std::int64_t highest = 0;  // h of the vertical scale ECHELLEH0_L / h
  std::optional<ExportStatus> exportStatus;
};

// The histogram of e.DONNEES_T's law for e.SN_L countings at TEMPS_I / 10:
// CLASSE_L and the law's table pair, SN_L = the rounded total, S1_L, MOY_S,
// TEMPS_S; exported at once. The caller sets SN_L first (100000, or + 100000).
TheoryResult HISTO_THEORIQUE(CountingEngine& e, LawTables& t, int TEMPS_I);

// Opening of the comparison view: the law(s) the histogram was not computed
// from, CUMUL_L, and MOY_S = S1_L / SN_L unrounded.
void computeComparison(CountingEngine& e, LawTables& t);

}  // namespace mobrin
