#pragma once
// Stand-ins for framework pieces that have not landed on main yet. Each goes
// as soon as its piece lands; nothing here is the program's own.
#include <charconv>
#include <chrono>
#include <cmath>
#include <optional>
#include <string>

#include "data_files.h"
#include "numberfile.h"
#include "paths.h"
#include "system.h"

class QWidget;

namespace emission::pending {

// tk::waitUntil
inline void waitUntil(std::chrono::steady_clock::time_point deadline) {
  const double s = std::chrono::duration<double>(deadline - std::chrono::steady_clock::now()).count();
  tk::waitSeconds(s);
}

// tk::keepArrowPointer
inline void keepArrowPointer(QWidget*) {}

// fw::leadingNumber
inline double leadingNumber(const std::string& field) {
  std::size_t b = 0;
  while (b < field.size() && (field[b] == ' ' || field[b] == '\t')) ++b;
  const char* first = field.data() + b;
  const char* last = field.data() + field.size();
  if (first < last && *first == '+') ++first;
  double v = 0;
  const auto r = std::from_chars(first, last, v, std::chars_format::general);
  return (r.ec == std::errc() && std::isfinite(v)) ? v : 0.0;
}

// fw::DataStream with several streams open at once, doubles, fields as text
// and a search made by the program (openPath, openHost, skip, openedPath).
// This stand-in reads numbers only: a field that is no number is passed over.
class DataStream {
 public:
  explicit DataStream(fw::DataFileRule rule) : rule_(std::move(rule)) {}
  bool openPath(const std::string& form) {
    const auto host = tk::hostPath(form);
    if (!host || !openHost(*host)) return false;
    opened_ = form;
    return true;
  }
  bool openHost(const std::string& host) {
    close();
    tk::NumberFile scan;
    if (!scan.open(host)) return false;
    int n = 0;
    double v = 0;
    while (n < 100 && scan.next(v)) ++n;
    if (n < 100 || !file_.open(host)) return false;
    host_ = host;
    opened_ = host;
    lost_ = false;
    return true;
  }
  bool skip(int n) {
    double v = 0;
    for (int i = 0; i < n; ++i) {
      if (!VALEUR_SUIVANTE(v)) return false;
    }
    return true;
  }
  std::string openedPath() const { return opened_; }
  bool VALEUR_SUIVANTE(double& value) {
    if (!file_.isOpen()) return false;
    if (file_.next(value)) return true;
    file_.close();
    if (file_.open(host_) && file_.next(value)) return true;
    file_.close();
    lost_ = true;
    return false;
  }
  bool nextText(std::string& field) {
    double v = 0;
    if (!VALEUR_SUIVANTE(v)) return false;
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    field.assign(buf, r.ptr);
    return true;
  }
  bool lost() const { return lost_; }
  bool isOpen() const { return file_.isOpen(); }
  void close() { file_.close(); }
  const fw::DataFileRule& rule() const { return rule_; }

 private:
  fw::DataFileRule rule_;
  tk::NumberFile file_;
  std::string host_, opened_;
  bool lost_ = false;
};

// The DIRRAY_11 row of FICHIER_ASSOCIE.
inline fw::DataFileRule directionsRow() {
  fw::DataFileRule r;
  r.storedName = "\\GASPUL\\BREXOT_11\\DIRRAY_11.KVX";
  r.currentFolderFirst = true;
  return r;
}

}  // namespace emission::pending
