#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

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
      {"no words for numbers", "nan\ninf\n-infinity\n7\n1e999\n", {7}},
      {"empty", "", {}},
      {"only text", "hello\nworld\n", {}},
      {"only separators", "\n\n,,\r\n", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(readAll(c.content), c.values) << c.name;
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
