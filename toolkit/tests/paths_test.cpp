/*
 * Checks how backslash paths turn into host paths, and that the root and program folders fit the
 * running process.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "paths.h"

namespace {

TEST(Paths, ProgramFormsMapOntoThisSystem) {
  const std::string root = tk::currentRoot();
  // A root of "/" adds nothing, since "/" + "/GASPUL" would give "//GASPUL".
  const std::string prefix = root == "/" ? "" : root;
  EXPECT_EQ(tk::hostPath("TALVEK_11.KVX"), "TALVEK_11.KVX");
  EXPECT_EQ(tk::hostPath("GASPUL\\TALVEK_11\\TALVEK_11"), "GASPUL/TALVEK_11/TALVEK_11");
  EXPECT_EQ(tk::hostPath("\\GASPUL\\MOBRIN_11\\MOBRIN_11.KVX"), prefix + "/GASPUL/MOBRIN_11/MOBRIN_11.KVX");
  EXPECT_EQ(tk::hostPath("Mixed\\Case.Kvx"), "Mixed/Case.Kvx");
  // A path of this system (the current folder joined to a name) stays as it is.
  EXPECT_EQ(tk::hostPath("/tmp/x\\FENWIX_11.KVX"), "/tmp/x/FENWIX_11.KVX");
  // A drive letter gives no path at all, with or without a backslash after the colon.
  for (const char* drive : {"D:TALVEK_11.KVX", "E:\\GASPUL\\X.KVX", "a:x"}) {
    EXPECT_FALSE(tk::hostPath(drive).has_value()) << drive;
  }
}

TEST(Paths, RootHoldsTheCurrentFolder) {
  const std::string root = tk::currentRoot();
  const std::string here = std::filesystem::current_path().string();
  // Searching back from position 0 can match only at the start, so 0 means prefix.
  EXPECT_EQ(here.rfind(root, 0), 0u) << root << " is not a prefix of " << here;
}

TEST(Paths, ProgramFolderHoldsThisTest) {
  // Renaming the test executable breaks this check.
  EXPECT_TRUE(std::filesystem::exists(tk::programFolder() + "/toolkit_files_test"));
}

}  // namespace
