/*
 * Starts Qt and tk before building the window, then runs events.
 */
#include <QApplication>

#include "holqua_form.h"
#include "system.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  tk::initApplication();
  holqua::HolquaForm form;
  form.show();
  return app.exec();
}
