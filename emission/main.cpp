// BREXOT_11: the emission of alpha particles by a source, drawn in real time.
#include <QApplication>

#include "brexot_form.h"
#include "system.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  tk::initApplication();
  emission::BrexotForm form;
  form.show();
  return app.exec();
}
