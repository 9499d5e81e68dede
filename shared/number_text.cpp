/*
 * Turns numbers into caption text. texteReel has std::to_chars round to the wanted digits, then
 * places the point itself from the bare digits and the exponent, so no locale takes part.
 */
#include "number_text.h"

#include <charconv>
#include <cmath>
#include <string>

namespace fw {

QString texteEntier(long long v) {
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  std::string s(buf, r.ptr);
  if (v >= 0) s.insert(s.begin(), ' ');
  return QString::fromStdString(s);
}

QString texteReel(double v, int digits) {
  if (std::isnan(v)) return QStringLiteral(" NaN");
  if (std::isinf(v)) return v > 0 ? QStringLiteral(" Inf") : QStringLiteral("-Inf");
  // Negative zero counts as zero and gets the blank.
  const bool negative = std::signbit(v) && v != 0;
  const double a = std::fabs(v);
  if (a == 0) return QStringLiteral(" 0");
  // Round once to the significant digits: d.ddddde±x.
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, digits - 1);
  std::string sci(buf, r.ptr);
  const auto epos = sci.find('e');
  std::string mant = sci.substr(0, epos);
  const int exp10 = std::stoi(sci.substr(epos + 1));
  std::string ds;
  for (char c : mant) {
    if (c != '.') ds += c;
  }
  while (ds.size() > 1 && ds.back() == '0') ds.pop_back();
  std::string out;
  // The exponent is read after rounding: with 7 digits, 9999999.6 becomes 1.000000e+07 and prints
  // as 1E+07.
  if (exp10 >= digits || exp10 < -digits) {
    // Outside plain notation: mantissa and exponent, as E+xx.
    out = ds.substr(0, 1);
    if (ds.size() > 1) out += "." + ds.substr(1);
    const int m = exp10 < 0 ? -exp10 : exp10;
    out += exp10 < 0 ? "E-" : "E+";
    if (m < 10) out += '0';
    out += std::to_string(m);
  } else if (exp10 >= 0) {
    const std::size_t intDigits = static_cast<std::size_t>(exp10) + 1;
    // For 1200, the digits "12" with exponent 3 need 4 places, so two zeros are added back.
    if (ds.size() <= intDigits) {
      out = ds + std::string(intDigits - ds.size(), '0');
    } else {
      out = ds.substr(0, intDigits) + "." + ds.substr(intDigits);
    }
  } else {
    // For 0.0012, the exponent -3 gives two zeros: .0012.
    out = "." + std::string(static_cast<std::size_t>(-exp10 - 1), '0') + ds;
  }
  out.insert(out.begin(), negative ? '-' : ' ');
  return QString::fromStdString(out);
}

}  // namespace fw
