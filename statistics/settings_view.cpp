// The origin of the counts by simulation and the mean menu: every choice
// erases the histogram at once.
#include "mobrin_form.h"
#include "number_text.h"

namespace mobrin {

using fw::TEXTE_NOMBRE;

void MobrinForm::FERME_PANNEAUX() {
  ATTENTION.box->hide();
  DISK_0.box->hide();
  TRACE_HISTO();
}

void MobrinForm::ASSOCIATIONS_List_Click() {
  const std::optional<SimulationOrigin> o = simulationOrigin(ASSOCIATIONS_List->listIndex());
  // With no valid row chosen, the panels, the origin and the histogram all stay as they were.
  if (!o) return;
  DEPASSE->hide();
  FERME_PANNEAUX();
  Label37->hide();
  Label38->hide();
  if (o->code == Origin::EXPERIENCE) THEORIQUE_Label->hide();
  if (highlighted(Label38)) {
    DISTR_COMPTAGES->setCaption(QString::fromUtf8(o->title));
    engine.DONNEES_T = o->code;
    TEMPS->show();
  }
  DISTR_COMPTAGES->show();
  DUREES1->setEnabled(true);
  LANCER1->setEnabled(true);
  // Erased after the origin is set, so counts made under the previous choice do not mix with those
  // of the new one.
  EFFACE_HISTOGRAMME();
}

void MobrinForm::showIncrease(bool on) {
  AUGMENT1->setVisible(on);
  AUGMENT2->setVisible(on);
}

void MobrinForm::showDecrease(bool on) {
  DIMINUE1->setVisible(on);
  DIMINUE2->setVisible(on);
}

void MobrinForm::meanCaption(float mean) { TEMPS->setCaption(QStringLiteral(" Moyenne =") + TEXTE_NOMBRE(mean) + QStringLiteral(" ")); }

// A step of the mean from one of the two step lists.
void MobrinForm::applyMeanStep(tk::ListBox* list, bool up) {
  // The row must be read before the selection is cleared. Clearing it, even for an invalid row,
  // leaves no step selected, so the same step can be picked again.
  const int row = list->listIndex();
  list->setListIndex(-1);
  DEPASSE->hide();
  const std::optional<MeanChange> c = up ? stepUp(TEMPS_I, row) : stepDown(TEMPS_I, row);
  if (!c) return;
  // The narrowing loses nothing: both step functions return values held within 1..1700.
  TEMPS_I = static_cast<std::int16_t>(c->TEMPS_I);
  // Keep leaves a pair of controls untouched. Going up from 90 to 100 shows the decrease pair and
  // does not touch the increase pair; reaching 1700 hides the latter.
  if (c->decrease != Visibility::Keep) showDecrease(c->decrease == Visibility::Show);
  if (c->increase != Visibility::Keep) showIncrease(c->increase == Visibility::Show);
  engine.TEMPS_S = c->TEMPS_S;
  TEMPS->setCaption(QStringLiteral(" Moyenne =") + TEXTE_NOMBRE(TEMPS_I / 10.0) + QStringLiteral(" "));
  EFFACE_HISTOGRAMME();
  F_V_P_Image->hide();
  F_V_M_Image->hide();
}

void MobrinForm::AUGMENT2_Click() { applyMeanStep(AUGMENT2, true); }

void MobrinForm::DIMINUE2_Click() { applyMeanStep(DIMINUE2, false); }

// Sets the mean outright, whatever its previous value, so both pairs of controls are shown again;
// a step may have hidden either at a bound.
void MobrinForm::VALEUR_A_List_Click() {
  const int row = VALEUR_A_List->listIndex();
  VALEUR_A_List->setListIndex(-1);
  DEPASSE->hide();
  const std::optional<MeanChange> c = setDirect(row);
  if (!c) return;
  TEMPS_I = static_cast<std::int16_t>(c->TEMPS_I);
  engine.TEMPS_S = c->TEMPS_S;
  meanCaption(engine.TEMPS_S);
  TEMPS->show();
  showDecrease(true);
  showIncrease(true);
  // Row 0 gives 1, the lowest mean, from which no decrease is possible.
  if (TEMPS_I == kTempsMin) showDecrease(false);
  EFFACE_HISTOGRAMME();
  F_V_P_Image->hide();
  F_V_M_Image->hide();
}

void MobrinForm::DUREES1_MouseMove() {
  // Mouse moves arrive in streams. A visible Label33 means the work below is already done, so it
  // runs again only after something has hidden that label.
  if (Label33->visible()) return;
  SIGMA2->hide();
  LANCER_N->hide();
  Label33->setCaption(QStringLiteral(" Moyenne théorique des comptages "));
  Label33->show();
  for (tk::Label* l : {Label34, Label35, Label37, Label38}) l->hide();
  if (highlighted(Label38) || highlighted(THEORIQUE_Label)) {
    showIncrease(true);
    VALEUR_A_Label->show();
    VALEUR_A_List->show();
    showDecrease(true);
  }
  for (QWidget* w : std::initializer_list<QWidget*>{THEORIQUE_Label, POISS, GAUSSIEN, ASSOCIATIONS_List, INFOS})
    w->hide();
}

}  // namespace mobrin
