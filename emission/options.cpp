// The activity, the erase, the track mode and the beep, with the confirmation
// box once alphas were emitted.
#include "brexot_form.h"

namespace emission {

void BrexotForm::CHOIX_ACTIVITE() {
  engine.ACTIVITE_I = ACTIV_I;
  // A new activity with no alpha counted starts the simulated time again.
  if (engine.COMPTAGE_L == 0) engine.TEMPS_S = 0;
  ACTIV_REELLE->setCaption(kActiviteSource + activityValueText(ACTIV_I));
  ACTIV_REELLE->show();
  EFFACE_ECRAN();
}

void BrexotForm::activityChosen() {
  if (ATTENTION.box->isVisible()) return;
  ACTIV->hide();
  Label32->hide();
  const int r = ACTIV->listIndex();
  if (r < 0 || r >= int(kActivityCodes.size())) return;
  ACTIV_I = kActivityCodes[std::size_t(r)];
  if (engine.COMPTAGE_L == 0) {
    ORDRE_T.clear();
    CHOIX_ACTIVITE();
  } else {
    showBox(ATTENTION);
  }
}

void BrexotForm::eraseClicked() {
  windowClick();
  if (engine.COMPTAGE_L > 0) {
    showBox(ATTENTION);
    ORDRE_T = QStringLiteral("EFFACER");
  } else {
    ORDRE_T.clear();
    engine.COMPTAGE_L = 0;
    engine.TEMPS_S = 0;
    CHOIX_ACTIVITE();
  }
}

void BrexotForm::ouiClicked() {
  // The count goes back to 0, and the simulated time with it.
  engine.COMPTAGE_L = 0;
  engine.TEMPS_S = 0;
  ATTENTION.box->hide();
  EFFACER->setEnabled(false);
  if (ORDRE_T == QStringLiteral("EFFACER")) {
    eraseClicked();
  } else {
    CHOIX_ACTIVITE();
  }
}

void BrexotForm::nonClicked() { ATTENTION.box->hide(); }

void BrexotForm::beepChosen() {
  const int r = BIP2->listIndex();
  if (r == 0) SON_I = 1;
  if (r == 1) SON_I = 0;
  BIP2->hide();
  Label35->hide();
}

void BrexotForm::trackModeChosen() {
  INFOS->hide();
  VISU1->hide();
  Label34->hide();
  const int r = VISU1->listIndex();
  if (r == 0) MEM_I = 1;
  if (r == 1) {
    MEM_I = 0;
    EFFACE_ECRAN();
  }
}

}  // namespace emission
