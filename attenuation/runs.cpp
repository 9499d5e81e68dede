// Photon runs: one photon with its track, counted series, the continuous
// stream; the photon rule on the window, the busy pair and the stop label.
#include "fenwix_form.h"
#include "number_text.h"

namespace attenuation {

using fw::TEXTE_NOMBRE;

namespace {
// Photons by row of LANCER_N: 0 one drawn, 1..15 counted, 16 continuous.
constexpr std::int32_t kPhotons[17] = {1,    2,    5,     10,    20,    50,    100,    200,    500,
                                       1000, 2000, 5000, 10000, 20000, 50000, 100000, 1000000};
constexpr double kPhotonWait = 0.0025;
constexpr double kShownWait = 0.5;
}  // namespace

void FenwixForm::EMET_PHOTON() {
  lastEmitted_ = false;
  if (FICHIER_T.isEmpty()) {
    CHERCHE_FICHIER();
    if (FICHIER_T.isEmpty()) return;
  }
  if (!isVisible()) quit();
  // A lost file shows the panel and sets ERREUR_I (VALEUR_SUIVANTE).
  const Photon p = photons.EMET_PHOTON(*this);
  if (p == Photon::NotEmitted) {
    // The counts are full: the run ends here.
    if (ERREUR_I == 0) COMPTAGE_I = 0;
    return;
  }
  lastEmitted_ = true;
  EMISSION->setCaption(TEXTE_NOMBRE(photons.EMI_L));
  if (p == Photon::Stopped) {
    INTERACTION->setCaption(TEXTE_NOMBRE(photons.INT_L));
  } else {
    DETECTION->setCaption(TEXTE_NOMBRE(photons.TRA_L));
  }
}

void FenwixForm::LANCER_N_Click() {
  const int row = LANCER_N->listIndex();
  LANCER_N->setListIndex(-1);
  LANCER_N->hide();
  if (row < 0 || row > 16) return;
  // No run starts while the box waits for an answer: OUI between two photons
  // would change the experiment in the middle of a run. The menu still
  // closes as a run's would, caption and all.
  if (ATTENTION.box->isVisible()) {
    Label31->hide();
    return;
  }
  Label36->show();
  BOUCLE_L = kPhotons[row];
  const bool drawn = row == 0 || row == 16;
  CACHE_MENUS();
  LANCER_N->hide();
  COMPTAGE_I = 1;
  EFFACER->setEnabled(true);
  ERREUR_I = 0;
  Label31->hide();
  DESSIN_MONTAGE();

  const std::int32_t last = BOUCLE_L;
  for (std::int32_t i = 1; i <= last; ++i) {
    // What is drawn must be seen before the wait; the counts of a counted
    // run are painted inside the waits at the window's paint rate, not once
    // a photon (a paint a photon would slow the run by a quarter on X).
    if (drawn) flush();
    tk::waitSeconds(kPhotonWait);
    if (drawn) {
      drawSetUp(true);
      flush();
      tk::waitSeconds(kShownWait);
    }
    EMET_PHOTON();
    if (row == 16) {
      if (lastEmitted_) drawTrack();
      flush();
      tk::waitSeconds(kShownWait);
      if (!isVisible()) quit();
    }
    tk::doEvents();
    if (COMPTAGE_I == 0) i = last;
    if (ERREUR_I == 1) {
      i = last;
      showBox(DISK_0);
    }
    if (!isVisible()) quit();
  }
  if (row == 0 && lastEmitted_) drawTrack();

  MONTRE_MENUS();
  COMPTAGE_I = 0;
  LANCER_N->hide();
  LANCER->setCaption(QStringLiteral(" Emettre  "));
  LANCER->setLeft(0);
  flush();
}

// The photon's red track along the beam axis, kept until the next drawing.
void FenwixForm::drawTrack() {
  tk::Surface& s = surface();
  const QColor red = tk::paletteColor(12);
  s.line(XS_I, YS_I, XE_I, YS_I, red);
  const float a = photons.A_S;
  if (a <= ECRAN_I) {
    s.line(XS_I, YS_I, XE_I + static_cast<float>(ECHELLEX_I * a), YS_I, red);
  } else {
    s.line(XS_I, YS_I, XD_I, YS_I, red);
  }
}

void FenwixForm::MONTRE_MENUS() {
  Label36->hide();
  for (tk::Label* h : {LANCER, EPAIS, NATURE, ENERGIES, EFFACER, INFORMATIONS}) h->show();
  tk::setBusyPointer(false);
  FIN->show();
}

// A press on the stop label: the run ends after the photon under way.
void FenwixForm::Label36_MouseDown() {
  COMPTAGE_I = 0;
  MONTRE_MENUS();
  Label36->hide();
}

}  // namespace attenuation
