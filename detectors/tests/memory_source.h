#pragma once
// Data files held in memory, for the engine's tests and benchmark.
#include <cstddef>
#include <utility>
#include <vector>

#include "value_source.h"

namespace holqua::fixtures {

// Rewinds at its end like the real stream; with no value it is lost.
class VectorSource : public fw::ValueSource {
 public:
  explicit VectorSource(std::vector<float> values) : values_(std::move(values)) {}

  bool VALEUR_SUIVANTE(float& value) override {
    if (values_.empty()) return false;
    value = values_[pos_];
    if (++pos_ == values_.size()) pos_ = 0;
    ++reads;
    return true;
  }

  long reads = 0;

 private:
  std::vector<float> values_;
  std::size_t pos_ = 0;
};

}  // namespace holqua::fixtures
