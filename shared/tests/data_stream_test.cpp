#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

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
  // The values from, from + 1, ..., n, one a line.
  static std::string count(int n, int from = 1) {
    std::string s;
    for (int i = from; i <= n; ++i) s += std::to_string(i) + "\n";
    return s;
  }
  static void numbers(const fs::path& p, int n) { write(p, count(n)); }
  static std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
  }
  // As a file left alone for a while, which is what the verdicts keep.
  static void settle(const fs::path& p) {
    fs::last_write_time(p, fs::file_time_type::clock::now() - std::chrono::hours(1));
  }
  enum Verdict { Usable, NotFound, LostWhenRead };
  // F.KVX of this content under the rule: not found; or found, then 400
  // reads (values, or text fields) that all succeed, or that lose the file
  // after readsBeforeLoss and leave it refused at the next search.
  static void expectVerdict(const char* name, const std::string& content, const fw::DataFileRule& r, Verdict verdict,
                            int readsBeforeLoss, bool asText) {
    write("F.KVX", content);
    settle("F.KVX");
    fw::DataStream s(r);
    const std::string found = s.search(0.3);
    if (verdict == NotFound) {
      EXPECT_EQ(found, "") << name;
      EXPECT_FALSE(s.isOpen()) << name;
      return;
    }
    ASSERT_EQ(found, "F.KVX") << name;
    double v = 0;
    std::string field;
    int reads = 0;
    while (reads < 400 && (asText ? s.nextText(field) : s.VALEUR_SUIVANTE(v))) ++reads;
    if (verdict == Usable) {
      EXPECT_EQ(reads, 400) << name;
      return;
    }
    EXPECT_EQ(reads, readsBeforeLoss) << name;
    EXPECT_TRUE(s.lost()) << name;
    EXPECT_FALSE(s.isOpen()) << name;
    fw::DataStream again(r);
    EXPECT_EQ(again.search(0.3), "") << name;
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
  static double nextDouble(fw::DataStream& s) {
    double v = -1;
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
  numbers("F.KVX", 100);
  fw::DataStream s(rule("F.KVX"));
  ASSERT_EQ(s.search(98.2), "F.KVX");
  EXPECT_EQ(next(s), 99);
  EXPECT_EQ(next(s), 100);
  EXPECT_EQ(next(s), 1);
  EXPECT_EQ(next(s), 2);
  EXPECT_EQ(s.rewinds(), 1);
}

TEST_F(DataStreamTest, ASkipThatMeetsTheEndRewindsToo) {
  numbers("F.KVX", 100);
  fw::DataStream s(rule("F.KVX"));
  ASSERT_EQ(s.search(100.0), "F.KVX");  // skips all 100
  EXPECT_EQ(next(s), 1);
  EXPECT_EQ(s.rewinds(), 1);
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

TEST_F(DataStreamTest, ValuesComeInDoublePrecision) {
  write("F.KVX", "0.1234567891234\n" + count(100, 2));
  fw::DataStream s(rule("F.KVX"));
  ASSERT_EQ(s.search(0.3), "F.KVX");
  EXPECT_EQ(nextDouble(s), 0.1234567891234);
  ASSERT_EQ(s.search(0.3), "F.KVX");
  EXPECT_EQ(next(s), 0.1234567891234f);  // the single read narrows
}

// A file that cannot give the values a program needs counts as not found:
// at the search when its first values show it, else where a read meets the
// fault (the file is then lost), and at every later search.
TEST_F(DataStreamTest, UnusableDataFiles) {
  const std::string random1MiB = [] {
    std::mt19937_64 g(1);
    std::string s(1 << 20, '\0');
    for (char& c : s) c = char(g());
    return s;
  }();
  const std::string text70KiB = [] {  // short words, more than the bound between two numbers
    std::string s;
    while (s.size() < 70 * 1024) s += "word\n";
    return s;
  }();
  const std::string text60KiB = text70KiB.substr(0, 60 * 1024);
  struct Case {
    const char* name;
    std::string content;
    bool positiveSum;
    Verdict verdict;
    int readsBeforeLoss = 0;  // LostWhenRead: values read before the fault
  } cases[] = {
      {"empty", "", false, NotFound},
      {"text", "abc\ndef\n", false, NotFound},
      {"99 values", count(99), false, NotFound},
      {"100 values", count(100), false, Usable},
      {"99 values among words", count(50) + "x\ny\n" + count(99, 51), false, NotFound},
      {"1 MiB of random bytes", random1MiB, false, NotFound},
      {"a negative value among the first 100", count(40) + "-3\n" + count(200, 41), false, NotFound},
      {"only words for numbers", repeat("nan\ninf\n-infinity\n", 50), false, NotFound},
      {"numbers far apart", count(50) + text70KiB + count(150, 51), false, NotFound},
      {"numbers apart within the bound", count(50) + text60KiB + count(150, 51), false, Usable},
      {"a negative value later", count(150) + "-1\n" + count(20), false, LostWhenRead, 150},
      {"numbers far apart later", count(150) + text70KiB + count(20), false, LostWhenRead, 150},
      {"zero sum", repeat("0\n", 150), true, NotFound},
      {"zeros, then a positive value", repeat("0\n", 150) + "1\n", true, Usable},
      {"zeros where a sum is not asked for", repeat("0\n", 150), false, Usable},
  };
  for (const Case& c : cases) {
    fw::DataFileRule r = rule("F.KVX");
    r.requirePositiveSum = c.positiveSum;
    expectVerdict(c.name, c.content, r, c.verdict, c.readsBeforeLoss, false);
  }
}

// The verdict on an unusable file holds while its size and modification time
// stay the same: searching again does not read it again.
TEST_F(DataStreamTest, AnUnusableFileIsNotReadAgainUntilItChanges) {
  const std::string bad = count(40) + "-3\n" + count(200, 41);
  write("F.KVX", bad);
  settle("F.KVX");
  const auto when = fs::last_write_time("F.KVX");
  fw::DataStream s(rule("F.KVX"));
  ASSERT_EQ(s.search(0.3), "");
  // The verdict holds for the checks it was made with.
  fw::DataFileRule anyValue = rule("F.KVX");
  anyValue.requireNonNegative = false;
  fw::DataStream other(anyValue);
  EXPECT_EQ(other.search(0.3), "F.KVX");
  // Good values of the same size, the time put back: still the verdict.
  std::string good = bad;
  good.replace(good.find("-3"), 2, "33");
  write("F.KVX", good);
  fs::last_write_time("F.KVX", when);
  EXPECT_EQ(s.search(0.3), "");
  // Another time: read again, and found.
  fs::last_write_time("F.KVX", when + std::chrono::seconds(1));
  EXPECT_EQ(s.search(0.3), "F.KVX");
  // A file just written is read again at each search, however it is.
  write("F.KVX", bad);
  EXPECT_EQ(s.search(0.3), "");
  write("F.KVX", good);
  EXPECT_EQ(s.search(0.3), "F.KVX");
}

// The caller's verdict: a counting that stops at its bound on the values.
TEST_F(DataStreamTest, ARejectedFileIsNotFoundAgain) {
  numbers("F.KVX", 200);
  settle("F.KVX");
  fw::DataStream s(rule("F.KVX"));
  ASSERT_EQ(s.search(0.3), "F.KVX");
  s.reject();
  EXPECT_FALSE(s.isOpen());
  EXPECT_TRUE(s.lost());
  float v;
  EXPECT_FALSE(s.VALEUR_SUIVANTE(v));
  EXPECT_EQ(s.search(0.3), "");
  numbers("F.KVX", 201);  // mended
  EXPECT_EQ(s.search(0.3), "F.KVX");
  EXPECT_FALSE(s.lost());
}

TEST_F(DataStreamTest, TextFieldsAreSkipped) {
  write("F.KVX", repeat("x\n1\n\n2,y,3\n", 34));
  fw::DataStream s(rule("F.KVX"));
  ASSERT_EQ(s.search(0.3), "F.KVX");
  EXPECT_EQ(next(s), 1);
  EXPECT_EQ(next(s), 2);
  EXPECT_EQ(next(s), 3);
  EXPECT_EQ(next(s), 1);
}

// The emission program reads a field as text, then takes its leading number.
TEST_F(DataStreamTest, AFieldReadAsText) {
  write("F.KVX", "12abc\n\n y z ,-0.5\n" + count(100) + "end");
  fw::DataFileRule r = rule("F.KVX");
  r.requireNonNegative = false;  // as the waiting times of the emission program
  fw::DataStream s(r);
  ASSERT_EQ(s.search(0.3), "F.KVX");
  std::string field;
  const std::vector<std::string> first = {"12abc", "y z", "-0.5", "1"};
  for (const std::string& f : first) {
    ASSERT_TRUE(s.nextText(field));
    EXPECT_EQ(field, f);
  }
  for (int i = 2; i <= 100; ++i) ASSERT_TRUE(s.nextText(field));
  ASSERT_TRUE(s.nextText(field));
  EXPECT_EQ(field, "end");
  ASSERT_TRUE(s.nextText(field));  // rewound
  EXPECT_EQ(field, "12abc");
  EXPECT_EQ(s.rewinds(), 1);
  // Lost as a number read is.
  fs::remove("F.KVX");
  while (s.nextText(field)) {
  }
  EXPECT_TRUE(s.lost());
}

// Fields read as text are checked by the number each begins with, a word
// counting as 0: at the search for the first 100, as they are read after.
TEST_F(DataStreamTest, TextFieldsCheckedByTheirLeadingNumber) {
  struct Case {
    const char* name;
    std::string content;
    Verdict verdict;
    int readsBeforeLoss = 0;
  } cases[] = {
      {"negative fields", repeat("-250\n", 200), NotFound},
      {"a negative leading number among the first 100", count(40) + "-3abc\n" + count(200, 41), NotFound},
      {"100 words, then numbers", repeat("abc\n", 100) + count(100), NotFound},
      {"100 zeros", repeat("0\n", 100), NotFound},
      {"99 fields", count(99), NotFound},
      {"99 words and a number", repeat("abc\n", 99) + "5 s\n", Usable},
      {"numbers among words", repeat("x\n7y\n", 50), Usable},
      {"a negative leading number later", count(150) + "-1x\n" + count(20), LostWhenRead, 150},
  };
  for (const Case& c : cases) {
    fw::DataFileRule r = rule("F.KVX");
    r.textFields = true;
    r.requireNonZeroStart = true;
    expectVerdict(c.name, c.content, r, c.verdict, c.readsBeforeLoss, true);
  }
}

TEST(LeadingNumber, OfAText) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {
      {"250", 250},      {"12abc", 12},     {" -3.5e2x", -350}, {".5", 0.5},  {"+4", 4},
      {"1e", 1},         {"2.5.1", 2.5},    {"7 8", 7},         {"abc", 0},   {"", 0},
      {"-", 0},          {".", 0},          {"inf", 0},         {"nan", 0},   {"-infinity", 0},
      {"1e999", 0},      {"--1", 0},        {"+-1", 0},         {"0x1A", 0},  {"E5", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(fw::leadingNumber(c.text), c.value) << c.text;
}

// Two streams at once, each with its own file, path, rewinds and loss.
TEST_F(DataStreamTest, TwoStreamsAtOnce) {
  write("A.KVX", count(100));
  write("B.KVX", count(250, 101));
  fw::DataStream a(rule("A.KVX")), b(rule("B.KVX"));
  ASSERT_EQ(a.search(98.0), "A.KVX");
  ASSERT_EQ(b.search(98.0), "B.KVX");
  const float fromA[] = {99, 100, 1, 2};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(next(a), fromA[i]);
    EXPECT_EQ(next(b), 199 + i);
  }
  EXPECT_EQ(a.rewinds(), 1);
  EXPECT_EQ(b.rewinds(), 0);
  EXPECT_EQ(a.openedPath(), "A.KVX");
  EXPECT_EQ(b.openedPath(), "B.KVX");
  // A lost at its rewind; B reads on.
  fs::remove("A.KVX");
  float v;
  while (a.VALEUR_SUIVANTE(v)) {
  }
  EXPECT_TRUE(a.lost());
  EXPECT_FALSE(b.lost());
  EXPECT_EQ(next(b), 203);
  for (int i = 204; i <= 250; ++i) next(b);
  EXPECT_EQ(next(b), 101);
}

// What a program-made search is built of: one path form, a host path, a skip.
TEST_F(DataStreamTest, ASearchMadeByTheProgram) {
  fs::create_directories("GASPUL/BREXOT_11");
  write("GASPUL/BREXOT_11/BREXOT_11.KVX", count(150));
  fw::DataStream s(fw::FICHIER_ASSOCIE("BREXOT_11"));
  EXPECT_FALSE(s.openPath("D:\\GASPUL\\BREXOT_11\\BREXOT_11.KVX"));
  EXPECT_FALSE(s.openPath("\\NOWHERE\\BREXOT_11.KVX"));
  EXPECT_EQ(s.openedPath(), "");
  const std::string form = fs::current_path().string() + "\\GASPUL\\BREXOT_11\\BREXOT_11.KVX";
  ASSERT_TRUE(s.openPath(form));
  EXPECT_EQ(s.openedPath(), form);
  EXPECT_TRUE(s.skip(5));
  EXPECT_EQ(next(s), 6);
  // A host path, as for the program's own folder; the stream starts again.
  const std::string host = (fs::current_path() / "GASPUL/BREXOT_11/BREXOT_11.KVX").string();
  ASSERT_TRUE(s.openHost(host));
  EXPECT_EQ(s.openedPath(), host);
  EXPECT_EQ(next(s), 1);
  // A skip past the end rewinds; one on a lost file fails.
  EXPECT_TRUE(s.skip(150));
  EXPECT_EQ(next(s), 2);
  fs::remove(host);
  EXPECT_FALSE(s.skip(200));
  EXPECT_TRUE(s.lost());
  // An unusable file does not open.
  write(host, count(99));
  EXPECT_FALSE(s.openHost(host));
  EXPECT_EQ(s.openedPath(), "");
}

TEST_F(DataStreamTest, AFileGoneAtTheRewindIsLostNotAnEndlessLoop) {
  numbers("F.KVX", 100);
  fw::DataStream s(rule("F.KVX"));
  ASSERT_EQ(s.search(98.0), "F.KVX");
  EXPECT_EQ(next(s), 99);
  fs::remove("F.KVX");
  EXPECT_EQ(next(s), 100);  // still open
  float v;
  EXPECT_FALSE(s.VALEUR_SUIVANTE(v));
  EXPECT_FALSE(s.isOpen());
  EXPECT_TRUE(s.lost());
  // A file emptied or shortened before the rewind is lost as well.
  for (const std::string& then : {std::string(), count(99)}) {
    numbers("G.KVX", 100);
    fw::DataStream t(rule("G.KVX"));
    ASSERT_EQ(t.search(99.3), "G.KVX");
    EXPECT_EQ(next(t), 100);
    write("G.KVX", then);
    EXPECT_FALSE(t.VALEUR_SUIVANTE(v));
    EXPECT_TRUE(t.lost());
  }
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
    bool nonNegative, positiveSum, nonZeroStart, textFields;
  } cases[] = {
      {"TALVEK_11", "TALVEK_11.KVX", false, fw::SkipRule::ClockSingle, true, false, false, false},
      {"MOBRIN_11", "\\GASPUL\\MOBRIN_11\\MOBRIN_11.KVX", false, fw::SkipRule::ClockRounded, true, true, false, false},
      {"LUDORE_11", "LUDORE_11.KVX", false, fw::SkipRule::ClockRounded, true, true, false, false},
      {"FENWIX_11", "\\FENWIX_11.KVX", true, fw::SkipRule::ClockSingle, true, false, false, false},
      {"HOLQUA_11", "HOLQUA_11.KVX", false, fw::SkipRule::ClockSingle, true, false, false, false},
      {"BREXOT_11", "\\GASPUL\\BREXOT_11\\BREXOT_11.KVX", true, fw::SkipRule::ClockSingle, true, false, true, true},
      {"DIRRAY_11", "\\GASPUL\\BREXOT_11\\DIRRAY_11.KVX", true, fw::SkipRule::ClockSingle, false, false, false, false},
  };
  for (const Case& c : cases) {
    const fw::DataFileRule r = fw::FICHIER_ASSOCIE(c.program);
    EXPECT_EQ(r.storedName, c.storedName) << c.program;
    EXPECT_EQ(r.currentFolderFirst, c.currentFolderFirst) << c.program;
    EXPECT_EQ(r.skip, c.skip) << c.program;
    EXPECT_EQ(r.requireNonNegative, c.nonNegative) << c.program;
    EXPECT_EQ(r.requirePositiveSum, c.positiveSum) << c.program;
    EXPECT_EQ(r.requireNonZeroStart, c.nonZeroStart) << c.program;
    EXPECT_EQ(r.textFields, c.textFields) << c.program;
  }
  EXPECT_TRUE(fw::FICHIER_ASSOCIE("GASPUL1").storedName.empty());
}

// What the rows ask of a file, on the files each program's checks turn away.
TEST(DataFiles, TheRowsChecks) {
  const fs::path dir = fs::temp_directory_path() / ("rows_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  auto file = [&](const std::string& name, const std::string& content) {
    std::ofstream(dir / name, std::ios::binary) << content;
    return (dir / name).string();
  };
  std::string ones, zeros, negative, numbered;
  for (int i = 0; i < 120; ++i) {
    ones += "1\n";
    zeros += "0\n";
    negative += i == 60 ? "-2\n" : "2\n";
    numbered += "3 s\n";  // fields that begin with a number
  }
  struct Case {
    const char* program;
    bool ones, zeros, negative, numbered;  // usable?
  } cases[] = {
      {"TALVEK_11", true, true, false, false}, {"MOBRIN_11", true, false, false, false},
      {"LUDORE_11", true, false, false, false}, {"FENWIX_11", true, true, false, false},
      {"HOLQUA_11", true, true, false, false},  {"BREXOT_11", true, false, false, true},
      {"DIRRAY_11", true, true, true, false},
  };
  for (const Case& c : cases) {
    fw::DataStream s(fw::FICHIER_ASSOCIE(c.program));
    EXPECT_EQ(s.openHost(file("ones", ones)), c.ones) << c.program;
    EXPECT_EQ(s.openHost(file("zeros", zeros)), c.zeros) << c.program;
    EXPECT_EQ(s.openHost(file("negative", negative)), c.negative) << c.program;
    EXPECT_EQ(s.openHost(file("numbered", numbered)), c.numbered) << c.program;
  }
  fs::remove_all(dir);
}

}  // namespace
