/*
 * Pins the exact text TEXTE_NOMBRE gives for integers, floats and doubles: a blank or a minus in
 * the sign place, no zero before the point, and about 7 digits for a float against 15 for a
 * double. The last two tests cover the switch to an exponent and independence from the locale.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <clocale>

#include "number_text.h"

namespace {

using fw::TEXTE_NOMBRE;

TEST(TexteNombre, WholeNumbers) {
  EXPECT_EQ(TEXTE_NOMBRE(0), " 0");
  EXPECT_EQ(TEXTE_NOMBRE(16), " 16");
  EXPECT_EQ(TEXTE_NOMBRE(100000), " 100000");
  EXPECT_EQ(TEXTE_NOMBRE(-7), "-7");
  // The lowest 16-bit value has no positive counterpart in its type, so its digits cannot come
  // from a plain 16-bit negation.
  EXPECT_EQ(TEXTE_NOMBRE(std::int16_t(-32768)), "-32768");
  EXPECT_EQ(TEXTE_NOMBRE(1234567890123456789LL), " 1234567890123456789");
}

TEST(TexteNombre, Singles) {
  struct Case {
    float v;
    const char* text;
  } cases[] = {
      {0.5f, " .5"},          {-0.25f, "-.25"},        {2.5f, " 2.5"},        {16.0f, " 16"},
      {0.0f, " 0"},           {30.0f, " 30"},          {1.0f / 3, " .3333333"}, {2.0f / 3, " .6666667"},
      {417.0f / 100, " 4.17"}, {1234567.0f, " 1234567"}, {0.03f, " .03"},     {123.4567f, " 123.4567"},
      {9.999999f, " 9.999999"}, {0.1f + 0.2f, " .3"},
  };
  for (const Case& c : cases) EXPECT_EQ(TEXTE_NOMBRE(c.v).toStdString(), c.text) << c.v;
}

TEST(TexteNombre, Doubles) {
  struct Case {
    double v;
    const char* text;
  } cases[] = {
      {417.0 / 100, " 4.17"},  {3.0 / 100, " .03"},   {1.0 / 3, " .333333333333333"}, {-2.5, "-2.5"},
      {0.1 + 0.2, " .3"},      {100000.0, " 100000"}, {1.0 / 8, " .125"},           {15.875, " 15.875"},
  };
  for (const Case& c : cases) EXPECT_EQ(TEXTE_NOMBRE(c.v).toStdString(), c.text) << c.v;
}

TEST(TexteNombre, OutOfPlainRangeUsesAnExponent) {
  // Eight digits before the point exceed the seven kept for a float, whereas 1234567 above stays
  // plain.
  EXPECT_EQ(TEXTE_NOMBRE(12345678.0f), " 1.234568E+07");
  EXPECT_EQ(TEXTE_NOMBRE(1e-20), " 1E-20");
  EXPECT_EQ(TEXTE_NOMBRE(1e-9), " .000000001");
}

// Qt takes LC_NUMERIC from the environment: a French locale must change nothing.
TEST(TexteNombre, TheLocaleChangesNothing) {
  // QCoreApplication keeps references to argc and argv, so both are declared before it and outlive
  // it.
  int argc = 1;
  char name[] = "t";
  char* argv[] = {name, nullptr};
  QCoreApplication app(argc, argv);
  std::setlocale(LC_ALL, "");
  EXPECT_EQ(TEXTE_NOMBRE(0.5f), " .5");
  EXPECT_EQ(TEXTE_NOMBRE(417.0 / 100), " 4.17");
  EXPECT_EQ(TEXTE_NOMBRE(-1234.5f), "-1234.5");
}

}  // namespace
