#pragma once
// The window of MOBRIN_11, counting statistics: the runs of counts of a set
// mean, the 0..240 histogram with its arrows, the comparison with the Poisson
// and Gauss laws, the origin and mean menus, the pointer readout and the pages.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine.h"
#include "export.h"
#include "laws.h"
#include "program_form.h"
#include "settings.h"

namespace mobrin {

class MobrinForm : public fw::ProgramForm {
  Q_OBJECT
 public:
  MobrinForm();
  ~MobrinForm() override;
  void beforeExit() override;

  // ---- controls --------------------------------------------------------
  // Menu row.
  tk::Label *LANCER1 = nullptr, *EFFACERS = nullptr, *DUREES1 = nullptr, *ORIGINE = nullptr;
  tk::Label *ANALYSES = nullptr, *INFORMATIONS = nullptr, *ARRET_Label = nullptr, *Label36 = nullptr;
  // Count menu.
  tk::Label* Label34 = nullptr;
  tk::ListBox* LANCER_N = nullptr;
  // Mean menu.
  tk::Label *Label33 = nullptr, *DIMINUE1 = nullptr, *VALEUR_A_Label = nullptr, *AUGMENT1 = nullptr;
  tk::ListBox *DIMINUE2 = nullptr, *VALEUR_A_List = nullptr, *AUGMENT2 = nullptr;
  // Origin menu.
  tk::Label *Label37 = nullptr, *THEORIQUE_Label = nullptr, *Label38 = nullptr;
  tk::Label *POISS = nullptr, *GAUSSIEN = nullptr;
  tk::ListBox* ASSOCIATIONS_List = nullptr;
  // Information menu.
  tk::Label* Label35 = nullptr;
  tk::ListBox* INFOS = nullptr;
  // Results of the histogram view.
  tk::Label *TEMPS = nullptr, *VAL_COMPT = nullptr, *Nmoyen = nullptr, *NOMB_COMPT = nullptr;
  tk::Label *EQM2_N = nullptr, *CONTENUS = nullptr, *DEPASSE = nullptr, *DISTR_COMPTAGES = nullptr;
  tk::Image* SIGMA2 = nullptr;
  // A failed write of the export file says so here (the counts are kept).
  tk::Label* ECHEC_EXPORT = nullptr;
  // Comparison view.
  tk::Label *DISTR_POISSON = nullptr, *DISTR_GAUSS = nullptr;
  tk::Label *NMOYENEX = nullptr, *EQM2_EX = nullptr, *NMOYENP = nullptr, *EQM2_P = nullptr;
  tk::Label *NMOYENG = nullptr, *EQM2_G = nullptr;
  tk::Image *SIGMA2EX = nullptr, *SIGMA2P = nullptr, *SIGMA2G = nullptr;
  // Pointer readout.
  tk::Label *EFF_EXP = nullptr, *EFF_POI = nullptr, *EFF_COMPT = nullptr, *EFF_GAUSS = nullptr;
  tk::Label *SOMME_POIS = nullptr, *SOMME_COMPT = nullptr, *SOMME_GAUSS = nullptr;
  // Arrows of the histogram view.
  tk::Image *F_H_G_Image = nullptr, *F_H_G_10 = nullptr, *F_H_D_Image = nullptr, *F_H_D_10 = nullptr;
  tk::Image *F_H_M_Image1 = nullptr, *F_H_P_Image = nullptr, *F_V_P_Image = nullptr, *F_V_M_Image = nullptr;
  // Page pictures.
  tk::Image *STAT_Image1 = nullptr, *STAT_Image2 = nullptr, *STAT_Image3 = nullptr;

  // ---- state -----------------------------------------------------------
  // The histogram, its statistics and the run settings TEMPS_S, DONNEES_T.
  CountingEngine engine;
  LawTables laws;
  std::unique_ptr<ExportWriter> exporter;

  std::int16_t TEMPS_I = 90;
  std::int16_t MARCHE_I = 0;
  QString MODE_T;
  QString NMOYEN_T;
  QString TITRE_T;

  // Histogram view.
  int ORIGINE_I = 0;
  int HORIZON_I = 80;
  int D1_I = 0;
  int DECAL1_I = 0;
  int DECAL2_I = 150, DECAL3_I = 250, DECAL4_I = 300;
  int POSAXE_I = 0;
  std::int64_t ECHELLEH0_L = 0;
  float ECHELLEH_S = 0;
  float ECHELLEHS_S = 0;
  std::int64_t MAX_L = 0;
  int CURSEUR_I = 0;

