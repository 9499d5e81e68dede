// The screen material and photon energy choices, the thickness lists, the
// erase, and the confirmation box that holds a choice while counts exist.
#include "fenwix_form.h"

namespace attenuation {

namespace {

struct MaterialRow {
  const char* caption;  // of ECRAN, the model's key
  const char* tag;      // in ORDRE2_T while waiting, in ORDRE_T once applied
};
const MaterialRow kMaterials[4] = {
    {" Ecran de Cuivre ", "Ecran de Cuivre"},
    {" Ecran de Plomb ", "Ecran de Plomb"},
    {" Ecran d'Aluminium ", "Ecran d'Aluminium"},
    {" Ecran d'Eau ", "Ecran d'Eau"},
};

struct EnergyRow {
  const char* SOURCE1;
  const char* SOURCE2;  // the model's key and the waiting tag
  const char* ISOTOPE;
};
const EnergyRow kEnergies[12] = {
    {"X", "E = 100 keV", "Générateur d'X"},       {"Photon", "E = 511 keV", "22Na"},
    {"Gamma", "E = 662 keV", "137Cs"},            {"Gamma", "E = 898 keV", "88Y"},
    {"Gamma", "E = 1173 keV", "60Co"},            {"Gamma", "E = 1273 keV", "22Na"},
    {"Gamma", "E = 1332 keV", "60Co"},            {"Gamma", "E = 1836 keV", "88Y"},
    {"Gamma", "E = 2505 keV", "60Co"},            {"Photon", "E = 6000 keV", "Accélérateur"},
    {"Photon", "E = 10000 keV", "Accélérateur"},  {"Photon", "E = 20000 keV", "Accélérateur"},
};

}  // namespace

void FenwixForm::emptyCounts() {
  for (tk::Label* l : {EMISSION, INTERACTION, DETECTION}) l->setCaption(QString());
}

// Every deferral: the box shows, the hover menus stay usable, and OUI runs
// whatever waits in ORDRE2_T or ORDRE_T then.
void FenwixForm::showConfirmation() {
  ORDRE_EN_ATTENTE([this] { dispatchOrder(); });
  raiseMenus();
}

// ---- materials --------------------------------------------------------------

void FenwixForm::ELEMENTS_Click() {
  const int row = ELEMENTS->listIndex();
  ELEMENTS->hide();
  ELEMENTS->setListIndex(-1);
  Label33->hide();
  if (row < 0 || row > 3) return;
  const MaterialRow& m = kMaterials[row];
  if (ECRAN->caption() == QString::fromUtf8(m.caption)) return;
  if (EMI_L > 0) {
    showConfirmation();
    ORDRE2_T = QString::fromUtf8(m.tag);
    return;
  }
  ORDRE_T = QString::fromUtf8(m.tag);
  emptyCounts();
  ECRAN->setCaption(QString::fromUtf8(m.caption));
  stepping->writeCaption();
  EPAISSEUR->setAutoSize(true);
  stepping->equalWidths();
  CALCUL_XMOYEN();
  DESSIN_MONTAGE();
}

// As run by OUI: no new thickness caption, no width matching.
void FenwixForm::applyMaterial(int row) {
  ORDRE_T = QString::fromUtf8(kMaterials[row].tag);
  emptyCounts();
  ECRAN->setCaption(QString::fromUtf8(kMaterials[row].caption));
  CALCUL_XMOYEN();
  DESSIN_MONTAGE();
}

void FenwixForm::ECRAN_CUIVRE() { applyMaterial(0); }
void FenwixForm::ECRAN_PLOMB() { applyMaterial(1); }
void FenwixForm::ECRAN_ALUMINIUM() { applyMaterial(2); }
void FenwixForm::ECRAN_EAU() { applyMaterial(3); }

// ---- energies ------------------------------------------------------------------

void FenwixForm::ENERG_Click() {
  const int row = ENERG->listIndex();
  ENERG->hide();
  ENERG->setListIndex(-1);
  Label32->hide();
  if (row < 0 || row > 11) return;
  if (SOURCE2->caption() == QString::fromUtf8(kEnergies[row].SOURCE2)) return;
  if (row == 8 && ATTENTION.box->isVisible()) return;
  if (EMI_L > 0) {
    showConfirmation();
    ORDRE_T = QString::fromUtf8(kEnergies[row].SOURCE2);
    return;
  }
  applyEnergy(row);
}

void FenwixForm::applyEnergy(int row) {
  const EnergyRow& e = kEnergies[row];
  ORDRE_T.clear();
  emptyCounts();
  SOURCE1->setCaption(QString::fromUtf8(e.SOURCE1));
  SOURCE2->setCaption(QString::fromUtf8(e.SOURCE2));
  ISOTOPE->setCaption(QString::fromUtf8(e.ISOTOPE));
  CALCUL_XMOYEN();
  DESSIN_MONTAGE();
}

void FenwixForm::ENERGIE_100() { applyEnergy(0); }
void FenwixForm::ENERGIE_511() { applyEnergy(1); }
void FenwixForm::ENERGIE_662() { applyEnergy(2); }
void FenwixForm::ENERGIE_898() { applyEnergy(3); }
void FenwixForm::ENERGIE_1173() { applyEnergy(4); }
void FenwixForm::ENERGIE_1273() { applyEnergy(5); }
void FenwixForm::ENERGIE_1332() { applyEnergy(6); }
void FenwixForm::ENERGIE_1836() { applyEnergy(7); }
void FenwixForm::ENERGIE_2505() { applyEnergy(8); }
void FenwixForm::ENERGIE_6000() { applyEnergy(9); }
void FenwixForm::ENERGIE_10000() { applyEnergy(10); }
void FenwixForm::ENERGIE_20000() { applyEnergy(11); }

// ---- thickness --------------------------------------------------------------------

// The list stays shown; the hover menus close it.
void FenwixForm::EPAISPLUS_Click() {
  const int row = EPAISPLUS->listIndex();
  EPAISPLUS->setListIndex(-1);
  stepping->stepRow(true, row);
}

void FenwixForm::EPAISMOINS_Click() {
  const int row = EPAISMOINS->listIndex();
  EPAISMOINS->setListIndex(-1);
  stepping->stepRow(false, row);
}

// ---- erase and the answers --------------------------------------------------------

// Also OUI's erase order: EFFACER is disabled by then, so nothing here looks
// at its enabled state.
void FenwixForm::EFFACER_Click() {
  if (ATTENTION.box->isVisible()) return;
  if (EMI_L > 0) {
    showConfirmation();
    tk::keepArrowPointer(OUI);
    ORDRE_T = QStringLiteral("EFFACER");
    return;
  }
  ORDRE_T.clear();
  emptyCounts();
  DESSIN_MONTAGE();
}

// OUI: the counts are zeroed and EFFACER disabled, then the order runs.
void FenwixForm::eraseResults() {
  photons.zero();
  EFFACER->setEnabled(false);
}

void FenwixForm::dispatchOrder() {
  for (int row = 0; row < 4; ++row) {
    if (ORDRE2_T == QString::fromUtf8(kMaterials[row].tag)) {
      ORDRE2_T.clear();
      applyMaterial(row);
      return;
    }
  }
  for (int row = 0; row < 12; ++row) {
    if (ORDRE_T == QString::fromUtf8(kEnergies[row].SOURCE2)) {
      applyEnergy(row);
      return;
    }
  }
  if (stepping->runOrder(ORDRE_T)) return;
  if (ORDRE_T == QStringLiteral("EFFACER")) EFFACER_Click();
}

// NON: the order is dropped; ORDRE_T keeps its text, never run.
void FenwixForm::confirmationClosed(bool applied) {
  if (applied) return;
  ORDRE2_T.clear();
  DESSIN_MONTAGE();
}

}  // namespace attenuation
