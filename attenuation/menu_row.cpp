// The menu row: six headings side by side under the band, their caption
// labels and lists, the step titles and the stop label.
#include "fenwix_form.h"

namespace attenuation {

namespace {

// The order is part of the contract: a row is known by its index, counted from 0, so row 10 is the
// 2000 photons that the benchmark scrolls to and clicks by number. The leading blanks only place
// the text.
const QStringList kRunRows = {
    "             1 photon",   "             2 photons",  "             5 photons",  "           10 photons",
    "           20 photons",   "           50 photons",   "         100 photons",    "         200 photons",
    "         500 photons",    "       1000 photons",     "       2000 photons",     "       5000 photons",
    "     10000 photons",      "     20000 photons",      "     50000 photons",      "   100000 photons",
    "          En continu "};
// Same order as kEnergies in choices.cpp: ENERG_Click reads the row index, never this text, so row
// 2 here applies "E = 662 keV" there. A row moved in one table alone would set another energy than
// the one clicked.
const QStringList kEnergyRows = {"      100 keV ", "      511 keV ", "      662 keV ", "      898 keV ",
                                 "    1173 keV ", "    1273 keV ", "    1332 keV ", "    1836 keV ",
                                 "    2505 keV ", "    6000 keV ", "  10000 keV ", "  20000 keV "};
// Follows kMaterials of choices.cpp (copper, lead, aluminium, water), not the engine's table,
// where lead comes last.
const QStringList kMaterialRows = {"  Cuivre ", "  Plomb ", "  Aluminium ", "  Eau "};
// Shared by both thickness lists; their click handlers pass on just the direction and the row
// index.
const QStringList kStepRows = {"      1 mm   ", "      2 mm   ", "      5 mm   ",
                               "    10 mm   ", "    20 mm   ", "    50 mm   "};
// INFOS_Click maps rows 0, 1 and 2 to UTILIS, INTERS and LICENCE and ignores higher ones, so a
// fourth row needs its bound and switch changed too.
const QStringList kInfoRows = {" Utilisation  ", " Interactions des photons ", " A propos d' FENWIX  "};

double right(const tk::Label* l) { return l->left() + l->width(); }

}  // namespace

// Works from left to right, since each heading starts at the right edge of the one before. Within
// a menu the heading is placed first, then its caption, then the list that hangs from it.
// wireMenus dereferences these controls, so it has to run afterwards.
void FenwixForm::layoutMenuRow() {
  const double f = FIN->fontSize();
  auto captionLabel = [&](const char* name, const char* caption, tk::Align align) {
    // Captions hold accented letters and go through fromUtf8; fromLatin1 would garble them, and is
    // enough for the plain ASCII names.
    tk::Label* l = listCaption(QString::fromLatin1(name), QString::fromUtf8(caption), f);
    l->setBorder(true);
    l->setAlignment(align);
    return l;
  };
  // Needs the label's final width: under a heading at 1000 that is 600 wide, a label 800 wide
  // starts at 1000 + 300 - 400 = 900.
  auto centreUnder = [](tk::Label* l, const tk::Label* over) { l->setLeft(over->left() + over->width() / 2 - l->width() / 2); };
  // A list under its anchor: height 0, rows, width from MOT1, k rows high.
  auto list = [&](const char* name, const QStringList& rows, const char* measuring, int k, const tk::Label* anchor,
                  const char* tip) {
    tk::ListBox* l = choiceList(QString::fromLatin1(name));
    layoutList(l, f, rows, QString::fromUtf8(measuring), k);
    // The anchor must already be in place. One at 2000 with height 300 puts the list at 2330, a
    // gap of 30 below it.
    l->setTop(anchor->top() + 1.1 * anchor->height());
    l->setLeft(anchor->left() + anchor->width() / 2 - l->width() / 2);
    l->setToolTipText(QString::fromUtf8(tip));
    return l;
  };

  LANCER = heading(QStringLiteral("LANCER"), QStringLiteral(" Emettre "), f);
  LANCER->move(0, Picture1->height());
  Label31 = captionLabel("Label31", " Choix du nombre d'émission(s) ", tk::Align::Left);
  // This top sets the level of the other caption labels. The left is a small margin: LANCER starts
  // at 0, so centring a wider label under it would give a negative left.
  Label31->move(Label31->height(), LANCER->top() + 5 * LANCER->height());
  Label36 = stopLabel(QStringLiteral("Label36"), QStringLiteral(" Arrêter "), f, true);
  // Takes the spot where EFFACER goes below, as LANCER's left is 0.
  Label36->move(LANCER->width(), LANCER->top());
  // Has to come before the first list, whose width is measured with MOT1; the label is hidden
  // again after the last one.
  layoutMeasuringLabel();
  LANCER_N = list("LANCER_N", kRunRows, "  100000 photons          ", 8, Label31, " Cliquez sur le choix de l'émission ");

  EFFACER = heading(QStringLiteral("EFFACER"), QStringLiteral(" Effacer "), f);
  EFFACER->move(right(LANCER), LANCER->top());
  EFFACER->setToolTipText(QStringLiteral(" Cliquez pour tout effacer "));
  // There are no counts to erase yet; eraseResults returns it to this state.
  EFFACER->setEnabled(false);

  ENERGIES = heading(QStringLiteral("ENERGIES"), QStringLiteral(" Energie des photons "), f);
  ENERGIES->move(right(EFFACER), LANCER->top());
  Label32 = captionLabel("Label32", " Choix sur l'énergie du photon ", tk::Align::Center);
  Label32->setTop(Label31->top());
  centreUnder(Label32, ENERGIES);
  ENERG = list("ENERG", kEnergyRows, "      20000 keV     ", 6, Label32, " Cliquez sur l'énergie du photon ");

  NATURE = heading(QStringLiteral("NATURE"), QStringLiteral(" Nature de l'écran "), f);
  NATURE->move(right(ENERGIES), LANCER->top());
  Label33 = captionLabel("Label33", " Choix sur la nature de l'écran ", tk::Align::Center);
  Label33->setTop(Label31->top());
  centreUnder(Label33, NATURE);
  ELEMENTS = list("ELEMENTS", kMaterialRows, "   Aluminium  ", 4, Label33, " Cliquez sur la nature de l'écran à utiliser ");

  EPAIS = heading(QStringLiteral("EPAIS"), QStringLiteral(" Epaisseur de l'écran "), f);
  EPAIS->move(right(NATURE), LANCER->top());
  Label34 = captionLabel("Label34", " Ajustement de l'épaisseur ", tk::Align::Center);
  Label34->setTop(Label31->top());
  centreUnder(Label34, EPAIS);
  AUGMENTE = captionLabel("AUGMENTE", " Augmenter de ", tk::Align::Left);
  // The two step titles, not Label34, anchor the thickness lists, so they are placed before them.
  AUGMENTE->move(EPAIS->left() - 2 * FIN->height(), Label34->top() + 1.1 * Label34->height());
  EPAISPLUS = list("EPAISPLUS", kStepRows, "    50 mm    ", 6, AUGMENTE, " Cliquez sur l'épaisseur à ajouter à l'écran ");
  EPAISPLUS->setLeft(AUGMENTE->left() + (AUGMENTE->width() - EPAISPLUS->width()) / 2);
  DIMINUE = captionLabel("DIMINUE", "  Diminuer de  ", tk::Align::Left);
  DIMINUE->move(right(AUGMENTE) + FIN->height(), Label34->top() + 1.1 * Label34->height());
  EPAISMOINS = list("EPAISMOINS", kStepRows, "    50 mm    ", 6, DIMINUE, " Cliquez sur l'épaisseur à retirer de l'écran ");
  EPAISMOINS->move(DIMINUE->left() + (DIMINUE->width() - EPAISMOINS->width()) / 2, EPAISPLUS->top());

  INFORMATIONS = heading(QStringLiteral("INFORMATIONS"), QStringLiteral(" Informations "), f);
  INFORMATIONS->move(right(EPAIS), LANCER->top());
  Label35 = captionLabel("Label35", " Choix de l'information ", tk::Align::Center);
  Label35->setTop(Label31->top());
  centreUnder(Label35, INFORMATIONS);
  INFOS = list("INFOS", kInfoRows, " Interactions des photons   ", 3, Label35, " Cliquez sur l'information souhaitée ");
  const double sw = screenWidth();
  // Keeps a margin of one caption height at the right edge. With a width of 12000, a margin of 300
  // and a list 2200 wide at 10000, the right end 12200 passes 11700, so the list moves to 9500 and
  // the caption is centred over it again.
  if (INFOS->left() + INFOS->width() > sw - Label35->height()) {
    INFOS->setLeft(sw - INFOS->width() - Label35->height());
    Label35->setLeft(INFOS->left() + INFOS->width() / 2 - Label35->width() / 2);
  }
  MOT1->hide();

  // The busy pair hides the headings and the quit label; the band, LANCER and
  // the stop label keep the arrow while the window shows the hourglass.
  busyControls = {LANCER, EPAIS, NATURE, ENERGIES, EFFACER, INFORMATIONS, FIN};
  // The element type is spelled out because a bare braced list of different pointer types has no
  // common type to deduce.
  for (QWidget* w : std::initializer_list<QWidget*>{programImage, FIN, TITRE, Picture1, LANCER, Label36}) {
    tk::keepArrowPointer(w);
  }
}

}  // namespace attenuation
