/*
 * Checks the text form of the histogram, the default path, and the writer that replaces the file
 * on disk, first alone and then driven by the counting engine. The Writer fixture gives each test
 * a scratch folder and a clock moved by hand, so the half-second throttle is tested without
 * waiting. EngineExport adds an engine that exports to that same writer. Most checks compare the
 * bytes on disk with exportText of the expected table, so the exact layout is settled by the
 * ExportText tests and the others rely on it.
 */
#include "export.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "test_support.h"

namespace mobrin {
namespace {

namespace fs = std::filesystem;
using testing::ExponentialSource;
using testing::ScriptedSource;
using testing::TempDir;

// Binary mode keeps each CR LF as it is on disk. A file that cannot be opened reads as an empty
// string, which no exported histogram equals.
std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Each piece keeps its CR LF, so its size is the full length of the line in bytes. Text after the
// last line end gets a visible marker, which makes a comparison fail instead of hiding the cut
// line.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      out.push_back(text.substr(start) + "<no line end>");
      break;
    }
    out.push_back(text.substr(start, end - start + 2));
    start = end + 2;
  }
  return out;
}

// The two adjacent literals join into one string, with no quotes in the file: 14 bytes for the
// padded class, then 5 for space, count, space, CR and LF, 19 in all.
TEST(ExportText, EmptyHistogramIs241LinesOfNineteenBytes) {
  const std::string text = exportText(Table{});
  EXPECT_EQ(text.size(), 241u * 19u);
  const auto l = lines(text);
  ASSERT_EQ(l.size(), 241u);
  EXPECT_EQ(l[0], " 0            " " 0 \r\n");
  EXPECT_EQ(l[9], " 9            " " 0 \r\n");
  EXPECT_EQ(l[10], " 10           " " 0 \r\n");
  EXPECT_EQ(l[99], " 99           " " 0 \r\n");
  EXPECT_EQ(l[100], " 100          " " 0 \r\n");
  EXPECT_EQ(l[240], " 240          " " 0 \r\n");
  for (const std::string& line : l) EXPECT_EQ(line.size(), 19u) << line;
}

// Only the count widens a line, since the class column keeps its 14 bytes. Against a single 0,
// 100000 adds 5 bytes, 12 adds 1 and 12345678901234 adds 13, so the text grows from 4579 to 4598
// bytes.
TEST(ExportText, FilledHistogramKeepsTheCountColumn) {
  Table t{};
  t[7] = 12;
  t[0] = 100000;
  t[240] = 12345678901234;  // counts are 64-bit
  t[241] = 99;              // never written
  const std::string text = exportText(t);
  const auto l = lines(text);
  ASSERT_EQ(l.size(), 241u);
  EXPECT_EQ(l[7], " 7            " " 12 \r\n");
  EXPECT_EQ(l[7].size(), 20u);
  EXPECT_EQ(l[0], " 0            " " 100000 \r\n");
  EXPECT_EQ(l[240], " 240          " " 12345678901234 \r\n");
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
  // Three more digits for 100000 at class 0, one for 12, thirteen for class 240.
  EXPECT_EQ(text.size(), 241u * 19u + 5u + 1u + 13u);
}

TEST(ExportPath, HomeFolderOrCurrentFolder) {
  const char* saved = std::getenv("HOME");
  // Copied at once, because the setenv and unsetenv calls below may invalidate the pointer getenv
  // returned. The copy puts HOME back at the end.
  const std::string keep = saved ? saved : "";
  ::setenv("HOME", "/some/home", 1);
  EXPECT_EQ(defaultExportPath(), fs::path("/some/home/MOBRIN16W/MOBRIN16W.TXT"));
  ::unsetenv("HOME");
  EXPECT_EQ(defaultExportPath(), fs::current_path() / "MOBRIN16W" / "MOBRIN16W.TXT");
  ::setenv("HOME", "", 1);
  // An empty HOME counts as no HOME; otherwise the path would start at the root of the file
  // system.
  EXPECT_EQ(defaultExportPath(), fs::current_path() / "MOBRIN16W" / "MOBRIN16W.TXT");
  if (saved)
    ::setenv("HOME", keep.c_str(), 1);
  else
    ::unsetenv("HOME");
}

