/*
 * Checks the mean and origin settings as plain function calls, with no window or data file. Means
 * are held as whole tenths, so bounds are compared on integers and the float is derived last. A
 * table of steps runs through one parameterised test, while direct choices, rejected rows,
 * conversion and titles have tests of their own.
 */
#include "settings.h"

#include <gtest/gtest.h>

#include <string>

namespace mobrin {
namespace {

using V = Visibility;

struct StepCase {
  const char* name;
  bool up;
  // Start and result are in tenths, from 1 (0.1) to 1700 (170); row picks the step size, so row 4
  // adds 20 and 1695 + 20 = 1715 is cut to 1700.
  int from;
  int row;
  int to;
  V increase, decrease;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case name instead of
// raw bytes.
void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class MeanSteps : public ::testing::TestWithParam<StepCase> {};

TEST_P(MeanSteps, StayWithinTheBoundsAndOfferTheRightChoices) {
  const StepCase& c = GetParam();
  const auto r = c.up ? stepUp(c.from, c.row) : stepDown(c.from, c.row);
  // Stops here on an empty result, since the lines below dereference it.
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->TEMPS_I, c.to);
  // Exact equality holds only if the tenths are divided in double and then narrowed to float.
  EXPECT_EQ(r->TEMPS_S, static_cast<float>(c.to / 10.0));
  EXPECT_EQ(r->increase, c.increase);
  EXPECT_EQ(r->decrease, c.decrease);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MeanSteps,
    ::testing::Values(
        StepCase{"UpFrom169_5By2StopsAt170", true, 1695, 4, 1700, V::Hide, V::Show},
        StepCase{"UpReachingExactly170HidesIncrease", true, 1690, 3, 1700, V::Hide, V::Show},
        StepCase{"UpFrom170StaysAt170", true, 1700, 0, 1700, V::Hide, V::Show},
        StepCase{"UpInsideTheRangeKeepsIncrease", true, 90, 0, 91, V::Keep, V::Show},
        StepCase{"DownFrom0_5By1StopsAt0_1", false, 5, 3, 1, V::Show, V::Hide},
        StepCase{"DownReachingExactly0_1HidesDecrease", false, 2, 0, 1, V::Show, V::Hide},
        StepCase{"DownFrom170By20ShowsIncreaseAgain", false, 1700, 7, 1500, V::Show, V::Keep}),
    [](const ::testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

TEST(MeanSettings, DirectValues) {
  const float means[] = {0.1f, 1.0f, 4.0f, 9.0f, 16.0f, 25.0f, 36.0f, 49.0f};
  for (int row = 0; row < 8; ++row) {
    const auto r = setDirect(row);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->TEMPS_S, means[row]) << row;
    EXPECT_EQ(r->increase, V::Show);
    // Only 0.1 sits on the lower bound.
    EXPECT_EQ(r->decrease, row == 0 ? V::Hide : V::Show) << row;
  }
}

// Valid rows are 0 to 7; the values on either side give an empty result.
TEST(MeanSettings, NoRowChosenChangesNothing) {
  EXPECT_FALSE(stepUp(90, -1).has_value());
  EXPECT_FALSE(stepUp(90, 8).has_value());
  EXPECT_FALSE(stepDown(90, -1).has_value());
  EXPECT_FALSE(setDirect(8).has_value());
}

TEST(MeanSettings, MeanIsTheSinglePrecisionTenth) {
  EXPECT_EQ(meanOf(kTempsStart), 9.0f);
  EXPECT_EQ(meanOf(176), 17.6f);
  EXPECT_EQ(meanOf(541), 54.1f);
  EXPECT_EQ(meanOf(1), 0.1f);
}

TEST(OriginSettings, RowsGiveTheirCodesAndTitles) {
  const auto half = simulationOrigin(2);
  ASSERT_TRUE(half.has_value());
  EXPECT_EQ(half->code, Origin::ASSOCIATIONS2);
  EXPECT_STREQ(half->title, " Histogramme de la 1/2 somme de deux comptages en simulation ");
  EXPECT_EQ(simulationOrigin(0)->code, Origin::EXPERIENCE);
  EXPECT_EQ(simulationOrigin(3)->code, Origin::ASSOCIATIONS3);
  EXPECT_FALSE(simulationOrigin(4).has_value());
  EXPECT_FALSE(simulationOrigin(-1).has_value());
  EXPECT_STREQ(theoreticalTitle(Origin::GAUSS), " Histogramme théorique calculé avec GAUSS ");
  // An origin without a theoretical title gives an empty string, not a null pointer, which
  // EXPECT_STREQ would tell apart.
  EXPECT_STREQ(theoreticalTitle(Origin::EXPERIENCE), "");
}

}  // namespace
}  // namespace mobrin
