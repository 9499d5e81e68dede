// The load of the window: frame, menu row, menus and lists, result labels,
// comparison and readout labels, boxes, arrows and start values; and this
// program's hover rules.
#include <QPalette>
#include <cstring>

#include "data_files.h"
#include "mobrin_form.h"
#include "number_text.h"

namespace mobrin {

using tk::bgr;

namespace {

const QString kSans = QStringLiteral("Microsoft Sans Serif");
const QString kSerif = QStringLiteral("Times New Roman");

// Colours are written with blue in the high byte and red in the low one, so 0xFF0000 is blue and
// 0x0000FF is red. An ordinary web colour has to be turned round before it is put here.
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBlue = 0xFF0000;
constexpr std::uint32_t kRed = 0x0000FF;
constexpr std::uint32_t kGrey = 0xC0C0C0;
constexpr std::uint32_t kLightGrey = 0xE0E0E0;
constexpr std::uint32_t kGreen = 0x00FF00;

// The live one: its export is flushed when the program ends from anywhere.

// An auto-sized label in FIN's face, with the look of its group.
tk::Label* makeLabel(QWidget* parent, const QString& name, double points, std::uint32_t fore, std::uint32_t back,
                     bool border, tk::Align align, const QString& caption) {
  // The label takes its size from its font and caption, so both are set before it is returned: the
  // layout code reads width() and height() straight away to place the neighbours.
  auto* l = new tk::Label(parent, name);
  l->setFontName(kSans);
  l->setForeColor(bgr(fore));
  l->setBackColor(bgr(back));
  l->setBorder(border);
  l->setAlignment(align);
  l->setAutoSize(true);
  l->setFontSize(points);
  l->setCaption(caption);
  return l;
}

// Moves x sideways only, until both centres agree; the caller sets the top. With y at 1000 and 600
// wide, an x 400 wide goes to 1000 + 300 - 200 = 1100. The width of x must be final before the
// call, or it ends up off centre.
void centreUnder(tk::Label* x, const tk::Label* y) { x->setLeft(y->left() + y->width() / 2 - x->width() / 2); }
void centreUnder(tk::ListBox* x, const tk::Label* y) { x->setLeft(y->left() + y->width() / 2 - x->width() / 2); }
double right(const tk::Label* l) { return l->left() + l->width(); }

// The count list's items: the numbers line up on the right.
QString countItem(const char* digits) {
  // Each digit takes the place of two blanks, which lines the numbers up where a digit is as wide
  // as two blanks. "1" gets 13 blanks in front and "1000000" gets 1, so seven digits is the
  // longest number that the padding can balance.
  const int n = int(std::strlen(digits));
  return QString(15 - 2 * n, QLatin1Char(' ')) + QString::fromLatin1(digits) + QLatin1Char(' ');
}

}  // namespace

// The form keeps the export writer and hands the engine a plain pointer to it, so the writer must
// live as long as the engine may use it. It is connected before Form_Load, so nothing done while
// loading finds the engine without its export.
MobrinForm::MobrinForm() : fw::ProgramForm(QStringLiteral("MOBRIN_11"), fw::FICHIER_ASSOCIE("MOBRIN_11")) {
  exporter = std::make_unique<ExportWriter>(defaultExportPath());
  engine.setExport(exporter.get());
  Form_Load();
}

MobrinForm::~MobrinForm() = default;

// Whatever way the program leaves, the export file holds every count.
void MobrinForm::beforeExit() { engine.flushExport(); }

// The order of the steps matters, since each layout reads the geometry left by earlier ones: the
// menus hang from the headings, the results from the headings too, the comparison titles and
// arrows from the histogram's title, and the start values from the arrows and the variance row.
// Stacking comes last, when every widget it names exists.
void MobrinForm::Form_Load() {
  // 1. Window and band.
  fw::BandSettings band;
  band.windowCaption = QStringLiteral("MOBRIN");
  band.pictureName = QStringLiteral("MOBRIN_Image1");
  band.pictureResource = QStringLiteral(":/mobrin/band.svg");
  band.finCaption = QStringLiteral(" Quitter ");
  band.finPoints = 15;
  band.titleStart = 40;
  band.title = QStringLiteral("MOBRIN : comptage et histogramme, loi de POISSON et loi de GAUSS");
  band.heightFit = fw::TitleHeightFit::None;
  band.formBackColor = kWhite;
  ECHELLE_ECRAN(band);
  surface().setKeptDrawing(true);
  BANDEAU_TITRE(band);
  layoutMeasuringLabel();

  // 2. Page surface.
  PAGE_INFORMATION(kWhite, 32, QStringLiteral(" Cliquez pour fermer cette page "),
                   QStringLiteral(" Cliquez pour fermer cette page "));
  // Page labels are numbered from 1, and the bound repeats the 32 given to PAGE_INFORMATION above;
  // the two have to change together.
  for (int i = 1; i <= 32; ++i) pageLabel(i)->setToolTipText(QStringLiteral(" Cliquez pour fermer cette page "));
  STAT_Image1 = new tk::Image(BLANCS, QStringLiteral("STAT_Image1"));
  STAT_Image2 = new tk::Image(BLANCS, QStringLiteral("STAT_Image2"));
  STAT_Image3 = new tk::Image(BLANCS, QStringLiteral("STAT_Image3"));
  for (tk::Image* i : {STAT_Image1, STAT_Image2, STAT_Image3}) {
    i->hide();
    closesPage(i);
  }
  // Only this one of the three pictures gets its content here. Its size is set in startValues,
  // once the band's height is known.
  STAT_Image3->setPicture(QStringLiteral(":/mobrin/stat.svg"));

  layoutMenuRow();
  layoutMenus();
  layoutResults();
  layoutComparisonAndReadout();
  layoutBoxes();
  layoutArrows();
  startValues();
  wireEvents();

  // The menus open over the result labels that share their rows.
  for (tk::Label* l : {Label34, Label33, DIMINUE1, VALEUR_A_Label, AUGMENT1, Label37, THEORIQUE_Label, Label38, POISS,
                       GAUSSIEN, Label35}) {
    // A raised widget goes above its siblings, including those raised before it, so the order of
    // these calls is the stacking order: menu labels, then lists, then the stop and return labels,
    // then the boxes. Moving a call changes what covers what.
    l->raise();
  }
  // Boxes and lists lie above the labels, pictures and drawing of the window.
  for (tk::ListBox* l : {LANCER_N, DIMINUE2, VALEUR_A_List, AUGMENT2, ASSOCIATIONS_List, INFOS}) l->raise();
  // The stop and return labels are the ones seen where they lie over " Effacer ".
  ARRET_Label->raise();
  Label36->raise();
  ATTENTION.box->raise();
  DISK_0.box->raise();
  Picture2->raise();
}

// 3. The six headings side by side, and the stop and return labels.
void MobrinForm::layoutMenuRow() {
  // Each heading starts at the right edge of the one before, so the row has to be built from left
  // to right, with each caption in place before the next heading is moved. The quit label's font
  // size serves for the whole row.
  const double F = FIN->fontSize();
  const double top = Picture1->height();
  LANCER1 = heading(QStringLiteral("LANCER1"), QStringLiteral(" Comptage(s) "), F);
  LANCER1->move(0, top);
  // Four headings start disabled. ORIGINE and INFORMATIONS stay enabled, so choosing an origin or
  // reading a page is what the row offers at first.
  LANCER1->setEnabled(false);
  // Switching auto-size off after the caption is set freezes the width that the caption gave. The
  // headings to the right and the stop label are placed from that width.
  LANCER1->setAutoSize(false);
  EFFACERS = heading(QStringLiteral("EFFACERS"), QStringLiteral(" Effacer "), F);
  EFFACERS->move(right(LANCER1), top);
  EFFACERS->setEnabled(false);
  EFFACERS->setToolTipText(QStringLiteral(" Cliquez pour effacer "));
  DUREES1 = heading(QStringLiteral("DUREES1"), QStringLiteral(" Moyenne des comptages "), F);
  DUREES1->move(right(EFFACERS), top);
  DUREES1->setEnabled(false);
  DUREES1->setAutoSize(false);
  ORIGINE = heading(QStringLiteral("ORIGINE"), QStringLiteral(" Origine "), F);
  ORIGINE->move(right(DUREES1), top);
  ANALYSES = heading(QStringLiteral("ANALYSES"), QStringLiteral(" Analyse statistique "), F);
  ANALYSES->move(right(ORIGINE), top);
  ANALYSES->setEnabled(false);
  ANALYSES->setToolTipText(QStringLiteral(" Cliquez pour comparer les distributions "));
  INFORMATIONS = heading(QStringLiteral("INFORMATIONS"), QStringLiteral(" Informations "), F);
  INFORMATIONS->move(right(ANALYSES), top);

  ARRET_Label = stopLabel(QStringLiteral("ARRET_Label"), QStringLiteral("  Arrêter  "), F, true);
  ARRET_Label->setAutoSize(false);
  // The stop label starts where EFFACERS starts but is as wide as LANCER1, which is why its
  // auto-size is off. Label36 below takes the same corner, so the two share one place in the row.
  ARRET_Label->setGeometryTwips(right(LANCER1), LANCER1->top(), LANCER1->width(), ARRET_Label->height());
  Label36 = heading(QStringLiteral("Label36"), QStringLiteral("  Retour  "), F);
  Label36->move(right(LANCER1), LANCER1->top());
  Label36->hide();
  Label36->setToolTipText(QStringLiteral(" Cliquez pour retourner "));
}

// 4-8. The count, mean, origin and information menus.
void MobrinForm::layoutMenus() {
  // Each menu is a caption under its heading with its choices under the caption, everything hidden
  // at first. The positions come from the heading row, so layoutMenuRow must have run.
  const double F = FIN->fontSize();
  auto caption = [&](const QString& name, const QString& text) {
    tk::Label* l = heading(name, text, F);
    l->hide();
    return l;
  };
  auto list = [&](const QString& name, const QString& tip) {
    tk::ListBox* l = choiceList(name);
    l->setColors(bgr(kBlue), bgr(kLightGrey));
    l->setToolTipText(tip);
    return l;
  };
  // The top lies 1.1 caption heights below the caption's top, which leaves a gap of a tenth: a
  // caption at 1000 and 300 high puts the list at 1330. Call it after layoutList, because centring
  // reads the list's width.
  auto listUnder = [&](tk::ListBox* l, const tk::Label* over) {
    l->setTop(over->top() + 1.1 * over->height());
    centreUnder(l, over);
  };

  // 5. Count menu.
  Label34 = caption(QStringLiteral("Label34"), QStringLiteral(" Nombre de comptage(s) à réaliser "));
  Label34->move(0, LANCER1->top() + 2.2 * LANCER1->height());
  LANCER_N = list(QStringLiteral("LANCER_N"), QStringLiteral(" Cliquez sur le choix du nombre de comptage(s) "));
  // The 17 numbers fill rows 0 to 16 and the endless choice is row 17; 1000 is row 9. Putting in
  // or taking out a value shifts every row after it, so code that goes by row number must follow.
  QStringList counts;
  for (const char* d : {"1", "2", "5", "10", "20", "50", "100", "200", "500", "1000", "2000", "5000", "10000",
                        "20000", "50000", "100000", "1000000"})
    counts << countItem(d);
  counts << QStringLiteral(" en continu ");
  layoutList(LANCER_N, F, counts, QStringLiteral("  100000             "), 8);
  listUnder(LANCER_N, Label34);

  // 6. Mean menu.
  Label33 = caption(QStringLiteral("Label33"), QStringLiteral(" Réglage de la moyenne théorique des comptages "));
  Label33->setTop(LANCER1->top() + 2.2 * LANCER1->height());
  centreUnder(Label33, DUREES1);
  const double rowTop = Label33->top() + 1.1 * Label33->height();
  // AUGMENT1 is made first because its natural width becomes the width of the other two captions,
  // which gives three equal columns.
  AUGMENT1 = caption(QStringLiteral("AUGMENT1"), QStringLiteral(" augmentée de "));
  AUGMENT1->setTop(rowTop);
  DIMINUE1 = caption(QStringLiteral("DIMINUE1"), QStringLiteral(" diminuée de "));
  DIMINUE1->setAutoSize(false);
  DIMINUE1->setWidth(AUGMENT1->width());
  DIMINUE1->setTop(rowTop);
  VALEUR_A_Label = caption(QStringLiteral("VALEUR_A_Label"), QStringLiteral("fixée à"));
  VALEUR_A_Label->setAutoSize(false);
  VALEUR_A_Label->setWidth(AUGMENT1->width());
  VALEUR_A_Label->setTop(AUGMENT1->top());
  centreUnder(VALEUR_A_Label, Label33);
  // The middle caption is already centred, and the outer two are set from it with half a caption
  // height between. With the middle one at 5000 and 300 high, a DIMINUE1 1500 wide goes to 5000 -
  // 1500 - 150 = 3350.
  DIMINUE1->setLeft(VALEUR_A_Label->left() - DIMINUE1->width() - VALEUR_A_Label->height() / 2);
  AUGMENT1->setLeft(right(VALEUR_A_Label) + VALEUR_A_Label->height() / 2);
  AUGMENT1->setAutoSize(false);
  // One list of steps serves both DIMINUE2 and AUGMENT2, so the same row means the same amount
  // down or up.
  const QStringList steps = {QStringLiteral("    0.1    "), QStringLiteral("    0.2    "), QStringLiteral("    0.5    "),
                             QStringLiteral("    1.0    "), QStringLiteral("    2.0    "), QStringLiteral("    5.0    "),
                             QStringLiteral("  10.0    "),  QStringLiteral("  20.0    ")};
  DIMINUE2 = list(QStringLiteral("DIMINUE2"), QStringLiteral(" Cliquez sur la valeur à soustraire à la moyenne "));
  layoutList(DIMINUE2, F, steps, QStringLiteral("     20.0       "), 5);
  listUnder(DIMINUE2, DIMINUE1);
  VALEUR_A_List = list(QStringLiteral("VALEUR_A_List"), QStringLiteral(" Cliquez sur la valeur à imposer à la moyenne "));
  // Apart from 0.1 the means are perfect squares, so the standard deviation of a Poisson law is a
  // whole number for them: a mean of 9 gives 3, and 49 gives 7.
  layoutList(VALEUR_A_List, F,
             {QStringLiteral("      0.1    "), QStringLiteral("      1.0    "), QStringLiteral("      4.0    "),
              QStringLiteral("      9.0    "), QStringLiteral("    16.0    "), QStringLiteral("    25.0    "),
              QStringLiteral("    36.0    "), QStringLiteral("    49.0    ")},
             QStringLiteral("     49.0         "), 5);
  listUnder(VALEUR_A_List, VALEUR_A_Label);
  AUGMENT2 = list(QStringLiteral("AUGMENT2"), QStringLiteral(" Cliquez sur la valeur à ajouter à la moyenne "));
  layoutList(AUGMENT2, F, steps, QStringLiteral("     20.0     "), 5);
  listUnder(AUGMENT2, AUGMENT1);

  // 7. Origin menu.
  Label37 = caption(QStringLiteral("Label37"), QStringLiteral("  Choix sur l'origine des comptages  "));
  Label37->setTop(LANCER1->top() + 2.2 * LANCER1->height());
  centreUnder(Label37, ORIGINE);
  THEORIQUE_Label = caption(QStringLiteral("THEORIQUE_Label"), QStringLiteral(" Théorique "));
  Label38 = caption(QStringLiteral("Label38"), QStringLiteral("  Par Simulation  "));
  THEORIQUE_Label->setToolTipText(QStringLiteral(" Cliquez pour Valider cette origine "));
  Label38->setToolTipText(QStringLiteral(" Cliquez pour Valider cette origine "));
  const double pairTop = Label37->top() + 1.1 * Label37->height();
  // The two origin choices stand side by side and are centred as a pair. With Label37 at 4000 and
  // 3000 wide, and a pair of 1200 + 1600, the left one goes to 4000 + 1500 - 1400 = 4100 and the
  // right one to 5300.
  THEORIQUE_Label->move(Label37->left() + Label37->width() / 2 - (THEORIQUE_Label->width() + Label38->width()) / 2,
                        pairTop);
  Label38->move(right(THEORIQUE_Label), pairTop);
  POISS = makeLabel(this, QStringLiteral("POISS"), F, kBlue, kLightGrey, true, tk::Align::Center,
                    QStringLiteral(" avec POISSON "));
  POISS->hide();
  POISS->setTop(THEORIQUE_Label->top() + 1.1 * THEORIQUE_Label->height());
  centreUnder(POISS, THEORIQUE_Label);
  POISS->setToolTipText(QStringLiteral(" Cliquez pour valider "));
  GAUSSIEN = makeLabel(this, QStringLiteral("GAUSSIEN"), F, kBlue, kLightGrey, true, tk::Align::Center,
                       QStringLiteral(" avec GAUSS "));
  GAUSSIEN->hide();
  // GAUSSIEN takes the width of POISS and sits directly below it, so the pair looks like a list of
  // two rows. The width is set before centring, which depends on it.
  GAUSSIEN->setAutoSize(false);
  GAUSSIEN->setWidth(POISS->width());
  GAUSSIEN->setTop(POISS->top() + POISS->height());
  centreUnder(GAUSSIEN, THEORIQUE_Label);
  GAUSSIEN->setToolTipText(QStringLiteral(" Cliquez pour valider "));
  ASSOCIATIONS_List = list(QStringLiteral("ASSOCIATIONS_List"), QStringLiteral(" Cliquez sur votre choix "));
  QStringList origins;
  // The row number is the index given to simulationOrigin, so the items follow the order of that
  // table. The bound of 4 is also the last argument of layoutList below.
  for (int r = 0; r < 4; ++r) origins << QString::fromUtf8(simulationOrigin(r)->item);
  layoutList(ASSOCIATIONS_List, F, origins, QStringLiteral(" Histogramme de la sommede 2comptages successifs    "), 4);
  ASSOCIATIONS_List->setTop(POISS->top());
  centreUnder(ASSOCIATIONS_List, Label38);

  // 8. Information menu.
  Label35 = caption(QStringLiteral("Label35"), QStringLiteral("  Choix sur l'information  "));
  Label35->setTop(INFORMATIONS->top() + 2 * INFORMATIONS->height());
  centreUnder(Label35, INFORMATIONS);
  INFOS = list(QStringLiteral("INFOS"), QStringLiteral(" Cliquez sur l'information désirée "));
  layoutList(INFOS, F,
             {QStringLiteral(" Utilisation  "), QStringLiteral(" Radioactivité et Comptage"),
              QStringLiteral(" Statistiques sur les comptages "), QStringLiteral(" Distributions théoriques "),
              QStringLiteral(" A propos de MOBRIN")},
             QStringLiteral(" Statistiques sur les comptages   "), 5);
  INFOS->setTop(Label35->top() + 1.1 * Label35->height());
  centreUnder(INFOS, Label35);
  // Keeps the information menu inside the screen with a margin of one caption height. On a screen
  // 15000 wide with a caption 300 high, a list at 12000 and 3000 wide ends past 14700, so it moves
  // to 11700. The caption is then centred over the list again, since it was the list that moved.
  const double SW = screenWidth();
  if (SW - Label35->height() < INFOS->left() + INFOS->width()) {
    INFOS->setLeft(SW - INFOS->width() - Label35->height());
    Label35->setLeft(INFOS->left() + INFOS->width() / 2 - Label35->width() / 2);
  }
  MOT1->hide();
  surface().setFont(FIN->fontName(), FIN->fontSize(), false);
}

// 9. The result labels of the histogram view.
void MobrinForm::layoutResults() {
  // The labels of the histogram view are placed from one another, from TEMPS downwards, and use
  // the headings for their horizontal position. Several captions set here are only samples that
  // give a width for the layout; the real values come later.
  const double F = FIN->fontSize();
  const double FH = FIN->height();
  TEMPS = makeLabel(this, QStringLiteral("TEMPS"), F, kBlack, kGreen, true, tk::Align::Left,
                    QStringLiteral(" Moyenne = 9 "));
  centreUnder(TEMPS, DUREES1);
  TEMPS->setTop(LANCER1->top() + 1.1 * LANCER1->height());
  VAL_COMPT = makeLabel(this, QStringLiteral("VAL_COMPT"), F, kBlack, kGreen, true, tk::Align::Left,
                        QStringLiteral("5"));
  VAL_COMPT->move(ORIGINE->left() - FH, TEMPS->top());
  VAL_COMPT->hide();

  Nmoyen = makeLabel(this, QStringLiteral("Nmoyen"), F, kBlue, kWhite, false, tk::Align::Left,
                     QStringLiteral(" Moyenne ="));
  // The caption " Moyenne =" is there just to measure where the equals sign of TEMPS ends. The
  // shorter " Nmoyen =" is then set to end at the same point: with TEMPS at 5000 and a sample 1400
  // wide the sign ends at 6400, and a caption 1300 wide starts at 5100.
  const double signEnd = TEMPS->left() + Nmoyen->width();
  Nmoyen->setCaption(QStringLiteral(" Nmoyen ="));
  Nmoyen->move(signEnd - Nmoyen->width(), TEMPS->top() + 1.1 * TEMPS->height());
  Nmoyen->hide();
  NOMB_COMPT = makeLabel(this, QStringLiteral("NOMB_COMPT"), F, kBlue, kWhite, false, tk::Align::Left,
                         QStringLiteral(" ="));
  NOMB_COMPT->move(ORIGINE->left() + ORIGINE->width() / 2, Nmoyen->top());
  NOMB_COMPT->hide();
  EQM2_N = makeLabel(this, QStringLiteral("EQM2_N"), F, kBlue, kWhite, false, tk::Align::Left,
                     QStringLiteral(" = 23.02 "));
  // NOMB_COMPT still holds only " =" here, so its width is that of the sign. Backing off by it
  // from the right edge of Nmoyen lines up the two equals signs. Giving NOMB_COMPT its real
  // caption before this line would push EQM2_N far to the left.
  EQM2_N->move(right(Nmoyen) - NOMB_COMPT->width(), Nmoyen->top() + 1.2 * Nmoyen->height());
  EQM2_N->hide();

  auto sigma = [&](const QString& name) {
    auto* i = new tk::Image(this, name);
    i->setPicture(QStringLiteral(":/mobrin/sigma2.svg"));
    i->hide();
    return i;
  };
  SIGMA2 = sigma(QStringLiteral("SIGMA2"));
  // The sigma picture is a square as high as the variance label and touches its left edge, so
  // picture and label read as one formula.
  SIGMA2->setGeometryTwips(EQM2_N->left() - EQM2_N->height(), EQM2_N->top(), EQM2_N->height(), EQM2_N->height());
  SIGMA2P = sigma(QStringLiteral("SIGMA2P"));
  SIGMA2G = sigma(QStringLiteral("SIGMA2G"));
  SIGMA2EX = sigma(QStringLiteral("SIGMA2EX"));
  for (tk::Image* i : {SIGMA2P, SIGMA2G, SIGMA2EX}) i->resize(SIGMA2->height(), EQM2_N->height());

  // The height of the histogram's axis in twips, scaled to the screen. At a vertical scale of 1 it
  // is 9300 twips, or 620 pixels at 15 twips to the pixel. Bars rise from this line and the title
  // hangs below it.
  POSAXE_I = int(tk::cint(ECHVERTI_S * 9300.0));
  DISTR_COMPTAGES = makeLabel(this, QStringLiteral("DISTR_COMPTAGES"), F, kBlack, kGreen, false, tk::Align::Center,
                              QStringLiteral(" Histogramme des comptages "));
  // This row also sets the place of the comparison titles, the shift arrows and the export's
  // failure line, so moving the title moves them all.
  DISTR_COMPTAGES->setTop(POSAXE_I + 3 * DISTR_COMPTAGES->height());
  DISTR_COMPTAGES->hide();
  CONTENUS = makeLabel(this, QStringLiteral("CONTENUS"), F, kBlue, kWhite, false, tk::Align::Left, QString());
  CONTENUS->hide();
  DEPASSE = makeLabel(this, QStringLiteral("DEPASSE"), F, kWhite, kRed, false, tk::Align::Center, QString());
  DEPASSE->setFontBold(true);
  DEPASSE->hide();

  // Not of the original design: says that the export file could not be written.
  ECHEC_EXPORT = makeLabel(this, QStringLiteral("ECHEC_EXPORT"), F, kWhite, kRed, false, tk::Align::Center,
                           QStringLiteral("  Le fichier MOBRIN16W.TXT n'a pas pu être écrit  "));
  ECHEC_EXPORT->move((screenWidth() - ECHEC_EXPORT->width()) / 2,
                     DISTR_COMPTAGES->top() + 1.5 * DISTR_COMPTAGES->height());
  ECHEC_EXPORT->hide();
}

// 10. The titles of the comparison view and the labels of the readout.
void MobrinForm::layoutComparisonAndReadout() {
  const double F = FIN->fontSize();
  const double SW = screenWidth();
  DISTR_POISSON = makeLabel(this, QStringLiteral("DISTR_POISSON"), F, kBlack, kGreen, false, tk::Align::Center,
                            QStringLiteral("Histogramme avec POISSON"));
  DISTR_GAUSS = makeLabel(this, QStringLiteral("DISTR_GAUSS"), F, kBlack, kGreen, false, tk::Align::Center,
                          QStringLiteral(" Histogramme avec GAUSS "));
  const double W = DISTR_COMPTAGES->width();
  for (tk::Label* l : {DISTR_POISSON, DISTR_GAUSS}) {
    // The side titles give up their own width for that of the histogram's title, so that three
    // equal blocks can be spread over the screen.
    l->setAutoSize(false);
    l->setWidth(W);
    l->setTop(DISTR_COMPTAGES->top());
    l->hide();
  }
  // Four equal gaps surround three titles of width W. On a screen 15000 wide with W = 3000 each
  // gap is 1500, and the titles start at 1500, 6000 and 10500. The middle title keeps its place;
  // layoutArrows moves the outer two again to clear the arrows.
  const double g = (SW - 3 * W) / 4;
  DISTR_POISSON->setLeft(g);
  DISTR_COMPTAGES->setLeft(2 * g + W);
  DISTR_GAUSS->setLeft(3 * g + 2 * W);

  auto readout = [&](const QString& name, std::uint32_t back) {
    tk::Label* l = makeLabel(this, name, F, kBlack, back, false, tk::Align::Left, QString());
    l->hide();
    return l;
  };
  // With blue in the high byte, 0xFF00FF is magenta for the EFF labels and 0xFFFF00 is cyan, not
  // yellow, for the SOMME labels.
  EFF_EXP = readout(QStringLiteral("EFF_EXP"), 0xFF00FF);
  EFF_POI = readout(QStringLiteral("EFF_POI"), 0xFF00FF);
  EFF_COMPT = readout(QStringLiteral("EFF_COMPT"), 0xFF00FF);
  EFF_GAUSS = readout(QStringLiteral("EFF_GAUSS"), 0xFF00FF);
  SOMME_POIS = readout(QStringLiteral("SOMME_POIS"), 0xFFFF00);
  SOMME_COMPT = readout(QStringLiteral("SOMME_COMPT"), 0xFFFF00);
  SOMME_GAUSS = readout(QStringLiteral("SOMME_GAUSS"), 0xFFFF00);
  EFF_POI->setLeft(g);
  SOMME_POIS->move(g, CONTENUS->top());
  EFF_COMPT->setLeft(2 * g + W);
  SOMME_COMPT->move(2 * g + W, SOMME_POIS->top());
  EFF_GAUSS->setLeft(3 * g + 2 * W);
  SOMME_GAUSS->move(3 * g + 2 * W, SOMME_POIS->top());
  // The four EFF labels share one row, 1.2 of their own heights above the titles, so they are read
  // just over the histogram that each belongs to.
  EFF_EXP->setTop(DISTR_POISSON->top() - 1.2 * EFF_EXP->height());
  for (tk::Label* l : {EFF_POI, EFF_COMPT, EFF_GAUSS}) l->setTop(EFF_EXP->top());

  // The mean and variance columns; the view places them.
  auto column = [&](const QString& name) {
    tk::Label* l = makeLabel(this, name, F, kBlue, kWhite, false, tk::Align::Left, QString());
    l->hide();
    return l;
  };
  NMOYENEX = column(QStringLiteral("NMOYENEX"));
  EQM2_EX = column(QStringLiteral("EQM2_EX"));
  NMOYENP = column(QStringLiteral("NMOYENP"));
  EQM2_P = column(QStringLiteral("EQM2_P"));
  NMOYENG = column(QStringLiteral("NMOYENG"));
  EQM2_G = column(QStringLiteral("EQM2_G"));
}

// 11. The confirmation box (never shown here) and the missing-file panel, in
// this program's face.
void MobrinForm::layoutBoxes() {
  // The size is 18 points at a vertical scale of 1 and follows the screen from there, so the box
  // keeps its proportion to the window.
  const double k18 = double(tk::whole(18 * ECHVERTI_S));
  fw::ConfirmSettings c;
  c.namePrefix = QStringLiteral("ATT_");
  c.heading = QStringLiteral("ATTENTION");
  c.warning1 = QStringLiteral("  La valeur du nombre des comptages et  ");
  c.warning2 = QStringLiteral("l'histogramme vont être effacés");
  c.question = QStringLiteral("CLIQUEZ SUR VOTRE CHOIX");
  c.oui = QStringLiteral("  OUI  ");
  c.non = QStringLiteral("  NON  ");
  c.points = k18;
  c.headingRow = 1;
  c.warning1Row = 3;
  c.warning2Row = 4;
  c.questionRow = 7;
  c.answerRow = 9;
  c.heightRows = 11;
  c.answers = fw::AnswerPlace::Quarters;
  c.fontName = kSerif;
  layoutConfirmBox(c);
  // The first warning's blanks set the box's width; it shows without them.
  {
    tk::Label* att1 = ATTENTION.lines[1];
    // The row height and the width are read before the caption loses its blanks. Read afterwards,
    // the width would be that of the shorter text and the box would come out narrower.
    const double L = att1->height();
    const double W = att1->width();
    att1->setCaption(QStringLiteral("La valeur du nombre des comptages et"));
    // These rows, and the 9 and 11 used below, repeat the row settings given to layoutConfirmBox.
    // A change to one set has to be made in the other.
    const double rows[4] = {1, 3, 4, 7};
    for (int i = 0; i < 4; ++i) {
      tk::Label* l = ATTENTION.lines[std::size_t(i)];
      l->move((W - l->width()) / 2, rows[i] * L);
    }
    // OUI takes a quarter of the free width on its left, and NON starts at three times that
    // distance. With W = 6000 and answers 1000 wide, they start at 1250 and 3750, and the right
    // margin is 1250 as well. The balance holds only while both answers have the same width.
    OUI->move((W - OUI->width()) / 4, 9 * L);
    NON->move(3 * OUI->left(), 9 * L);
    ATTENTION.box->setGeometryTwips((screenWidth() - W) / 2, (screenHeight() - 11 * L) / 2, W, 11 * L);
    ATTENTION.box->hide();
  }

  fw::DiskSettings d;
  d.style = fw::DiskStyle::FiveLines;
  d.lines[0] = QStringLiteral("ATTENTION");
  d.lines[1] = QStringLiteral("Il manque un fichier");
  d.lines[2] = QStringLiteral("Placez MOBRIN16W dans son lecteur");
  d.lines[3] = QStringLiteral("  ou effectuez une nouvelle installation  ");
  d.lines[4] = QStringLiteral("Cliquez ensuite sur  \" Lancer \"");
  d.points = double(tk::whole(20 * ECHVERTI_S));
  d.heightRows = 11;
  d.fontName = kSerif;
  layoutDiskPanel(d);
  DISK_0.lines[4]->setForeColor(bgr(kGreen));
}

// 12. The arrows: two columns of shift arrows at the ends of the title row of
// the histogram, and a cross of zoom and scale arrows under the band.
void MobrinForm::layoutArrows() {
  // The arrows are placed from the screen's right edge, the histogram's title and the headings, so
  // those must be laid out first. The widths are fixed in twips, while the heights follow the
  // labels beside them.
  const double SW = screenWidth();
  auto arrow = [&](const QString& name, const char* picture, double width, double height) {
    auto* i = new tk::Image(this, name);
    i->setPicture(QStringLiteral(":/mobrin/") + QString::fromLatin1(picture));
    i->resize(width, height);
    return i;
  };
  const double h = DISTR_COMPTAGES->height();
  F_H_G_Image = arrow(QStringLiteral("F_H_G_Image"), "f_h_g.svg", 696, h);
  F_H_G_Image->move(h / 4, DISTR_COMPTAGES->top());
  F_H_G_Image->hide();
  F_H_G_10 = arrow(QStringLiteral("F_H_G_10"), "f_h_g_10.svg", 696, h);
  // The arrow for ten classes stands directly on top of the arrow for one. Both left arrows start
  // hidden because the view starts at class 0, with nothing further left to shift to.
  F_H_G_10->move(h / 4, F_H_G_Image->top() - F_H_G_Image->height());
  F_H_G_10->hide();
  F_H_D_Image = arrow(QStringLiteral("F_H_D_Image"), "f_h_d.svg", 696, h);
  F_H_D_Image->move(SW - F_H_D_Image->width() - h / 2, F_H_G_Image->top());
  F_H_D_Image->hide();
  F_H_D_10 = arrow(QStringLiteral("F_H_D_10"), "f_h_d_10.svg", 696, h);
  F_H_D_10->move(SW - F_H_D_Image->width() - F_H_D_Image->height() / 2, DISTR_COMPTAGES->top() - F_H_D_Image->height());

  const double hm = INFORMATIONS->height();
  // The cross is built from the right: F_H_P_Image is set from the screen edge, F_V_P_Image from
  // its left side, and F_H_M_Image1 from the left side of that. The horizontal pair lies one row
  // below the headings, with one vertical arrow above it and the other below.
  F_H_P_Image = arrow(QStringLiteral("F_H_P_Image"), "f_h_p.svg", 696, hm);
  F_H_P_Image->move(SW - F_H_P_Image->width() - hm, ANALYSES->top() + ANALYSES->height());
  F_V_P_Image = arrow(QStringLiteral("F_V_P_Image"), "f_v_p.svg", 456, hm);
  F_V_P_Image->move(F_H_P_Image->left() - F_V_P_Image->width(), INFORMATIONS->top());
  F_V_P_Image->hide();
  F_H_M_Image1 = arrow(QStringLiteral("F_H_M_Image1"), "f_h_m.svg", 696, hm);
  F_H_M_Image1->move(F_V_P_Image->left() - F_H_M_Image1->width(), F_H_P_Image->top());
  F_V_M_Image = arrow(QStringLiteral("F_V_M_Image"), "f_v_m.svg", 456, hm);
  F_V_M_Image->move(F_V_P_Image->left(), F_H_M_Image1->top() + F_H_M_Image1->height());
  F_V_M_Image->hide();

  // The side titles and their readout labels hang from the shift arrows.
  DISTR_POISSON->setLeft(F_H_G_10->left() + F_H_G_10->width() + F_H_G_10->height() / 10);
  EFF_POI->setLeft(DISTR_POISSON->left());
  DISTR_GAUSS->setLeft(F_H_D_10->left() - F_H_D_10->height() / 10 - DISTR_GAUSS->width());
  EFF_GAUSS->setLeft(DISTR_GAUSS->left());
}

// 13. Start values and the empty axis.
void MobrinForm::startValues() {
  DISK_0.box->hide();
  // The height free for bars, from the bottom of the variance row down to the axis. With the axis
  // at 9300 and a row at 2000 that is 300 high, it is 7000 twips. The first scale lets 20 counts
  // fill it, which makes 350 twips per count.
  ECHELLEH0_L = tk::cint(POSAXE_I - EQM2_N->top() - EQM2_N->height());
  ECHELLEH_S = static_cast<float>(static_cast<double>(ECHELLEH0_L) / 20.0);
  VAL_COMPT->hide();
  // The value 90 goes with the mean of 9 in the caption below, and meanOf turns it into the
  // engine's own figure. The three have to agree, since nothing here derives the caption from the
  // value.
  TEMPS_I = 90;
  TEMPS->setCaption(QStringLiteral(" Moyenne = 9 "));
  engine.TEMPS_S = meanOf(TEMPS_I);
  engine.DONNEES_T = Origin::EXPERIENCE;
  // The view shows HORIZON_I classes starting at ORIGINE_I, so it opens on the first 80.
  ORIGINE_I = 0;
  HORIZON_I = 80;
  Label37->show();
  THEORIQUE_Label->show();
  Label38->show();
  CONTENUS->hide();
  // The side margin comes first, because the class spacing is what remains of the width divided by
  // 80. On a screen 15360 wide with arrows 300 high, the margin is 600 and the spacing (15360 -
  // 1200) / 80 = 177, so class 10 stands at 600 + 1770 = 2370. The 80 matches HORIZON_I.
  D1_I = int(tk::cint(2 * F_H_D_Image->height()));
  DECAL1_I = int(tk::cint((screenWidth() - 2 * D1_I) / 80));
  DECAL2_I = 150;
  DECAL3_I = 250;
  DECAL4_I = 300;
  MAX_L = 0;
  // The axis is drawn only now, when its height, margin, spacing and scale all have their start
  // values.
  TRACE_AXE_HISTO();
  F_H_D_Image->show();
  F_H_G_Image->hide();
  // The 240 in this text is the same limit that EFFACE_CHOIX compares with the end of the view.
  DEPASSE->setCaption(QStringLiteral("  La valeur du comptage dépasse la limite  située à 240  "));
  DEPASSE->move((screenWidth() - DEPASSE->width()) / 2, LANCER1->top() + 15 * DEPASSE->height());
  DEPASSE->hide();
  TEMPS->hide();
  STAT_Image3->setGeometryTwips(0, 0, Picture1->width(), screenHeight() - Picture1->height());
}

// Ties the widgets to the form's methods. Menus open on hover, and each heading first closes the
// menus of the others, so one menu is open at a time; a choice acts on a click. The handlers hold
// a pointer to the form and must not outlive it.
void MobrinForm::wireEvents() {
  // Band and quit.
  FIN->onClick = [this] {
    // Clearing COMPTAGE_I makes a run in progress stop, so that quitting does not leave a loop
    // counting behind it. The window's own close request takes the same two steps.
    COMPTAGE_I = 0;
    quit();
  };
  FIN->onMouseMove = [this](const tk::MouseData&) {
    for (QWidget* w : std::initializer_list<QWidget*>{LANCER_N, AUGMENT1, AUGMENT2, DIMINUE1, DIMINUE2, POISS,
                                                      GAUSSIEN, INFOS})
      w->hide();
  };
  Picture1->onMouseMove = [this](const tk::MouseData&) { EFFACE_CHOIX(); };
  TITRE->onMouseMove = [this](const tk::MouseData&) { EFFACE_CHOIX(); };
  programImage->onMouseMove = [this](const tk::MouseData&) { EFFACE_CHOIX(); };
  onCloseRequest = [this] {
    COMPTAGE_I = 0;
    quit();
  };

  // Window.
  onClick = [this] { Form_Click(); };
  onMouseMove = [this](const tk::MouseData& m) { Form_MouseMove(float(m.x), float(m.y)); };

  // Headings.
  LANCER1->onMouseMove = [this](const tk::MouseData&) {
    sigmaRule();
    hideMeanMenu();
    hideOriginMenu();
    hideInfoMenu();
    // The count list is offered only when the origin is a simulation. For any other origin the
    // heading itself is what gets clicked, so it carries a tooltip and the list stays closed.
    if (isSimulation(engine.DONNEES_T)) {
      Label34->show();
      LANCER_N->show();
      LANCER1->setToolTipText(QString());
    } else {
      hideCountMenu();
      LANCER1->setToolTipText(QStringLiteral(" Cliquez pour augmenter les effectifs "));
    }
    // Coming back to this heading also puts away the missing-file panel, ready for another try.
    DISK_0.box->hide();
  };
  LANCER1->onClick = [this] { LANCER1_Click(); };
  EFFACERS->onMouseMove = [this](const tk::MouseData&) {
    EQM2_N->show();
    SIGMA2->show();
    hideCountMenu();
    hideMeanMenu();
    hideOriginMenu();
    INFOS->hide();
  };
  EFFACERS->onClick = [this] { EFFACERS_Click(); };
  DUREES1->onMouseMove = [this](const tk::MouseData&) { DUREES1_MouseMove(); };
  ORIGINE->onMouseMove = [this](const tk::MouseData&) {
    hideCountMenu();
    hideMeanMenu();
    hideInfoMenu();
    Label37->show();
    THEORIQUE_Label->show();
    Label38->show();
    // The colour of the two origin labels remembers which branch was opened last, so returning to
    // the heading opens that branch again. With neither highlighted, only the two labels appear.
    if (highlighted(THEORIQUE_Label)) {
      POISS->show();
      GAUSSIEN->show();
      ASSOCIATIONS_List->hide();
    }
    if (highlighted(Label38)) ASSOCIATIONS_List->show();
    // The sigma picture is taken away while the origin menu is open. It comes back through
    // sigmaRule when the pointer reaches another heading or the band.
    if (EQM2_N->visible()) SIGMA2->hide();
  };
  THEORIQUE_Label->onMouseMove = [this](const tk::MouseData&) {
    // Moves arrive again and again while the pointer stays on the label. Once it is highlighted
    // its submenu has already been opened, so the rest is skipped.
    if (highlighted(THEORIQUE_Label)) return;
    if (!POISS->visible()) {
      POISS->show();
      GAUSSIEN->show();
    }
    if (ASSOCIATIONS_List->visible()) ASSOCIATIONS_List->hide();
    setHighlighted(THEORIQUE_Label, true);
    setHighlighted(Label38, false);
  };
  Label38->onMouseMove = [this](const tk::MouseData&) {
    if (highlighted(Label38)) return;
    centreUnder(ASSOCIATIONS_List, Label38);
    ASSOCIATIONS_List->show();
    POISS->hide();
    GAUSSIEN->hide();
    // One label is lit and the other put out in the same step, so at most one of the two origin
    // branches is highlighted.
    setHighlighted(Label38, true);
    setHighlighted(THEORIQUE_Label, false);
  };
  ANALYSES->onMouseMove = [this](const tk::MouseData&) {
    sigmaRule();
    hideCountMenu();
    hideMeanMenu();
    hideOriginMenu();
    hideInfoMenu();
  };
  ANALYSES->onClick = [this] { ANALYSES_Click(); };
  INFORMATIONS->onMouseMove = [this](const tk::MouseData&) {
    sigmaRule();
    Label35->show();
    INFOS->show();
    // The Gauss column gives way while the information menu is open. It is shown again by
    // showGaussColumn, from the return label, the band or a click on the window.
    NMOYENG->hide();
    EQM2_G->hide();
    SIGMA2G->hide();
    hideCountMenu();
    hideMeanMenu();
    hideOriginMenu();
  };
  Label36->onMouseMove = [this](const tk::MouseData&) {
    showGaussColumn();
    hideInfoMenu();
  };
  Label36->onClick = [this] { Label36_Click(); };
  ARRET_Label->onMouseMove = [](const tk::MouseData&) {
    // Gives back the normal pointer over the stop label, so the user can see that it may be
    // clicked during a run. The test makes later moves over the label do nothing.
    if (tk::busyPointer()) tk::setBusyPointer(false);
  };

  // Choices.
  LANCER_N->onClick = [this] { LANCER_N_Click(); };
  ASSOCIATIONS_List->onClick = [this] { ASSOCIATIONS_List_Click(); };
  AUGMENT2->onClick = [this] { AUGMENT2_Click(); };
  DIMINUE2->onClick = [this] { DIMINUE2_Click(); };
  VALEUR_A_List->onClick = [this] { VALEUR_A_List_Click(); };
  POISS->onClick = [this] { POISS_Click(); };
  GAUSSIEN->onClick = [this] { GAUSSIEN_Click(); };
  INFOS->onClick = [this] { MENU_INFOS(); };

  // Arrows.
  for (tk::Image* a : {F_H_G_Image, F_H_G_10, F_H_D_Image, F_H_D_10, F_H_M_Image1, F_H_P_Image, F_V_P_Image,
                       F_V_M_Image})
    a->onMouseMove = [this](const tk::MouseData&) { EFFACE_CHOIX(); };
  // Both right arrows share one handler that takes the number of classes to shift, while the left
  // arrows have a handler each.
  F_H_D_10->onClick = [this] { F_H_D_Click(10); };
  F_H_D_Image->onClick = [this] { F_H_D_Click(1); };
  F_H_G_10->onClick = [this] { F_H_G_10_Click(); };
  F_H_G_Image->onClick = [this] { F_H_G_Image_Click(); };
  F_H_M_Image1->onClick = [this] { F_H_M_Image1_Click(); };
  F_H_P_Image->onClick = [this] { F_H_P_Image_Click(); };
  F_V_M_Image->onClick = [this] { F_V_M_Image_Click(); };
  F_V_P_Image->onClick = [this] { F_V_P_Image_Click(); };
}

// ---- hover rules -------------------------------------------------------------

void MobrinForm::hideCountMenu() {
  Label34->hide();
  LANCER_N->hide();
}

void MobrinForm::hideMeanMenu() {
  // The list type is written out because labels and list boxes are different classes: the compiler
  // cannot deduce one element type from a mixed list, but each pointer converts to QWidget*.
  for (QWidget* w : std::initializer_list<QWidget*>{Label33, DIMINUE1, DIMINUE2, VALEUR_A_Label, VALEUR_A_List,
                                                    AUGMENT1, AUGMENT2})
    w->hide();
}

void MobrinForm::hideOriginMenu() {
  for (QWidget* w :
       std::initializer_list<QWidget*>{Label37, THEORIQUE_Label, Label38, POISS, GAUSSIEN, ASSOCIATIONS_List})
    w->hide();
}

void MobrinForm::hideInfoMenu() {
  Label35->hide();
  INFOS->hide();
}

// Shows the sigma picture whenever its value is on show. It does not hide anything, so code that
// hides EQM2_N must hide SIGMA2 itself.
void MobrinForm::sigmaRule() {
  if (EQM2_N->visible()) SIGMA2->show();
}

void MobrinForm::showGaussColumn() {
  NMOYENG->show();
  EQM2_G->show();
  SIGMA2G->show();
}

// The colours are also the menu's state, since highlighted() reads the foreground back. Changing
// them in some other way would change which submenu opens.
void MobrinForm::setHighlighted(tk::Label* l, bool on) {
  l->setForeColor(bgr(on ? kBlue : kBlack));
  l->setBackColor(bgr(on ? kLightGrey : kGrey));
}

bool MobrinForm::highlighted(const tk::Label* l) const {
  // Only the text colour is compared, so a label given kBlue text for any other reason would count
  // as highlighted. The test relies on setForeColor reaching the palette's WindowText role.
  return l->palette().color(QPalette::WindowText) == bgr(kBlue);
}

// The common reaction of the band, the title and the arrows to the pointer: it closes every menu
// and puts back what the menus had pushed aside. It also brings the one-class shift arrows into
// line with the position of the view.
void MobrinForm::EFFACE_CHOIX() {
  LANCER_N->hide();
  // The right arrow is shown first and hidden again only if the view ends at the limit. With 80
  // classes in view that happens at origin 160, as 160 + 80 = 240. The left arrow is hidden at
  // origin 0, but this method does not show it again.
  F_H_D_Image->show();
  if (ORIGINE_I == 0) F_H_G_Image->hide();
  if (ORIGINE_I + HORIZON_I == 240) F_H_D_Image->hide();
  if (Label36->visible()) showGaussColumn();
  sigmaRule();
  Label34->hide();
  hideMeanMenu();
  hideOriginMenu();
  hideInfoMenu();
}

void MobrinForm::Form_Click() {
  // While the stop label is showing, a click on the window changes nothing, so the display of a
  // run is left alone.
  if (ARRET_Label->visible()) return;
  // The Gauss column belongs to the comparison view, and the visible return label is the sign that
  // this view is open. Without the test, the column would appear over the plain histogram.
  if (Label36->visible()) showGaussColumn();
  hideCountMenu();
  hideMeanMenu();
  hideOriginMenu();
  hideInfoMenu();
  sigmaRule();
}

}  // namespace mobrin
