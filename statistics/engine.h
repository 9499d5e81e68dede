#pragma once
// The counting core of MOBRIN_11: one count of a set mean, plain or
// associated, entered in the histogram of classes 0..240 with N, the sums,
// the mean and the variance. No drawing and no captions: the window reads the
// numbers kept here and draws or captions them itself.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "value_source.h"

namespace mobrin {

class ExportWriter;
enum class ExportStatus;

inline constexpr int kLastClass = 240;
// Indices 0..241 as in the window's tables; index 241 is never used.
using Table = std::array<std::int64_t, kLastClass + 2>;

// The origin codes held in DONNEES_T.
enum class Origin { EXPERIENCE, ASSOCIATIONS1, ASSOCIATIONS2, ASSOCIATIONS3, POISSON, GAUSS };
std::string_view originCode(Origin o);
std::optional<Origin> originFromCode(std::string_view code);
// The four codes whose histograms come from counts (they have a middle panel).
bool isSimulation(Origin o);

// The highest content among classes 0..240 (MAX_L at the end of a run, M of NORM).
std::int64_t highestClass(const Table& t);
// Running sums of classes 0..240 (CUMUL_L of the comparison view).
Table runningSums(const Table& t);

// The automatic rescale test of a new bar, both sides in single precision:
// limit is POSAXE_I - EQM2_N.Top - EQM2_N.Height.
bool barOverflows(float ECHELLEH_S, std::int64_t content, float limit);

struct CountResult {
  enum class Outcome {
    Entered,     // NC_I entered: draw its bar, update the captions
    AboveLimit,  // NC_I > 240: show DEPASSE, hide Nmoyen; nothing else changed
    Lost,        // the data file was lost, or the count found no end: nothing entered
    NotCounted,  // a theoretical origin: COMPTER makes no count
  };
  Outcome outcome = Outcome::NotCounted;
  std::int64_t NC_I = 0;
  std::int64_t reads = 0;  // values taken from the source by this count
  // Entered only: the export's answer; Failed asks the window for its notice.
  std::optional<ExportStatus> exportStatus;
};

class CountingEngine {
 public:
  // Bounds of one count, so that a file that never closes a window cannot hang
  // the program; past either the count ends as for a lost file.
  struct Limits {
    std::int64_t maxReads = 1'000'000;
    std::int64_t maxRetries = 1'000'000;
  };

  // The histogram and its statistics; 64-bit so that no long run overflows.
  Table CLASSE_L{};
  std::int64_t SN_L = 0;
  std::int64_t S1_L = 0;
  double S2N_D = 0;
  float MOY_S = 0;           // mean rounded to hundredths (the laws overwrite it)
  float NMOYEN_S = 0;        // the value whose number text is NMOYEN_T; 0 = "reads as 0"
  double VARIANCE_D = 0;     // var100 / 100, the number of EQM2_N's caption

  // State of the count under way.
  std::int64_t NC_I = 0;
  float B_S = 0;
  float A_S = 0;

  // Settings the window gives before a count.
  float TEMPS_S = 9.0f;
  Origin DONNEES_T = Origin::EXPERIENCE;
  std::string MODE_T;        // run tag; only "C_1" changes a count (written at once)

  Limits LIMITES;

  // One count from an open source. Runs to its end without letting events run.
  CountResult COMPTER(fw::ValueSource& source);

  // Steps 10 to 12 of a count: enter v (0..240) and update N, sums, mean, variance.
  void enterValue(std::int64_t v);

  // The data part of the erase. A pending export is written first, so the file
  // keeps the histogram from before the erase; its status is returned.
  std::optional<ExportStatus> EFFACE_HISTOGRAMME();

  // The export the engine feeds; not owned. Without one nothing is written.
  void setExport(ExportWriter* writer) { export_ = writer; }
  ExportWriter* exportWriter() const { return export_; }
  // Writes a change held back by the throttle: end or stop of a run, leaving.
  std::optional<ExportStatus> flushExport();

 private:
  ExportWriter* export_ = nullptr;
};

}  // namespace mobrin
