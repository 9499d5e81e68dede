#pragma once
// The launcher's window: the title band, the presentation page of the six
// programs, the picture row, and the start of the program the user clicks.
#include <QString>
#include <array>

#include "program_form.h"

// One program of the suite as the launcher shows it.
struct SuiteProgram {
  const char* stem;         // "BREXOT"
  int nameLabel;            // page label of its name; its description is the next one
  const char* nameCaption;  // "-  BREXOT      "
  const char* description;
};

// Page rows and picture row, left to right.
extern const std::array<SuiteProgram, 6> kSuitePrograms;

class GASPUL_12 : public fw::ProgramForm {
  Q_OBJECT
 public:
  static QString defaultTitle();
  explicit GASPUL_12(const QString& title = defaultTitle());

  float A_S = 0;       // page font size, reused by the name labels and the error line
  QString LOGICIEL_T;  // stem of the program to start

  tk::Label* ERREUR = nullptr;
  tk::Label* ERREUR_ECRAN1 = nullptr;
  std::array<tk::Image*, 6> images{};    // BREXOT_Image ... LUDORE_Image
  std::array<tk::Label*, 6> nameLabels{};  // BREXOT_11 ... LUDORE_11

  bool smallScreen() const { return smallScreen_; }

  void UTILISER();
  void PRESENTATION();
  void ICONES();

  // The presentation page does not close.
  void FERME_PAGE() override {}

 private:
  void Form_Load(const QString& title);
  void makeControls();
  void normalLayout();
  void smallScreenLayout();
  tk::Handler starts(const QString& stem);

  bool smallScreen_ = false;
};
