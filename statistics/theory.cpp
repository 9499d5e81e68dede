// The theoretical histograms: the choices " avec POISSON " and " avec GAUSS "
// and the histogram computed from either law for the set mean.
#include "mobrin_form.h"
#include "number_text.h"

namespace mobrin {

using fw::TEXTE_NOMBRE;
using tk::bgr;

// Nearly all the work is in the free function of the same name. The mobrin:: prefix is needed, as
// a bare call would find this member instead.
void MobrinForm::HISTO_THEORIQUE() {
  const TheoryResult r = mobrin::HISTO_THEORIQUE(engine, laws, TEMPS_I);
  VAL_COMPT->hide();
  Nmoyen->setCaption(QStringLiteral(" Nmoyen =") + TEXTE_NOMBRE(r.Nmoyen_D) + QStringLiteral(" "));
  Nmoyen->show();
  EQM2_N->setCaption(QStringLiteral(" =") + TEXTE_NOMBRE(r.EQM2_D) + QStringLiteral(" "));
  EQM2_N->show();
  SIGMA2->show();
  NMOYEN_T = TEXTE_NOMBRE(engine.MOY_S);
  // Without a computed result only the mean and variance labels change; the axis, scale and run
  // state stay as they were.
  if (!r.computed) return;

  NOMB_COMPT->setCaption(QStringLiteral(" Nombre de comptages =") + TEXTE_NOMBRE(engine.SN_L) + QStringLiteral(" "));
  NOMB_COMPT->show();
  ANALYSES->show();
  ANALYSES->setEnabled(true);
  MONTRE_MENUS();
  COMPTAGE_I = 0;
  // The test keeps an empty histogram from dividing by zero. A highest class of 14000 with 7000
  // twips of height gives 0.5 twip per count.
  if (r.highest > 0) {
    ECHELLEH_S = static_cast<float>(static_cast<double>(ECHELLEH0_L) / static_cast<double>(r.highest));
  }
  if (F_V_P_Image->visible()) ECHELLEH_S = static_cast<float>(static_cast<double>(ECHELLEH0_L) / 30.0);
  TRACE_AXE_HISTO();
  TRACE_HISTO();
  MARCHE_I = 0;
  exportAnswered(r.exportStatus);
  flush();
}

namespace {
// Colours hold blue in the high byte: 0xC86E32 is blue 200, green 110, red 50.
void markChoice(tk::Label* chosen, tk::Label* other) {
  chosen->setForeColor(bgr(0xFFFFFF));
  chosen->setBackColor(bgr(0xC86E32));
  other->setForeColor(bgr(0xFF0000));
  other->setBackColor(bgr(0xE0E0E0));
}
}  // namespace

// A theoretical origin: its title and choice shown, then its histogram.
void MobrinForm::chooseLaw(Origin law, tk::Label* chosen, tk::Label* other) {
  // The law must be stored first, because HISTO_THEORIQUE takes no law argument and passes only
  // the engine on.
  engine.DONNEES_T = law;
  DISTR_COMPTAGES->setCaption(QString::fromUtf8(theoreticalTitle(law)));
  DISTR_COMPTAGES->show();
  Label37->hide();
  if (law == Origin::POISSON) POISS->hide();
  Label38->hide();
  markChoice(chosen, other);
  TEMPS->show();
  DEPASSE->hide();
  EFFACE_HISTOGRAMME();
  MAX_L = 40;
  engine.SN_L = 100000;
  HISTO_THEORIQUE();
}

void MobrinForm::GAUSSIEN_Click() { chooseLaw(Origin::GAUSS, GAUSSIEN, POISS); }

void MobrinForm::POISS_Click() { chooseLaw(Origin::POISSON, POISS, GAUSSIEN); }

}  // namespace mobrin
