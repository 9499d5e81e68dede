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
  // A file with a value that is not at least 0 is unusable.
  bool requireNonNegative = false;
  // A file whose values (at least 0) sum to 0 is unusable.
  bool requirePositiveSum = false;
  // A file whose first kMinimumValues values are all 0 is unusable.
  bool requireNonZeroStart = false;
  // The values are the fields read as text: each is the number the field
  // begins with, 0 for a word; the checks apply to those.
  bool textFields = false;
};

int skipCount(SkipRule rule, double clockSeconds);

// The number a text begins with (blanks before it skipped, a point as the
// decimal separator whatever the locale), or 0 when it begins with none.
double leadingNumber(const std::string& text);

// A file is usable when it holds at least kMinimumValues numbers, no number
// lies more than kGapLimit bytes after the one before, and its values pass
// the rule's checks. The first kMinimumValues are checked when the file is
// opened, the others as they are read: an unusable file met while reading
// counts as lost. A file found unusable stays so, without being read again,
// until its size or its time of change differs.
class DataStream : public ValueSource, public StreamSource {
 public:
  static constexpr int kMinimumValues = 100;
  static constexpr std::size_t kGapLimit = 64 * 1024;

  explicit DataStream(DataFileRule rule) : rule_(std::move(rule)) {}

  // Tries each path in turn; on success skips the clock-drawn values and
  // returns the path that opened (in the program's form), else "".
  std::string search(double clockSeconds);

  // The building blocks of a search. Each open closes the stream first and
  // leaves the stream at the file's first value.
  bool openPath(const std::string& programPath);  // one path form; false at once for a drive letter
  bool openHost(const std::string& hostPath);
  bool skip(int n);  // n values read and dropped; false when the file was lost
  // The path that opened: the program's form, or the host path for openHost.
  const std::string& openedPath() const { return openedPath_; }

  // The next value, rewinding at the end; false when the file is lost (the
  // reopen failed, the file again gave nothing, or it proved unusable): the
  // stream is then closed and lost() is true until the next open.
  bool VALEUR_SUIVANTE(float& value) override;
  bool VALEUR_SUIVANTE(double& value) override;
  // The next field as text, rewinding the same way; checked by its leading
  // number when the rule reads text fields.
  bool nextText(std::string& field) override;

  // The caller found the open file unusable (e.g. a counting that never
  // ends on its values): it is closed, lost, and not found again.
  void reject();

  bool isOpen() const { return file_.isOpen(); }
  bool lost() const { return lost_; }
  void close() { file_.close(); }
  const DataFileRule& rule() const { return rule_; }
  int rewinds() const { return rewinds_; }

 private:
  bool read(double& value);
  bool openChecked(const std::string& hostPath);
  bool firstValuesUsable();
  bool rewind();
  bool unusable();
  bool usable(double v) const { return !rule_.requireNonNegative || v >= 0; }

  DataFileRule rule_;
  tk::NumberFile file_;
  std::string hostPath_, openedPath_;
  tk::FileStamp checked_;  // the file whose first values were checked last
  bool haveChecked_ = false;
  bool lost_ = false;
  int rewinds_ = 0;
};

}  // namespace fw