  // Comparison view.
  int D1A_I = 0, D2A_I = 0, D3A_I = 0, DECAL1A_I = 0, LARGCURS_I = 0;
  float ECHELLEG_S = 0;

  // ---- procedures ------------------------------------------------------
  // Runs, stop and erase.
  bool COMPTER();  // false when the data file was lost: the run stops
  void LANCER_N_Click();
  void LANCER1_Click();
  void EFFACERS_Click();
  void EFFACE_HISTOGRAMME();
  void CACHE_MENUS();
  void MONTRE_MENUS();
  // Laws.
  void HISTO_THEORIQUE();
  void GAUSSIEN_Click();
  void chooseLaw(Origin law, tk::Label* chosen, tk::Label* other);
  void POISS_Click();
  // Origin and mean.
  void ASSOCIATIONS_List_Click();
  void AUGMENT2_Click();
  void DIMINUE2_Click();
  void VALEUR_A_List_Click();
  void DUREES1_MouseMove();
  void FERME_PANNEAUX();
  // Histogram view.
  void TRACE_AXE_HISTO();
  void TRACE_HISTO();
  void SURLIGNE_CLASSE();
  void RETABLIT_CLASSE();
  void BASE();
  void NORM();
  void FLECHES();
  void F_H_D_Click(int n);
  void F_H_G_10_Click();
  void F_H_G_Image_Click();
  void F_H_M_Image1_Click();
  void F_H_P_Image_Click();
  void F_V_M_Image_Click();
  void F_V_P_Image_Click();
  // Comparison view.
  void ANALYSES_Click();
  void TRACE_COMPARAISON();
  void SURLIGNE_COMPARAISON();
  void RETABLIT_COMPARAISON();
  void Label36_Click();
  // Menus.
  void EFFACE_CHOIX();
  void Form_Click();
  // Pointer readout.
  void Form_MouseMove(float x, float y);
  // Pages.
  void MENU_INFOS();
  void UTILIS();
  void RADIO();
  void STAT();
  void DISTRIBU();
  void LICENCE();
  void FERME_PAGE() override;

  // The count at full height of the current scale (CONTENUS after TRACE_HISTO).
  std::int64_t fullHeightCount() const;
  // True while the window is inside a run.
  bool running() const { return MARCHE_I == 1; }

 private:
  // Load steps.
  void Form_Load();
  void layoutMenuRow();
  void layoutMenus();
  void layoutResults();
  void layoutComparisonAndReadout();
  void layoutBoxes();
  void layoutArrows();
  void startValues();
  void wireEvents();

  // Run loop and its deferred view. During a series the captions of the
  // counts made since the last look are brought up to date each time events
  // are let run, so every handler sees them as after each count; the drawing
  // (live bars, the redraw of a rescale) as often as the window paints.
  void runSeries(std::int64_t n, bool endless);
  void endOfRun();
  void countEntered(const CountResult& r);
  void countAboveLimit();
  void syncCaptions();
  void syncDrawing();
  void applyCountCaptions(std::int64_t counts);
  void drawLiveBar(int c);
  void forgetLiveBars();
  void exportAnswered(std::optional<ExportStatus> s);

  // Menu groups of the hover rules.
  void hideCountMenu();
  void hideMeanMenu();
  void hideOriginMenu();
  void hideInfoMenu();
  void sigmaRule();
  void showGaussColumn();
  void setHighlighted(tk::Label* l, bool on);
  bool highlighted(const tk::Label* l) const;
  void showIncrease(bool on);
  void showDecrease(bool on);
  void applyMeanStep(tk::ListBox* list, bool up);
  void meanCaption(float mean);

  // Scales and redraws of the histogram view.
  void fixedScale();
  std::int64_t fittedScale();
  void redrawAfterShift(bool towardsLast);

  // Drawing helpers.
  void drawAxisLine();
  void drawHistogramBar(int c, int colour);
  void verticalBar(double xc, int m, double top, int colour);
  void drawComparisonBar(int panelLeft, const Table& t, int j, int colour);
  QColor pal(int i) const { return tk::paletteColor(i); }
  double bottomOf(const tk::Label* l) const { return l->top() + l->height(); }
  std::vector<int> comparisonPanels() const;
  const Table& panelTable(int panelLeft) const;

  // Page helpers.

  // Run view state.
  bool deferring_ = false;
  bool singleCount_ = false;  // MODE_T is "C_1"
  bool redrawPending_ = false;
  bool captionsPending_ = false;
  std::int64_t countsPending_ = 0;
  std::array<bool, kLastClass + 1> liveDirty_{};
  std::vector<int> liveBars_;
};

}  // namespace mobrin
