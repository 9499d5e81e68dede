#pragma once
// The window PERIODES of LUDORE_11, radioactive decay: series of timed
// countings of a chosen nuclide, theoretical, in real time or accelerated,
// drawn on a count-against-time graph, with the table of results, the
// choices and their confirmation, the menus and the information pages.
#include <chrono>
#include <cstdint>
#include <functional>

#include "conditions.h"
#include "engine.h"
#include "program_form.h"
#include "views.h"

namespace decay {

// Time modes, in TEMPS_T.
inline const QString kTheoretical = QStringLiteral("T");
inline const QString kRealTime = QStringLiteral("R");
inline const QString kAccelerated = QStringLiteral("A");

inline const QString kLancer = QStringLiteral("  Lancer  ");
inline const QString kArreter = QStringLiteral("  Arrêter  ");

class LudoreForm : public fw::ProgramForm {
  Q_OBJECT
 public:
  LudoreForm();

  // ---- controls --------------------------------------------------------------
  // Menu row and the stop label.
  tk::Label *LANCER2 = nullptr, *MESURES = nullptr, *GRAPHE = nullptr, *CONDITIONS = nullptr;
  tk::Label *MODE = nullptr, *CREATION = nullptr, *INFORMATIONS = nullptr, *Label35 = nullptr;
  // List captions: information, nuclide, origin, conditions.
  tk::Label *Label31 = nullptr, *Label32 = nullptr, *Label33 = nullptr, *Label34 = nullptr;
  // Conditions menu.
  tk::Label *CYCLES_1 = nullptr, *DUREE_1 = nullptr, *NOMBRE_1 = nullptr;
  tk::ListBox *CYCLES_2 = nullptr, *DUREE_2 = nullptr, *NOMBRE_2 = nullptr;
  // Origin menu.
  tk::Label *THEORIQUE = nullptr, *EXPERIM = nullptr, *TEMPSREEL = nullptr, *TEMPSACCEL = nullptr;
  // Nuclide and information lists.
  tk::ListBox *RADIOELEMENT = nullptr, *INFOS = nullptr;
  // Condition block.
  tk::Label *CYCLES1 = nullptr, *CYCLES2 = nullptr, *DUREE1 = nullptr, *DUREE2 = nullptr;
  tk::Label *NOMBRE1 = nullptr, *NOMBRE2 = nullptr;
  // Nuclide, mode line, counting line and pointer labels.
  tk::Label *RADIONUCL = nullptr, *MODES = nullptr;
  tk::Label *NUMERO = nullptr, *VALEUR = nullptr, *TEMPSRESTANT = nullptr;
  tk::Label *COMPTAGE = nullptr, *TEMPS = nullptr, *MESURE = nullptr;

  // ---- state -----------------------------------------------------------------
  int LARGEUR_I = 0, HAUTEUR_I = 0;
  Graph graph;  // AXEX_I, AXEY_I, LONGAXEY_I, PASX_I, TRAIT1_I, DECAL*X_I, ECHELLE_S
  Rates rates;  // PERIODE_S, TEMPS_S, TAUX_S
  QString RADIO_S = QStringLiteral("RADON220"), RADIO_S_S;
  QString TEMPS_T = kRealTime, TEMPS_TS;
  int CYCLE_I = 15, DUREE_I = 10, NOMBRE_I = 40;
  int CYCLE_S_I = 0, DUREE_S_I = 0, NOMBRE_S_I = 0;
  std::int16_t ATTENTION_I = 0;
  std::int16_t LANCER_I = 0;
  Results RESULTAT_L{};
  std::int32_t COMPTAGE_L = 0;
  float COMPTAGE_S = 0;
  std::int16_t I_I = 0, K_I = 0, L_I = 0, J_I = 0;

  // Real time keeps to deadlines from the series' start (clockNow, waitUntil).
  Pacer pacer;

  // ---- procedures --------------------------------------------------------------
  // Nuclides.
  void RADON220();
  void CESIUM137();
  void BA137();
  void VANADIUM52();
  void AG108AG110();
  // Counting engine.
  void SOUS_COMPTAGE();
  void ARRET_COMPTAGE();
  void SERIE_COMPTAGES();
  // Run control.
  void LANCER2_Click();
  void ATTENTION_LANCER();
  void RELANCER();
  void Label35_MouseDown();
  // Graph and results views.
  void TRACE_AXES();
  void GRAPHE_Click();
  void MESURES_Click();
  void Form_MouseMove(double x, double y);
  // Choices and confirmation.
  void CYCLES_2_Click();
  void DUREE_2_Click();
  void NOMBRE_2_Click();
  void RADIOELEMENT_Click();
  void THEORIQUE_Click();
  void TEMPSREEL_Click();
  void TEMPSACCEL_Click();
  void ACCELERE();
  void MODE_REEL();
  void MODE_THEORIQUE();
  // A choice waits in the box; OUI and NON are the framework's answers,
  // which run this window's steps (eraseResults, carryOutOrder, confirmationClosed).
  void askConfirmation();
  // Menus.
  void EFFACER();
  void FERME_MENUS();  // EFFACER, then the condition block shown
  void Form_Click();
  // Pages.
  void INFORMATIONS_MouseMove();
  void INFORMATIONS_Click();
  void INFOS_Click();
  void UTILIS();
  void DECROIS();
  void LICENCE();
  void FERME_PAGE() override;

  // True while results of a series exist: the first counting's count.
  bool resultsExist() const { return RESULTAT_L[0].count != 0; }
  Conditions conditions() const { return {CYCLE_I, DUREE_I, NOMBRE_I}; }

 private:
  // Load steps.
  void layoutMenuRow();
  void layoutLists();
  void layoutConditionBlock();
  void layoutResultLabels();
  void layoutBoxes();
  void startChoices();
  void wireMenus();
  void wireChoices();

  // Nuclide procedures' common part.
  void applyNuclide(const Nuclide& n);
  void callNuclide(const QString& code);
  // Modes' common part.
  void setMode(const QString& code);
  void modeChosen(const QString& code);
  // The pending order and the answers to the box.
  void confirmationShown() override;
  void eraseResults() override;
  void carryOutOrder();
  void confirmationClosed(bool applied) override;
  // Conditions.
  void askConditions(const Conditions& pending);
  void showConditions();
  // A list's chosen row, its selection cleared (-1: no row).
  static int takeRow(tk::ListBox* list);
  void enableHeadings(std::initializer_list<tk::Label*> labels, bool on);

  // Drawing.
  void liveBar(double value);
  void finalBars();
  void printAt(double x, double y, const QString& text);
  QColor pal(int i) const { return tk::paletteColor(i); }
  double bottomOf(const tk::Label* l) const { return l->top() + l->height(); }
  double rightOf(const tk::Label* l) const { return l->left() + l->width(); }
  double midOf(const tk::Label* l) const { return l->left() + l->width() / 2; }
  double printPoints_ = 15;
};

}  // namespace decay
