#pragma once
// The window of HOLQUA_11, photon detectors: the set-up drawing with its
// source, collimators and detector slab, the traced and counted photons, the
// detector, energy and thickness choices behind the confirmation box, and
// the information pages.
#include <QString>
#include <cstdint>
#include <memory>

#include "engine.h"
#include "program_form.h"
#include "thickness_stepping.h"

namespace holqua {

// Kinds of run, as the run handler writes them into MODE_T.
inline constexpr const char* kModeUn = "C_000001";
inline constexpr const char* kModeSerie = "C_000010";
inline constexpr const char* kModeContinu = "CONTINU";

class HolquaForm : public fw::ProgramForm {
  Q_OBJECT
 public:
  HolquaForm();
  ~HolquaForm() override;

  // The menu row.
  tk::Label *LANCER = nullptr, *EFFACER = nullptr, *ENERGIES = nullptr, *NATURE = nullptr, *EPAIS = nullptr,
            *INFORMATIONS = nullptr;
  tk::Label *Label32 = nullptr, *Label33 = nullptr, *Label34 = nullptr, *Label35 = nullptr, *Label36 = nullptr;
  tk::Label *AUGMENTE = nullptr, *DIMINUE = nullptr;
  tk::Label* Label37 = nullptr;  // the stop label
  tk::ListBox *LANCER_N = nullptr, *ENERG = nullptr, *ELEMENTS = nullptr, *EPAISPLUS = nullptr,
              *EPAISMOINS = nullptr, *INFOS = nullptr;

  // The set-up and result labels, and the collimator caption.
  tk::Label *SOURCE1 = nullptr, *SOURCE2 = nullptr, *ISOTOPE = nullptr, *EMISSIONS1 = nullptr, *EMISSION = nullptr;
  tk::Label *ECRAN = nullptr, *EPAISSEUR = nullptr, *INTERACTIONS1 = nullptr, *INTERACTION = nullptr;
  tk::Label* Label31 = nullptr;

  // The model (XMOYEN_S and its working variables) and the photon rule
  // (A_S, EMI_L, INT_L).
  Model model;
  Photons photons;
  std::unique_ptr<thickness::Stepping> stepping;

  // Drawing coordinates in twips, set at load; LE_I by each drawing.
  int XS_I = 0, YS_I = 0, XE_I = 0, HE_I = 0, ECHELLEX_I = 0, LE_I = 0;
  std::int16_t ECRAN_I = 0;  // slab thickness, mm

  QString ORDRE_T;  // the order waiting behind the confirmation box
  QString MODE_T;
  std::int32_t BOUCLES_L = 0, BOUCLE_L = 0, I1_L = 0, I2_L = 0;

  // The model, the drawing and the photon.
  void CALCUL_XMOYEN();
  void DESSIN_MONTAGE();
  void EMET_PHOTON();
  void EMISSION_CONTINUE();
  void MONTRE_MENUS() override;

  // The procedures run by OUI.
  void DETECTEUR_NAI();
  void DETECTEUR_GERMANIUM();
  void DETECTEUR_SILICIUM();
  void DETECTEUR_ARGON();
  void DETECTEUR_EAU();
  void ENERGIE_100();
  void ENERGIE_511();
  void ENERGIE_898();
  void ENERGIE_1173();
  void ENERGIE_1273();
  void ENERGIE_1332();
  void ENERGIE_1836();
  void ENERGIE_2505();
  void ENERGIE_6000();
  void ENERGIE_10000();
  void ENERGIE_20000();

  // Pages.
  void UTILIS();
  void INTERS();
  void LICENCE();

 protected:
  void eraseResults() override;
  void confirmationClosed(bool applied) override;

 private:
  // Load steps.
  void layoutMenuRow();
  void layoutSetUp();
  void layoutBoxes();
  void startState();
  void bindStepping();
  void wireEvents();

  // Runs.
  void LANCER_N_Click();
  void onePhoton();
  void countedRun(std::int32_t photons);
  void continuousRun();
  void Label37_MouseDown();
  void endRun();
  void drawTrack(double from);

  // Choices.
  void ELEMENTS_Click();
  void ENERG_Click();
  void EPAISPLUS_Click();
  void EPAISMOINS_Click();
  void EFFACER_Click();
  void OUI_dispatch();
  void applyDetector(int row);
  void applyEnergy(int row, bool confirmed);
  void defer(const QString& tag);
  void emptyCounts();

  // Menus.
  void Form_Click();  // closes every menu
  void hoverHeading(int menu);
  void EPAIS_MouseMove();
  void EFFACER_MouseMove();
  void INFORMATIONS_Click();
  void INFOS_Click();

  int runMenu_ = 0, energyMenu_ = 0, natureMenu_ = 0, thicknessMenu_ = 0, infoMenu_ = 0;
  Photon lastPhoton_ = Photon::Lost;  // what the last photon did: Lost when none was emitted
};

}  // namespace holqua
