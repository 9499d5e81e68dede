#include "data_stream.h"

#include <cmath>
#include <filesystem>
#include <vector>

#include "paths.h"

namespace fw {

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

// A whole pass over the file: it must hold a number, and pass the rule's checks.
bool DataStream::acceptable(const std::string& hostPath) {
  tk::NumberFile scan;
  if (!scan.open(hostPath)) return false;
  double v = 0, sum = 0;
  bool any = false;
  if (!rule_.requireNonNegative && !rule_.requirePositiveSum) return scan.next(v);
  while (scan.next(v)) {
    any = true;
    if (rule_.requireNonNegative && !(std::isfinite(v) && v >= 0)) return false;
    sum += v;
  }
  if (!any) return false;
  if (rule_.requirePositiveSum && !(sum > 0)) return false;
  return true;
}

bool DataStream::tryOpen(const std::string& hostPath) {
  file_.close();
  if (!acceptable(hostPath)) return false;
  if (!file_.open(hostPath)) return false;
  hostPath_ = hostPath;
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

  std::string opened;
  for (const std::string& form : forms) {
    const auto host = tk::hostPath(form);
    if (host && tryOpen(*host)) {
      opened = form;
      break;
    }
  }
  if (opened.empty()) {
    // Last, the folder of the running program, where the build and install put its file.
    std::string base = rule_.storedName;
    const auto cut = base.find_last_of("\\/");
    if (cut != std::string::npos) base = base.substr(cut + 1);
    const std::string here = tk::programFolder() + "/" + base;
    if (tryOpen(here)) opened = here;
  }
  if (opened.empty()) {
    file_.close();
    return {};
  }
  const int skip = skipCount(rule_.skip, clock);
  float discard = 0;
  for (int i = 0; i < skip; ++i) {
    if (!VALEUR_SUIVANTE(discard)) return {};
  }
  return opened;
}

bool DataStream::VALEUR_SUIVANTE(float& value) {
  if (!file_.isOpen()) return false;
  double v = 0;
  if (file_.next(v)) {
    value = static_cast<float>(v);
    return true;
  }
  // End of the file: start again from its first value, with no new skip.
  file_.close();
  ++rewinds_;
  if (file_.open(hostPath_) && file_.next(v)) {
    value = static_cast<float>(v);
    return true;
  }
  file_.close();
  return false;
}

}  // namespace fw
