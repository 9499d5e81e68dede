/*
 * Finds a nuclide by its code and fills its table of relative rates; sumRates adds up the start of
 * that table and ECHELLE turns the sum into the graph's scale. loadRates has to run first, since a
 * fresh table holds zeros and ECHELLE divides by the sum. The theoretical counting is separate:
 * its running value is parsed from text, increased and formatted again at each second.
 */
#include "engine.h"

#include <charconv>

namespace decay {

const Nuclide* nuclide(std::string_view code) {
  for (const Nuclide& n : kNuclides) {
    if (code == n.code) return &n;
  }
  return nullptr;
}

void loadRates(const Nuclide& n, Rates& r) {
  const double ln2 = std::log(2.0);
  r.TEMPS_S = n.TEMPS_S;
  if (n.code == kSilverPair) {
    // 3 x 2^(-(t+1)/24.7) + 2^(-(t+1)/142.2), the first term stored before the second is added.
    for (int t = 1; t <= 600; ++t) {
      const double e = static_cast<double>(-1 - t);
      r.TAUX_S[std::size_t(t)] = static_cast<float>(3 * std::exp(e / 24.7 * ln2));
      r.TAUX_S[std::size_t(t)] = static_cast<float>(static_cast<double>(r.TAUX_S[std::size_t(t)]) + std::exp(e / 142.2 * ln2));
    }
    return;
  }
  r.PERIODE_S = static_cast<float>(n.halfLife);
  for (int t = 1; t <= 600; ++t) {
    // The first entry is already two seconds into the decay: for radon 220, r(1) = 2^(-2 / 55.6),
    // about 0.975.
    const float q = static_cast<float>(-1 - t) / r.PERIODE_S;
    r.TAUX_S[std::size_t(t)] = static_cast<float>(std::exp(static_cast<double>(q) * ln2));
  }
}

float sumRates(const Rates& r, int duree) {
  float s = 0;
  for (int t = 1; t <= duree && t <= 600; ++t) s = s + r.TAUX_S[std::size_t(t)];
  return s;
}

float ECHELLE(int LONGAXEY_I, float sum, bool silverPair) {
  const float e = static_cast<float>(LONGAXEY_I) / (1000.0f * sum);
  return silverPair ? 4.0f * e : e;
}

std::string valueText(double v) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
  return std::string(buf, r.ptr);
}

double textValue(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  if (i < text.size() && text[i] == '+') ++i;
  double v = 0;
  const auto r = std::from_chars(text.data() + i, text.data() + text.size(), v);
  // Text that does not start with a number, or whose number is out of range, counts as 0.
  return r.ec == std::errc() ? v : 0;
}

std::string theoreticalSecond(std::string_view text, float TEMPS_S, float r) {
  const float step = TEMPS_S * 10.0f * r;
  return valueText(textValue(text) + static_cast<double>(step));
}

}  // namespace decay
