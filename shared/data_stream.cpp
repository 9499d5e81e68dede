#include "data_stream.h"

#include <time.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <vector>

#include "paths.h"

namespace fw {

namespace {

// The files found unusable, by stamp, so that searching again for one costs
// no more than searching for a missing file. A stamp is kept only once the
// file has been left alone for a second: a file written again within one
// tick of the file system's clock could keep its size and time.
class Verdicts {
 public:
  bool unusable(const tk::FileStamp& s, const DataFileRule& r) const {
    for (const Verdict& v : bad_) {
      if (v.stamp == s && v.checks == checksOf(r)) return true;
    }
    return false;
  }
  void add(const tk::FileStamp& s, const DataFileRule& r) {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const std::int64_t t = std::int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
    constexpr std::int64_t kSettled = 1000000000;
    if (t - s.modifiedNs < kSettled || unusable(s, r)) return;
    if (bad_.size() >= 64) bad_.erase(bad_.begin());
    bad_.push_back({s, checksOf(r)});
  }

 private:
  // A verdict holds for the checks it was made with.
  struct Verdict {
    tk::FileStamp stamp;
    unsigned checks;
  };
  static unsigned checksOf(const DataFileRule& r) {
    return unsigned(r.requireNonNegative) | unsigned(r.requirePositiveSum) << 1 | unsigned(r.requireNonZeroStart) << 2 |
           unsigned(r.textFields) << 3;
  }
  std::vector<Verdict> bad_;
};

Verdicts& verdicts() {
  static Verdicts v;
  return v;
}

}  // namespace

int skipCount(SkipRule rule, double clock) {
  // The clock is seconds since midnight; anything else is brought into range
  // first, so the loops below always end.
  if (!(clock >= 0 && clock < 86400)) clock = std::isfinite(clock) ? std::fmod(std::fabs(clock), 86400.0) : 0;
  if (rule == SkipRule::ClockSingle) {
    float t = static_cast<float>(clock);
    while (t > 100) t -= 100;
    return static_cast<int>(std::floor(t));
  }
  long long a = static_cast<long long>(std::nearbyint(clock));
  while (a > 100) a -= 100;
  return static_cast<int>(a);
}

double leadingNumber(const std::string& text) {
  const char* p = text.data();
  const char* end = p + text.size();
  while (p < end && (*p == ' ' || *p == '\t')) ++p;
  bool negative = false;
  if (p < end && (*p == '+' || *p == '-')) {
    negative = *p == '-';
    ++p;
  }
  // A digit or a point must follow: no "inf", "nan", nor a second sign.
  if (p == end || !(std::isdigit(static_cast<unsigned char>(*p)) || *p == '.')) return 0;
  double v = 0;
  const auto r = std::from_chars(p, end, v, std::chars_format::general);
  if (r.ec != std::errc() || !std::isfinite(v) || v == 0) return 0;
  return negative ? -v : v;
}

// The first values, with the sum when the rule asks for one (values at least
// 0 only grow it, so a positive sum so far is a positive sum of the file).
bool DataStream::firstValuesUsable() {
  double v = 0, sum = 0;
  bool allZero = true;
  std::string field;
  for (int n = 0; n < kMinimumValues || (rule_.requirePositiveSum && !(sum > 0)); ++n) {
    if (rule_.textFields) {
      if (!file_.nextField(field)) return false;
      v = leadingNumber(field);
    } else if (!file_.next(v)) {
      return false;
    }
    if (!usable(v)) return false;
    sum += v;
    if (n < kMinimumValues && v != 0) allZero = false;
  }
  return !(rule_.requireNonZeroStart && allZero);
}

bool DataStream::openChecked(const std::string& hostPath) {
  // A file known to be unusable costs what a missing one does: no open.
  tk::FileStamp known;
  if (tk::fileStamp(hostPath, known) && verdicts().unusable(known, rule_)) return false;
  if (!file_.open(hostPath)) return false;
  file_.setGapLimit(kGapLimit);
  const tk::FileStamp stamp = file_.stamp();
  if (verdicts().unusable(stamp, rule_)) {
    file_.close();
    return false;
  }
  if (haveChecked_ && stamp == checked_) return true;  // a rewind of the same file
  if (!firstValuesUsable()) {
    verdicts().add(stamp, rule_);
    file_.close();
    return false;
  }
  if (!file_.restart()) {
    file_.close();
    return false;
  }
  checked_ = stamp;
  haveChecked_ = true;
  return true;
}

bool DataStream::openHost(const std::string& hostPath) {
  file_.close();
  openedPath_.clear();
  if (!openChecked(hostPath)) return false;
  hostPath_ = hostPath;
  openedPath_ = hostPath;
  lost_ = false;
  return true;
}

bool DataStream::openPath(const std::string& programPath) {
  file_.close();
  openedPath_.clear();
  const auto host = tk::hostPath(programPath);
  if (!host || !openHost(*host)) return false;
  openedPath_ = programPath;
  return true;
}

bool DataStream::skip(int n) {
  double discard = 0;
  for (int i = 0; i < n; ++i) {
    if (!VALEUR_SUIVANTE(discard)) return false;
  }
  return true;
}

std::string DataStream::search(double clock) {
  std::vector<std::string> forms;
  if (rule_.currentFolderFirst) {
    std::error_code ec;
    forms.push_back(std::filesystem::current_path(ec).string() + rule_.storedName);
  } else {
    forms.push_back(rule_.storedName);
  }
  // The drive letters of the original search have no meaning here: each try
  // fails at once, in its place.
  for (const char letter : std::string("DEFGHIJKLA")) forms.push_back(std::string(1, letter) + ":" + rule_.storedName);

  bool found = false;
  for (const std::string& form : forms) {
    if (openPath(form)) {
      found = true;
      break;
    }
  }
  if (!found) {
    // Last, the folder of the running program, where the build and install put its file.
    std::string base = rule_.storedName;
    const auto cut = base.find_last_of("\\/");
    if (cut != std::string::npos) base = base.substr(cut + 1);
    found = openHost(tk::programFolder() + "/" + base);
  }
  if (!found) {
    file_.close();
    return {};
  }
  if (!skip(skipCount(rule_.skip, clock))) return {};
  return openedPath_;
}

bool DataStream::unusable() {
  if (file_.isOpen()) verdicts().add(file_.stamp(), rule_);
  file_.close();
  lost_ = true;
  return false;
}

void DataStream::reject() { unusable(); }

// End of the file: start again from its first value, with no new skip.
bool DataStream::rewind() {
  file_.close();
  ++rewinds_;
  if (openChecked(hostPath_)) return true;
  lost_ = true;
  return false;
}

[[gnu::always_inline]] inline bool DataStream::read(double& value) {
  if (!file_.isOpen()) return false;
  double v = 0;
  if (!file_.next(v)) {
    if (file_.tooSparse()) return unusable();
    if (!rewind()) return false;
    if (!file_.next(v)) return unusable();  // changed since its check
  }
  if (!usable(v)) return unusable();
  value = v;
  return true;
}

bool DataStream::VALEUR_SUIVANTE(double& value) { return read(value); }

bool DataStream::VALEUR_SUIVANTE(float& value) {
  double v = 0;
  if (!read(v)) return false;
  value = static_cast<float>(v);
  return true;
}

bool DataStream::nextText(std::string& field) {
  if (!file_.isOpen()) return false;
  if (!file_.nextField(field)) {
    if (file_.tooSparse()) return unusable();
    if (!rewind()) return false;
    if (!file_.nextField(field)) return unusable();
  }
  if (rule_.textFields && !usable(leadingNumber(field))) return unusable();
  return true;
}

}  // namespace fw
