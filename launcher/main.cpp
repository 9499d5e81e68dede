// GASPUL1: presents the six programs of the suite and starts the one clicked.
#include <QApplication>

#include "gaspul_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  tk::initApplication();
  GASPUL_12 window;
  window.show();
  return app.exec();
}
