// The engine of LUDORE_11 alone: rate tables, scale, sub-count, theoretical
// value, pacing, condition rules, table columns and readout.
#include "engine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "conditions.h"
#include "views.h"

namespace decay {
namespace {

// nuclide() gives a null pointer for an unknown code and the result is dereferenced unchecked, so
// code must be one of the known ones. Each call starts from a fresh Rates, which matters for
// AG108AG110: loading it leaves the half-life as it was.
Rates ratesOf(const char* code) {
  Rates r;
  loadRates(*nuclide(code), r);
  return r;
}

// A figure given to some decimals: the value rounds to it.
void expectFigure(float actual, const std::string& figure, const char* what) {
  const std::size_t point = figure.find('.');
  // "0.9753749" has 9 characters with the point at index 1, so 9 - 1 - 1 = 7 decimals and a
  // tolerance of 0.00000005. Trailing zeros in a figure would therefore tighten the check.
  const int decimals = point == std::string::npos ? 0 : int(figure.size() - point - 1);
  EXPECT_NEAR(actual, std::stod(figure), 0.5 * std::pow(10.0, -decimals)) << what << " " << figure;
}

// ---- rate tables ------------------------------------------------------------------

TEST(RateTables, FiguresOfTheFiveNuclides) {
  // t is the second since the start of the series, counted from 1. The window reads TAUX_S at
  // CYCLE_I * I_I + K_I, which reaches 595 at most (9 x 60 + 55), so second 600 covers the longest
  // series. The silver pair's rates start above 1, so a rate is not limited to the range 0 to 1.
  struct Case {
    const char* code;
    int t;
    const char* r;
  } cases[] = {
      {"RADON220", 1, "0.9753749"},   {"RADON220", 55, "0.4975128"},   {"RADON220", 600, "0.0005572634"},
      {"CESIUM137", 600, "0.99999958"}, {"BA137", 1, "0.9909942"},     {"BA137", 600, "0.0659743"},
      {"VANADIUM52", 1, "0.9938576"}, {"VANADIUM52", 600, "0.1570057"}, {"AG108AG110", 1, "3.8265605"},
      {"AG108AG110", 10, "3.1510205"}, {"AG108AG110", 600, "0.0534214"},
  };
  for (const Case& c : cases) {
    const Rates r = ratesOf(c.code);
    expectFigure(r.TAUX_S[std::size_t(c.t)], c.r, c.code);
  }
}

// Caesium loses about 7e-10 of its rate per second, while the next float below 1 is 6e-8 away, so
// the loss shows only from second 40. The comparison is exact on purpose: a tolerance would hide a
// change in the rounding.
TEST(RateTables, CaesiumIsExactlyOneUpTo39Seconds) {
  const Rates r = ratesOf("CESIUM137");
  for (int t = 1; t <= 39; ++t) EXPECT_EQ(r.TAUX_S[std::size_t(t)], 1.0f) << t;
  EXPECT_LT(r.TAUX_S[40], 1.0f);
}

TEST(RateTables, SumsOverTheFirstCountingAndTheScale) {
  struct Case {
    const char* code;
    const char* sum;
    const char* scale;  // at LONGAXEY_I 6000
  } cases[] = {{"RADON220", "9.227542", "0.6502273"}, {"AG108AG110", "34.768219", "0.6902856"}};
  for (const Case& c : cases) {
    const Rates r = ratesOf(c.code);
    const float s = sumRates(r, 10);
    expectFigure(s, c.sum, c.code);
    expectFigure(ECHELLE(6000, s, c.code == kSilverPair), c.scale, c.code);
  }
}

// Both loads must go into the same Rates, in this order: 153.24 comes from BA137 and survives the
// second load, while TEMPS_S is replaced. A code has to match in full, so "RADON" finds nothing.
TEST(RateTables, TheSilverPairKeepsTheHalfLifeBeforeIt) {
  Rates r;
  loadRates(*nuclide("BA137"), r);
  loadRates(*nuclide("AG108AG110"), r);
  EXPECT_EQ(r.PERIODE_S, 153.24f);
  EXPECT_EQ(r.TEMPS_S, 22.0f);
  EXPECT_EQ(nuclide("RADON"), nullptr);
}

// ---- the sub-count ------------------------------------------------------------------

// A data file in memory, rewinding at its end; lost after lostAfter reads.
class Fixed : public fw::StreamSource {
 public:
  explicit Fixed(std::vector<double> v) : v_(std::move(v)) {}
  bool nextText(std::string&) override { return false; }
  bool VALEUR_SUIVANTE(double& x) override {
    // The test for an empty list also protects the modulo below from a zero size. A failed read
    // leaves x and reads untouched, and once lostAfter is 0 every later read fails too.
    if (v_.empty() || lostAfter == 0) return false;
    // A negative lostAfter is not counted down, so the default of -1 means the source is not lost.
    // With 5, five reads succeed and the sixth fails.
    if (lostAfter > 0) --lostAfter;
    x = v_[pos_];
    pos_ = (pos_ + 1) % v_.size();
    ++reads;
    return true;
  }
  long reads = 0;
  long lostAfter = -1;

