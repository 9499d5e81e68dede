// Runs: one counting, a series of N countings, continuous countings.
#include "number_text.h"
#include "talvek_form.h"

namespace counting {

using fw::TEXTE_NOMBRE;

namespace {
// Rows 1 to 15 of LANCER_N index this as row - 1: row 1 is 2 countings, row 15 is 100000. Row 0
// and row 16 are the single and continuous runs, so list and table must change together.
const std::int32_t kSeries[] = {2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000, 20000, 50000, 100000};
}

// Mouse-up on LANCER_N.
void TalvekForm::runChosen() {
  LANCER_N->hide();
  Label31->hide();
  // The row has to be saved before the selection is cleared.
  NUM_LIST = static_cast<std::int16_t>(LANCER_N->listIndex());
  LANCER_N->setListIndex(-1);
  EFF1->hide();
  if (NUM_LIST < 0 || NUM_LIST > 16) return;
  // No bar stays highlighted from before the run.
  const int highlighted = engine.startRun();
  if (highlighted >= 0) drawBar(highlighted, 9);
  if (NUM_LIST == 0) {
    runOne();
  } else if (NUM_LIST <= 15) {
    runSeries(kSeries[NUM_LIST - 1]);
  } else {
    runContinuous();
  }
}

void TalvekForm::hideHeadings() {
  for (tk::Label* l : {LANCER, EFFACER, ACTIVITES, ACTIVIT, INFORMATION, FIN}) l->hide();
}

// LANCER is left out although hideHeadings hides it; each run shows it itself.
void TalvekForm::showHeadings() {
  for (tk::Label* l : {EFFACER, ACTIVITES, ACTIVIT, INFORMATION, FIN}) l->show();
}

void TalvekForm::writeFinalCaptions() {
  // The captions are written directly below, so the remembered values no longer tell what the
  // labels show; -1 matches no real mean or variance.
  shownMean_ = shownVariance_ = -1;
  const QString count = engine.SN_L <= 1 ? QString::fromUtf8(kCaptionNBCOMPTAGE1) : QString::fromUtf8(kCaptionNBCOMPTAGE);
  NBCOMPTAGE->setCaption(count + TEXTE_NOMBRE(engine.SN_L) + " ");
  NBCOMPTAGE->show();
  // With no counting there is no mean or variance to show.
  if (engine.SN_L == 0) {
    N1MOYEN->hide();
    VARI1->hide();
    SIGMA2->hide();
    return;
  }
  N1MOYEN->setCaption(kCaptionN1MOYEN + TEXTE_NOMBRE(engine.mean()) + " ");
  N1MOYEN->show();
  VARI1->setCaption(kCaptionVARI1 + TEXTE_NOMBRE(engine.variance()) + " ");
  VARI1->show();
  SIGMA2->show();
}

void TalvekForm::runOne() {
  N0C_L = 1;
  tk::setBusyPointer(true);
  engine.MODE_T = kModeUn;
  N1COMPTE->setCaption(QStringLiteral(" Valeur du comptage = "));
  N1COMPTE->show();
  NBCOMPTAGE->hide();
  N1MOYEN->hide();
  VARI1->hide();
  SIGMA2->hide();
  engine.MARCHE_I = 0;
  EFFACER_IMPULSIONS();
  hideHeadings();
  Label34->show();
  UN_COMPTAGE();
  // A click made during the counting lands on nothing that appears now.
  tk::discardPendingInput();
  tk::setBusyPointer(false);
  ACTIVIT->show();
  writeFinalCaptions();
  Label34->hide();
  LANCER->show();
  showHeadings();
  flush();
}

void TalvekForm::runSeries(std::int32_t n) {
  N0C_L = n;
  engine.MARCHE_I = 1;
  COMPTAGE_I = 1;
  Label34->show();
  hideHeadings();
  EFFACER_IMPULSIONS();
  N1COMPTE->hide();
  engine.MODE_T = kModeSerie;
  // A fixed limit, so a change to N0C_L while doEvents runs cannot alter the series.
  const std::int32_t last = N0C_L;
  for (BOUCLE_L = 1; BOUCLE_L <= last; ++BOUCLE_L) {
    // The engine adds to both; without this the second counting would begin near the end of the
    // strip with the first one's count.
    engine.TEMPS_S = 0;
    engine.N1C_L = 0;
    UN_COMPTAGE();
    tk::doEvents();
    // A handler run by doEvents can clear COMPTAGE_I. The loop then ends through its own test:
    // stopped at 37 of 1000, BOUCLE_L jumps to 1000, then 1001.
    if (COMPTAGE_I == 0) BOUCLE_L = last;
    if (ERREUR_I == 1) {
      BOUCLE_L = last;
      showBox(DISK_0);
    }
  }
  COMPTAGE_I = 0;
  engine.MARCHE_I = 0;
  ACTIVIT->show();
  writeFinalCaptions();
  LANCER->show();
  Label34->hide();
  showHeadings();
  flush();
}

void TalvekForm::runContinuous() {
  N1COMPTE->setCaption(QStringLiteral(" Valeur du comptage = "));
  N1MOYEN->hide();
  VARI1->hide();
  SIGMA2->hide();
  engine.MARCHE_I = 2;
  COMPTAGE_I = 1;
  hideHeadings();
  Label34->show();
  N1COMPTE->show();
  engine.MODE_T = kModeContinu;
  EFFACER_IMPULSIONS();
  BOUCLE_L = 1;
  while (BOUCLE_L <= 1000) {
    // The wrap keeps the counter from reaching the limit on its own; the loop ends when a stop or
    // an error sets BOUCLE_L to 1000 and the increment makes it 1001.
    if (BOUCLE_L == 500) BOUCLE_L = 1;
    engine.TEMPS_S = 0;
    engine.N1C_L = 0;
    N1COMPTE->setCaption(QStringLiteral(" Valeur du comptage = "));
    NBCOMPTAGE->hide();
    N1MOYEN->hide();
    VARI1->hide();
    SIGMA2->hide();
    UN_COMPTAGE();
    // If the very first counting is lost there is no mean yet, so these stay hidden.
    if (engine.SN_L > 0) {
      N1MOYEN->show();
      VARI1->show();
      SIGMA2->show();
    }
    const QString count =
        engine.SN_L <= 1 ? QString::fromUtf8(kCaptionNBCOMPTAGE1) : QString::fromUtf8(kCaptionNBCOMPTAGE);
    NBCOMPTAGE->setCaption(count + TEXTE_NOMBRE(engine.SN_L) + " ");
    NBCOMPTAGE->show();
    flush();
    tk::doEvents();
    // A stop skips the wait and the clearing, so the last pulses stay on the strip; an error goes
    // through both before the loop ends.
    if (COMPTAGE_I == 0) {
      BOUCLE_L = 1000;
    } else {
      if (ERREUR_I == 1) {
        BOUCLE_L = 1000;
        showBox(DISK_0);
      }
      // Two seconds on a monotonic clock; clicks wait for the next counting.
      tk::waitSeconds(2.0);
      EFFACER_IMPULSIONS();
    }
    ++BOUCLE_L;
  }
  MONTRE_MENUS();
  COMPTAGE_I = 0;
  engine.MARCHE_I = 0;
  writeFinalCaptions();
  Label34->hide();
  LANCER->show();
  showHeadings();
  flush();
}

void TalvekForm::MONTRE_MENUS() {
  tk::setBusyPointer(false);
  LANCER->setCaption(QStringLiteral("  Lancer  "));
  // The same rule as in FERME_PAGE: no erase is offered while SN_L is 0.
  EFFACER->setEnabled(engine.SN_L > 0);
  ACTIVITES->setEnabled(true);
  INFORMATION->setEnabled(true);
}

}  // namespace counting
