// The two data files found once, at start-up: the waiting times into stream 2,
// then the directions into stream 1; either missing, neither stays open.
#include "brexot_form.h"

namespace emission {

void BrexotForm::CHERCHE_FICHIER() {
  FICHIER_T = QString::fromUtf8(kWaitingTimesPath);
  if (!files.search(files.stream2, kWaitingTimesPath)) {
    fileLost();
    return;
  }
  FICHIER_T = QString::fromStdString(files.A_T);
  CONTROLE2();
  if (ERREUR_I == 1) return;
  DISK_0.box->hide();
  ERREUR_I = 0;
}

void BrexotForm::CONTROLE2() {
  if (!files.search(files.stream1, kDirectionsPath)) {
    fileLost();
    return;
  }
  files.directionPath = files.A_T;
  DISK_0.box->hide();
  ERREUR_I = 0;
}

}  // namespace emission
