// The search of the two data files and their reads, on files the tests write
// under a scratch current folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data_folder.h"
#include "files.h"
#include "paths.h"

namespace {

using emission::DataFiles;
using emission::testing::count;
using emission::testing::DataFolder;
using emission::testing::repeat;
namespace fs = std::filesystem;

// Each test gets its own folder and its own DataFiles, so no stream or drive letter carries over
// between tests. In these tests stream2 reads the waiting times and stream1 the directions.
struct FilesTest : ::testing::Test {
  DataFolder data;
  DataFiles files;
  // Stops at the first failure, so stream1 is not searched when the waiting times are missing.
  bool searchBoth() {
    if (!files.search(files.stream2, emission::kWaitingTimesPath)) return false;
    return files.search(files.stream1, emission::kDirectionsPath);
  }
  // The -1 is a value that no file in these tests holds, so a read that leaves x alone shows up in
  // the comparison. EXPECT is used because the ASSERT macros return without a value and cannot
  // stand in a function that returns a double.
  double nextWait() {
    double x = -1;
    EXPECT_TRUE(files.waitingTime(x));
    return x;
  }
};

TEST_F(FilesTest, TheCurrentFolderIsTriedFirst) {
  data.standard();
  // A marker: the search writes the letter it tries into DISQUE_T, so an unchanged marker shows
  // that the search ended at the current folder.
  files.DISQUE_T = "before";
  ASSERT_TRUE(files.search(files.stream2, emission::kWaitingTimesPath));
  EXPECT_EQ(files.A_T, fs::current_path().string() + "\\GASPUL\\BREXOT_11\\BREXOT_11.KVX");
  EXPECT_EQ(files.DISQUE_T, "before");  // no drive letter was tried
  EXPECT_TRUE(files.stream2.isOpen());
}

TEST_F(FilesTest, MissingEverywhereClosesBothStreams) {
  data.standard();
  ASSERT_TRUE(files.search(files.stream2, emission::kWaitingTimesPath));
  // Only the directions go missing, after stream2 has opened, so the failed search for one file
  // has to close the other file's stream too.
  fs::remove(data.directions());
  EXPECT_FALSE(files.search(files.stream1, emission::kDirectionsPath));
  EXPECT_EQ(files.DISQUE_T, "A");  // every letter was tried, A last
  EXPECT_FALSE(files.stream1.isOpen());
  EXPECT_FALSE(files.stream2.isOpen());
}

TEST_F(FilesTest, FilesWithoutAHundredValuesAreNotFound) {
  struct Case {
    const char* name;
    std::string content;
    bool found;
  } cases[] = {
      {"empty", "", false},
      {"99 values", repeat("250\n", 99), false},
      {"100 values", repeat("250\n", 100), true},
      {"a word only", repeat("abc\n", 200), false},
  };
  // The same DataFiles is searched again for each content, so a success must also follow a
  // failure. 99 against 100 fixes the limit, and the 200 words show that lines without a number do
  // not count towards it.
  for (const Case& c : cases) {
    DataFolder::write(data.waitingTimes(), c.content);
    EXPECT_EQ(files.search(files.stream2, emission::kWaitingTimesPath), c.found) << c.name;
  }
}

// The clock is brought down by hundreds to a value above 0 and at most 100, and its whole part is
// the number of values skipped. The files count up from 1, so 250.7 gives 50.7, skips 50 and reads
// 51 first, while 200.0 stays at 100 and reads 101.
TEST_F(FilesTest, TheClockSkipsTheFirstValues) {
  struct Case {
    double clock;
    double first;
  } cases[] = {
      {250.7, 51},  // 50.7: 50 values skipped
      {100.5, 1},   // 0.5: none
      {200.0, 101}, // 100
      {0.3, 1},
  };
  DataFolder::write(data.waitingTimes(), count(200));
  DataFolder::write(data.directions(), count(200));
  for (const Case& c : cases) {
    tk::setClockSource([&c] { return c.clock; });
    ASSERT_TRUE(searchBoth()) << c.clock;
    EXPECT_EQ(nextWait(), c.first) << c.clock;
    double theta = -1;
    ASSERT_TRUE(files.direction(theta));
    EXPECT_EQ(theta, c.first) << c.clock;
  }
}

TEST_F(FilesTest, EachStreamStartsAgainAtTheEndOfItsFile) {
  // The lengths differ so that each stream has to wrap at its own end: value 101 of the waiting
  // times and value 151 of the directions are both 1 again.
  DataFolder::write(data.waitingTimes(), count(100));
  DataFolder::write(data.directions(), count(150));
  ASSERT_TRUE(searchBoth());
  for (int i = 1; i <= 100; ++i) ASSERT_EQ(nextWait(), i);
  EXPECT_EQ(nextWait(), 1);  // no new skip
  double theta = 0;
  for (int i = 1; i <= 150; ++i) ASSERT_TRUE(files.direction(theta));
  ASSERT_TRUE(files.direction(theta));
  EXPECT_EQ(theta, 1);
}

TEST_F(FilesTest, WaitingTimesAreTheLeadingNumberOfTheirField) {
  // The text after 12.5 is dropped, a word reads as 0 and the blanks around 375 are ignored. The
  // hundred values that follow only bring the file up to the count the search asks for.
  DataFolder::write(data.waitingTimes(), "250\n12.5abc\nabc\n0\n  375 \n" + repeat("250\n", 100));
  ASSERT_TRUE(files.search(files.stream2, emission::kWaitingTimesPath));
  for (double expected : {250.0, 12.5, 0.0, 0.0, 375.0}) EXPECT_EQ(nextWait(), expected);
}

TEST_F(FilesTest, DirectionsAreDoubles) {
  // Fifteen digits, more than single precision can hold, so the exact comparison fails if the
  // value passes through a float.
  DataFolder::write(data.directions(), repeat("1.23456789012345\n", 100));
  ASSERT_TRUE(files.search(files.stream1, emission::kDirectionsPath));
  double theta = 0;
  ASSERT_TRUE(files.direction(theta));
  EXPECT_EQ(theta, 1.23456789012345);
}

TEST_F(FilesTest, AFileEmptiedAfterTheSearchIsLost) {
  data.standard(100);
  ASSERT_TRUE(searchBoth());
  // The files are emptied under open streams, and the first read already fails: the values seen by
  // the search are not kept for the reads.
  DataFolder::write(data.waitingTimes(), "");
  DataFolder::write(data.directions(), "");
  double x = 0;
  EXPECT_FALSE(files.waitingTime(x));
  EXPECT_FALSE(files.stream2.isOpen());
  EXPECT_FALSE(files.waitingTime(x));  // and stays lost
  EXPECT_FALSE(files.direction(x));
  EXPECT_FALSE(files.stream1.isOpen());
}

TEST_F(FilesTest, TheProgramsFolderIsTriedLast) {
  const fs::path beside = fs::path(tk::programFolder()) / "DIRRAY_11.KVX";
  DataFolder::write(beside, repeat("0.5\n", 100));
  // Nothing was written in the scratch folder, so the search gets past it. The result is kept
  // aside because a failing ASSERT leaves the test at once, and the file beside the program would
  // then stay behind and be found by other tests.
  const bool found = files.search(files.stream1, emission::kDirectionsPath);
  fs::remove(beside);
  ASSERT_TRUE(found);
  EXPECT_EQ(files.A_T, beside.string());
}

}  // namespace