 private:
  std::vector<double> v_;
  std::size_t pos_ = 0;
};

// The callback answers whether to go on; false stops the sub-count, as the window's own callback
// does once COMPTAGE_I is 0.
auto always = [] { return true; };

TEST(SubCount, CountsTheIntervalsThatFitStrictlyInsideTheWindow) {
  // A value of 250 is one unit at rate 1 and is divided by the rate: at 0.5 it becomes 2 units, so
  // the 45th reaches 90 exactly and 44 are counted. The value that closes the window is read but
  // not counted, hence one more read than the count in every case.
  struct Case {
    const char* name;
    std::vector<double> file;
    float window, rate;
    std::int32_t count;
    long reads;
  } cases[] = {
      // 85 values of 1 unit reach 85 exactly: the 85th is read, not counted.
      {"a sum reaching the window exactly is not counted", {250}, 85, 1.0f, 84, 85},
      {"just below the window counts", {249.999}, 85, 1.0f, 85, 86},
      {"a lower rate stretches the intervals", {250}, 90, 0.5f, 44, 45},
      {"an interval past the window alone counts nothing", {250 * 100.0}, 90, 1.0f, 0, 1},
  };
  for (const Case& c : cases) {
    Fixed f(c.file);
    const SubCount s = SOUS_COMPTAGE(f, c.window, c.rate, always);
    EXPECT_EQ(s.end, SubCountEnd::Full) << c.name;
    EXPECT_EQ(s.COMPTAGE_L, c.count) << c.name;
    EXPECT_EQ(s.values, c.reads) << c.name;
    // The source's own tally must agree with s.values: a value read ahead would be lost to the
    // next sub-count, which goes on from the same position.
    EXPECT_EQ(f.reads, c.reads) << c.name;
  }
}

TEST(SubCount, EndsOnAStopALostFileOrAValueThatIsNoNumber) {
  {
    Fixed f({250});
    int calls = 0;
    // The callback says yes ten times and no at the eleventh call. The ten units read by then fit
    // in the window of 90, yet the result is 0.
    const SubCount s = SOUS_COMPTAGE(f, 90, 1.0f, [&] { return ++calls <= 10; });
    EXPECT_EQ(s.end, SubCountEnd::Stopped);
    EXPECT_EQ(s.COMPTAGE_L, 0);  // a stopped sub-count counts nothing
    EXPECT_EQ(f.reads, 10);      // the flag is looked at before every read
  }
  {
    Fixed f({250});
    f.lostAfter = 5;
    const SubCount s = SOUS_COMPTAGE(f, 90, 1.0f, always);
    EXPECT_EQ(s.end, SubCountEnd::Lost);
  }
  {
    Fixed f({250, 250, std::nan("")});
    // The two good intervals stay in the count when the third value halts it, unlike after a stop.
    const SubCount s = SOUS_COMPTAGE(f, 90, 1.0f, always);
    EXPECT_EQ(s.end, SubCountEnd::Halted);
    EXPECT_EQ(s.COMPTAGE_L, 2);
  }
  {
    // An interval scaled past the largest double at a low rate.
    Fixed f({0.25, 1.7e308});
    // 0.25 gives 0.25 / 250 / 0.003 = 0.33 units and is counted. 1.7e308 would give about 2.3e308,
    // beyond a double, and that ends as Halted, not as an ordinary interval too long for the
    // window.
    const SubCount s = SOUS_COMPTAGE(f, 90, 0.003f, always);
    EXPECT_EQ(s.end, SubCountEnd::Halted);
    EXPECT_EQ(s.COMPTAGE_L, 1);
  }
}

TEST(SubCount, AMillionValuesWithoutFillingTheWindowFindTheFileUnusable) {
  // A million values are 250000 passes, adding up to about 1e-6 units against a window of 90.
  // Without the limit on values the loop would run on practically without end.
  Fixed f({0.0, 0.0, 0.0, 1e-9});
  const SubCount s = SOUS_COMPTAGE(f, 90, 1.0f, always);
  EXPECT_EQ(s.end, SubCountEnd::Unfilled);
  EXPECT_EQ(s.values, kMaxValuesPerSubCount);
}

// ---- the theoretical value -------------------------------------------------------------

TEST(TheoreticalValue, KeptAsTextOfFifteenDigits) {
  EXPECT_EQ(valueText(0), "0");
  EXPECT_EQ(valueText(1.0 / 3), "0.333333333333333");
  EXPECT_EQ(valueText(8304.787809371948), "8304.78780937195");
  EXPECT_EQ(textValue("8304.78780937195"), 8304.78780937195);
  // Leading blanks are skipped and reading stops at the first character that is no part of a
  // number; a text without a number at its start gives 0.
  EXPECT_EQ(textValue(" 12.5 s"), 12.5);
  EXPECT_EQ(textValue("Comptage"), 0);
  // One second of caesium: 85 x 10 x 1.
  EXPECT_EQ(theoreticalSecond("0", 85, 1.0f), "850");
  EXPECT_EQ(theoreticalSecond("850", 85, 1.0f), "1700");
}

TEST(TheoreticalValue, TheFirstRadonCountingRoundsTo8305) {
  const Rates r = ratesOf("RADON220");
  std::string text = "0";
  // The sum passes through text at every second, as it does through the caption of COMPTAGE in a
  // theoretical series, so the rounding to fifteen digits is part of the result. It comes to 10 x
  // 90 x 9.227542 = 8304.79.
  for (int t = 1; t <= 10; ++t) text = theoreticalSecond(text, r.TEMPS_S, r.TAUX_S[std::size_t(t)]);
  EXPECT_EQ(std::nearbyint(textValue(text)), 8305);
  // Fifteen digits and the decimal point.
  EXPECT_LE(text.size(), 16u);
}

// ---- pacing --------------------------------------------------------------------------

TEST(Pacing, DeadlinesCountFromTheStartOfTheCountings) {
  using std::chrono::milliseconds;
  Pacer p;
  // A fixed start keeps the clock out of the test. Deadlines are computed from that start and not
  // from the previous wait, so one late wait does not shift those after it. Countings are numbered
  // from 0, seconds and tenths from 1.
  const Pacer::Clock::time_point s0{};
  p.start(s0, 15, 10);
  EXPECT_EQ(p.tenthEnd(0, 1, 1) - s0, milliseconds(100));
  EXPECT_EQ(p.tenthEnd(0, 10, 10) - s0, milliseconds(10000));
  EXPECT_EQ(p.secondEnd(0, 10) - s0, milliseconds(10000));
  EXPECT_EQ(p.pauseEnd(0, 5) - s0, milliseconds(15000));
  // The last tenth of the second counting: 2 x 15 - (15 - 10) = 25 s.
  EXPECT_EQ(p.tenthEnd(1, 10, 10) - s0, milliseconds(25000));
  // A second start replaces the cycle and duration: 9 x 60 + 54 + 1 = 595 s.
  p.start(s0, 60, 55);
  EXPECT_EQ(p.tenthEnd(9, 55, 10) - s0, milliseconds(595000));
}

// ---- condition rules -------------------------------------------------------------------

TEST(ConditionRules, ClampsOfTheThreeLists) {
  // The limits keep a series within 600 s (40 x 15, 20 x 30, 10 x 60) and the duration 5 s or more
  // below the cycle. A new cycle lowers the other two where needed and does not raise them; a
  // duration too long is refused, a number too high is lowered.
  const Conditions start{15, 10, 40};
  const Conditions c60_55_10{60, 55, 10};
  const Conditions c30_25_20{30, 25, 20};
  struct Case {
    const char* name;
    Conditions from;
    char list;  // c, d or n
    int value;
    std::optional<Conditions> to;
  } cases[] = {
      {"a cycle of 60 s limits the number to 10", start, 'c', 60, Conditions{60, 10, 10}},
      {"a cycle of 30 s limits the number to 20", start, 'c', 30, Conditions{30, 10, 20}},
      {"a cycle of 30 s shortens 55 s to 25 s", c60_55_10, 'c', 30, Conditions{30, 25, 10}},
      {"a cycle of 15 s shortens 25 s to 10 s", c30_25_20, 'c', 15, Conditions{15, 10, 20}},
      {"the current cycle changes nothing", start, 'c', 15, std::nullopt},
      {"25 s refused at 15 s", start, 'd', 25, std::nullopt},
      {"55 s refused at 15 s", start, 'd', 55, std::nullopt},
      {"55 s refused at 30 s", c30_25_20, 'd', 55, std::nullopt},
      {"25 s taken at 30 s", Conditions{30, 10, 20}, 'd', 25, Conditions{30, 25, 20}},
      {"the current duration changes nothing", start, 'd', 10, std::nullopt},
      {"20 at 60 s stays 10", c60_55_10, 'n', 20, Conditions{60, 55, 10}},
      {"40 at 60 s stays 10", c60_55_10, 'n', 40, Conditions{60, 55, 10}},
      {"40 at 30 s becomes 20", c30_25_20, 'n', 40, Conditions{30, 25, 20}},
      {"20 at 15 s", start, 'n', 20, Conditions{15, 10, 20}},
      {"the current number changes nothing", start, 'n', 40, std::nullopt},
  };
  for (const Case& c : cases) {
    const auto got = c.list == 'c' ? withCycle(c.from, c.value)
                     : c.list == 'd' ? withDuration(c.from, c.value)
                                     : withNumber(c.from, c.value);
    // An empty result differs from one equal to the old conditions: 20 at 60 s gives back 60 / 55
    // / 10, and the window then still asks for confirmation.
    EXPECT_EQ(got, c.to) << c.name;
  }
}

// ---- graph, table, readout -----------------------------------------------------------------

TEST(GraphConstants, FollowTheScreen) {
  struct Case {
    int w, h;
    int axey, pasx, d1, d2, d3;
  } cases[] = {
      {1024, 768, 9475, 105, 80, 150, 250},
      {1920, 1080, 13324, 197, 150, 281, 469},
      {800, 600, 7402, 82, 62, 117, 195},
      {1280, 1024, 12633, 131, 100, 188, 312},
  };
  for (const Case& c : cases) {
    // Both factors are 1 at 1024 x 768, with 15 twips to the pixel. Horizontal measures follow X
    // and the axis position follows Y. Halves go to the even neighbour: at 1280 pixels X is 1.25,
    // so 150 gives 187.5 and then 188, but 250 gives 312.5 and then 312.
    const float X = static_cast<float>(c.w * 15 / 15360.0), Y = static_cast<float>(c.h * 15 / 11520.0);
    const Graph g = graphConstants(X, Y, 1234.5, 2000);
    EXPECT_EQ(g.AXEY_I, c.axey) << c.w;
    EXPECT_EQ(g.PASX_I, c.pasx) << c.w;
    EXPECT_EQ(g.DECAL1X_I, c.d1) << c.w;
    EXPECT_EQ(g.DECAL2X_I, c.d2) << c.w;
    EXPECT_EQ(g.DECAL3X_I, c.d3) << c.w;
    EXPECT_EQ(g.AXEX_I, 1234) << c.w;  // 1234.5 to the even neighbour
    EXPECT_EQ(g.LONGAXEY_I, c.axey - 2000) << c.w;
  }
}

TEST(ResultsTable, EveryValueEndsInItsColumn) {
  // The printed number is " n ": its last digit stands one column after the
  // tab plus its number of digits.
  auto lastDigit = [](int tab, long long v) { return tab + int(std::to_string(v).size()); };
  for (int i = 1; i <= 20; ++i) {
    for (std::int32_t count : {0, 7, 42, 999, 1000, 8305, 10000, 99999}) {
      for (std::int32_t instant : {10, 55, 99, 100, 595}) {
        const Row r{instant, count};
        // A count of 8305 has four digits and needs tab 36 on the left, 86 on the right, to end in
        // columns 40 and 90.
        const RowTabs L = leftColumn(i, r);
        EXPECT_EQ(lastDigit(L.number, i), 9);
        EXPECT_EQ(lastDigit(L.instant, instant), 24);
        EXPECT_EQ(lastDigit(L.count, count), 40);
        const RowTabs R = rightColumn(i + 20, r);
        EXPECT_EQ(lastDigit(R.number, i + 20), 59);
        EXPECT_EQ(lastDigit(R.instant, instant), 74);
        EXPECT_EQ(lastDigit(R.count, count), 90);
      }
    }
  }
  // Rows never made: instant 0 at 24 on the left, no instant on the right;
  // counts of 100000 and more are not printed.
  EXPECT_EQ(leftColumn(3, Row{0, 0}).instant, 24);
  EXPECT_EQ(rightColumn(23, Row{0, 0}).instant, 0);
  EXPECT_EQ(rightColumn(23, Row{0, 0}).count, 89);
  // A tab of 0 marks a value that is left out; 99999, tested above, is the largest count that gets
  // a column.
  EXPECT_EQ(leftColumn(1, Row{55, 100000}).count, 0);
}

// PASX_I spans 5 s, so one second is 105 / 5 = 21 twips. Fractions are dropped, not rounded: 20
// twips read 0 s, 6299 read 299 s, and a height of 8305.5 counts reads 8305.
TEST(Readout, CountAndTimeUnderThePointer) {
  Graph g;
  g.AXEX_I = 1000;
  g.AXEY_I = 9475;
  g.PASX_I = 105;
  g.ECHELLE_S = 0.6502273f;
  struct Case {
    double x, y;
    std::int64_t n, s;
  } cases[] = {
      {1000 + 60 * 105, 9475, 0, 300},  // on the time axis at 300 s
      {1000 + 60 * 105 - 1, 9475, 0, 299},
      {1000 + 21, 9475 - 0.6502273 * 8305.5, 8305, 1},
      {1000 + 20, 9475 - 0.6502273 * 8305.2, 8305, 0},
      {1001, 9480, 0, 0},  // below the axis reads 0
  };
  for (const Case& c : cases) {
    const Reading r = readingAt(g, c.x, c.y);
    EXPECT_EQ(r.n, c.n) << c.x << " " << c.y;
    EXPECT_EQ(r.s, c.s) << c.x << " " << c.y;
  }
}

}  // namespace
}  // namespace decay
