// Run control: the start of a series by LANCER2 or after confirmation, its
// scale, and the stop label.
#include "ludore_form.h"
#include "number_text.h"

namespace decay {

using fw::TEXTE_NOMBRE;

void LudoreForm::LANCER2_Click() {
  if (LANCER2->caption() == kArreter || Label35->visible()) {
    COMPTAGE_I = 0;
    LANCER2->setCaption(kLancer);
    FIN->show();
    return;
  }
  if (FICHIER_T.isEmpty()) {
    CHERCHE_FICHIER();
    if (FICHIER_T.isEmpty()) return;
  }
  Form_Click();
  if (!resultsExist()) ATTENTION_I = 0;
  if (ATTENTION_I > 0) {
    ATTENTION_LANCER();
    return;
  }

  // The run screen.
  FIN->hide();
  Label35->show();
  for (tk::Label* l : {LANCER2, MESURES, GRAPHE}) l->hide();
  LANCER_I = 0;
  ATTENTION_I = 1;
  for (tk::Label* l : {MODES, RADIONUCL, CYCLES1, DUREE1, NOMBRE1}) l->show();
  for (tk::Label* l : {CONDITIONS, INFORMATIONS, MODE, CREATION, Label32}) l->hide();
  NUMERO->setCaption(QStringLiteral(" N° du comptage = 0 "));
  NUMERO->show();
  VALEUR->setCaption(QStringLiteral(" Valeur du comptage = 0 "));
  VALEUR->show();
  TEMPSRESTANT->setCaption(QStringLiteral(" Temps restant =") + TEXTE_NOMBRE(DUREE_I) + QStringLiteral(" s "));
  TEMPSRESTANT->show();

  // The full height of the count axis stands for 1000 x the first counting's rates.
  graph.ECHELLE_S = ECHELLE(graph.LONGAXEY_I, sumRates(rates, DUREE_I), RADIO_S.toStdString() == kSilverPair);

  SERIE_COMPTAGES();

  FIN->show();
  LANCER2->show();
  Label35->hide();
  if (!resultsExist()) {
    ATTENTION_I = 0;
    MESURES->setEnabled(false);
  }
}

void LudoreForm::ATTENTION_LANCER() {
  enableHeadings({MESURES, GRAPHE, CONDITIONS, MODE, CREATION, INFORMATIONS}, false);
  askConfirmation();
  LANCER_I = 1;
}

void LudoreForm::RELANCER() {
  if (FICHIER_T.isEmpty()) {
    CHERCHE_FICHIER();
    if (FICHIER_T.isEmpty()) return;
  }
  if (ATTENTION_I > 0) {
    ATTENTION_LANCER();
    return;
  }
  LANCER_I = 0;
  ATTENTION_I = 1;
  for (tk::Label* l : {FIN, MESURES, GRAPHE}) l->hide();
  for (tk::Label* l : {MODES, RADIONUCL, CYCLES1, DUREE1, NOMBRE1}) l->show();
  LANCER2->setCaption(kArreter);
  LANCER2->hide();
  if (TEMPS_T != kTheoretical) Label35->show();
  for (tk::Label* l : {CONDITIONS, INFORMATIONS, MODE, CREATION}) l->hide();
  // The scale stays: nuclide and duration change only while no results exist,
  // and the next series then starts from LANCER2, which sets it.
  SERIE_COMPTAGES();
  LANCER2->show();
  Label35->hide();
}

void LudoreForm::Label35_MouseDown() {
  COMPTAGE_I = 0;
  FIN->show();
  Label35->hide();
  if (!resultsExist()) {
    ATTENTION_I = 0;
    MESURES->setEnabled(false);
  }
}

}  // namespace decay
