#pragma once
// The histogram export file: 241 lines, one per class, CRLF line ends.
// Written whole to a temporary file of its own and renamed, so a reader never
// sees half a file; during a series at most every half second. A read-only
// file is not replaced.
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine.h"

namespace mobrin {

// The bytes of the file for classes 0..240 of t.
std::string exportText(const Table& t);

// MOBRIN16W/MOBRIN16W.TXT in the user's home folder, or in the current
// folder when there is no home.
std::filesystem::path defaultExportPath();

enum class ExportStatus {
  Written,   // the file now holds the histogram
  Deferred,  // held back by the throttle; a later export or flush writes it
  Clean,     // nothing pending
  Failed,    // could not be written; still pending, tried again at the next export
};

class ExportWriter {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;
  static constexpr std::chrono::milliseconds kInterval{500};

  // An empty clock means std::chrono::steady_clock::now.
  explicit ExportWriter(std::filesystem::path file, Clock clock = {});

  const std::filesystem::path& file() const { return file_; }
  bool dirty() const { return dirty_; }

  // EXPORTE_HISTOGRAMME: the histogram t changed. Written now when atOnce (a
  // single count, a theoretical histogram) or when the throttle allows.
  ExportStatus EXPORTE_HISTOGRAMME(const Table& t, bool atOnce);
  // Writes what is pending (t, or the histogram kept aside by beforeErase).
  ExportStatus flush(const Table& t);
  // t is about to be erased: write what is pending now; if that fails, keep a
  // copy so that a later flush still writes the histogram from before the erase.
  ExportStatus beforeErase(const Table& t);

 private:
  ExportStatus write(const Table& t);

  std::filesystem::path file_;
  Clock clock_;
  bool dirty_ = false;
  std::optional<std::chrono::steady_clock::time_point> lastAttempt_;
  std::optional<Table> kept_;
};

}  // namespace mobrin
