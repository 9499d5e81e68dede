#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "data_files.h"
#include "data_stream.h"
#include "paths.h"

namespace {

namespace fs = std::filesystem;

// Each test runs in a fresh current folder of its own.
struct DataStreamTest : ::testing::Test {
  fs::path dir, previous;
  void SetUp() override {
    previous = fs::current_path();
    dir = fs::temp_directory_path() /
          ("ds_" + std::to_string(::getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir);
    fs::current_path(dir);
  }
  void TearDown() override {
    fs::current_path(previous);
    fs::remove_all(dir);
  }
  static void write(const fs::path& p, const std::string& content) { std::ofstream(p, std::ios::binary) << content; }
  // The values 1, 2, ..., n, one a line.
  static void numbers(const fs::path& p, int n) {
    std::string s;
    for (int i = 1; i <= n; ++i) s += std::to_string(i) + "\n";
    write(p, s);
  }
  static fw::DataFileRule rule(const std::string& name, fw::SkipRule skip = fw::SkipRule::ClockSingle) {
    fw::DataFileRule r;
    r.storedName = name;
    r.skip = skip;
    r.requireNonNegative = true;
    return r;
  }
  static float next(fw::DataStream& s) {
    float v = -1;
    EXPECT_TRUE(s.VALEUR_SUIVANTE(v));
    return v;
  }
};

TEST(SkipCount, FromTheClock) {
  struct Case {
    double clock;
    int single, rounded;
  } cases[] = {
      {345.6, 45, 46}, {200.5, 0, 100}, {100.0, 100, 100}, {0.3, 0, 0}, {0.5, 0, 0},
      {1.5, 1, 2},     {86399.99, 99, 100}, {101.0, 1, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(fw::skipCount(fw::SkipRule::ClockSingle, c.clock), c.single) << c.clock;
    EXPECT_EQ(fw::skipCount(fw::SkipRule::ClockRounded, c.clock), c.rounded) << c.clock;
  }
  // A clock out of its day still gives a count, and at once.
  for (double odd : {1e12, -5.0, std::nan(""), 1e300}) {
    const int n = fw::skipCount(fw::SkipRule::ClockSingle, odd);
    EXPECT_TRUE(n >= 0 && n <= 100) << odd;
  }
}

TEST_F(DataStreamTest, StartsAtTheClockDrawnPoint) {
  numbers("TALVEK_11.KVX", 200);
  fw::DataStream a(rule("TALVEK_11.KVX"));
  EXPECT_EQ(a.search(345.6), "TALVEK_11.KVX");
  EXPECT_EQ(next(a), 46);  // 45 skipped
  fw::DataStream b(rule("TALVEK_11.KVX", fw::SkipRule::ClockRounded));
  EXPECT_EQ(b.search(345.6), "TALVEK_11.KVX");
  EXPECT_EQ(next(b), 47);  // 46 skipped
}

TEST_F(DataStreamTest, RewindsAtTheEndWithoutANewSkip) {
  numbers("F.KVX", 5);
  fw::DataStream s(rule("F.KVX"));
  ASSERT_EQ(s.search(3.2), "F.KVX");
  EXPECT_EQ(next(s), 4);
  EXPECT_EQ(next(s), 5);
  EXPECT_EQ(next(s), 1);
  EXPECT_EQ(next(s), 2);
  EXPECT_EQ(s.rewinds(), 1);
}

TEST_F(DataStreamTest, ASkipThatMeetsTheEndRewindsToo) {
  numbers("F.KVX", 100);
  fw::DataStream s(rule("F.KVX"));
  ASSERT_EQ(s.search(100.0), "F.KVX");  // skips all 100
  EXPECT_EQ(next(s), 1);
  numbers("G.KVX", 30);
  fw::DataStream t(rule("G.KVX"));
  ASSERT_EQ(t.search(75.0), "G.KVX");  // 75 skipped from 30 values: twice round
  EXPECT_EQ(next(t), 16);
}

TEST_F(DataStreamTest, MissingThenFound) {
  fw::DataStream s(rule("TALVEK_11.KVX"));
  EXPECT_EQ(s.search(10), "");
  EXPECT_FALSE(s.isOpen());
  float v;
  EXPECT_FALSE(s.VALEUR_SUIVANTE(v));
  numbers("TALVEK_11.KVX", 150);
  EXPECT_EQ(s.search(10), "TALVEK_11.KVX");
  EXPECT_EQ(next(s), 11);
}

TEST_F(DataStreamTest, FilesWithNoUsableNumberCountAsNotFound) {
  struct Case {
    const char* name;
    std::string content;
    bool requirePositiveSum;
  } cases[] = {
      {"empty", "", false},
      {"text", "abc\ndef\n", false},
      {"negative value", "1\n2\n-3\n4\n", false},
      {"only words", "nan\ninf\n", false},
      {"zero sum", "0\n0\n0\n", true},
  };
  for (const Case& c : cases) {
    write("F.KVX", c.content);
    fw::DataFileRule r = rule("F.KVX");
    r.requirePositiveSum = c.requirePositiveSum;
    fw::DataStream s(r);
    EXPECT_EQ(s.search(50), "") << c.name;
  }
  // Zeros alone are fine where only non-negative values are asked for.
  write("F.KVX", "0\n0\n");
  fw::DataStream zeros(rule("F.KVX"));
  EXPECT_EQ(zeros.search(1), "F.KVX");
}

TEST_F(DataStreamTest, TextFieldsAreSkipped) {
  write("F.KVX", "x\n1\n\n2,y,3\n");
  fw::DataStream s(rule("F.KVX"));
  ASSERT_EQ(s.search(0.3), "F.KVX");
  EXPECT_EQ(next(s), 1);
  EXPECT_EQ(next(s), 2);
  EXPECT_EQ(next(s), 3);
  EXPECT_EQ(next(s), 1);
}

TEST_F(DataStreamTest, AFileGoneAtTheRewindIsLostNotAnEndlessLoop) {
  numbers("F.KVX", 3);
  fw::DataStream s(rule("F.KVX"));
  ASSERT_EQ(s.search(1.0), "F.KVX");
  EXPECT_EQ(next(s), 2);
  fs::remove("F.KVX");
  EXPECT_EQ(next(s), 3);  // still open
  float v;
  EXPECT_FALSE(s.VALEUR_SUIVANTE(v));
  EXPECT_FALSE(s.isOpen());
  // A file emptied before the rewind is lost as well.
  numbers("G.KVX", 2);
  fw::DataStream t(rule("G.KVX"));
  ASSERT_EQ(t.search(0.3), "G.KVX");
  EXPECT_EQ(next(t), 1);
  write("G.KVX", "");
  EXPECT_EQ(next(t), 2);
  EXPECT_FALSE(t.VALEUR_SUIVANTE(v));
}

TEST_F(DataStreamTest, PathFormsOfTheSearch) {
  // The current folder followed by a name with a leading backslash.
  numbers("FENWIX_11.KVX", 120);
  fw::DataFileRule r = rule("\\FENWIX_11.KVX");
  r.currentFolderFirst = true;
  fw::DataStream s(r);
  EXPECT_EQ(s.search(2), fs::current_path().string() + "\\FENWIX_11.KVX");
  EXPECT_EQ(next(s), 3);
  // A sub-folder in the stored name, relative to the current folder.
  fs::create_directories("GASPUL/X_11");
  numbers("GASPUL/X_11/X_11.KVX", 120);
  fw::DataStream t(rule("GASPUL\\X_11\\X_11.KVX"));
  EXPECT_EQ(t.search(0.3), "GASPUL\\X_11\\X_11.KVX");
}

TEST_F(DataStreamTest, TheProgramsOwnFolderIsTriedLast) {
  const std::string name = "DS_TEST_" + std::to_string(::getpid()) + ".KVX";
  const fs::path here = fs::path(tk::programFolder()) / name;
  numbers(here, 120);
  fw::DataStream s(rule("\\GASPUL\\X_11\\" + name));
  EXPECT_EQ(s.search(4), here.string());
  EXPECT_EQ(next(s), 5);
  fs::remove(here);
}

}  // namespace

namespace {

TEST(DataFiles, EachProgramsRow) {
  struct Case {
    const char* program;
    const char* storedName;
    bool currentFolderFirst;
    fw::SkipRule skip;
  } cases[] = {
      {"TALVEK_11", "TALVEK_11.KVX", false, fw::SkipRule::ClockSingle},
      {"MOBRIN_11", "\\GASPUL\\MOBRIN_11\\MOBRIN_11.KVX", false, fw::SkipRule::ClockRounded},
      {"LUDORE_11", "LUDORE_11.KVX", false, fw::SkipRule::ClockRounded},
      {"FENWIX_11", "\\FENWIX_11.KVX", true, fw::SkipRule::ClockSingle},
      {"HOLQUA_11", "HOLQUA_11.KVX", false, fw::SkipRule::ClockSingle},
      {"BREXOT_11", "\\GASPUL\\BREXOT_11\\BREXOT_11.KVX", true, fw::SkipRule::ClockSingle},
  };
  for (const Case& c : cases) {
    const fw::DataFileRule r = fw::FICHIER_ASSOCIE(c.program);
    EXPECT_EQ(r.storedName, c.storedName) << c.program;
    EXPECT_EQ(r.currentFolderFirst, c.currentFolderFirst) << c.program;
    EXPECT_EQ(r.skip, c.skip) << c.program;
  }
  EXPECT_TRUE(fw::FICHIER_ASSOCIE("MOBRIN_11").requirePositiveSum);
  EXPECT_TRUE(fw::FICHIER_ASSOCIE("GASPUL1").storedName.empty());
}

}  // namespace
