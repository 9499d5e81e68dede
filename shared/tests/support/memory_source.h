#pragma once
// A data file held in memory, for engine tests and benchmarks: it rewinds at
// its end like the real stream, and with no value at all it is lost.
#include <cstddef>
#include <utility>
#include <vector>

#include "value_source.h"

namespace fw::testing {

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

}  // namespace fw::testing