// A writer on a scratch folder with a clock the test moves by hand.
class Writer : public ::testing::Test {
 protected:
  TempDir dir;
  // Declaration order matters here: file is built from dir, and w takes both file and a clock that
  // reads now, so each must exist before w. The lambda captures this, so the writer sees every
  // later change of now.
  std::chrono::steady_clock::time_point now{std::chrono::hours(1)};
  fs::path file = dir.path() / "MOBRIN16W" / "MOBRIN16W.TXT";
  ExportWriter w{file, [this] { return now; }};

  void advance(int ms) { now += std::chrono::milliseconds(ms); }
  // The folder must exist, or directory_iterator throws. Entries come in no set order, so a test
  // expecting several has to sort them.
  std::vector<fs::path> folderEntries() const {
    std::vector<fs::path> out;
    for (const auto& entry : fs::directory_iterator(file.parent_path())) out.push_back(entry.path());
    return out;
  }
};

TEST_F(Writer, CreatesTheFolderAndLeavesNoTemporaryFile) {
  Table t{};
  t[3] = 4;
  ASSERT_FALSE(fs::exists(file.parent_path()));
  EXPECT_EQ(w.EXPORTE_HISTOGRAMME(t, true), ExportStatus::Written);
  EXPECT_EQ(readFile(file), exportText(t));
  // The listing shows more than a successful write would: any temporary file left beside the
  // target would appear in it.
  EXPECT_EQ(folderEntries(), std::vector<fs::path>{file});
  EXPECT_FALSE(w.dirty());
}

TEST_F(Writer, ReplacesAnOlderLongerFileWhole) {
  fs::create_directories(file.parent_path());
  // The old content is longer than the 4579 bytes of an empty histogram, so writing over it
  // without truncation would leave a tail of x.
  std::ofstream(file, std::ios::binary) << std::string(10000, 'x');
  Table t{};
  EXPECT_EQ(w.EXPORTE_HISTOGRAMME(t, true), ExportStatus::Written);
  EXPECT_EQ(readFile(file), exportText(t));
}

// The delay runs from the last write: 499 ms after the first one the export is deferred, and 1 ms
// more makes it due. The next, 10 ms later, is deferred again.
TEST_F(Writer, SeriesWritesAtMostEveryHalfSecondAndFlushesTheRest) {
  Table t{};
  t[1] = 1;
  EXPECT_EQ(w.EXPORTE_HISTOGRAMME(t, false), ExportStatus::Written);
  t[1] = 2;
  advance(499);
  EXPECT_EQ(w.EXPORTE_HISTOGRAMME(t, false), ExportStatus::Deferred);
  EXPECT_TRUE(w.dirty());
  t[1] = 3;
  advance(1);
  EXPECT_EQ(w.EXPORTE_HISTOGRAMME(t, false), ExportStatus::Written);
  t[1] = 4;
  advance(10);
  EXPECT_EQ(w.EXPORTE_HISTOGRAMME(t, false), ExportStatus::Deferred);
  // The file must still hold the table of the last write, with 3 in class 1, although the current
  // table already has 4.
  EXPECT_EQ(readFile(file), [&] { Table old = t; old[1] = 3; return exportText(old); }());
  // A flush ignores the throttle, as the clock has not moved. With nothing pending, the second one
  // reports Clean.
  EXPECT_EQ(w.flush(t), ExportStatus::Written);
  EXPECT_EQ(readFile(file), exportText(t));
  EXPECT_EQ(w.flush(t), ExportStatus::Clean);
}

// The clock stands still through all three calls, so only the true argument can let the second and
// third through.
TEST_F(Writer, SingleCountsAreWrittenAtOnceWhateverTheThrottle) {
  Table t{};
  for (int i = 1; i <= 3; ++i) {
    t[0] = i;
    EXPECT_EQ(w.EXPORTE_HISTOGRAMME(t, true), ExportStatus::Written);
    EXPECT_EQ(readFile(file), exportText(t));
  }
}

TEST_F(Writer, FailedWriteStaysPendingAndIsTriedAgain) {
  // A file where the folder should be: the folder cannot be made.
  fs::create_directories(dir.path());
  std::ofstream(file.parent_path()) << "in the way";
  Table t{};
  t[5] = 1;
  EXPECT_EQ(w.EXPORTE_HISTOGRAMME(t, true), ExportStatus::Failed);
  EXPECT_TRUE(w.dirty());

  fs::remove(file.parent_path());
  t[5] = 2;
  // The clock has not moved since the failure. The retry writes the table passed now, with 2 in
  // class 5, not the one that failed.
  EXPECT_EQ(w.EXPORTE_HISTOGRAMME(t, true), ExportStatus::Written);
  EXPECT_EQ(readFile(file), exportText(t));
  EXPECT_FALSE(w.dirty());
}

