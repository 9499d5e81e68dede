#include <gtest/gtest.h>

#include <QApplication>

#include "system.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // A death test runs afresh in a new process: no forked window system state.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  QApplication app(argc, argv);
  tk::initApplication();
  return RUN_ALL_TESTS();
}
