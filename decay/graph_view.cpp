// The decay graph and the results views: the empty frame, the results graph
// with its reference lines, the printed table and the pointer readout.
#include "ludore_form.h"
#include "number_text.h"

namespace decay {

using fw::TEXTE_NOMBRE;

// Text with its top-left corner at a point: the print position goes there by
// a white point, as the frame's labels are placed.
void LudoreForm::printAt(double x, double y, const QString& text) {
  tk::Surface& s = surface();
  s.point(x, y, pal(15));
  s.currentX = x;
  s.currentY = y;
  s.printOn(text);
}

// Clears the surface and draws the empty frame, so points and curves have to be drawn after it.
// One step of PASX_I stands for 5 s: the 120 steps cover 600 s and the axis runs one step further.
void LudoreForm::TRACE_AXES() {
  tk::Surface& s = surface();
  s.setKeptDrawing(true);
  s.clear();
  MODES->show();
  const Graph& g = graph;
  const QColor blue = pal(9);
  s.line(g.AXEX_I, g.AXEY_I, g.AXEX_I, g.AXEY_I - g.LONGAXEY_I, blue);
  s.line(g.AXEX_I, g.AXEY_I, g.AXEX_I + 121.0 * g.PASX_I, g.AXEY_I, blue);
  auto tick = [&](int step, double length) {
    const double x = g.AXEX_I + double(step) * g.PASX_I;
    s.line(x, g.AXEY_I, x, g.AXEY_I + length, blue);
  };
  // The three passes overlap, a longer mark covering the shorter one at the same place. Step 10 is
  // drawn at 1, 1.5 and 2 times TRAIT1_I, which leaves marks of growing length every 5, 10 and 50
  // s.
  for (int k = 0; k <= 120; ++k) tick(k, g.TRAIT1_I);
  for (int k = 0; k <= 120; k += 2) tick(k, 1.5 * g.TRAIT1_I);
  for (int k = 0; k <= 120; k += 10) tick(k, 2.0 * g.TRAIT1_I);

  s.setFont(QStringLiteral("Arial"), printPoints_, true);
  s.setForeColor(blue);
  const double below = g.AXEY_I + 2.0 * g.TRAIT1_I;
  printAt(g.AXEX_I - g.DECAL1X_I, below, QStringLiteral("0"));
  printAt(g.AXEX_I + 10.0 * g.PASX_I - g.DECAL2X_I, below, QStringLiteral("50"));
  // Steps become seconds by the factor 5, so k = 20 prints 100. These labels have three digits and
  // share DECAL3X_I; the shorter "0" and "50" above have shifts of their own.
  for (int k = 20; k <= 120; k += 10) {
    printAt(g.AXEX_I + double(k) * g.PASX_I - g.DECAL3X_I, below, QString::number(k * 5));
  }
  const double titleX = g.AXEX_I + g.DECAL3X_I + 118.0 * g.PASX_I;
  printAt(titleX, g.AXEY_I - 2.0 * g.TRAIT1_I, QStringLiteral("Temps"));
  printAt(titleX, g.AXEY_I, QStringLiteral("   en s"));
}

// Redraws the whole graph from RESULTAT_L, which is what lets it come back after the table has
// replaced it. It does nothing while the confirmation box is open.
void LudoreForm::GRAPHE_Click() {
  if (ATTENTION.box->visible()) return;
  RADIONUCL->show();
  enableHeadings({GRAPHE, LANCER2, CONDITIONS, MODE, CREATION, INFORMATIONS}, true);
  for (tk::Label* l : {CYCLES1, CYCLES2, DUREE1, DUREE2, NOMBRE1, NOMBRE2}) l->show();
  for (tk::Label* l : {NUMERO, VALEUR, TEMPSRESTANT}) l->hide();
  TEMPS->setCaption(QStringLiteral(" Temps = "));
  TEMPS->show();
  COMPTAGE->setCaption(QStringLiteral(" Comptage = "));
  COMPTAGE->show();

  tk::Surface& s = surface();
  s.clear();
  TRACE_AXES();
  const Graph& g = graph;
  const double dx = 50 * static_cast<double>(ECHHORIZ_S), dy = 50 * static_cast<double>(ECHVERTI_S);
  for (int i = 0; i < NOMBRE_I; ++i) {
    const Row& r = RESULTAT_L[std::size_t(i)];
    // The first row with a zero instant or a zero count ends the points, so the unfilled rows of a
    // series cut short are not drawn at the origin.
    if (r.instant == 0 || r.count == 0) break;
    const double x = g.x(r.instant), y = g.y(r.count);
    s.line(x - dx, y - dy, x + dx, y + dy, pal(9));
    s.line(x - dx, y + dy, x + dx, y - dy, pal(9));
  }
  // The reference lines are fractions of the first count, with 2.7 serving as e. A first count of
  // 540 puts them at 540, 270, 200 and 135; without a first count none is drawn.
  const double N1 = RESULTAT_L[0].count;
  if (N1 > 0) {
    struct Reference {
      double divisor;
      int colour;
      const char* label;
    } lines[] = {{1, 13, "Nc(1)"}, {2, 13, "Nc(1) / 2"}, {2.7, 2, "Nc(1) / e"}, {4, 13, "Nc(1) / 4"}};
    for (const Reference& ref : lines) {
      const double y = g.AXEY_I - static_cast<double>(g.ECHELLE_S) * N1 / ref.divisor;
      s.line(g.AXEX_I, y, g.axisEnd(), y, pal(ref.colour));
      s.setForeColor(pal(ref.colour));
      s.currentX = g.axisEnd();
      s.currentY = y;
      s.printOn(QString::fromLatin1(ref.label));
    }
  }
  // MESURES on and GRAPHE off marks the graph as the current view. Form_Click reads GRAPHE's state
  // to know whether the table is shown.
  MESURES->setEnabled(true);
  GRAPHE->setEnabled(false);
}

// Replaces the graph by the printed table. It is refused while the confirmation box is open or
// COMPTAGE_I is 1.
void LudoreForm::MESURES_Click() {
  if (ATTENTION.box->visible() || COMPTAGE_I == 1) return;
  for (tk::Label* l : {DUREE1, DUREE2, CYCLES1, CYCLES2, NOMBRE1, NOMBRE2, TEMPSRESTANT, VALEUR, NUMERO, MODES, TEMPS,
                       COMPTAGE, RADIONUCL}) {
    l->hide();
  }
  // GRAPHE goes off with the other headings and comes back on only at the end, once the table is
  // printed, as the way back to the graph.
  enableHeadings({LANCER2, GRAPHE, CONDITIONS, MODE, INFORMATIONS, CREATION}, false);

  tk::Surface& s = surface();
  s.clear();
  s.setFont(QStringLiteral("Arial"), printPoints_, true);
  s.print(QString());
  s.setForeColor(pal(9));
  for (int k = 0; k < 3; ++k) s.print(QString());
  s.setFont(QStringLiteral("Arial"), 2 * printPoints_, true);
  s.print(QStringLiteral("    ") + RADIONUCL->caption());
  s.setFont(QStringLiteral("Arial"), printPoints_, true);
  s.print(QString());

  // Each column holds 20 rows. The right one repeats the left one's tabs 50 positions further on,
  // 6 becoming 56 and 36 becoming 86.
  const bool twoColumns = NOMBRE_I > 20;
  auto at = [&](int column, const QString& text) {
    s.printTab(column);
    s.printOn(text);
  };
  at(6, QStringLiteral("Indice"));
  at(18, QStringLiteral("Instant en s"));
  at(36, QStringLiteral("Valeur"));
  if (twoColumns) {
    at(56, QStringLiteral("Indice"));
    at(68, QStringLiteral("Instant en s"));
    at(86, QStringLiteral("Valeur"));
  }
  s.print(QString());
  const QString du = QStringLiteral("du comptage");
  at(3, du);
  at(18, du);
  at(33, du);
  if (twoColumns) {
    at(53, du);
    at(68, du);
    at(83, du);
  }
  s.print(QString());

  auto row = [&](const RowTabs& t, int number, const Row& r) {
    at(t.number, fw::printedNumber(number));
    // A tab of 0 leaves its cell out, while the row number is printed in any case.
    if (t.instant) at(t.instant, fw::printedNumber(r.instant));
    if (t.count) at(t.count, fw::printedNumber(r.count));
  };
  const int rows = twoColumns ? 20 : NOMBRE_I;
  for (int i = 1; i <= rows; ++i) {
    row(leftColumn(i, RESULTAT_L[std::size_t(i - 1)]), i, RESULTAT_L[std::size_t(i - 1)]);
    // With two columns the right one runs from row 21 to row 40 whatever NOMBRE_I is; index i + 19
    // ends at 39, the last of the array.
    if (twoColumns) row(rightColumn(i + 20, RESULTAT_L[std::size_t(i + 19)]), i + 20, RESULTAT_L[std::size_t(i + 19)]);
  }
  GRAPHE->setEnabled(true);
  MESURES->setEnabled(false);
}

// Shows the count and time under the pointer. The guards run in order: an open menu or box leaves
// the labels as they are, whereas a running series, a view other than the finished graph or a
// point off the plot hides them.
void LudoreForm::Form_MouseMove(double x, double y) {
  for (QWidget* w : std::initializer_list<QWidget*>{THEORIQUE, CYCLES_1, RADIOELEMENT, INFOS, ATTENTION.box}) {
    if (!w->isHidden()) return;
  }
  auto hideReadout = [this] {
    COMPTAGE->hide();
    TEMPS->hide();
  };
  // The caption doubles as the running flag: the label reads kArreter while a series can be
  // stopped.
  if (LANCER2->caption() == kArreter) {
    hideReadout();
    return;
  }
  if (DUREE_2->visible()) return;
  if (NUMERO->visible() || TEMPSRESTANT->visible() || !RADIONUCL->visible() || !resultsExist()) {
    hideReadout();
    return;
  }
  COMPTAGE->show();
  const Graph& g = graph;
  // y grows downwards, so the plot lies above AXEY_I and starts a little below the mode line, at
  // 1.2 times its height from its top.
  if (x < g.AXEX_I || x > g.readoutRight() || y > g.AXEY_I || y < MODES->top() + 1.2 * MODES->height()) {
    hideReadout();
    return;
  }
  if (x == g.AXEX_I) return;
  const Reading r = readingAt(g, x, y);
  COMPTAGE->setAutoSize(true);
  // Both values go into this one caption, which is why TEMPS is hidden afterwards.
  COMPTAGE->setCaption(QStringLiteral(" Coordonnées de la souris :  Comptage =") + TEXTE_NOMBRE(r.n) +
                       QStringLiteral("    Temps =") + TEXTE_NOMBRE(r.s) + QStringLiteral(" s "));
  TEMPS->hide();
}

}  // namespace decay
