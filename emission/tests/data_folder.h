#pragma once
// A scratch current folder holding GASPUL/BREXOT_11/ for the data files the
// tests write, and a clock that skips no value unless a test says otherwise.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "system.h"

namespace emission::testing {

namespace fs = std::filesystem;

inline std::string repeat(const std::string& line, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += line;
  return s;
}
// The values 1, 2, ..., n, one a line.
inline std::string count(int n) {
  std::string s;
  for (int i = 1; i <= n; ++i) s += std::to_string(i) + "\n";
  return s;
}

class DataFolder {
 public:
  DataFolder() {
    static int serial = 0;
    previous_ = fs::current_path();
    root_ = fs::temp_directory_path() / ("brexot-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
    fs::remove_all(root_);
    fs::create_directories(folder());
    fs::current_path(root_);
    tk::setClockSource([] { return 0.3; });
  }
  ~DataFolder() {
    tk::setClockSource({});
    std::error_code ec;
    fs::current_path(previous_, ec);
    fs::remove_all(root_, ec);
  }
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  const fs::path& root() const { return root_; }
  fs::path folder() const { return root_ / "GASPUL" / "BREXOT_11"; }
  fs::path waitingTimes() const { return folder() / "BREXOT_11.KVX"; }
  fs::path directions() const { return folder() / "DIRRAY_11.KVX"; }
  static void write(const fs::path& p, const std::string& content) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << content;
  }
  // The usual pair: every waiting time 250, every direction 0.
  void standard(int values = 1000) {
    write(waitingTimes(), repeat("250\n", values));
    write(directions(), repeat("0\n", values));
  }

 private:
  fs::path previous_, root_;
};

}  // namespace emission::testing
