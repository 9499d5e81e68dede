#pragma once
// The associated data file: found on first need, started at a point drawn
// from the clock, read value by value and rewound at its end.
#include <string>

#include "numberfile.h"
#include "value_source.h"

namespace fw {

// How many values the search skips after opening, from the clock.
enum class SkipRule {
  ClockSingle,   // the clock as a single, less 100 while above 100, whole part: 0..100
  ClockRounded,  // the clock rounded half to even, less 100 while above 100: 0..100
};

struct DataFileRule {
  std::string storedName;          // the program's path form, e.g. "TALVEK_11.KVX"
  bool currentFolderFirst = false; // first path: the current folder followed by the name
  SkipRule skip = SkipRule::ClockSingle;
  // A file whose values are not all finite and at least 0 counts as not found.
  bool requireNonNegative = false;
  // A file whose values sum to 0 counts as not found.
  bool requirePositiveSum = false;
};

int skipCount(SkipRule rule, double clockSeconds);

class DataStream : public ValueSource {
 public:
  explicit DataStream(DataFileRule rule) : rule_(std::move(rule)) {}

  // Tries each path in turn; on success skips the clock-drawn values and
  // returns the path that opened (in the program's form), else "".
  std::string search(double clockSeconds);
  // The next value, rewinding at the end; false when the file is lost (the
  // reopen failed or the file again gave nothing): the stream is then closed.
  bool VALEUR_SUIVANTE(float& value) override;
  bool isOpen() const { return file_.isOpen(); }
  void close() { file_.close(); }
  const DataFileRule& rule() const { return rule_; }
  int rewinds() const { return rewinds_; }

 private:
  bool tryOpen(const std::string& hostPath);
  bool acceptable(const std::string& hostPath);

  DataFileRule rule_;
  tk::NumberFile file_;
  std::string hostPath_;
  int rewinds_ = 0;
};

}  // namespace fw
