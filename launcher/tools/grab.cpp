// Saves a picture of the launcher's window as laid out on the current screen:
// launcher_grab OUT.png [title]
#include <QApplication>
#include <QTest>
#include <cstdio>

#include "gaspul_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  tk::initApplication();
  if (argc < 2) {
    std::fprintf(stderr, "usage: launcher_grab OUT.png [title]\n");
    return 2;
  }
  GASPUL_12 window(argc > 2 ? QString::fromUtf8(argv[2]) : GASPUL_12::defaultTitle());
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return 1;
  QTest::qWait(100);
  return window.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
