// The information list and the closing of a page; the page labels' reset and
// the notice page.
#include "brexot_form.h"

namespace emission {

void BrexotForm::pageChosen() {
  LANCER->setEnabled(false);
  EFFACER->setEnabled(false);
  ACTIVITE->setEnabled(false);
  BLANCS->show();
  FIN->hide();
  // r is copied into the page's lambda, so the index set back to -1 below cannot change which page
  // is drawn.
  const int r = INFOS->listIndex();
  INFOS->hide();
  Label36->hide();
  openPage([this, r] {
    switch (r) {
      case 0: UTILIS(); break;
      case 1: RADIO(); break;
      case 2: LICENCE(); break;
      default: break;
    }
  });
  INFOS->setListIndex(-1);
}

// Gives back the three headings that pageChosen disabled, but EFFACER only when alphas have been
// counted; with a count of 0 it keeps the state it had.
void BrexotForm::FERME_PAGE() {
  LANCER->setEnabled(true);
  if (engine.COMPTAGE_L > 0) EFFACER->setEnabled(true);
  ACTIVITE->setEnabled(true);
  closePage();
  for (int n = 1; n <= 20; ++n) pageLabel(n)->hide();
}

void BrexotForm::LICENCE() {
  fw::PARAMETRES_LICENCE p = fw::licenceTexts(QStringLiteral("13.0.0.0"));
  // Two points below FIN's size, made a whole number before the cast.
  p.startSize = static_cast<int>(tk::cint(FIN->fontSize() - 2));
  p.fitStep = 1;
  p.screenWidthPage = true;
  p.softwareLine = QStringLiteral("Logiciel : BREXOT_11");
  p.dataFilePrefix = QStringLiteral("Fichiers associés :");
  p.dataFileLine = QStringLiteral("Fichiers associés : BREXOT_11.KVX  et  DIRRAY_11.KVX");
  fw::ProgramForm::LICENCE(p);
}

}  // namespace emission
