#pragma once
// Value sources and a scratch folder shared by the tests and the benchmark.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "value_source.h"

namespace mobrin::testing {

// Gives its values once, then reports the file lost; counts the reads.
class ScriptedSource : public fw::ValueSource {
 public:
  ScriptedSource() = default;
  explicit ScriptedSource(std::vector<float> values) : values_(std::move(values)) {}
  // Intervals in mean-interval units: 250 per unit, as the data file holds them.
  static ScriptedSource units(const std::vector<double>& u) {
    std::vector<float> v;
    for (double x : u) v.push_back(static_cast<float>(x * 250.0));
    return ScriptedSource(std::move(v));
  }
  void append(const std::vector<double>& u) {
    for (double x : u) values_.push_back(static_cast<float>(x * 250.0));
  }

  bool VALEUR_SUIVANTE(float& value) override {
    if (pos_ >= values_.size()) return false;
    value = values_[pos_++];
    return true;
  }
  std::size_t reads() const { return pos_; }
  std::size_t left() const { return values_.size() - pos_; }

 private:
  std::vector<float> values_;
  std::size_t pos_ = 0;
};

// The same value for ever: a rewinding file of one repeated number.
class ConstantSource : public fw::ValueSource {
 public:
  explicit ConstantSource(float v) : v_(v) {}
  bool VALEUR_SUIVANTE(float& value) override {
    ++reads_;
    value = v_;
    return true;
  }
  std::int64_t reads() const { return reads_; }

 private:
  float v_;
  std::int64_t reads_ = 0;
};

// An in-memory data file of exponential intervals of mean 250 (fixed seed),
// rewound at its end like the real one.
class ExponentialSource : public fw::ValueSource {
 public:
  explicit ExponentialSource(std::size_t n = 1 << 20, std::uint32_t seed = 20240611) {
    std::mt19937 gen(seed);
    std::exponential_distribution<double> dist(1.0 / 250.0);
    values_.reserve(n);
    for (std::size_t i = 0; i < n; ++i) values_.push_back(static_cast<float>(dist(gen)));
  }
  bool VALEUR_SUIVANTE(float& value) override {
    if (pos_ == values_.size()) pos_ = 0;
    value = values_[pos_++];
    return true;
  }

 private:
  std::vector<float> values_;
  std::size_t pos_ = 0;
};

// A fresh folder under the system's temporary folder, removed at the end.
class TempDir {
 public:
  TempDir() {
    static int serial = 0;
    path_ = std::filesystem::temp_directory_path() /
            ("mobrin-test-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace mobrin::testing
