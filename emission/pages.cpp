// The usage page and the physics page: text pages fitted to the screen's
// width, every line as wide as the page.
#include <QApplication>
#include <QPalette>

#include "brexot_form.h"

namespace emission {

namespace {

// Marks the lines in the desktop's colour for window text.
constexpr std::uint32_t kWindowText = 0xFFFFFFFF;

// Colours here hold blue in the high byte and red in the low one, so 0xFF0000 in the rows below is
// blue, and a palette colour with red 0x10, green 0x20, blue 0x30 becomes 0x302010. The marker has
// its top byte set, which no colour built here has, so it cannot be mistaken for one. The palette
// is read at each call, so a page takes the colour in force when it is built.
std::uint32_t colorOf(std::uint32_t c) {
  if (c != kWindowText) return c;
  const QColor w = QApplication::palette().color(QPalette::Active, QPalette::WindowText);
  return std::uint32_t(w.blue()) << 16 | std::uint32_t(w.green()) << 8 | std::uint32_t(w.red());
}

// A line as wide as the page, its text from the page's left edge.
void spanPage(tk::Label* l, double W) {
  l->setAutoSize(false);
  l->setAlignment(tk::Align::Left);
  l->setLeft(0);
  l->setWidth(W);
}

// The text size: the start size, lowered while the measuring line and four of
// its heights do not fit in the screen's width (never below 1 point).
double fittedSize(tk::Label* m, double start, double screenWidth) {
  // A start below 1 is raised first, so a very small screen scale still gives a usable size.
  m->setFontSize(start < 1 ? 1 : start);
  fw::ProgramForm::shrinkWhile(m, 1, [&] { return m->width() + 4 * m->height() >= screenWidth; });
  return m->fontSize();
}

}  // namespace

// Each row under the one above it (the first under the title), then the
// page's height: one empty line under the last.
void BrexotForm::layRows(const std::vector<PageRow>& rows, double s, double W, bool centred) {
  // Label 1 must already be placed, since its top and height fix the first row; pageFrame
  // therefore runs before this.
  tk::Label* above = pageLabel(1);
  for (const PageRow& r : rows) {
    tk::Label* l = pageLine(r.label, r.text, r.large ? s + 4 : s, colorOf(r.color));
    // The gap counts heights of the line above, not of this one: 1 sets the row right below it, 2
    // leaves one line free. Below a line at 600 that is 300 high, a gap of 2 gives 1200.
    l->setTop(above->top() + r.gap * above->height());
    if (centred) {
      centredOnPage(l);
    } else {
      spanPage(l, W);
    }
    l->show();
    above = l;
  }
  // above is now the last row laid, or still the title if there were no rows.
  pageBottom(above);
}

// Fits the font on the measuring text, builds the frame from the same text and size, then lays the
// rows. Label 9 serves twice: it carries the measuring text first and receives its own row text in
// layRows, so the fitting must come before the rows.
void BrexotForm::UTILIS() {
  // Repeats the text of row 3 with two more blanks at its end, as a margin.
  const QString measuring = QStringLiteral(
      "  Suite à une désintégration, une particule ALPHA est émise d'une source virtuelle située au centre de "
      "l'écran.  ");
  // Rows are stacked in the order of this list, not by label number: 39 lies between 4 and 5. A
  // gap of 2 sets off each heading after the first.
  const std::vector<PageRow> rows = {
      {2, QStringLiteral("          Action "), 0xFF0000, 1},
      {3,
       QStringLiteral("  Suite à une désintégration, une particule ALPHA est émise d'une "
                      "source virtuelle située au centre de l'écran."),
       kWindowText, 1},
      {4, QStringLiteral("  Le nombre de désintégration(s) sera choisi entre 1 et 100000. "), kWindowText, 1},
      {39,
       QStringLiteral("  Le temps pour la mesure du nombre de désintégration(s) sera choisi "
                      "entre 1s et 10s. "),
       kWindowText, 1},
      {5, QStringLiteral("  Les désintégrations peuvent se dérouler en continu."), kWindowText, 1},
      {6,
       QStringLiteral("  Le temps indiqué représente le cumul des attentes entre toutes les "
                      "désintégrations."),
       kWindowText, 1},
      {7, QStringLiteral("  Après la désintégration, l'activité mesurée est actualisée."), 0x000000, 1},
      {8, QStringLiteral("          Activité "), 0xFF0000, 2},
      {9,
       QStringLiteral("  L'activité réelle (théorique) est celle qui serait calculée avec un "
                      "nombre infini de désintégrations."),
       0x000000, 1},
      {10, QStringLiteral("  Les valeurs disponibles sont : 0.5Bq, 1Bq, 2Bq, 4Bq, 8Bq, 16Bq et 32Bq"), 0x000000, 1},
      {11, QStringLiteral("          Effacer "), 0xFF0000, 2},
      {12,
       QStringLiteral("  Le nombre de désintégrations, le temps écoulé et l'activité mesurée "
                      "seront effacés."),
       0x000000, 1},
      {13, QStringLiteral("  Les traces du parcours des rayonnements ALPHA seront également effacées."), 0x000000, 1},
      {14, QStringLiteral("          Visualisation "), 0xFF0000, 2},
      {15, QStringLiteral("  La trace du parcours de l'ALPHA peut-être permanente ou éphémère."), 0x000000, 1},
      {16, QStringLiteral("          Son "), 0xFF0000, 2},
      {17, QStringLiteral("  Suite à une émission, un ( bip ) sera ou non entendu."), 0x000000, 1},
  };
  INVISIBLE();
  // The size follows the vertical screen scale and is made whole before the fitting lowers it.
  const double start = double(tk::whole(ECHVERTI_S * 20));
  const double s = fittedSize(pageLine(9, measuring, start, 0), start, screenWidth());
  const double W = pageFrame(9, measuring, s, QStringLiteral("UTILISATION"), s + 4, 0xFF00FF);
  layRows(rows, s, W, false);
}

// Same sequence as UTILIS, with label 4 as the measuring line, a smaller start size and centred
// rows.
void BrexotForm::RADIO() {
  const QString measuring = QStringLiteral(
      "  1 Becquerel (Bq) correspond à  1 désintégration par seconde ( 1 d.p.s.) en moyenne.   ");
  // Sentences too long for one line are cut over two labels: the second part has a gap of 1, while
  // a gap of 2 or 3 begins a new subject. The large row is drawn four points above the fitted
  // size.
  const std::vector<PageRow> rows = {
      {2,
       QStringLiteral("L'émission d'un rayonnement fait intervenir une succession "
                      "d'événements"),
       0xFF0000, 1, false},
      {3, QStringLiteral("indépendants les uns par rapport aux autres."), 0xFF0000, 1, false},
      {4,
       QStringLiteral(" L'instant de la désintégration ou de la désexcitation d'un noyau, au "
                      "cours du temps "),
       kWindowText, 2, false},
      {5, QStringLiteral("est aléatoire."), kWindowText, 1, false},
      {6, QStringLiteral("La direction de l'émission du rayonnement"), kWindowText, 2, false},
      {7, QStringLiteral("ne peut être prévue."), kWindowText, 1, false},
      {8, QStringLiteral("ACTIVITÉ"), 0xFF00FF, 3, true},
      {9,
       QStringLiteral("L'activité d'une source radioactive, est déterminée par la valeur "
                      "moyenne"),
       0x000000, 1, false},
      {10, QStringLiteral("du nombre de désintégration(s) par seconde  (d.p.s.)."), 0x000000, 1, false},
      {11,
       QStringLiteral("1 Becquerel (Bq) correspond à  1 désintégration par seconde ( 1 "
                      "d.p.s.) en moyenne . "),
       0xFF0000, 2, false},
  };
  INVISIBLE();
  const double start = double(tk::whole(ECHVERTI_S * 16));
  const double s = fittedSize(pageLine(4, measuring, start, 0), start, screenWidth());
  const double W = pageFrame(4, measuring, s, QStringLiteral("La RADIOACTIVITÉ"), s + 4, 0xFF00FF);
  layRows(rows, s, W, true);
}

}  // namespace emission
