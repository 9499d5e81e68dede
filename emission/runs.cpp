// Runs by number of decays and for a duration, the stop label, and the busy
// pair around a run.
#include "brexot_form.h"

namespace emission {

void BrexotForm::CACHE_MENUS() {
  fw::ProgramForm::CACHE_MENUS();  // the hourglass; the six headings hidden
  Label37->hide();
  Label38->hide();
  TEMPS_List->hide();
}

// After a step: events run, then the stop label, the data files and the
// window are tested, in that order.
bool BrexotForm::runGoesOn() {
  tk::doEvents();
  bool goesOn = true;
  if (COMPTAGE_I == 0) goesOn = false;
  if (ERREUR_I == 1) {
    goesOn = false;
    showBox(DISK_0);
  }
  if (!isVisible()) quit();
  return goesOn;
}

void BrexotForm::runByNumber() {
  const int r = LANCER_N->listIndex();
  if (r < 0 || r >= int(kDecaysOfRow.size())) return;
  engine.TEMPS_I = kLimitByNumber;
  BOUCLE_L = kDecaysOfRow[std::size_t(r)];
  LANCER_N->hide();
  FIN->hide();
  Label31->hide();
  Label33->show();
  CACHE_MENUS();
  EFFACER->setEnabled(true);
  TEMPS_ECOULE->hide();
  COMPTAGE_I = 1;
  pacer.start(clockNow());
  if (BOUCLE_L <= 2) {
    // One or two decays run to their end: no event runs, nothing stops them,
    // and what was clicked meanwhile is dropped.
    for (std::int32_t i = 1; i <= BOUCLE_L; ++i) RAYONNEMENT();
    tk::discardPendingInput();
  } else {
    for (std::int32_t i = 1; i <= BOUCLE_L; ++i) {
      RAYONNEMENT();
      if (!runGoesOn()) i = BOUCLE_L;
    }
  }
  MONTRE_MENUS();
  COMPTAGE_I = 0;
  FIN->show();
  Label33->hide();
  flush();
}

void BrexotForm::runForDuration() {
  const int r = TEMPS_List->listIndex();
  if (r < 0 || r > 9) return;
  for (QWidget* w : std::initializer_list<QWidget*>{TEMPS_List, FIN, Label31, Label37, Label38, LANCER_N}) w->hide();
  TEMPS1_I = static_cast<std::int16_t>(r + 1);
  Label33->show();
  engine.TEMPS_I = TEMPS1_I;
  engine.TEMPS_S = 0;
  engine.COMPTAGE_L = 0;
  CHOIX_ACTIVITE();
  CACHE_MENUS();
  BOUCLE_L = kStepsOfDuration;
  COMPTAGE_I = 1;
  pacer.start(clockNow());
  for (std::int32_t i = 1; i <= BOUCLE_L; ++i) {
    RAYONNEMENT();
    bool last = false;
    if (engine.TEMPS_S >= engine.TEMPS_I) {
      last = true;
      engine.TEMPS_S = engine.TEMPS_I;
    }
    if (!runGoesOn()) last = true;
    if (last) i = BOUCLE_L;
  }
  EFFACER->setEnabled(true);
  MONTRE_MENUS();
  COMPTAGE_I = 0;
  FIN->show();
  Label33->hide();
  flush();
}

}  // namespace emission
