// The menu row: six headings side by side under the band, their caption
// labels on one line below, the step titles, the stop label and the lists.
#include "holqua_form.h"

namespace holqua {

namespace {

// Headings are chained through this edge, each starting where the one before ends, so a caption
// must have its final width before it is measured.
double right(const tk::Label* l) { return l->left() + l->width(); }
double centre(const tk::Label* l) { return l->left() + l->width() / 2; }
double centre(const tk::ListBox* l) { return l->left() + l->width() / 2; }

// The row number counts, not the text: row 0 is the single photon, row 15 the run of 100000 and
// row 16 the continuous one.
const QStringList kRunRows = {
    "                 1 ", "                 2 ", "                 5 ", "               10 ",
    "               20 ", "               50 ", "             100 ", "             200 ",
    "             500 ", "           1000 ", "           2000 ", "           5000 ",
    "         10000 ", "         20000 ", "         50000 ", "       100000 ",
    "  En continu "};
// Same order as kEnergyCaptions, because ENERG_Click uses the row as index: row 3, 1173 keV,
// writes " E = 1173 keV". A row moved here alone would select another energy.
const QStringList kEnergyRows = {"      100 keV ", "      511 keV ", "      898 keV ", "    1173 keV ",
                                 "    1273 keV ", "    1332 keV ", "    1836 keV ", "    2505 keV ",
                                 "    6000 keV ", "  10000 keV ", "  20000 keV "};
// Follows kDetectors, NaI first. The model tests its materials in another order, which does no
// harm because it finds them by caption.
const QStringList kDetectorRows = {
    "  NaI                (scintillateur)  ", "  Germanium (semi-conducteur) ", "  Silicium        (semi-conducteur) ",
    "  Argon            (gaz) ", "  Eau                (corps humain)"};
const QStringList kStepRows = {"     1 mm ", "     2 mm ", "     5 mm ", "   10 mm ", "   20 mm ", "   50 mm "};
// INFOS_Click picks the page by row number, so a new order here needs the same order in its
// switch.
const QStringList kInfoRows = {" Utilisation  ", " Interactions des photons ", " A propos de HOLQUA "};

}  // namespace

// FIN and Picture1 must already be laid out, since the font size, the top of the row and several
// margins are taken from them.
void HolquaForm::layoutMenuRow() {
  const double f = FIN->fontSize();
  const double sw = screenWidth();
  auto caption = [&](const QString& name, const QString& text) {
    tk::Label* l = heading(name, text, f);
    l->hide();
    return l;
  };
  auto list = [&](const QString& name, const QStringList& rows, const QString& measuring, int k) {
    tk::ListBox* l = choiceList(name);
    layoutList(l, f, rows, measuring, k);
    l->setToolTipText(QStringLiteral(" Cliquez sur votre choix pour l'utiliser "));
    return l;
  };
  // Leaves a tenth of the label's height between label and list: a label 300 high at 2000 puts the
  // list at 2330. The list needs its final width first, or it would be centred wrongly.
  auto under = [](tk::ListBox* l, const tk::Label* over) {
    l->setTop(over->top() + 1.1 * over->height());
    l->setLeft(centre(over) - l->width() / 2);
  };

  // 1-4. The photon-number menu.
  LANCER = heading(QStringLiteral("LANCER"), QStringLiteral("  Emettre  "), f);
  LANCER->move(0, Picture1->height());
  Label32 = caption(QStringLiteral("Label32"), QStringLiteral("  Choix sur le nombre d'émission(s)  "));
  // Counted from the top of the window, not from the menu row.
  const double captionTop = 7 * Label32->height() + LANCER->height();
  // With both labels 300 high, captionTop is 7 * 300 + 300 = 2400, whatever the height of the
  // band.
  Label32->move(Label32->height(), captionTop);
  layoutMeasuringLabel();
  LANCER_N = list(QStringLiteral("LANCER_N"), kRunRows, QStringLiteral("  En continu       "), 7);
  under(LANCER_N, Label32);

  // 5-6. The erase heading, and the stop label in its place during a run.
  EFFACER = heading(QStringLiteral("EFFACER"), QStringLiteral("  Effacer  "), f);
  EFFACER->move(right(LANCER), LANCER->top());
  Label37 = stopLabel(QStringLiteral("Label37"), QStringLiteral("  Arrêter  "), f, true);
  Label37->setAlignment(tk::Align::Left);
  Label37->move(right(LANCER), LANCER->top());

  // 7-9. Energy.
  ENERGIES = heading(QStringLiteral("ENERGIES"), QStringLiteral("  Energie des photons  "), f);
  // Measured from EFFACER and not from Label37, so the width of the stop label never shifts the
  // row.
  ENERGIES->move(right(EFFACER), LANCER->top());
  Label33 = caption(QStringLiteral("Label33"), QStringLiteral("  Choix sur l'énergie du photon  "));
  Label33->move(ENERGIES->left(), Label32->top());
  ENERG = list(QStringLiteral("ENERG"), kEnergyRows, QStringLiteral("    20000 keV         "), 7);
  under(ENERG, Label33);

  // 10-12. Detector; its list on the line of the others, from Label33.
  NATURE = heading(QStringLiteral("NATURE"), QStringLiteral(" Nature du détecteur "), f);
  NATURE->move(right(ENERGIES), LANCER->top());
  Label34 = caption(QStringLiteral("Label34"), QStringLiteral("  Choix sur la nature du détecteur  "));
  Label34->move(NATURE->left(), Label32->top());
  ELEMENTS = list(QStringLiteral("ELEMENTS"), kDetectorRows, QStringLiteral("  Silicium        (semi-conducteur)   "), 5);
  ELEMENTS->setTop(Label33->top() + 1.1 * Label33->height());
  ELEMENTS->setLeft(centre(Label34) - ELEMENTS->width() / 2);

  // 13-18. Thickness: two titled lists under one caption.
  EPAIS = heading(QStringLiteral("EPAIS"), QStringLiteral(" Epaisseur du déteteur "), f);
  EPAIS->move(right(NATURE), LANCER->top());
  Label35 = caption(QStringLiteral("Label35"), QStringLiteral("  Choix sur l'épaisseur du détecteur  "));
  // Centred on its heading, while Label33 and Label34 start at the left edge of theirs.
  Label35->move(centre(EPAIS) - Label35->width() / 2, captionTop);
  AUGMENTE = caption(QStringLiteral("AUGMENTE"), QStringLiteral(" Augmenter de "));
  AUGMENTE->setAlignment(tk::Align::Left);
  AUGMENTE->move(Label35->left() + FIN->height() / 2, Label35->top() + 1.1 * Label35->height());
  EPAISPLUS = list(QStringLiteral("EPAISPLUS"), kStepRows, QStringLiteral("    50 mm  "), 6);
  // Half the difference in width centres the list: a title of 1200 over a list of 800 gives an
  // offset of 200. A wider list gives a negative offset and overhangs equally on both sides.
  EPAISPLUS->move(AUGMENTE->left() + (AUGMENTE->width() - EPAISPLUS->width()) / 2, AUGMENTE->top() + AUGMENTE->height());
  DIMINUE = caption(QStringLiteral("DIMINUE"), QStringLiteral(" Diminuer de "));
  DIMINUE->setAlignment(tk::Align::Left);
  // Mirrors AUGMENTE, with the same inset of half FIN's height, from the right edge of Label35.
  DIMINUE->move(right(Label35) - DIMINUE->width() - FIN->height() / 2, AUGMENTE->top());
  EPAISMOINS = list(QStringLiteral("EPAISMOINS"), kStepRows, QStringLiteral("    50 mm  "), 6);
  EPAISMOINS->move(DIMINUE->left() + (DIMINUE->width() - EPAISMOINS->width()) / 2, DIMINUE->top() + DIMINUE->height());

  // 19-21. Information, kept inside the right edge of the screen.
  INFORMATIONS = heading(QStringLiteral("INFORMATIONS"), QStringLiteral(" Informations "), f);
  INFORMATIONS->move(right(EPAIS), LANCER->top());
  Label36 = caption(QStringLiteral("Label36"), QStringLiteral("  Choix de l'information  "));
  Label36->setLeft(centre(INFORMATIONS) - Label36->width() / 2);
  // Keeps a margin of FIN's height at the right: with a screen of 15000, a margin of 300 and a
  // label of 2500, an edge beyond 14700 brings the left to 12200. An edge exactly on the limit
  // stays where it is.
  if (float(sw - FIN->height()) < float(right(Label36))) Label36->setLeft(sw - FIN->height() - Label36->width());
  Label36->setTop(captionTop);
  INFOS = list(QStringLiteral("INFOS"), kInfoRows, QStringLiteral(" A propos de HOLQUA       "), 3);
  under(INFOS, Label36);
  // Tested after Label36 has its place, because the list is centred on it. When the list has to
  // move, the caption is centred again on the list, so the two keep a common centre.
  if (float(sw - Label33->height()) < float(INFOS->left() + INFOS->width())) {
    INFOS->setLeft(sw - INFOS->width() - Label33->height());
    Label36->setLeft(centre(INFOS) - Label36->width() / 2);
  }

  // Filled last because it copies the pointers, which are null until their headings are built.
  // Label37 is left out, though it shares EFFACER's place.
  busyControls = {LANCER, EPAIS, NATURE, ENERGIES, EFFACER, INFORMATIONS, FIN};
}

}  // namespace holqua
