// The launcher's decisions without its window: the screen check, where the
// programs lie, and the start itself with stand-in programs.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "suite_start.h"
#include "support.h"

using launcher_test::SuiteFolder;

namespace {

struct ScreenCase {
  double width, height;
  bool large;
};

class ScreenCheck : public testing::TestWithParam<ScreenCase> {};

TEST_P(ScreenCheck, SmallestScreenIs9600By7200Twips) {
  const ScreenCase c = GetParam();
  EXPECT_EQ(launcher::screenLargeEnough(c.width, c.height), c.large) << c.width << " x " << c.height;
}

// At 15 twips to the pixel, 640 x 480 pixels make 9600 x 7200 twips, so one pixel less gives 9585
// or 7185. Each side is also tried alone, since one short side is enough to fail.
INSTANTIATE_TEST_SUITE_P(Start, ScreenCheck,
                         testing::Values(ScreenCase{9600, 7200, true},      // exactly 640 x 480 pixels
                                         ScreenCase{9599, 7200, false},     // one twip narrower
                                         ScreenCase{9600, 7199, false},     // one twip lower
                                         ScreenCase{9585, 7200, false},     // one pixel narrower
                                         ScreenCase{9600, 7185, false},     // one pixel lower
                                         ScreenCase{12000, 9000, true},     // 800 x 600
                                         ScreenCase{57600, 32400, true},    // 4K
                                         ScreenCase{57600, 7199, false},    // wide but too low
                                         ScreenCase{0, 0, false}));

TEST(Start, ProgramPathIsUnderGaspulInAFolderNamedLikeTheProgram) {
  EXPECT_EQ(launcher::programPath("/srv/suite", "HOLQUA"), "/srv/suite/GASPUL/HOLQUA_11/HOLQUA_11");
  // The root folder must not give a doubled separator.
  EXPECT_EQ(launcher::programPath("/", "TALVEK"), "/GASPUL/TALVEK_11/TALVEK_11");
}

TEST(Start, SuiteFolderIsTheCurrentOneWhenItHoldsGaspulElseTheLaunchersOwn) {
  // own stays empty on purpose: the function hands it back without looking for GASPUL in it.
  QTemporaryDir withSuite, without, withFile, own;
  ASSERT_TRUE(QDir(withSuite.path()).mkdir("GASPUL"));
  QFile file(withFile.path() + "/GASPUL");
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();

  EXPECT_EQ(launcher::suiteFolder(withSuite.path(), own.path()), withSuite.path());
  EXPECT_EQ(launcher::suiteFolder(without.path(), own.path()), own.path());
  EXPECT_EQ(launcher::suiteFolder(withFile.path(), own.path()), own.path()) << "a file is not the folder";
}

TEST(Start, ProgramRunsInTheFolderThatHoldsGaspul) {
  SuiteFolder current, own;
  ASSERT_TRUE(current.valid() && own.valid());
  QTemporaryDir empty;

  ASSERT_TRUE(launcher::startSuiteProgram("FENWIX", current.path(), own.path()));
  EXPECT_EQ(current.waitForRuns("FENWIX", 1), QStringList{current.path()});

  // empty has no GASPUL folder, so both the program path and its current folder must come from
  // own. Its path is made canonical in the same way as those of the suite folders.
  ASSERT_TRUE(launcher::startSuiteProgram("LUDORE", QFileInfo(empty.path()).canonicalFilePath(), own.path()));
  EXPECT_EQ(own.waitForRuns("LUDORE", 1), QStringList{own.path()}) << "falls back to the launcher's folder";

  // The default settle time here gives stray starts in either folder time to show up, so the next
  // check can pass 0.
  EXPECT_EQ(current.stemsThatRan(), QStringList{"FENWIX"});
  EXPECT_EQ(own.stemsThatRan(0), QStringList{"LUDORE"});
}

// Ways in which a stem can have no program to run while GASPUL itself is still present in the
// current folder.
enum class Breakage { Missing, NotExecutable, Folder, OnlyInOwnFolder };

class BrokenProgram : public testing::TestWithParam<Breakage> {};

TEST_P(BrokenProgram, StartFailsAndNothingRuns) {
  SuiteFolder current, own;
  ASSERT_TRUE(current.valid() && own.valid());
  const QString file = current.programFile("MOBRIN");
  switch (GetParam()) {
    case Breakage::Missing:
      current.removeProgram("MOBRIN");
      break;
    case Breakage::NotExecutable:
      // Leaves the file in place but without its execute permission.
      ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner));
      break;
    case Breakage::Folder:
      current.removeProgram("MOBRIN");
      // The file had to be removed first, because a folder cannot be made under a name already
      // taken.
      ASSERT_TRUE(QDir().mkdir(file));
      break;
    case Breakage::OnlyInOwnFolder:
      // GASPUL/ is there: the launcher's own copy is not looked at.
      current.removeProgram("MOBRIN");
      break;
  }
  // In the last case own holds a complete suite, so a wrong fallback would really start a program
  // and leave a trace in own. The other cases pass a folder that does not exist.
  const QString ownFolder = GetParam() == Breakage::OnlyInOwnFolder ? own.path() : QString("/nonexistent");
  EXPECT_FALSE(launcher::startSuiteProgram("MOBRIN", current.path(), ownFolder));
  // This call waits before it looks, which covers own on the next line as well.
  EXPECT_TRUE(current.stemsThatRan().isEmpty());
  EXPECT_TRUE(own.stemsThatRan(0).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Start, BrokenProgram,
                         testing::Values(Breakage::Missing, Breakage::NotExecutable, Breakage::Folder,
                                         Breakage::OnlyInOwnFolder));

}  // namespace
