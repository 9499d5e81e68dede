// The choices of conditions, nuclide and mode, and the confirmation box that
// protects existing results: a choice made while results exist waits as a
// pending order until OUI erases the results and carries it out, or NON
// drops it.
#include "ludore_form.h"
#include "number_text.h"

namespace decay {

using fw::TEXTE_NOMBRE;

int LudoreForm::takeRow(tk::ListBox* list) {
  const int row = list->listIndex();
  list->setListIndex(-1);
  return row;
}

void LudoreForm::enableHeadings(std::initializer_list<tk::Label*> labels, bool on) {
  for (tk::Label* l : labels) l->setEnabled(on);
}

void LudoreForm::showConditions() {
  CYCLES2->setCaption(TEXTE_NOMBRE(CYCLE_I) + QStringLiteral(" s  "));
  DUREE2->setCaption(TEXTE_NOMBRE(DUREE_I) + QStringLiteral(" s  "));
  NOMBRE2->setCaption(TEXTE_NOMBRE(NOMBRE_I));
  for (tk::Label* l : {CYCLES1, CYCLES2, DUREE1, DUREE2, NOMBRE1, NOMBRE2}) l->show();
}

// The pending set; applied at once without results, else it waits in the box.
void LudoreForm::askConditions(const Conditions& p) {
  CYCLE_S_I = p.CYCLE_I;
  DUREE_S_I = p.DUREE_I;
  NOMBRE_S_I = p.NOMBRE_I;
  if (ATTENTION_I > 0) {
    askConfirmation();
    return;
  }
  DUREE_I = DUREE_S_I;
  NOMBRE_I = NOMBRE_S_I;
  CYCLE_I = CYCLE_S_I;
  showConditions();
  MESURES->setEnabled(false);
  GRAPHE->setEnabled(false);
}

void LudoreForm::CYCLES_2_Click() {
  const int row = takeRow(CYCLES_2);
  if (row < 0 || row > 2) return;
  if (const auto p = withCycle(conditions(), kCycles[row])) askConditions(*p);
}

void LudoreForm::DUREE_2_Click() {
  const int row = takeRow(DUREE_2);
  if (row < 0 || row > 2) return;
  if (const auto p = withDuration(conditions(), kDurations[row])) askConditions(*p);
}

void LudoreForm::NOMBRE_2_Click() {
  const int row = takeRow(NOMBRE_2);
  if (row < 0 || row > 4) return;
  if (const auto p = withNumber(conditions(), kNumbers[row])) askConditions(*p);
}

void LudoreForm::RADIOELEMENT_Click() {
  const int row = RADIOELEMENT->listIndex();
  RADIOELEMENT->hide();
  Label32->hide();
  RADIOELEMENT->setListIndex(-1);
  if (row < 0 || row > 4) return;
  const QString code = QString::fromLatin1(kNuclides[std::size_t(row)].code);
  if (code == RADIO_S) return;
  if (ATTENTION_I <= 0) {
    callNuclide(code);
    return;
  }
  enableHeadings({LANCER2, MESURES, GRAPHE, CONDITIONS, MODE, CREATION, INFORMATIONS}, false);
  RADIO_S_S = code;
  askConfirmation();
}

// ---- modes ---------------------------------------------------------------------

void LudoreForm::setMode(const QString& code) {
  if (ATTENTION_I > 0) {
    enableHeadings({MESURES, GRAPHE, CONDITIONS, MODE, CREATION, INFORMATIONS}, false);
    TEMPS_TS = code;
    askConfirmation();
    return;
  }
  TEMPS_T = code;
  MODES->setCaption(code == kTheoretical ? QStringLiteral(" Valeurs théoriques des comptages ")
                    : code == kRealTime  ? QStringLiteral(" Valeurs expérimentales des comptages en temps réel ")
                                         : QStringLiteral(" Valeurs expérimentales des comptages en temps accéléré "));
  MODES->show();
}

void LudoreForm::ACCELERE() { setMode(kAccelerated); }
void LudoreForm::MODE_REEL() { setMode(kRealTime); }
void LudoreForm::MODE_THEORIQUE() { setMode(kTheoretical); }

// A mode label clicked: no test against the mode in force.
void LudoreForm::modeChosen(const QString& code) {
  if (ATTENTION_I > 0) {
    setMode(code);
    return;
  }
  setMode(code);
  Form_Click();
  for (tk::Label* l : {THEORIQUE, EXPERIM, TEMPSREEL, TEMPSACCEL}) l->hide();
  for (tk::Label* l : {CYCLES1, CYCLES2, DUREE1, DUREE2, NOMBRE1, NOMBRE2}) l->show();
}

void LudoreForm::THEORIQUE_Click() { modeChosen(kTheoretical); }
void LudoreForm::TEMPSREEL_Click() { modeChosen(kRealTime); }
void LudoreForm::TEMPSACCEL_Click() { modeChosen(kAccelerated); }

// ---- the box -----------------------------------------------------------------------

// Every pending order waits in the box alike; OUI erases the results and
// carries out the order, NON drops it.
void LudoreForm::askConfirmation() {
  ORDRE_EN_ATTENTE([this] { carryOutOrder(); });
}

// The menus that the box leaves usable open over it.
void LudoreForm::confirmationShown() {
  for (tk::Label* l : {Label31, Label32, Label33, Label34, CYCLES_1, DUREE_1, NOMBRE_1, THEORIQUE, EXPERIM, TEMPSREEL,
                       TEMPSACCEL}) {
    l->raise();
  }
  for (tk::ListBox* l : {CYCLES_2, DUREE_2, NOMBRE_2, RADIOELEMENT, INFOS}) l->raise();
}

// OUI, once the box is hidden.
void LudoreForm::eraseResults() {
  // Every row is erased: a table shown later must not list the old series.
  clear(RESULTAT_L);
  // The graph is cleared next: no readout of the old one stays over it.
  COMPTAGE->hide();
  TEMPS->hide();
  ATTENTION_I = 0;
  enableHeadings({GRAPHE, MESURES}, false);
  enableHeadings({CONDITIONS, MODE, CREATION, INFORMATIONS, LANCER2}, true);
}

void LudoreForm::carryOutOrder() {
  // One order is carried out, the first present; all three are dropped, so
  // none of them outlives this answer.
  const bool start = LANCER_I == 1;
  const QString mode = TEMPS_TS;
  const QString code = RADIO_S_S;
  LANCER_I = 0;
  TEMPS_TS.clear();
  RADIO_S_S.clear();
  if (start) {
    RELANCER();
  } else if (mode == kAccelerated || mode == kRealTime || mode == kTheoretical) {
    if (mode == kAccelerated) ACCELERE();
    if (mode == kRealTime) MODE_REEL();
    if (mode == kTheoretical) MODE_THEORIQUE();
    TRACE_AXES();
  } else if (nuclide(code.toStdString())) {
    callNuclide(code);
    TRACE_AXES();
  } else {
    // A box is shown only with an order; conditions never chosen stay unset.
    if (CYCLE_S_I > 0 && DUREE_S_I > 0 && NOMBRE_S_I > 0) {
      DUREE_I = DUREE_S_I;
      NOMBRE_I = NOMBRE_S_I;
      CYCLE_I = CYCLE_S_I;
    }
    showConditions();
    TRACE_AXES();
  }
}

// NON, once the box is hidden.
void LudoreForm::confirmationClosed(bool applied) {
  if (applied) return;
  GRAPHE->setEnabled(false);
  enableHeadings({MESURES, CONDITIONS, MODE, CREATION, INFORMATIONS}, true);
  GRAPHE_Click();
  LANCER_I = 0;
  TEMPS_TS.clear();
  RADIO_S_S.clear();
}

}  // namespace decay
