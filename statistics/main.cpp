// MOBRIN_11: counting statistics, the histogram of counts of a set mean
// compared with the Poisson and Gauss laws.
#include <QApplication>

#include "mobrin_form.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  tk::initApplication();
  mobrin::MobrinForm window;
  window.show();
  return app.exec();
}
