// The detector, energy and thickness choices, the erase, and the pending
// order that waits behind the confirmation box while photons were emitted.
#include "holqua_form.h"

namespace holqua {

namespace {

// By row of ELEMENTS: the caption of ECRAN and the tag of a waiting choice.
struct DetectorChoice {
  const char* caption;
  const char* tag;
};
const DetectorChoice kDetectors[5] = {
    {kNaI, "Détecteur NaI"},
    {kGermanium, "Détecteur au GERMANIUM"},
    {kSilicium, "Détecteur au SILICIUM"},
    {kArgon, "Détecteur à l'Argon"},
    {kEau, "EAU"},
};

// By row of ENERG: the captions of SOURCE1 and ISOTOPE (SOURCE2's are the
// model's keys) and the tag of a waiting choice.
struct EnergyChoice {
  const char* source1;
  const char* isotope;
  const char* tag;
};
const EnergyChoice kEnergies[11] = {
    {"X", "Générateur X", "E = 100 keV"},       {"Photons", "22Na", "E = 511 keV"},
    {"Gamma", "88Y", "E = 898 keV"},            {"Gamma", "60Co", "E = 1173 keV"},
    {"Gamma", "22Na", "E = 1273 keV"},          {"Gamma", "60Co", "E = 1332 keV"},
    {"Gamma", "88Y", "E = 1836 keV"},           {"Gamma", "60Co", "E = 2505 keV"},
    {"Photons", "Accélérateur", "E = 6000 keV"}, {"Photons", "Accélérateur", "E = 10000 keV"},
    {"Photons", "Accélérateur", "E = 20000 keV"},
};
// The emitter a confirmed change to 6000, 10000 or 20000 keV writes.
const char* const kConfirmedAccelerator = "accélérateur";

QString utf8(const char* s) { return QString::fromUtf8(s); }

}  // namespace

void HolquaForm::emptyCounts() {
  EMISSION->setCaption(QString());
  INTERACTION->setCaption(QString());
}

void HolquaForm::defer(const QString& tag) {
  ORDRE_T = tag;
  ORDRE_EN_ATTENTE([this] { OUI_dispatch(); });
}

// ---- the lists ----------------------------------------------------------------

void HolquaForm::ELEMENTS_Click() {
  const int row = ELEMENTS->listIndex();
  ELEMENTS->hide();
  Label34->hide();
  ELEMENTS->setListIndex(-1);
  if (row < 0 || row > 4) return;
  const QString caption = utf8(kDetectors[row].caption);
  if (ECRAN->caption() == caption) return;
  if (ATTENTION.box->isVisible()) return;
  if (photons.EMI_L > 0) {
    defer(utf8(kDetectors[row].tag));
    return;
  }
  ORDRE_T.clear();
  emptyCounts();
  ECRAN->setCaption(caption);
  stepping->writeCaption();
  EPAISSEUR->setAutoSize(true);
  stepping->equalWidths();
  CALCUL_XMOYEN();
  ELEMENTS->setListIndex(-1);
  ELEMENTS->hide();
  DESSIN_MONTAGE();
}

void HolquaForm::ENERG_Click() {
  const int row = ENERG->listIndex();
  ENERG->hide();
  Label33->hide();
  ENERG->setListIndex(-1);
  if (row < 0 || row > 10) return;
  if (SOURCE2->caption() == utf8(kEnergyCaptions[row])) return;
  if (ATTENTION.box->isVisible()) return;
  if (photons.EMI_L > 0) {
    defer(utf8(kEnergies[row].tag));
    return;
  }
  applyEnergy(row, false);
}

// The step lists stay open; every row looks at the box first.
void HolquaForm::EPAISPLUS_Click() {
  const int row = EPAISPLUS->listIndex();
  EPAISPLUS->setListIndex(-1);
  stepping->stepRow(true, row);
}

void HolquaForm::EPAISMOINS_Click() {
  const int row = EPAISMOINS->listIndex();
  EPAISMOINS->setListIndex(-1);
  stepping->stepRow(false, row);
}

// Also run by OUI for the tag "EFFACER".
void HolquaForm::EFFACER_Click() {
  if (ATTENTION.box->isVisible()) return;
  Form_Click();
  if (photons.EMI_L > 0) {
    defer(QStringLiteral("EFFACER"));
    return;
  }
  ORDRE_T.clear();
  emptyCounts();
  DESSIN_MONTAGE();
}

// ---- the answers --------------------------------------------------------------

// OUI: the counts are zeroed and EFFACER disabled before the order runs.
void HolquaForm::eraseResults() {
  photons.clear();
  EFFACER->setEnabled(false);
}

// NON: the box goes, the set-up is drawn again; the counts and ORDRE_T stay.
void HolquaForm::confirmationClosed(bool applied) {
  if (!applied) DESSIN_MONTAGE();
}

// The first tag equal to ORDRE_T runs its procedure; no equal tag, nothing.
void HolquaForm::OUI_dispatch() {
  using Procedure = void (HolquaForm::*)();
  static const struct {
    const char* tag;
    Procedure run;
  } kOrders[] = {
      {"Détecteur à l'Argon", &HolquaForm::DETECTEUR_ARGON},
      {"Détecteur NaI", &HolquaForm::DETECTEUR_NAI},
      {"Détecteur au SILICIUM", &HolquaForm::DETECTEUR_SILICIUM},
      {"Détecteur au GERMANIUM", &HolquaForm::DETECTEUR_GERMANIUM},
      {"EAU", &HolquaForm::DETECTEUR_EAU},
      {"E = 100 keV", &HolquaForm::ENERGIE_100},
      {"E = 511 keV", &HolquaForm::ENERGIE_511},
      {"E = 898 keV", &HolquaForm::ENERGIE_898},
      {"E = 1173 keV", &HolquaForm::ENERGIE_1173},
      {"E = 1273 keV", &HolquaForm::ENERGIE_1273},
      {"E = 1332 keV", &HolquaForm::ENERGIE_1332},
      {"E = 1836 keV", &HolquaForm::ENERGIE_1836},
      {"E = 2505 keV", &HolquaForm::ENERGIE_2505},
      {"E = 6000 keV", &HolquaForm::ENERGIE_6000},
      {"E = 10000 keV", &HolquaForm::ENERGIE_10000},
      {"E = 20000 keV", &HolquaForm::ENERGIE_20000},
  };
  for (const auto& o : kOrders) {
    if (ORDRE_T == utf8(o.tag)) {
      (this->*o.run)();
      return;
    }
  }
  // "AUG_01_Click" .. "DIM_5_Click", then "EFFACER".
  if (stepping->runOrder(ORDRE_T)) return;
  if (ORDRE_T == QLatin1String("EFFACER")) EFFACER_Click();
}

// ---- the procedures run by OUI ---------------------------------------------------

// Unlike the direct change, the thickness caption and the widths stay.
void HolquaForm::applyDetector(int row) {
  ORDRE_T.clear();
  emptyCounts();
  ECRAN->setCaption(utf8(kDetectors[row].caption));
  CALCUL_XMOYEN();
  DESSIN_MONTAGE();
}

void HolquaForm::applyEnergy(int row, bool confirmed) {
  ORDRE_T.clear();
  emptyCounts();
  SOURCE1->setCaption(utf8(kEnergies[row].source1));
  SOURCE2->setCaption(utf8(kEnergyCaptions[row]));
  const bool accelerator = row >= 8;
  ISOTOPE->setCaption(utf8(confirmed && accelerator ? kConfirmedAccelerator : kEnergies[row].isotope));
  CALCUL_XMOYEN();
  DESSIN_MONTAGE();
}

void HolquaForm::DETECTEUR_NAI() { applyDetector(0); }
void HolquaForm::DETECTEUR_GERMANIUM() { applyDetector(1); }
void HolquaForm::DETECTEUR_SILICIUM() { applyDetector(2); }
void HolquaForm::DETECTEUR_ARGON() { applyDetector(3); }
void HolquaForm::DETECTEUR_EAU() { applyDetector(4); }

void HolquaForm::ENERGIE_100() { applyEnergy(0, true); }
void HolquaForm::ENERGIE_511() { applyEnergy(1, true); }
void HolquaForm::ENERGIE_898() { applyEnergy(2, true); }
void HolquaForm::ENERGIE_1173() { applyEnergy(3, true); }
void HolquaForm::ENERGIE_1273() { applyEnergy(4, true); }
void HolquaForm::ENERGIE_1332() { applyEnergy(5, true); }
void HolquaForm::ENERGIE_1836() { applyEnergy(6, true); }
void HolquaForm::ENERGIE_2505() { applyEnergy(7, true); }
void HolquaForm::ENERGIE_6000() { applyEnergy(8, true); }
void HolquaForm::ENERGIE_10000() { applyEnergy(9, true); }
void HolquaForm::ENERGIE_20000() { applyEnergy(10, true); }

}  // namespace holqua
