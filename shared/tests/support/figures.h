#pragma once
// A single-precision figure to 7 significant digits, as the tables of
// expected values give it.
#include <charconv>
#include <string>

namespace fw::testing {

inline std::string seven(float v) {
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 7);
  return std::string(buf, r.ptr);
}

}  // namespace fw::testing
