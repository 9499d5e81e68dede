// Photon detection runs: a single traced photon with its beep, counted runs
// without drawing, and the continuous traced stream; the stop label.
#include <chrono>

#include "holqua_form.h"
#include "number_text.h"

namespace holqua {

using fw::TEXTE_NOMBRE;

namespace {
const std::int32_t kCounted[] = {2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000, 20000, 50000, 100000};
}

void HolquaForm::EMET_PHOTON() {
  lastPhoton_ = Photon::Lost;
  if (FICHIER_T.isEmpty()) {
    CHERCHE_FICHIER();
    if (FICHIER_T.isEmpty()) return;
  }
  // A file lost here is closed, FICHIER_T emptied and ERREUR_I set.
  lastPhoton_ = photons.EMET_PHOTON(*this, model.XMOYEN_S, ECRAN_I);
  if (lastPhoton_ == Photon::Lost) return;
  EMISSION->setCaption(TEXTE_NOMBRE(photons.EMI_L));
  if (lastPhoton_ == Photon::Interacted) INTERACTION->setCaption(TEXTE_NOMBRE(photons.INT_L));
}

// A click on a row of LANCER_N.
void HolquaForm::LANCER_N_Click() {
  const int row = LANCER_N->listIndex();
  LANCER_N->hide();
  Label32->hide();
  LANCER_N->setListIndex(-1);
  if (row < 0) return;
  if (ATTENTION.box->isVisible()) return;
  if (row == 0) {
    onePhoton();
  } else if (row <= 15) {
    countedRun(kCounted[row - 1]);
  } else if (row == 16) {
    continuousRun();
  }
}

// The photon's path along the beam axis: from `from` up to its interaction
// in the slab, or from the source across the slab and out of the drawing.
void HolquaForm::drawTrack(double from) {
  const QColor red = tk::paletteColor(12);
  if (photons.within(ECRAN_I)) {
    surface().line(from, YS_I, XE_I + ECHELLEX_I * photons.A_S, YS_I, red);
  } else {
    surface().line(XS_I, YS_I, width(), YS_I, red);
  }
}

void HolquaForm::onePhoton() {
  CACHE_MENUS();
  COMPTAGE_I = 1;
  EFFACER->setEnabled(true);
  MODE_T = kModeUn;
  ERREUR_I = 0;
  DESSIN_MONTAGE();
  surface().setKeptDrawing(true);
  EMET_PHOTON();
  tk::doEvents();
  if (ERREUR_I == 1) showBox(DISK_0);
  // A photon that was not emitted leaves no track and makes no sound.
  if (lastPhoton_ != Photon::Lost) {
    surface().line(XS_I, YS_I, XE_I, YS_I, tk::paletteColor(12));
    drawTrack(XE_I);
    if (photons.within(ECRAN_I)) tk::beep();
  }
  endRun();
}

void HolquaForm::countedRun(std::int32_t n) {
  BOUCLES_L = n;
  CACHE_MENUS();
  Label37->show();
  COMPTAGE_I = 1;
  EFFACER->setEnabled(true);
  MODE_T = kModeSerie;
  DESSIN_MONTAGE();
  for (std::int32_t k = 1; k <= BOUCLES_L; ++k) {
    EMET_PHOTON();
    tk::doEvents();
    if (COMPTAGE_I == 0) k = BOUCLES_L;
    if (ERREUR_I == 1) {
      k = BOUCLES_L;
      showBox(DISK_0);
    }
  }
  endRun();
}

void HolquaForm::continuousRun() {
  CACHE_MENUS();
  COMPTAGE_I = 1;
  EFFACER->setEnabled(true);
  Label37->show();
  MODE_T = kModeContinu;
  DESSIN_MONTAGE();
  EMISSION_CONTINUE();
  endRun();
}

// About one photon a second: the set-up cleared for half a second, then the
// photon's track for half a second. The waits run on a monotonic clock.
void HolquaForm::EMISSION_CONTINUE() {
  using namespace std::chrono_literals;
  if (FICHIER_T.isEmpty()) {
    CHERCHE_FICHIER();
    if (FICHIER_T.isEmpty()) return;
  }
  if (MODE_T == kModeContinu) BOUCLE_L = 1000000;
  I2_L = BOUCLE_L;
  const std::int32_t last = I2_L;
  for (I1_L = 1; I1_L <= last; ++I1_L) {
    const auto start = std::chrono::steady_clock::now();
    menus.closeAll();
    DESSIN_MONTAGE();
    surface().setKeptDrawing(false);
    flush();
    tk::waitUntil(start + 500ms);
    EMET_PHOTON();
    tk::doEvents();
    if (!isVisible()) quit();
    if (ERREUR_I == 1) {
      I1_L = I2_L;
      showBox(DISK_0);
    }
    if (lastPhoton_ != Photon::Lost) drawTrack(XS_I);
    flush();
    tk::waitUntil(start + 1000ms);
  }
  MONTRE_MENUS();
  COMPTAGE_I = 0;
}

// A press on the stop label: the run ends after the photon in progress (the
// continuous run after its pass).
void HolquaForm::Label37_MouseDown() {
  COMPTAGE_I = 0;
  I1_L = I2_L;
  Label37->hide();
  MONTRE_MENUS();
}

// Back to the idle state. Input that queued while the menus were hidden and
// events did not run lands on nothing that the end of the run shows.
void HolquaForm::endRun() {
  if (LANCER->isHidden()) tk::discardPendingInput();
  Label37->hide();
  MONTRE_MENUS();
  COMPTAGE_I = 0;
  flush();
}

void HolquaForm::MONTRE_MENUS() {
  fw::ProgramForm::MONTRE_MENUS();
  LANCER->setToolTipText(QString());
}

}  // namespace holqua
