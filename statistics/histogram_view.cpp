// The histogram view: axis, ticks, class numbers, bars, the class highlight,
// the two vertical scales and the eight arrows.
#include <cmath>

#include "mobrin_form.h"
#include "number_text.h"

namespace mobrin {

using fw::TEXTE_NOMBRE;

// ---- drawing helpers ---------------------------------------------------------

// The vertical lines at x = xc - m .. xc + m, one twip apart, from the axis up
// to top. Lines that fall on the same pixel column are the same line, so one
// is drawn per column: the picture is the same, for a fifteenth of the work.
void MobrinForm::verticalBar(double xc, int m, double top, int colour) {
  const QColor c = pal(colour);
  const double end = xc + m;
  for (double x = xc - m; x <= end;) {
    surface().line(x, POSAXE_I, x, top, c);
    x = (std::floor(x / tk::kTwipsPerPixel) + 1) * tk::kTwipsPerPixel;
  }
}

void MobrinForm::drawAxisLine() {
  const double half = DECAL1_I / 2.0;
  surface().line(D1_I - half, POSAXE_I, D1_I + half + double(HORIZON_I) * DECAL1_I, POSAXE_I, pal(9));
}

// The bar of class c as TRACE_HISTO draws it, in the given colour.
void MobrinForm::drawHistogramBar(int c, int colour) {
  const int m = int(tk::cint(DECAL1_I / 3.0));
  double top = POSAXE_I - static_cast<double>(ECHELLEH_S) * static_cast<double>(engine.CLASSE_L[std::size_t(c)]);
  const double ceiling = bottomOf(CONTENUS);
  if (top < ceiling) top = ceiling;
  verticalBar(D1_I + double(DECAL1_I) * (c - ORIGINE_I), m, top, colour);
}

std::int64_t MobrinForm::fullHeightCount() const {
  const double q = static_cast<double>(ECHELLEH0_L) / static_cast<double>(ECHELLEH_S);
  const double r = std::nearbyint(q);
  // A scale set to ECHELLEH0_L / k shows k, whatever the single precision made of it.
  if (r > q && r - q <= r * 1e-6) return static_cast<std::int64_t>(r);
  return tk::whole(q);
}

// ---- the view ------------------------------------------------------------------

void MobrinForm::TRACE_AXE_HISTO() {
  surface().clear();
  forgetLiveBars();
  surface().setForeColor(pal(9));
  drawAxisLine();
  const double ys = ECHVERTI_S, xs = ECHHORIZ_S;
  for (int j = 0; j <= HORIZON_I; ++j) {
    const double x = D1_I + double(j) * DECAL1_I;
    surface().line(x, POSAXE_I, x, POSAXE_I + 100 * ys, pal(9));
  }
  for (int step : {5, 10}) {
    for (int j = 0; j <= HORIZON_I; j += step) {
      const double x = D1_I + double(j) * DECAL1_I;
      surface().line(x, POSAXE_I, x, POSAXE_I + 200 * ys, pal(9));
    }
  }
  const int every = HORIZON_I < 160 ? 5 : 10;
  for (int c = ORIGINE_I; c <= ORIGINE_I + HORIZON_I; c += every) {
    const int s = c < 10 ? DECAL2_I : c < 100 ? DECAL3_I : DECAL4_I;
    const double x = D1_I - s * xs + double(c - ORIGINE_I) * DECAL1_I;
    const double y = POSAXE_I + 200 * ys;
    surface().point(x, y, pal(15));
    surface().currentX = x;
    surface().currentY = y;
    surface().print(TEXTE_NOMBRE(c));
  }
  surface().line(LANCER1->height() / 2, POSAXE_I, LANCER1->height() / 2, EQM2_N->top(), pal(9));
  CONTENUS->move(0, EQM2_N->top());
  CONTENUS->setCaption(TEXTE_NOMBRE(30));
  CONTENUS->show();
}

void MobrinForm::TRACE_HISTO() {
  drawAxisLine();
  for (int c = ORIGINE_I; c <= ORIGINE_I + HORIZON_I; ++c) {
    if (engine.CLASSE_L[std::size_t(c)] > 0) drawHistogramBar(c, 9);
  }
  CONTENUS->setCaption(TEXTE_NOMBRE(fullHeightCount()));
  CONTENUS->show();
}

void MobrinForm::SURLIGNE_CLASSE() {
  if (MARCHE_I == 1) return;
  surface().setKeptDrawing(false);
  drawHistogramBar(CURSEUR_I, 13);
  surface().setKeptDrawing(true);
}

void MobrinForm::RETABLIT_CLASSE() {
  if (MARCHE_I == 1) return;
  surface().setKeptDrawing(false);
  drawHistogramBar(CURSEUR_I, 9);
  surface().setKeptDrawing(true);
}

// The scale of 30 counts at full height, the one in force saved.
void MobrinForm::fixedScale() {
  ECHELLEHS_S = ECHELLEH_S;
  ECHELLEH_S = static_cast<float>(static_cast<double>(ECHELLEH0_L) / 30.0);
}

// The saved scale back, fitted to the highest class when it holds 30 or more.
// Gives the number CONTENUS shows afterwards.
std::int64_t MobrinForm::fittedScale() {
  if (ECHELLEHS_S > 0) ECHELLEH_S = ECHELLEHS_S;
  const std::int64_t M = highestClass(engine.CLASSE_L);
  if (M < 30) return 30;
  const float room = static_cast<float>(POSAXE_I) - static_cast<float>(CONTENUS->top()) -
                     static_cast<float>(CONTENUS->height());
  ECHELLEH_S = static_cast<float>(static_cast<double>(room) / static_cast<double>(M));
  return M;
}

void MobrinForm::BASE() {
  F_V_P_Image->show();
  F_V_M_Image->hide();
  fixedScale();
  CONTENUS->setCaption(TEXTE_NOMBRE(fullHeightCount()));
  CONTENUS->show();
  TRACE_AXE_HISTO();
  TRACE_HISTO();
}

void MobrinForm::NORM() {
  TRACE_AXE_HISTO();
  const std::int64_t M = fittedScale();
  TRACE_HISTO();
  CONTENUS->setCaption(TEXTE_NOMBRE(M));
  CONTENUS->show();
}

void MobrinForm::FLECHES() {
  if (ORIGINE_I == 0) F_H_G_Image->hide();
  if (ORIGINE_I + HORIZON_I == 240) F_H_D_Image->hide();
  if (!F_V_M_Image->visible() && !F_V_P_Image->visible()) F_V_M_Image->show();
  if (MAX_L <= 30) {
    F_V_M_Image->hide();
    F_V_P_Image->hide();
  }
}

// ---- arrows --------------------------------------------------------------------

// The redraw after a shift, by the view in force and the vertical scale. On
// the screen both directions look the same; they leave different scales saved.
void MobrinForm::redrawAfterShift(bool towardsLast) {
  const bool fixed = F_V_P_Image->visible();
  if (!ANALYSES->visible()) {
    if (fixed) fixedScale();
    TRACE_COMPARAISON();
    return;
  }
  TRACE_AXE_HISTO();
  if (!fixed) {
    TRACE_HISTO();
  } else if (towardsLast) {
    fixedScale();
    CONTENUS->setCaption(TEXTE_NOMBRE(fullHeightCount()));
    CONTENUS->show();
    TRACE_HISTO();
  } else {
    fittedScale();
    BASE();
  }
}

void MobrinForm::F_H_D_Click(int n) {
  if (ARRET_Label->visible()) return;
  for (tk::Image* a : {F_H_G_Image, F_H_G_10, F_H_D_10, F_H_D_Image}) a->show();
  ORIGINE_I += n;
  if (ORIGINE_I + HORIZON_I >= 240) {
    ORIGINE_I = 240 - HORIZON_I;
    F_H_D_10->hide();
    F_H_D_Image->hide();
  }
  redrawAfterShift(true);
}

void MobrinForm::F_H_G_10_Click() {
  if (ARRET_Label->visible() || ORIGINE_I == 0) return;
  ORIGINE_I -= 10;
  if (ORIGINE_I <= 0) {
    ORIGINE_I = 0;
    F_H_G_Image->hide();
    F_H_G_10->hide();
  }
  F_H_D_10->show();
  F_H_D_Image->show();
  redrawAfterShift(false);
}

void MobrinForm::F_H_G_Image_Click() {
  if (ARRET_Label->visible() || ORIGINE_I == 0) return;
  F_H_D_Image->show();
  F_H_D_10->show();
  ORIGINE_I -= 1;
  if (ORIGINE_I == 0) {
    F_H_G_Image->hide();
    F_H_G_10->hide();
  }
  redrawAfterShift(false);
}

void MobrinForm::F_H_M_Image1_Click() {
  if (ARRET_Label->visible() || HORIZON_I == 20) return;
  for (tk::Image* a : {F_H_D_Image, F_H_D_10, F_H_G_Image, F_H_G_10, F_H_P_Image}) a->show();
  HORIZON_I /= 2;
  F_H_M_Image1->show();
  if (HORIZON_I == 20) F_H_M_Image1->hide();
  if (ORIGINE_I == 0) {
    F_H_G_Image->hide();
    F_H_G_10->hide();
  }
  DECAL1_I = 2 * DECAL1_I;
  if (LANCER1->visible()) {
    TRACE_AXE_HISTO();
    TRACE_HISTO();
  } else if (Label36->visible()) {
    TRACE_COMPARAISON();
  }
}

void MobrinForm::F_H_P_Image_Click() {
  if (ARRET_Label->visible() || HORIZON_I >= 160) return;
  HORIZON_I = 2 * HORIZON_I;
  F_H_P_Image->show();
  F_H_M_Image1->show();
  if (HORIZON_I >= 160) F_H_P_Image->hide();
  F_H_G_Image->show();
  F_H_G_10->show();
  if (ORIGINE_I == 0) {
    F_H_G_Image->hide();
    F_H_G_10->hide();
  }
  F_H_D_Image->show();
  F_H_D_10->show();
  if (ORIGINE_I + HORIZON_I >= 240) {
    ORIGINE_I = 240 - HORIZON_I;
    F_H_D_Image->hide();
    F_H_D_10->hide();
  }
  if (LANCER1->visible()) {
    DECAL1_I = int(tk::cint(DECAL1_I / 2.0));
    TRACE_AXE_HISTO();
    TRACE_HISTO();
  } else if (Label36->visible()) {
    DECAL1_I = int(tk::cint(DECAL1_I / 2.0));
    TRACE_COMPARAISON();
  }
}

void MobrinForm::F_V_M_Image_Click() {
  if (ARRET_Label->visible() || MAX_L < 30) return;
  F_V_P_Image->show();
  F_V_M_Image->hide();
  if (!Label36->visible()) {
    BASE();
  } else {
    fixedScale();
    TRACE_COMPARAISON();
  }
}

void MobrinForm::F_V_P_Image_Click() {
  if (ARRET_Label->visible()) return;
  F_V_P_Image->hide();
  F_V_M_Image->show();
  if (!Label36->visible()) {
    NORM();
  } else {
    TRACE_COMPARAISON();
  }
}

}  // namespace mobrin
