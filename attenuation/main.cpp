// FENWIX_11: photon attenuation in a screen of a chosen material and thickness.
#include <QApplication>

#include "fenwix_form.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  tk::initApplication();
  attenuation::FenwixForm window;
  window.show();
  return app.exec();
}
