/*
 * Starts Qt, prepares the toolkit, then shows the window until exit.
 */
#include <QApplication>

#include "system.h"
#include "talvek_form.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  tk::initApplication();
  counting::TalvekForm form;
  form.show();
  return app.exec();
}
