// GoogleTest main for tests that need the application (offscreen by default).
#include <gtest/gtest.h>

#include <QApplication>

#include "system.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  tk::initApplication();
  tk::setBeepMuted(true);  // tests count beeps; they make no sound
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
