#pragma once
// The window of FENWIX_11, photon attenuation: photons of a chosen energy sent
// through a screen of a chosen material and thickness, counted as emitted,
// stopped in the screen and transmitted to the detector; the set-up drawing,
// the choices behind the confirmation box and the information pages.
#include <cstdint>
#include <memory>

#include "engine.h"
#include "program_form.h"
#include "thickness_stepping.h"

namespace attenuation {

class FenwixForm : public fw::ProgramForm {
  Q_OBJECT
 public:
  FenwixForm();
  ~FenwixForm() override;

  // ---- controls ----------------------------------------------------------
  // Menu row.
  tk::Label *LANCER = nullptr, *EFFACER = nullptr, *ENERGIES = nullptr, *NATURE = nullptr;
  tk::Label *EPAIS = nullptr, *INFORMATIONS = nullptr;
  tk::Label *Label31 = nullptr, *Label32 = nullptr, *Label33 = nullptr, *Label34 = nullptr, *Label35 = nullptr;
  tk::Label *AUGMENTE = nullptr, *DIMINUE = nullptr;
  tk::Label* Label36 = nullptr;  // the stop label
  tk::ListBox *LANCER_N = nullptr, *ENERG = nullptr, *ELEMENTS = nullptr;
  tk::ListBox *EPAISPLUS = nullptr, *EPAISMOINS = nullptr, *INFOS = nullptr;
  // Set-up and count labels.
  tk::Label *SOURCE1 = nullptr, *SOURCE2 = nullptr, *ISOTOPE = nullptr, *EMISSIONS1 = nullptr, *EMISSION = nullptr;
  tk::Label *ECRAN = nullptr, *EPAISSEUR = nullptr, *INTERACTIONS1 = nullptr, *INTERACTION = nullptr;
  tk::Label *DETECTEUR = nullptr, *DETECTIONS = nullptr, *DETECTION = nullptr;

  // ---- state ---------------------------------------------------------------
  // The model's result and the photon counts (XMOYEN_SP, ECRAN_I, A_S, EMI_L,
  // INT_L, TRA_L).
  Photons photons;
  std::int16_t& ECRAN_I = photons.ECRAN_I;
  std::int32_t& EMI_L = photons.EMI_L;
  QString ORDRE_T, ORDRE2_T;
  std::int32_t BOUCLE_L = 0;
  // Drawing coordinates in twips, fixed at load.
  int XS_I = 0, YS_I = 0, XE_I = 0, HE_I = 0, XD_I = 0, HD_I = 0, LD_I = 0, ECHELLEX_I = 0;
  int LE_I = 0;  // the screen's drawn width, set by each drawing

  std::unique_ptr<thickness::Stepping> stepping;

  // ---- procedures ------------------------------------------------------------
  // The model.
  void CALCUL_XMOYEN();
  // Runs.
  void EMET_PHOTON();
  void MONTRE_MENUS() override;
  // The set-up drawing.
  void DESSIN_MONTAGE();
  // Choices.
  void ECRAN_CUIVRE();
  void ECRAN_PLOMB();
  void ECRAN_ALUMINIUM();
  void ECRAN_EAU();
  void ENERGIE_100();
  void ENERGIE_511();
  void ENERGIE_662();
  void ENERGIE_898();
  void ENERGIE_1173();
  void ENERGIE_1273();
  void ENERGIE_1332();
  void ENERGIE_1836();
  void ENERGIE_2505();
  void ENERGIE_6000();
  void ENERGIE_10000();
  void ENERGIE_20000();
  void EFFACER_Click();
  // Pages.
  void UTILIS();
  void INTERS();
  void LICENCE();

  // Whether the last photon was emitted (a track is drawn only for one).
  bool lastEmitted() const { return lastEmitted_; }

 protected:
  void eraseResults() override;
  void confirmationClosed(bool applied) override;

 private:
  // Load steps.
  void layoutMenuRow();
  void layoutSetUp();
  void layoutBoxes();
  void bindStepping();
  void wireMenus();
  void raiseMenus();
  // Handlers.
  void LANCER_N_Click();
  void Label36_MouseDown();
  void ELEMENTS_Click();
  void ENERG_Click();
  void EPAISPLUS_Click();
  void EPAISMOINS_Click();
  void INFOS_Click();
  void INFORMATIONS_Click();
  void EPAIS_MouseMove();
  void EFFACER_MouseMove();
  // Choices.
  void showConfirmation();
  void dispatchOrder();  // OUI's run of ORDRE2_T or ORDRE_T
  void applyMaterial(int row);
  void applyEnergy(int row);
  void emptyCounts();
  // Drawing.
  void drawSetUp(bool collimatorsLast);
  void drawTrack();
  void printAt(double x, double y, const QString& text);

  bool lastEmitted_ = false;
};

}  // namespace attenuation
