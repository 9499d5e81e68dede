/*
 * Starts Qt, shows the window and runs events until exit.
 */
#include <QApplication>

#include "ludore_form.h"
#include "system.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  tk::initApplication();
  decay::LudoreForm form;
  form.show();
  return app.exec();
}