TEST_F(Writer, FailedRenameRemovesItsTemporaryFile) {
  // A regular file cannot be renamed over a folder, so the failure comes at the last step, when
  // the temporary file already exists.
  fs::create_directories(file);  // a folder in the file's place
  Table t{};
  EXPECT_EQ(w.EXPORTE_HISTOGRAMME(t, true), ExportStatus::Failed);
  EXPECT_EQ(folderEntries(), std::vector<fs::path>{file});
  fs::remove(file);
  // The failed export is still pending, so this flush writes instead of reporting Clean.
  EXPECT_EQ(w.flush(t), ExportStatus::Written);
}

// The temporary file is made new: a link placed where it could be is never
// written through, and nothing is left beside the file.
TEST_F(Writer, NeverWritesThroughALinkAtTheTemporaryName) {
  fs::create_directories(file.parent_path());
  const fs::path victim = dir.path() / "victim";
  std::ofstream(victim) << "keep me";
  // The names a temporary file of this program could be given, links all.
  const std::vector<fs::path> links = {
      fs::path(file.string() + "." + std::to_string(::getpid()) + ".tmp"),
      fs::path(file.string() + ".tmp"),
      fs::path(file.string() + "~"),
  };
  for (const fs::path& l : links) fs::create_symlink(victim, l);
  Table t{};
  t[2] = 3;
  EXPECT_EQ(w.EXPORTE_HISTOGRAMME(t, true), ExportStatus::Written);
  EXPECT_EQ(readFile(file), exportText(t));
  EXPECT_EQ(readFile(victim), "keep me");
  std::vector<fs::path> expected = links;
  expected.push_back(file);
  std::vector<fs::path> entries = folderEntries();
  // Both lists are sorted because the folder is read in no set order. Equality then means that the
  // links are still there and nothing but the file was added.
  std::sort(entries.begin(), entries.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(entries, expected);
  // The file itself a link: the link is replaced, its target left alone.
  fs::remove(file);
  fs::create_symlink(victim, file);
  EXPECT_EQ(w.EXPORTE_HISTOGRAMME(t, true), ExportStatus::Written);
  EXPECT_FALSE(fs::is_symlink(file));
  EXPECT_EQ(readFile(file), exportText(t));
  EXPECT_EQ(readFile(victim), "keep me");
}

// A read-only file is not replaced: the write fails, and is tried again.
TEST_F(Writer, AReadOnlyFileIsLeftAsItIs) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << "mine";
  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  Table t{};
  t[4] = 1;
  // Renaming over a file needs write permission on its folder, not on the file, so a plain rename
  // would have replaced it.
  EXPECT_EQ(w.EXPORTE_HISTOGRAMME(t, true), ExportStatus::Failed);
  EXPECT_EQ(readFile(file), "mine");
  EXPECT_EQ(folderEntries(), std::vector<fs::path>{file});
  EXPECT_TRUE(w.dirty());
  // Writable again: written, with the permissions the file had.
  const fs::perms mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  fs::permissions(file, mode);
  EXPECT_EQ(w.flush(t), ExportStatus::Written);
  EXPECT_EQ(readFile(file), exportText(t));
  EXPECT_EQ(fs::status(file).permissions(), mode);
}

TEST_F(Writer, ANewFileTakesTheUsualPermissions) {
  // The umask belongs to the whole process, so it is fixed for the write and put back at once.
  // With 022, the usual 0666 becomes 0644.
  const mode_t before = ::umask(022);
  Table t{};
  EXPECT_EQ(w.EXPORTE_HISTOGRAMME(t, true), ExportStatus::Written);
  ::umask(before);
  using P = fs::perms;
  EXPECT_EQ(fs::status(file).permissions(),
            P::owner_read | P::owner_write | P::group_read | P::others_read);
}

// The engine feeding a writer through a series, a single count and an erase.
class EngineExport : public Writer {
 protected:
  // Declared in the derived fixture, the engine is destroyed before the writer whose address it
  // was given.
  CountingEngine e;
  void SetUp() override {
    e.setExport(&w);
    e.TEMPS_S = 10.0f;
  }
};

