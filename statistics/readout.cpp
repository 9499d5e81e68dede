// The pointer readout: the class under the pointer, read out and highlighted
// in the histogram view and in the three panels of the comparison view.
#include <cmath>

#include "mobrin_form.h"
#include "number_text.h"

namespace mobrin {

using fw::TEXTE_NOMBRE;

namespace {

QString effectif(int c, std::int64_t v) {
  return QStringLiteral(" Effectif de [") + TEXTE_NOMBRE(c) + QStringLiteral(" ] =") + TEXTE_NOMBRE(v) +
         QStringLiteral(" ");
}

QString somme(int c, std::int64_t v) {
  return QStringLiteral(" Somme de 0 à") + TEXTE_NOMBRE(c) + QStringLiteral(" =") + TEXTE_NOMBRE(v) +
         QStringLiteral(" ");
}

float f(double v) { return static_cast<float>(v); }

}  // namespace

// Does nothing during a run, while a menu or the warning box is open, or when the histogram is
// empty. Otherwise a visible ORIGINE selects the histogram view, and its absence the comparison
// view.
void MobrinForm::Form_MouseMove(float x, float y) {
  if (ATTENTION.box->visible() || MARCHE_I == 1 || LANCER_N->visible() || Label37->visible() ||
      VALEUR_A_Label->visible() || INFOS->visible() || engine.SN_L == 0 || ARRET_Label->visible())
    return;

  if (ORIGINE->visible()) {
    // Histogram view: the band of the bars and of EFF_EXP itself.
    const float top = f(EQM2_N->top()) + 1.1f * f(EQM2_N->height());
    const float bottom = f(EFF_EXP->top()) + f(EFF_EXP->height());
    if (y < top || y > bottom) {
      if (EFF_EXP->visible()) {
        RETABLIT_CLASSE();
        EFF_EXP->hide();
      }
      return;
    }
    if (top < y && y < f(EFF_EXP->top()) - f(EFF_EXP->height()) / 4 && !EFF_EXP->visible()) {
      SURLIGNE_CLASSE();
      EFF_EXP->show();
    }
    // Bars are centred on their positions, so the accepted range extends half a step beyond the
    // first and last.
    const float half = f(DECAL1_I) / 2;
    if (x < f(D1_I) - half || x > f(D1_I) + half + f(DECAL1_I) * f(HORIZON_I)) {
      if (!EFF_EXP->visible()) SURLIGNE_CLASSE();
      return;
    }
    if (DECAL1_I == 0) return;
    // With ORIGINE_I = 20, D1_I = 100 and a step of 10, x = 130 is three steps along and gives
    // class 23.
    const int c = ORIGINE_I + int(tk::cint((x - f(D1_I)) / f(DECAL1_I)));
    if (c == CURSEUR_I) return;
    const std::int64_t v = engine.CLASSE_L[std::size_t(c)];
    const QString caption = effectif(c, v);
    if (caption != EFF_EXP->caption()) EFF_EXP->setCaption(caption);
    const float G = f(F_H_G_Image->left()) + 1.2f * f(F_H_G_Image->width());
    EFF_EXP->setLeft(G >= x ? G : x);
    // Tested after the left arrow's limit and after the new caption has set the width, so where
    // both limits apply the right one wins.
    if (f(F_H_D_Image->left()) - 1.2f * f(EFF_EXP->width()) < x) {
      EFF_EXP->setLeft(f(F_H_D_Image->left()) + f(F_H_G_Image->width()) - 1.2f * f(F_H_G_Image->width()) -
                       f(EFF_EXP->width()));
    }
    // Neither helper is told a class, so the old bar is restored before CURSEUR_I changes and the
    // new one highlighted after. Empty classes have no bar and are skipped.
    if (engine.CLASSE_L[std::size_t(CURSEUR_I)] > 0) RETABLIT_CLASSE();
    CURSEUR_I = c;
    if (v > 0) SURLIGNE_CLASSE();
    return;
  }

  // Comparison view: the sums stand at the top of the bar area.
  const float top = f(SOMME_POIS->top()) + 1.1f * f(SOMME_POIS->height());
  const float bottom = f(EFF_EXP->top()) + f(EFF_EXP->height());
  if (y < top || y > bottom) {
    if (EFF_POI->visible()) {
      RETABLIT_COMPARAISON();
      for (tk::Label* l : {EFF_POI, SOMME_POIS, EFF_GAUSS, SOMME_GAUSS, EFF_COMPT, SOMME_COMPT}) l->hide();
      CURSEUR_I = 0;
    }
    return;
  }
  const bool middle = DISTR_COMPTAGES->visible();
  if (top < y && y < bottom && !EFF_EXP->visible()) {
    for (tk::Label* l : {EFF_POI, SOMME_POIS, EFF_GAUSS, SOMME_GAUSS}) l->show();
    if (middle) {
      EFF_COMPT->show();
      SOMME_COMPT->show();
    }
  }
  // A panel holds HORIZON_I + 1 columns, both end classes included.
  const float span = f(double(HORIZON_I + 1) * DECAL1A_I);
  int X = 0;
  if (f(D1A_I) <= x && x <= f(D1A_I) + span) {
    X = D1A_I;
  } else if (f(D2A_I) <= x && x <= f(D2A_I) + span) {
    // The middle panel counts only while its title is shown.
    if (!middle) return;
    X = D2A_I;
  } else if (f(D3A_I) <= x && x <= f(D3A_I) + span) {
    X = D3A_I;
  } else {
    return;
  }
  if (DECAL1A_I == 0) return;
  // Columns here start at the panel's left edge, so half a column is taken off before rounding:
  // with X = 200 and a width of 10, x = 235 gives column 3.
  const int j = int(tk::cint((double(x) - X - DECAL1A_I / 2.0) / DECAL1A_I));
  if (j == CURSEUR_I) return;
  const int c = ORIGINE_I + j;
  const std::size_t i = std::size_t(c);
  // Whichever panel the pointer is in, the readouts of the laws and the histogram all take the
  // same class.
  EFF_POI->setCaption(effectif(c, laws.POISSON_L[i]));
  EFF_POI->show();
  SOMME_POIS->setCaption(somme(c, laws.CUMUL_POISSON_L[i]));
  SOMME_POIS->show();
  EFF_GAUSS->setCaption(effectif(c, laws.GAUSS_L[i]));
  EFF_GAUSS->show();
  EFF_COMPT->setCaption(effectif(c, engine.CLASSE_L[i]));
  SOMME_COMPT->setCaption(somme(c, laws.CUMUL_L[i]));
  if (middle) {
    EFF_COMPT->setLeft(DISTR_COMPTAGES->left());
    EFF_COMPT->show();
    SOMME_COMPT->show();
  }
  SOMME_GAUSS->setCaption(somme(c, laws.CUMUL_GAUSS_L[i]));
  SOMME_GAUSS->show();
  RETABLIT_COMPARAISON();
  // Here CURSEUR_I holds the column within the panel, while the histogram view stores the class
  // itself: with ORIGINE_I = 20, class 23 is kept as 3. The old column must be restored before
  // this assignment.
  CURSEUR_I = j;
  SURLIGNE_COMPARAISON();
}

}  // namespace mobrin
