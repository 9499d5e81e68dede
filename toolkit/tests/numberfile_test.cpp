#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <random>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "numberfile.h"

namespace {

namespace fs = std::filesystem;

struct TempFile {
  fs::path path;
  explicit TempFile(const std::string& content) {
    path = fs::temp_directory_path() / ("nf_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::ofstream(path, std::ios::binary) << content;
  }
  ~TempFile() { fs::remove(path); }
  static inline int counter = 0;
};

std::vector<double> readAll(const std::string& content) {
  TempFile f(content);
  tk::NumberFile nf;
  EXPECT_TRUE(nf.open(f.path.string()));
  std::vector<double> out;
  double v;
  while (nf.next(v)) {
    out.push_back(v);
    if (out.size() > 1000) break;  // a reader that never ends fails here, not by hanging
  }
  return out;
}

TEST(NumberFile, FieldsEndAtCommasAndLineEnds) {
  struct Case {
    const char* name;
    std::string content;
    std::vector<double> values;
  } cases[] = {
      {"lines", "1\n2.5\n3\n", {1, 2.5, 3}},
      {"no final line end", "1\n2", {1, 2}},
      {"commas", "1,2,3", {1, 2, 3}},
      {"CR LF", "10\r\n20\r\n", {10, 20}},
      {"blanks around", "  7 ,\t8  \n 9\n", {7, 8, 9}},
      {"leading point and sign", ".5\n-0.25\n+3\n", {0.5, -0.25, 3}},
      {"exponent", "1E3\n2.5e-1\n", {1000, 0.25}},
      {"text fields skipped", "abc\n12\n1,5x\n\n,,4\n1.2.3\n", {12, 1, 4}},
      {"one sign only", "+-3\n-+3\n++3\n+\n-\n6\n", {6}},
      {"no words for numbers", "nan\ninf\n-infinity\n7\n1e999\n", {7}},
      {"empty", "", {}},
      {"only text", "hello\nworld\n", {}},
      {"only separators", "\n\n,,\r\n", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(readAll(c.content), c.values) << c.name;
  }
}

// Every number reads as the correctly rounded double of its text, whichever
// way the reader converts it: decimals of every length and point place, on
// both sides of the 15-digit and 2^53 edges, with signs and exponents.
TEST(NumberFile, ValuesAreTheExactConversionOfTheirText) {
  std::vector<std::string> texts = {"0",       "-0",          "0.0",  ".5",       "5.",       "-.25",
                                    "9007199254740993",       "900719925474099.3", "999999999999999",
                                    "9999999999999999",       "0.000000000000001", "123456789012345.",
                                    "0.1",     "0.2",         "0.3",  "1e-7",     "2.5E+3",   "00000000000000001",
                                    "250.000", "1234.5678901234567"};
  std::mt19937_64 g(11);
  for (int i = 0; i < 20000; ++i) {
    const int digits = 1 + int(g() % 17);
    std::string t;
    for (int k = 0; k < digits; ++k) t += char('0' + g() % 10);
    const int point = int(g() % (digits + 2)) - 1;  // -1: no point
    if (point >= 0) t.insert(std::size_t(point), ".");
    if (g() % 4 == 0) t.insert(0, "-");
    texts.push_back(t);
  }
  std::string content;
  for (const std::string& t : texts) content += t + "\n";
  TempFile f(content);
  tk::NumberFile nf;
  ASSERT_TRUE(nf.open(f.path.string()));
  for (const std::string& t : texts) {
    double expected = 0, got = 0;
    ASSERT_EQ(std::from_chars(t.data(), t.data() + t.size(), expected).ec, std::errc()) << t;
    ASSERT_TRUE(nf.next(got)) << t;
    EXPECT_EQ(std::bit_cast<std::uint64_t>(got), std::bit_cast<std::uint64_t>(expected)) << t;
  }
}

// The point is the separator whatever the locale; a French locale must not
// make "2.5" read as 2.
TEST(NumberFile, IgnoresTheLocale) {
  std::setlocale(LC_ALL, "fr_FR.UTF-8");
  EXPECT_EQ(readAll("2.5\n"), std::vector<double>{2.5});
  std::setlocale(LC_ALL, "C");
}

TEST(NumberFile, FieldsAcrossTheReadBuffer) {
  // Far more than one read chunk, so fields straddle chunk edges.
  std::string content;
  std::vector<double> expected;
  for (int i = 0; i < 300000; ++i) {
    content += std::to_string(i) + ".125\n";
    expected.push_back(i + 0.125);
  }
  TempFile f(content);
  tk::NumberFile nf;
  ASSERT_TRUE(nf.open(f.path.string()));
  std::vector<double> got;
  double v;
  while (nf.next(v)) got.push_back(v);
  EXPECT_EQ(got, expected);
}

TEST(NumberFile, OpenFailsForMissingFilesAndFolders) {
  tk::NumberFile nf;
  EXPECT_FALSE(nf.open("/nonexistent/dir/FILE.KVX"));
  EXPECT_FALSE(nf.open(fs::temp_directory_path().string()));
  EXPECT_FALSE(nf.isOpen());
  double v;
  EXPECT_FALSE(nf.next(v));
}

TEST(NumberFile, APipeIsNoFile) {
  const fs::path p = fs::temp_directory_path() / ("nf_fifo_" + std::to_string(::getpid()));
  ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0);
  tk::NumberFile nf;
  EXPECT_FALSE(nf.open(p.string()));  // at once, without a writer
  fs::remove(p);
}

TEST(NumberFile, FieldsAsText) {
  struct Case {
    const char* name;
    std::string content;
    std::vector<std::string> fields;
  } cases[] = {
      {"numbers and words", "x\n1\n\n2,y,3\n", {"x", "1", "2", "y", "3"}},
      {"blanks trimmed, kept inside", " a b ,\tc\r\n", {"a b", "c"}},
      {"no final line end", "12abc\n-4", {"12abc", "-4"}},
      {"empty", "", {}},
      {"only separators", "\n\r\n,, \n", {}},
  };
  for (const Case& c : cases) {
    TempFile f(c.content);
    tk::NumberFile nf;
    ASSERT_TRUE(nf.open(f.path.string()));
    std::vector<std::string> got;
    std::string field;
    while (nf.nextField(field) && got.size() < 100) got.push_back(field);
    EXPECT_EQ(got, c.fields) << c.name;
  }
}

// A bound on the bytes read for one value: a file of scattered numbers stops
// at once rather than being read to its end for each value.
TEST(NumberFile, GapLimit) {
  const std::string words900 = [] {
    std::string s;
    while (s.size() < 900) s += "word\n";
    return s;
  }();
  const std::string words1100 = words900 + std::string(200, 'z') + "\n";
  const std::string longField(3 << 20, 'q');  // longer than a read chunk
  struct Case {
    const char* name;
    std::size_t limit;
    std::string content;
    std::vector<double> values;
    bool sparse;
    bool textSparse;  // read as text, each word is a field: only a long field is past the bound
  } cases[] = {
      {"text within the bound", 1000, "1\n" + words900 + "2\n", {1, 2}, false, false},
      {"text past the bound", 1000, "1\n" + words1100 + "2\n", {1}, true, false},
      {"at the start of the file", 1000, words1100 + "2\n", {}, true, false},
      {"one field past the bound", 1000, "1\n" + longField + "\n2\n", {1}, true, true},
      {"no bound", 0, "1\n" + longField + "\n2\n" + words1100 + "3", {1, 2, 3}, false, false},
  };
  for (const Case& c : cases) {
    TempFile f(c.content);
    tk::NumberFile nf;
    ASSERT_TRUE(nf.open(f.path.string()));
    nf.setGapLimit(c.limit);
    std::vector<double> got;
    double v;
    while (nf.next(v)) got.push_back(v);
    EXPECT_EQ(got, c.values) << c.name;
    EXPECT_EQ(nf.tooSparse(), c.sparse) << c.name;
    // The text read keeps the same bound on one field.
    ASSERT_TRUE(nf.open(f.path.string()));
    nf.setGapLimit(c.limit);
    std::string field;
    while (nf.nextField(field)) {
    }
    EXPECT_EQ(nf.tooSparse(), c.textSparse) << c.name;
  }
}

TEST(NumberFile, RestartAndStamp) {
  TempFile f("1\n2\n3\n");
  tk::NumberFile nf;
  ASSERT_TRUE(nf.open(f.path.string()));
  double v;
  ASSERT_TRUE(nf.next(v) && nf.next(v));
  ASSERT_TRUE(nf.restart());
  ASSERT_TRUE(nf.next(v));
  EXPECT_EQ(v, 1);
  const tk::FileStamp before = nf.stamp();
  EXPECT_EQ(before.size, 6);
  // The same file opened again has the same stamp; another size or time, another.
  ASSERT_TRUE(nf.open(f.path.string()));
  EXPECT_EQ(nf.stamp(), before);
  std::ofstream(f.path, std::ios::app) << "4\n";
  ASSERT_TRUE(nf.open(f.path.string()));
  EXPECT_NE(nf.stamp(), before);
  const tk::FileStamp longer = nf.stamp();
  fs::last_write_time(f.path, fs::last_write_time(f.path) - std::chrono::hours(1));
  ASSERT_TRUE(nf.open(f.path.string()));
  EXPECT_NE(nf.stamp(), longer);
  EXPECT_EQ(nf.stamp().size, longer.size);
}

TEST(NumberFile, ReopenStartsAgain) {
  TempFile f("1\n2\n");
  tk::NumberFile nf;
  ASSERT_TRUE(nf.open(f.path.string()));
  double v;
  ASSERT_TRUE(nf.next(v));
  ASSERT_TRUE(nf.next(v));
  EXPECT_FALSE(nf.next(v));
  EXPECT_FALSE(nf.next(v));  // stays at the end
  ASSERT_TRUE(nf.open(f.path.string()));
  ASSERT_TRUE(nf.next(v));
  EXPECT_EQ(v, 1);
}

}  // namespace