TEST_F(EngineExport, EraseLeavesTheFileWithTheHistogramFromBefore) {
  e.MODE_T = "C_0010";
  // With a mean of 10 the window ends at 11, so each pair 2, 9 makes one count of 1. The clock
  // does not move, so in this series mode the second export is deferred.
  ScriptedSource src = ScriptedSource::units({2, 9, 2, 9});
  EXPECT_EQ(e.COMPTER(src).exportStatus, ExportStatus::Written);
  EXPECT_EQ(e.COMPTER(src).exportStatus, ExportStatus::Deferred);
  const std::string before = exportText(e.CLASSE_L);
  // The erase has to write the pending histogram before it clears the table. The flush after it
  // finds nothing to do, so the zeros never reach the file.
  EXPECT_EQ(e.EFFACE_HISTOGRAMME(), ExportStatus::Written);
  EXPECT_EQ(readFile(file), before);
  EXPECT_EQ(e.flushExport(), ExportStatus::Clean);
  EXPECT_EQ(readFile(file), before);
}

TEST_F(EngineExport, EraseAfterAFailedWriteStillExportsTheHistogramFromBefore) {
  std::ofstream(file.parent_path()) << "in the way";
  e.MODE_T = "C_1";
  ScriptedSource src = ScriptedSource::units({2, 9});
  EXPECT_EQ(e.COMPTER(src).exportStatus, ExportStatus::Failed);
  const std::string before = exportText(e.CLASSE_L);
  EXPECT_EQ(e.EFFACE_HISTOGRAMME(), ExportStatus::Failed);
  EXPECT_EQ(e.SN_L, 0);
  fs::remove(file.parent_path());
  // The table is already cleared here, yet the file receives the earlier counts: the histogram of
  // a failed export must outlive the erase.
  EXPECT_EQ(e.flushExport(), ExportStatus::Written);
  EXPECT_EQ(readFile(file), before);
}

TEST_F(EngineExport, ValueAboveTheLimitLeavesTheFile) {
  e.MODE_T = "C_1";
  ScriptedSource src = ScriptedSource::units({2, 9});
  e.COMPTER(src);
  const std::string before = readFile(file);
  e.TEMPS_S = 170.0f;
  // The first pulse, at 18, is past the lead-in of 17, and 240 more follow before the window ends
  // at 187. That makes 241, one above the limit.
  ScriptedSource big = ScriptedSource::units({18});
  for (int i = 0; i < 240; ++i) big.append({0.5});
  big.append({100});
  const CountResult r = e.COMPTER(big);
  EXPECT_EQ(r.outcome, CountResult::Outcome::AboveLimit);
  // An empty status means no export was attempted, which is different from one that was deferred
  // or failed.
  EXPECT_FALSE(r.exportStatus.has_value());
  EXPECT_FALSE(w.dirty());
  EXPECT_EQ(readFile(file), before);
}

TEST_F(EngineExport, AfterARunTheFileIsWhatARewriteAfterEveryCountLeaves) {
  // The reference writes after every count, the run under test throttles.
  TempDir other;
  ExportWriter everyCount(other.path() / "MOBRIN16W.TXT");
  CountingEngine reference;
  reference.setExport(&everyCount);
  reference.MODE_T = "C_1";
  reference.TEMPS_S = e.TEMPS_S = 9.0f;
  e.MODE_T = "C_1000";

  // The comparison holds only if both sources yield the same sequence, hence one for each engine,
  // built alike.
  ExponentialSource a, b;
  int written = 0;
  for (int i = 0; i < 1000; ++i) {
    reference.COMPTER(a);
    if (e.COMPTER(b).exportStatus == ExportStatus::Written) ++written;
    advance(3);
  }
  // At 3 ms a count the half second is passed every 167 counts (501 ms), which gives about 6
  // writes in 1000 counts. The bounds show that the throttle both lets writes through and holds
  // most back.
  EXPECT_GT(written, 1);
  EXPECT_LT(written, 10);
  // The last counts may still be deferred, so without this flush the file could lag behind the
  // reference.
  e.flushExport();
  EXPECT_EQ(readFile(file), readFile(everyCount.file()));
}

}  // namespace
}  // namespace mobrin
