#pragma once
// In-memory data files for the engine's tests and benchmark.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "memory_source.h"
#include "value_source.h"

namespace counting::fixtures {

using fw::testing::VectorSource;

// A data file that is lost once it has given `limit` values.
class LostAfter : public fw::ValueSource {
 public:
  LostAfter(std::vector<float> values, long limit) : inner_(std::move(values)), limit_(limit) {}

  bool VALEUR_SUIVANTE(float& value) override {
    if (inner_.reads == limit_) return false;
    return inner_.VALEUR_SUIVANTE(value);
  }

 private:
  VectorSource inner_;
  long limit_;
};

// Random intervals of mean 250, like the build's data files. The transform is
// written out so every standard library gives the same values.
inline std::vector<float> exponentialValues(std::size_t n, std::uint32_t seed) {
  std::mt19937 gen(seed);
  std::vector<float> values(n);
  for (auto& v : values) {
    const double u = (static_cast<double>(gen()) + 0.5) / 4294967296.0;
    v = static_cast<float>(-250.0 * std::log(u));
  }
  return values;
}

}  // namespace counting::fixtures
