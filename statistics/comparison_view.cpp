// The comparison view: the Poisson table, the histogram and the Gauss table
// side by side on one scale, with the mean and variance of each.
#include "mobrin_form.h"
#include "number_text.h"

namespace mobrin {

using fw::TEXTE_NOMBRE;

// Returns copies of the left edges, so TRACE_COMPARAISON must have set D1A_I, D2A_I and D3A_I for
// the current width and horizon first. The middle panel is dropped when DONNEES_T is one of the
// two laws.
std::vector<int> MobrinForm::comparisonPanels() const {
  if (isSimulation(engine.DONNEES_T)) return {D1A_I, D2A_I, D3A_I};
  return {D1A_I, D3A_I};
}

// A panel is known only by its left edge: D1A_I and D3A_I pick the laws and any other value falls
// through to the counts, which works as long as the edges differ.
const Table& MobrinForm::panelTable(int panelLeft) const {
  if (panelLeft == D1A_I) return laws.POISSON_L;
  if (panelLeft == D3A_I) return laws.GAUSS_L;
  return engine.CLASSE_L;
}

// The bar of class ORIGINE_I + j of one panel.
void MobrinForm::drawComparisonBar(int panelLeft, const Table& t, int j, int colour) {
  // With panelLeft 300, DECAL1A_I 180 and j 2 the centre is 300 + 360 + 90 = 750, the middle of
  // the third class slot.
  const double centre = panelLeft + double(DECAL1A_I) * j + DECAL1A_I / 2.0;
  double top = POSAXE_I - static_cast<double>(ECHELLEG_S) * static_cast<double>(t[std::size_t(ORIGINE_I + j)]);
  const double ceiling = bottomOf(CONTENUS);
  // At the scale of 30 counts a class can hold more than fits, so a bar that is too tall is cut at
  // the bottom of CONTENUS.
  if (top < ceiling) top = ceiling;
  verticalBar(centre, LARGCURS_I, top, colour);
}

void MobrinForm::ANALYSES_Click() {
  if (ATTENTION.box->visible()) return;
  // Kept because TRACE_COMPARAISON can replace this caption; Label36_Click puts it back.
  TITRE_T = DISTR_COMPTAGES->caption();
  EFF_COMPT->setLeft(DISTR_COMPTAGES->left());
  if (MAX_L <= 30) {
    F_V_P_Image->hide();
    F_V_M_Image->hide();
  }
  if (EQM2_N->visible()) SIGMA2->show();
  if (COMPTAGE_I == 1) return;

  Label36->show();
  LANCER1->hide();
  EFFACERS->setEnabled(false);
  for (tk::Label* l : {DUREES1, ORIGINE, ANALYSES}) {
    l->setEnabled(false);
    l->hide();
  }
  ASSOCIATIONS_List->hide();
  CONTENUS->hide();
  for (tk::Label* l : {SOMME_POIS, SOMME_COMPT, SOMME_GAUSS}) l->setTop(CONTENUS->top());
  Nmoyen->hide();
  EQM2_N->hide();
  SIGMA2->hide();

  struct Column {
    tk::Label *N, *E;
    tk::Image* S;
    tk::Label* K;
    bool measured;
  };
  const Column columns[3] = {{NMOYENEX, EQM2_EX, SIGMA2EX, SOMME_COMPT, true},
                             {NMOYENP, EQM2_P, SIGMA2P, SOMME_POIS, false},
                             {NMOYENG, EQM2_G, SIGMA2G, SOMME_GAUSS, false}};
  // The first captions serve only for measuring: the width of N places E, and the height of E
  // sizes S. The real captions go in afterwards, so the positions do not depend on the numbers
  // shown.
  for (const Column& c : columns) {
    c.N->setFontName(FIN->fontName());
    c.N->setFontSize(FIN->fontSize());
    c.N->setAutoSize(true);
    c.N->setCaption(QStringLiteral("Nmoyen "));
    c.N->move(c.K->left(), TEMPS->top());
    c.E->setFontName(FIN->fontName());
    c.E->setFontSize(FIN->fontSize());
    c.E->setAutoSize(true);
    c.E->setCaption(QStringLiteral(" = 23.02 "));
    c.E->move(c.N->left() + c.N->width(), c.N->top() + 1.2 * c.N->height());
    c.S->setGeometryTwips(c.E->left() - c.E->height(), c.E->top(), c.E->height(), c.E->height());
    c.N->setCaption(Nmoyen->caption());
    // A Poisson law has a variance equal to its mean, so its column repeats NMOYEN_T, and the
    // Gauss column is given the same text. EQM2_N is hidden by now, but its caption can still be
    // read.
    c.E->setCaption(c.measured ? EQM2_N->caption() : QStringLiteral(" =") + NMOYEN_T);
    c.N->show();
    c.E->show();
    c.S->show();
  }

  // The laws need no data file: a missing-file panel is closed and the view opens.
  if (DISK_0.box->visible()) FERME_PANNEAUX();

  MODE_T = QStringLiteral("HISTOGRAMMES");
  engine.MODE_T = "HISTOGRAMMES";
  for (QWidget* w : std::initializer_list<QWidget*>{NOMB_COMPT, TEMPS, VAL_COMPT, EFF_EXP}) w->hide();
  computeComparison(engine, laws);
  TRACE_COMPARAISON();
}

void MobrinForm::TRACE_COMPARAISON() {
  const bool simulation = isSimulation(engine.DONNEES_T);
  const double W = width();
  const double H1 = LANCER1->height();
  const int H = HORIZON_I, O = ORIGINE_I;

  std::int64_t M = 0;
  for (int i = 0; i <= kLastClass; ++i) {
    M = std::max({M, laws.POISSON_L[std::size_t(i)], laws.GAUSS_L[std::size_t(i)]});
    if (simulation) M = std::max(M, engine.CLASSE_L[std::size_t(i)]);
  }
  // The test avoids a division by zero. This scale survives only while F_V_M_Image is visible and
  // MAX_L is outside 1..30; otherwise it is replaced below, before the bars are drawn.
  if (M > 0) ECHELLEG_S = static_cast<float>(static_cast<double>(ECHELLEH0_L - 5) / static_cast<double>(M));

  surface().clear();
  forgetLiveBars();
  surface().setForeColor(pal(9));

  // With W 12000, H1 200 and H 20, D1A_I is 300, A is (12000 - 1200) / 3 = 3600 and DECAL1A_I is
  // 180. The panels then start at 300, 4200 and 8100. H must not be zero.
  D1A_I = int(tk::cint(1.5 * H1));
  const double A = double(tk::cint((W - 4 * D1A_I) / 3));
  DECAL1A_I = int(tk::cint(A / H));
  D2A_I = int(tk::cint(W / 2 - double(H) * DECAL1A_I / 2));
  D3A_I = int(tk::cint(W - double(H) * DECAL1A_I - 1.5 * H1));
  const std::vector<int> panels = comparisonPanels();
  auto centre = [&](int X, int j) { return X + double(DECAL1A_I) * j + DECAL1A_I / 2.0; };

  for (int X : panels) surface().line(X, POSAXE_I, X + double(H + 1) * DECAL1A_I, POSAXE_I, pal(9));
  const double ys = ECHVERTI_S;
  // The passes overlap, so the longest tick wins: j 5 ends with 200 units and j 10 with 300. Steps
  // count from the left edge, not from class 0.
  const int lengths[3][2] = {{1, 100}, {5, 200}, {10, 300}};
  for (const auto& [step, units] : lengths) {
    for (int j = 0; j <= H; j += step) {
      for (int X : panels) surface().line(centre(X, j), POSAXE_I, centre(X, j), POSAXE_I + units * ys, pal(9));
    }
  }
  const int every = H < 160 ? 10 : 20;
  for (int j = 0; j <= H; j += every) {
    const int c = O + j;
    const int s = c < 10 ? DECAL2_I : c <= 99 ? DECAL3_I : c == 100 ? DECAL4_I + 20 : DECAL4_I;
    for (int X : panels) {
      const double x = centre(X, j) - s;
      const double y = POSAXE_I + 200 * ys;
      surface().point(x, y, pal(15));
      surface().currentX = x;
      surface().currentY = y;
      surface().print(TEXTE_NOMBRE(c));
    }
  }

  // This is the half width of a bar: for a slot of 180 it is 60, so the bar covers 120 and leaves
  // 60 before the next.
  LARGCURS_I = int(tk::cint(DECAL1A_I / 3.0));
  fixedScale();
  if (!F_V_M_Image->visible()) ECHELLEG_S = static_cast<float>(static_cast<double>(ECHELLEH0_L) / 30.0);
  // When the highest class is 30 or less, it fills the full height: with ECHELLEH0_L 3000 and
  // MAX_L 20, one count is 150 high instead of 100.
  if (MAX_L <= 30 && MAX_L > 0) {
    ECHELLEG_S = static_cast<float>(static_cast<double>(ECHELLEH0_L) / static_cast<double>(MAX_L));
  }
  for (int j = 0; j <= H; ++j) {
    for (int X : panels) drawComparisonBar(X, panelTable(X), j, 9);
  }
  // One past the last class means that no class is highlighted; RETABLIT_COMPARAISON then returns
  // at once.
  CURSEUR_I = H + 1;

  DISTR_COMPTAGES->hide();
  if (simulation) {
    DISTR_COMPTAGES->setCaption(QStringLiteral(" Histogramme ORIGINE "));
    DISTR_COMPTAGES->show();
  }
  DISTR_GAUSS->show();
  DISTR_POISSON->show();
}

// Repaints the bars of CURSEUR_I in colour 13 with the same geometry. RETABLIT_COMPARAISON finds
// them again through CURSEUR_I, so it has to run before that index moves.
void MobrinForm::SURLIGNE_COMPARAISON() {
  surface().setKeptDrawing(false);
  for (int X : comparisonPanels()) drawComparisonBar(X, panelTable(X), CURSEUR_I, 13);
  surface().setKeptDrawing(true);
}

void MobrinForm::RETABLIT_COMPARAISON() {
  if (ORIGINE_I + CURSEUR_I >= ORIGINE_I + HORIZON_I + 1) return;
  surface().setKeptDrawing(false);
  for (int X : comparisonPanels()) drawComparisonBar(X, panelTable(X), CURSEUR_I, 9);
  surface().setKeptDrawing(true);
}

void MobrinForm::Label36_Click() {
  DISTR_COMPTAGES->setCaption(TITRE_T);
  for (QWidget* w : std::initializer_list<QWidget*>{Label36, NMOYENG, EQM2_G, SIGMA2G, NMOYENEX, SIGMA2EX, EQM2_EX,
                                                    NMOYENP, EQM2_P, SIGMA2P})
    w->hide();
  EFFACERS->show();
  DUREES1->setEnabled(true);
  for (tk::Label* l : {DISTR_POISSON, DISTR_GAUSS, SOMME_POIS, SOMME_COMPT, SOMME_GAUSS, EFF_POI, EFF_EXP, EFF_GAUSS,
                       EFF_COMPT})
    l->hide();
  ORIGINE->setEnabled(true);
  ANALYSES->setEnabled(true);
  MODE_T.clear();
  engine.MODE_T.clear();
  for (QWidget* w : std::initializer_list<QWidget*>{TEMPS, Nmoyen, EQM2_N, SIGMA2, NOMB_COMPT, DISTR_COMPTAGES,
                                                    ANALYSES})
    w->show();
  // F_V_P_Image visible stands for the fixed scale of 30 counts, so the choice made in the
  // comparison carries over: BASE keeps that scale, NORM fits the highest class.
  if (!F_V_P_Image->visible()) {
    NORM();
  } else {
    BASE();
  }
  MONTRE_MENUS();
}

}  // namespace mobrin
