#pragma once
// The text of a number joined to a caption: a blank before a value of zero or
// more, a minus sign otherwise, a point whatever the locale, no zero before the
// point, no trailing zeros; singles keep 7 significant digits, doubles 15.
#include <QString>
#include <concepts>

namespace fw {

QString texteEntier(long long v);
QString texteReel(double v, int significantDigits);

template <std::integral T>
QString TEXTE_NOMBRE(T v) {
  return texteEntier(static_cast<long long>(v));
}
inline QString TEXTE_NOMBRE(float v) { return texteReel(v, 7); }
inline QString TEXTE_NOMBRE(double v) { return texteReel(v, 15); }

// A number printed at the print position: its number text and a blank after it.
template <class T>
QString printedNumber(T v) {
  return TEXTE_NOMBRE(v) + QLatin1Char(' ');
}

}  // namespace fw
