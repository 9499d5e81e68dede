#pragma once
// The window of TALVEK_11, pulse counting: the strip of one-second countings,
// their histogram with the mean and the variance, the rate choice and erase,
// and the information pages.
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine.h"
#include "program_form.h"

namespace counting {

class TalvekForm : public fw::ProgramForm {
  Q_OBJECT
 public:
  TalvekForm();

  // The menu row.
  tk::Label *LANCER = nullptr, *EFFACER = nullptr, *ACTIVITES = nullptr, *INFORMATION = nullptr;
  tk::Label *Label31 = nullptr, *Label32 = nullptr, *Label33 = nullptr, *Label34 = nullptr;
  tk::ListBox *LANCER_N = nullptr, *ACTIV = nullptr, *INFOS = nullptr;
  tk::Label *MOT2 = nullptr, *MOT3 = nullptr;

  // The result and strip labels.
  tk::Label *ACTIVIT = nullptr, *N1COMPTE = nullptr, *NBCOMPTAGE = nullptr, *LIMITE = nullptr;
  tk::Label *VERSG = nullptr, *VERSD = nullptr, *N1MOYEN = nullptr, *VARI1 = nullptr;
  tk::Label *EFF1 = nullptr, *HISTOGRAMME = nullptr;
  tk::Image* SIGMA2 = nullptr;
  tk::Image *STAT_Image1 = nullptr, *STAT_Image2 = nullptr, *STAT_Image3 = nullptr;

  // The counting engine and its statistics (SN_L, EFFECTIF_L, ...).
  Engine engine;

  std::int16_t NUM_LIST = -1;
  std::int32_t N0C_L = 0;
  std::int32_t BOUCLE_L = 0;
  int LARGEUR_I = 0;
  static constexpr int DECAL1_I = 90;
  static constexpr int DECAL2_I = 170;

  // The counting and the erase, with their drawing.
  void UN_COMPTAGE();
  void REMISE_A_ZERO();
  void TRACER_BARRES();
  // Display.
  void AFFICHAGE0();
  void EFFACER_IMPULSIONS();
  void MONTRE_MENUS() override;
  // Pages.
  void UTILIS();
  void RADIO();
  void STAT();
  void LICENCE();
  void MENU_INFOS();
  void FERME_PAGE() override;

 protected:
  void confirmationShown() override;
  void eraseResults() override;
  void confirmationClosed(bool applied) override;

 private:
  // Load steps.
  void layoutMenuRow();
  void layoutBoxes();
  void layoutResults();
  void wireMenus();
  // Handlers.
  void runChosen();       // mouse-up on LANCER_N
  void rateChosen();      // click on ACTIV
  void eraseRequested();  // click on EFFACER
  void hoverReadout(const tk::MouseData& m);
  // Runs.
  void runOne();
  void runSeries(std::int32_t n);
  void runContinuous();
  void hideHeadings();
  void showHeadings();
  void writeFinalCaptions();
  // Drawing helpers.
  void drawBar(std::int64_t c, int colour);
  void growBar(std::int64_t c);  // the engine's bar after a counting
  // The top to which each bar of 0..40 stands drawn whole in colour 9 (NaN
  // when not known): a bar that only grew needs only its new part drawn.
  void drawAxis();
  void printAt(tk::Label* l, const QString& text, const QColor& colour);
  double bottomOf(const tk::Label* l) const { return l->top() + l->height(); }
  QColor pal(int i) const { return tk::paletteColor(i); }
  std::int64_t shownMean_ = -1, shownVariance_ = -1;  // what N1MOYEN and VARI1 show
  bool shownLive_ = false;
  std::vector<double> drawnTop_ = std::vector<double>(Engine::kAxisClasses, std::nan(""));
};

}  // namespace counting
