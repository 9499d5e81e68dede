// The counting with its drawing, the erase, the frame of the strip and of the
// histogram, and the hover readout.
#include "number_text.h"
#include "talvek_form.h"

namespace counting {

using fw::TEXTE_NOMBRE;

namespace {
const QColor kC00000 = tk::bgr(0xC00000);
const QColor kRed = tk::bgr(0x0000FF);
}  // namespace

// ---- the counting ------------------------------------------------------------

void TalvekForm::UN_COMPTAGE() {
  if (!isVisible()) quit();
  if (FICHIER_T.isEmpty()) {
    CHERCHE_FICHIER();
    if (FICHIER_T.isEmpty()) return;
  }
  // The form itself is the engine's source of values, so FICHIER_T can be emptied during this
  // call; hence the second test of it below, before fileLost().
  if (engine.UN_COMPTAGE(*this) == Outcome::Lost) {
    // The file was lost, or gave a million values without filling the strip:
    // either way the step ends with the panel showing and the next one searches.
    if (!FICHIER_T.isEmpty()) fileLost();
    return;
  }
  const CountingDrawing& d = engine.drawing;
  // In the other modes the strip is left alone: pulses are not drawn and N1COMPTE is not
  // rewritten, while the texts and the histogram below still follow.
  const bool shown = engine.MODE_T == kModeUn || engine.MODE_T == kModeContinu;
  if (shown) {
    const float ys = ECHVERTI_S;
    const double base = Engine::POSAXE_I * ys;
    const double up = bottomOf(NBCOMPTAGE);
    for (const Pulse& p : d.pulses) {
      const double x = p.B_S * engine.ECHELLEX_S;
      surface().line(x, base, x, up, pal(p.counted ? 9 : 12));
    }
    N1COMPTE->setCaption(kCaptionN1COMPTE + TEXTE_NOMBRE(engine.N1C_L) + " ");
  }
  // The mean and the variance change far less often than the count: their
  // texts are made again only when they change.
  const bool live = engine.MARCHE_I == 1;
  if (engine.MOY1_L != shownMean_ || live != shownLive_) {
    N1MOYEN->setCaption(kCaptionN1MOYEN + TEXTE_NOMBRE(engine.mean()) + (live ? "" : " "));
  }
  if (engine.VAR1_L != shownVariance_ || live != shownLive_) {
    VARI1->setCaption(kCaptionVARI1 + TEXTE_NOMBRE(engine.variance()) + (live ? "" : " "));
  }
  shownMean_ = engine.MOY1_L;
  shownVariance_ = engine.VAR1_L;
  shownLive_ = live;
  if (live) NBCOMPTAGE->setCaption(kCaptionNBCOMPTAGE + TEXTE_NOMBRE(engine.SN_L));
  N1MOYEN->show();
  SIGMA2->show();
  VARI1->show();
  if (d.rescaled) {
    // A new scale moves the tops of bars already drawn, so they are wiped and redrawn. The box
    // starts just above the axis, so the ticks and numerals under it stay. TRACER_BARRES() also
    // renews drawnTop_, from which growBar() goes on.
    surface().box(0, engine.POSHIST_I - 10, screenWidth(), bottomOf(N1MOYEN), pal(15), true);
    drawAxis();
    TRACER_BARRES();
  }
  if (d.drawBar) growBar(d.classe);
  if (!EFFACER->isEnabled()) EFFACER->setEnabled(true);
}

// The same pixels as drawing the whole bar again: its lower part already
// stands in colour 9 from the axis up to the last top drawn.
void TalvekForm::growBar(std::int64_t c) {
  // c indexes drawnTop_ directly here, so it must be an axis class, 0 to kAxisClasses - 1. NaN
  // means that no bar in colour 9 stands, as after a highlight in 13, and the whole bar is drawn.
  const double from = drawnTop_[std::size_t(c)];
  if (std::isnan(from)) {
    drawBar(c, 9);
    return;
  }
  const double top = engine.barTop(c);
  // Kept even when no pixel is gained: the next growth then starts from the same pixel row and
  // leaves no gap.
  drawnTop_[std::size_t(c)] = top;
  if (tk::Surface::pixelOf(top) == tk::Surface::pixelOf(from)) return;  // not a pixel higher
  const QColor col = pal(9);
  for (int k = -Engine::TRAIT_I; k <= Engine::TRAIT_I; ++k) {
    const double x = engine.barLineX(c, k);
    surface().line(x, from, x, top, col);
  }
}

void TalvekForm::drawBar(std::int64_t c, int colour) {
  const QColor col = pal(colour);
  const double top = engine.barTop(c);
  for (int k = -Engine::TRAIT_I; k <= Engine::TRAIT_I; ++k) {
    const double x = engine.barLineX(c, k);
    surface().line(x, engine.POSHIST_I, x, top, col);
  }
  // A colour other than 9 is stored as NaN, so the next growth repaints the bar whole instead of
  // adding a cap in another colour. Classes off the axis are not remembered.
  if (c >= 0 && c < Engine::kAxisClasses) drawnTop_[std::size_t(c)] = colour == 9 ? top : std::nan("");
}

void TalvekForm::drawAxis() {
  const float xs = ECHHORIZ_S;
  surface().line((Engine::H1_I - Engine::UNITE_I / 2.0) * xs, engine.POSHIST_I,
                 (Engine::H1_I + 40 * Engine::UNITE_I + Engine::UNITE_I / 2.0) * xs, engine.POSHIST_I, pal(9));
}

void TalvekForm::TRACER_BARRES() {
  for (int c = 0; c < Engine::kAxisClasses; ++c) drawBar(c, 9);
}

void TalvekForm::REMISE_A_ZERO() {
  engine.REMISE_A_ZERO();
  for (tk::Label* l : {N1MOYEN, N1COMPTE, NBCOMPTAGE, EFF1, VARI1}) l->hide();
  SIGMA2->hide();
  AFFICHAGE0();
}

// ---- the frame -----------------------------------------------------------------

void TalvekForm::printAt(tk::Label* l, const QString& text, const QColor& colour) {
  // The label only lends its place and font: the text becomes part of the drawing, so it stays
  // while the label is hidden.
  l->hide();
  tk::Surface& s = surface();
  s.currentX = l->left();
  s.currentY = l->top();
  s.setFont(l->fontName(), l->fontSize(), l->fontBold());
  s.setForeColor(colour);
  s.printOn(text);
}

void TalvekForm::AFFICHAGE0() {
  const float xs = ECHHORIZ_S, ys = ECHVERTI_S;
  tk::Surface& s = surface();
  ACTIVIT->hide();
  // 50 stands for 0.5 imp/s; other rates are shown as they are, 16 as 16.
  const QString rate = engine.ACTIV_I == 50 ? TEXTE_NOMBRE(50.0 / 100) : TEXTE_NOMBRE(engine.ACTIV_I);
  ACTIVIT->setCaption(" Taux de comptage =" + rate + " imp/s ");
  N1COMPTE->setLeft(ACTIVIT->left() + ACTIVIT->width() + ACTIVIT->height());
  s.clear();

  const double base = Engine::POSAXE_I * ys;
  s.line(1, base, LARGEUR_I, base, pal(12));
  // Painted over the line in 12, so it must come second: the stretch from I1_I, TV_I long, ends up
  // in 9.
  s.line(Engine::I1_I * xs, base, (Engine::I1_I + Engine::TV_I) * xs, base, pal(9));
  s.line(Engine::I1_I * xs, base, Engine::I1_I * xs, (Engine::POSAXE_I + 250) * ys, pal(9));
  s.line((Engine::I1_I + Engine::TV_I) * xs, base, (Engine::I1_I + Engine::TV_I) * xs, (Engine::POSAXE_I + 250) * ys,
         pal(9));
  drawAxis();
  const double axis = engine.POSHIST_I;
  auto tick = [&](int k, double length) {
    const double x = (Engine::H1_I + k * Engine::UNITE_I) * xs;
    s.line(x, axis, x, axis + length * ys, pal(9));
  };
  // Longer ticks overlay shorter ones: 7 stays at 100, 15 reaches 200 and 20 reaches 300.
  for (int k = 0; k <= 40; ++k) tick(k, 100);
  for (int k = 0; k <= 40; k += 5) tick(k, 200);
  for (int k = 0; k <= 40; k += 10) tick(k, 300);

  s.setFont(QStringLiteral("Microsoft Sans Serif"), double(tk::whole(16 * ys)), false);
  s.setForeColor(kC00000);
  for (int k = 0; k <= 40; k += 5) {
    const int d = k < 10 ? DECAL1_I : DECAL2_I;
    s.currentX = (Engine::H1_I + k * Engine::UNITE_I - d) * xs;
    s.currentY = engine.POSHIST_I + 250 * ys;
    s.printOn(QString::number(k));
  }
  // On the cleared surface this also sets drawnTop_ to NaN for the axis classes, so the first
  // growth of one draws it from the axis.
  for (int c = 0; c < Engine::kAxisClasses; ++c) drawBar(c, 11);

  printAt(HISTOGRAMME, QStringLiteral(" Histogramme des comptages"), kC00000);
  LIMITE->setCaption(QStringLiteral("    Limites temporelles du comptage (1 seconde)"));
  LIMITE->setLeft((Engine::T1_I * xs - LIMITE->width()) / 2 + Engine::D1_I * xs);
  printAt(LIMITE, LIMITE->caption(), kC00000);
  VERSG->setLeft(Engine::D1_I * xs + 50);
  printAt(VERSG, QStringLiteral("<"), kC00000);
  VERSD->setLeft((Engine::D1_I + Engine::T1_I) * xs - VERSD->width());
  printAt(VERSD, QStringLiteral(" >"), kC00000);
  printAt(ACTIVIT, ACTIVIT->caption(), kRed);

  NBCOMPTAGE->hide();
  N1MOYEN->hide();
  VARI1->hide();
  ACTIVIT->show();
  // A mean or variance of counts is not negative, so with -1 the next counting writes both texts
  // even if the values are unchanged.
  shownMean_ = shownVariance_ = -1;
  if (engine.SN_L == 0) {
    NBCOMPTAGE->setCaption(QString::fromUtf8(kCaptionNBCOMPTAGE1) + " 0 ");
    N1MOYEN->setCaption(QString::fromUtf8(kCaptionN1MOYEN) + " 0 ");
    VARI1->setCaption(QString::fromUtf8(kCaptionVARI1) + " 0 ");
    NBCOMPTAGE->show();
  }
}

// Clears one counting only: SN_L and the histogram are left alone. The box covers the base line,
// which is therefore drawn again.
void TalvekForm::EFFACER_IMPULSIONS() {
  engine.TEMPS_S = 0;
  engine.N1C_L = 0;
  const double base = Engine::POSAXE_I * ECHVERTI_S;
  surface().box(0, base, screenWidth(), bottomOf(NBCOMPTAGE), pal(15), true);
  surface().line(1, base, screenWidth(), base, pal(9));
}

// ---- hover readout -------------------------------------------------------------------

void TalvekForm::hoverReadout(const tk::MouseData& m) {
  if (Label31->isVisible() || Label32->isVisible() || Label33->isVisible()) return;
  if (m.y < bottomOf(N1MOYEN) || engine.SN_L == 0 || COMPTAGE_I == 1) return;
  const Hover h = engine.hover(m.x);
  if (!h.active) return;
  EFF1->show();
  if (!h.changed) return;
  EFF1->setCaption(kCaptionEFF1 + TEXTE_NOMBRE(h.classe) + kCaptionEFF1Middle + TEXTE_NOMBRE(h.effectif) + " ");
  EFF1->show();
  EFF1->setLeft(m.x);
  // Keeps one label height free at the right: on a screen 20000 wide, a label 2500 by 300 asked
  // for at 18000 would end at 20500, past 19700, and goes to 17200.
  if (m.x + EFF1->width() > screenWidth() - EFF1->height()) {
    EFF1->setLeft(screenWidth() - EFF1->height() - EFF1->width());
  }
  if (h.classe == 0) EFF1->setLeft((Engine::H1_I - Engine::UNITE_I / 2.0) * ECHHORIZ_S);
  // The old bar goes back to 9 before the new one turns 13; a negative previous means there is
  // none.
  if (h.previous >= 0) drawBar(h.previous, 9);
  drawBar(h.classe, 13);
}

}  // namespace counting
