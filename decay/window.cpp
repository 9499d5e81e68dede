// The window at load: design units, band, page surface, menu row and lists,
// condition block, result labels, graph constants, the missing-file panel,
// the confirmation box and the start choices.
#include "data_files.h"
#include "ludore_form.h"
#include "number_text.h"

namespace decay {

using fw::TEXTE_NOMBRE;
using tk::whole;

namespace {

// Holds only the fixed look of the band. The hover handlers need the form, so the constructor adds
// them before the settings are used.
fw::BandSettings band() {
  fw::BandSettings b;
  b.windowCaption = QStringLiteral("LUDORE");
  b.pictureName = QStringLiteral("LUDORE_Image1");
  b.pictureResource = QStringLiteral(":/ludore/band.svg");
  b.title = QStringLiteral("LUDORE : Période(s) de décroissance radioactive ");
  b.titleStart = 40;
  b.heightFit = fw::TitleHeightFit::WithinPicture;
  b.formBackColor = 0xFFFFFF;
  return b;
}

const QStringList kCycleRows = {"     15 s   ", "     30 s   ", "     60 s   "};
const QStringList kDurationRows = {"     10 s   ", "     25 s   ", "     55 s   "};
const QStringList kNumberRows = {"       2   ", "       5   ", "     10   ", "     20   ", "     40   "};
const QStringList kNuclideRows = {"  Radon 220  ", "  Césium 137  ", "  Baryum 137m  ", "  Vanadium 52  ",
                                  "  Argent 108 et Argent 110   "};
const QStringList kInfoRows = {" Utilisation  ", " Décroissance radioactive ", " A propos de LUDORE  "};

// Sized to its text, then keeping that size.
void sizeToText(tk::Label* l, const QString& text) {
  // The caption has to be set while auto-size is on, since that is what gives the width. Once it
  // is off, a shorter caption, as COMPTAGE gets later, leaves the width and what was placed beside
  // it alone.
  l->setAutoSize(true);
  l->setCaption(text);
  l->setAutoSize(false);
}

}  // namespace

// The steps depend on one another: the band gives FIN and Picture1, from which the menu row takes
// its font and top; the lists are centred on the menu headings; the result labels need
// printPoints_ and the placed condition block; startChoices draws axes from the graph constants
// the result labels step computes. Moving a step up would make it read labels not yet created or
// not yet placed.
LudoreForm::LudoreForm() : fw::ProgramForm(QStringLiteral("PERIODES"), fw::FICHIER_ASSOCIE("LUDORE_11")) {
  fw::BandSettings b = band();
  // FIN closes the menus while MODE is enabled; the band, its picture and the
  // title while no page is open and INFORMATIONS is enabled.
  b.finHover = [this] {
    if (MODE->isEnabled()) FERME_MENUS();
  };
  b.bandHover = [this] {
    if (Picture2->isHidden() && INFORMATIONS->isEnabled()) FERME_MENUS();
  };
  // The title and the picture get copies of the band's handler, so these two lines must follow its
  // assignment; a handler given to bandHover later would not reach them.
  b.titleHover = b.bandHover;
  b.pictureHover = b.bandHover;
  ECHELLE_ECRAN(b);
  LARGEUR_I = nearest(width());
  HAUTEUR_I = nearest(height());
  BANDEAU_TITRE(b);
  surface().setKeptDrawing(true);

  const QString pageTip = QStringLiteral(" Cliquez pour fermer cette page ");
  PAGE_INFORMATION(0xFF0000, 30, pageTip, pageTip, pageTip);
  // Page 30 gets its own tip in place of the common one passed just above, so this must come after
  // the page is made.
  pageLabel(30)->setToolTipText(QStringLiteral("Cliquez sur cette page pour en sortir "));

  layoutMenuRow();
  layoutLists();
  // layoutResultLabels reads this size for MODES, so it must be set before that call.
  printPoints_ = FIN->fontSize();
  surface().setFont(QStringLiteral("Arial"), printPoints_, true);
  layoutConditionBlock();
  layoutResultLabels();
  layoutBoxes();
  surface().setFont(QStringLiteral("Arial"), printPoints_, true);
  wireMenus();
  wireChoices();
  placeFullScreen();
  startChoices();
}

// Creates the headings from a table of member addresses and sets them side by side just under the
// band picture. The lists are later centred on these labels, so their positions must be final when
// this returns.
void LudoreForm::layoutMenuRow() {
  const double F = FIN->fontSize();
  const double top = Picture1->height();
  struct Item {
    tk::Label** label;
    const char* name;
    const char* caption;
  } items[] = {
      {&LANCER2, "LANCER2", "  Lancer  "},
      {&MESURES, "MESURES", " Mesures "},
      {&GRAPHE, "GRAPHE", " Graphe "},
      {&CONDITIONS, "CONDITIONS", " Conditions expérimentales "},
      {&MODE, "MODE", " Origine "},
      {&CREATION, "CREATION", " Radionucléide "},
      {&INFORMATIONS, "INFORMATIONS", " Informations "},
  };
  // A heading starts where the one before it ends, so a longer caption or a new table row shifts
  // everything to its right, and with it the lists centred under those headings.
  double left = 0;
  for (const Item& it : items) {
    *it.label = heading(QString::fromLatin1(it.name), QString::fromUtf8(it.caption), F);
    (*it.label)->move(left, top);
    left = rightOf(*it.label);
  }
  GRAPHE->setAlignment(tk::Align::Left);
  Label35 = stopLabel(QStringLiteral("Label35"), QStringLiteral(" Arrêter "), F, true);
  // This is also the starting point of MESURES, the second heading of the row, so the stop label
  // lies over it when shown.
  Label35->move(rightOf(LANCER2), LANCER2->top());
  Label35->onMouseDown = [this](const tk::MouseData&) { Label35_MouseDown(); };
  tk::keepArrowPointer(Label35);
}

// Places captions, sub-headings and lists from the top down: a list takes its position from the
// label above it, so that label must have its place first. MOT1 is prepared at the start because
// the list widths are measured with it.
void LudoreForm::layoutLists() {
  const double F = FIN->fontSize();
  layoutMeasuringLabel();
  auto caption = [&](const QString& name, const QString& text) {
    tk::Label* l = listCaption(name, text, F);
    l->setBorder(true);
    return l;
  };
  auto subHeading = [&](const QString& name, const QString& text, std::uint32_t back, tk::Align a) {
    tk::Label* l = heading(name, text, F);
    l->setBackColor(tk::bgr(back));
    l->setAlignment(a);
    l->hide();
    return l;
  };
  // A list under its caption: its rows, as wide as MOT1 holding its measuring text.
  auto list = [&](tk::ListBox*& l, const QString& name, const tk::Label* under, const QStringList& rows,
                  const QString& measuring) {
    l = choiceList(name);
    layoutList(l, F, rows, measuring, int(rows.size()));
    // Centres the list and leaves a gap of a tenth of the label's height. Under a label at 1000
    // that is 3000 wide, a list 2000 wide starts at 1500.
    l->move(under->left() + (under->width() - l->width()) / 2, under->top() + 1.1 * under->height());
  };

  // Conditions.
  Label34 = caption(QStringLiteral("Label34"), QStringLiteral(" Choix sur les conditions expérimentales "));
  // Five heights down from the heading's top leave four heights free between the heading and this
  // caption.
  Label34->move(midOf(CONDITIONS) - Label34->width() / 2, CONDITIONS->top() + 5 * CONDITIONS->height());
  CYCLES_1 = subHeading(QStringLiteral("CYCLES_1"), QStringLiteral(" Cycle des comptages "), 0xC0C0C0, tk::Align::Left);
  DUREE_1 = subHeading(QStringLiteral("DUREE_1"), QStringLiteral(" Durée d'un comptage "), 0xC0C0C0, tk::Align::Left);
  NOMBRE_1 = subHeading(QStringLiteral("NOMBRE_1"), QStringLiteral(" Nombre de comptages "), 0xC0C0C0, tk::Align::Left);
  const double subTop = Label34->top() + 1.1 * Label34->height();
  // Width of the whole row: the three sub-headings plus two gaps of half a label height, counted
  // here as one height. With widths of 2000, 2100 and 1900 and a height of 300, S is 6300 and the
  // row starts 3150 left of the caption's middle.
  const double S = CYCLES_1->width() + DUREE_1->width() + NOMBRE_1->width() + NOMBRE_1->height();
  CYCLES_1->move(midOf(Label34) - S / 2, subTop);
  DUREE_1->move(rightOf(CYCLES_1) + CYCLES_1->height() / 2, subTop);
  NOMBRE_1->move(rightOf(DUREE_1) + DUREE_1->height() / 2, subTop);
  list(CYCLES_2, QStringLiteral("CYCLES_2"), CYCLES_1, kCycleRows, QStringLiteral("  60 s      "));
  list(DUREE_2, QStringLiteral("DUREE_2"), DUREE_1, kDurationRows, QStringLiteral("  55 s      "));
  list(NOMBRE_2, QStringLiteral("NOMBRE_2"), NOMBRE_1, kNumberRows, QStringLiteral("  55 s   "));

  // Origin.
  Label33 = caption(QStringLiteral("Label33"), QStringLiteral(" Choix sur l'origine des comptages "));
  Label33->move(midOf(MODE) - Label33->width() / 2, MODE->top() + 5 * MODE->height());
  THEORIQUE = subHeading(QStringLiteral("THEORIQUE"), QStringLiteral(" Théorique "), 0xE0E0E0, tk::Align::Center);
  // THEORIQUE sits half a height inside the caption's left end and EXPERIM half a height inside
  // its right end. The two time choices are then stacked under EXPERIM, centred on it.
  THEORIQUE->move(Label33->left() + Label33->height() / 2, Label33->top() + 1.1 * Label33->height());
  EXPERIM = subHeading(QStringLiteral("EXPERIM"), QStringLiteral(" Expérimentale "), 0xC0C0C0, tk::Align::Center);
  EXPERIM->move(rightOf(Label33) - EXPERIM->width() - EXPERIM->height() / 2, THEORIQUE->top());
  TEMPSREEL = subHeading(QStringLiteral("TEMPSREEL"), QStringLiteral(" avec le temps réel "), 0xE0E0E0, tk::Align::Left);
  TEMPSREEL->move(midOf(EXPERIM) - TEMPSREEL->width() / 2, EXPERIM->top() + 1.1 * EXPERIM->height());
  TEMPSACCEL = subHeading(QStringLiteral("TEMPSACCEL"), QStringLiteral(" avec un temps accéléré "), 0xE0E0E0, tk::Align::Left);
  TEMPSACCEL->move(midOf(EXPERIM) - TEMPSACCEL->width() / 2, TEMPSREEL->top() + 1.1 * TEMPSREEL->height());

  // Nuclide: the caption takes the list's width and both are centred under CREATION.
  Label32 = caption(QStringLiteral("Label32"), QStringLiteral("  Choix du radionucélide  "));
  // Only the top is set for now, because the list needs it and the final width is not known yet.
  // The left the list gets from this label is provisional and is replaced below.
  Label32->setTop(CREATION->top() + 5 * CREATION->height());
  list(RADIOELEMENT, QStringLiteral("RADIOELEMENT"), Label32, kNuclideRows, QStringLiteral(" Argent 108 et Argent 110     "));
  // Auto-size goes off first so that the width taken from the list holds against the caption's own
  // text. The left can be worked out only after that, as it depends on the new width.
  Label32->setAutoSize(false);
  Label32->setWidth(RADIOELEMENT->width());
  Label32->setLeft(midOf(CREATION) - Label32->width() / 2);
  RADIOELEMENT->setLeft(midOf(Label32) - RADIOELEMENT->width() / 2);

  // Information, kept one line height from the screen's right edge.
  Label31 = caption(QStringLiteral("Label31"), QStringLiteral("     Choix de l'information    "));
  Label31->move(midOf(INFORMATIONS) - Label31->width() / 2, INFORMATIONS->top() + 5 * INFORMATIONS->height());
  list(INFOS, QStringLiteral("INFOS"), Label31, kInfoRows, QStringLiteral(" Décroissance radioactive  "));
  Label31->setAutoSize(false);
  Label31->setWidth(INFOS->width());
  Label31->setLeft(midOf(INFORMATIONS) - Label31->width() / 2);
  INFOS->setLeft(midOf(Label31) - INFOS->width() / 2);
  const double sw = screenWidth();
  // On a screen 15000 wide with label heights of 300, a list 2500 wide at 12800 would end at
  // 15300, past the limit of 14700. It moves to 12200 and the caption is centred on it again.
  // Label35 gives the margin, so layoutMenuRow must have run.
  if (INFOS->left() + INFOS->width() > sw - Label31->height()) {
    INFOS->setLeft(sw - INFOS->width() - Label35->height());
    Label31->setLeft(INFOS->left() + INFOS->width() / 2 - Label31->width() / 2);
  }
}

// Builds two columns, names and values. The names are right-aligned in equal widths so that their
// equals signs line up, and the values start at the names' right edge.
void LudoreForm::layoutConditionBlock() {
  const double F = FIN->fontSize();
  auto block = [&](const QString& name, const QString& text, tk::Align a) {
    auto* l = new tk::Label(this, name);
    l->setFontName(QStringLiteral("Microsoft Sans Serif"));
    l->setBackColor(tk::bgr(0x00FF00));
    l->setForeColor(tk::bgr(0xFF0000));
    l->setAlignment(a);
    l->setFontSize(F);
    sizeToText(l, text);
    return l;
  };
  CYCLES1 = block(QStringLiteral("CYCLES1"), QStringLiteral(" Cycle des comptages   ="), tk::Align::Right);
  DUREE1 = block(QStringLiteral("DUREE1"), QStringLiteral(" Durée d'un comptage   ="), tk::Align::Right);
  NOMBRE1 = block(QStringLiteral("NOMBRE1"), QStringLiteral(" Nombre de comptages  ="), tk::Align::Right);
  // These texts show the values that startChoices puts in CYCLE_I, DUREE_I and NOMBRE_I; change
  // both places together.
  CYCLES2 = block(QStringLiteral("CYCLES2"), TEXTE_NOMBRE(15) + QStringLiteral(" s  "), tk::Align::Left);
  DUREE2 = block(QStringLiteral("DUREE2"), TEXTE_NOMBRE(10) + QStringLiteral(" s  "), tk::Align::Left);
  NOMBRE2 = block(QStringLiteral("NOMBRE2"), TEXTE_NOMBRE(40), tk::Align::Left);
  CYCLES1->setWidth(NOMBRE1->width());
  DUREE1->setWidth(NOMBRE1->width());
  // The width is passed on from CYCLES2 to DUREE2 and then to NOMBRE2, so the order of these two
  // lines matters.
  DUREE2->setWidth(CYCLES2->width());
  NOMBRE2->setWidth(DUREE2->width());
  CYCLES1->setTop(LANCER2->top() + 1.5 * LANCER2->height());
  DUREE1->setTop(bottomOf(CYCLES1));
  NOMBRE1->setTop(bottomOf(DUREE1));
  // Leaves one value width free at the right. With a window of 15000, names of 2400 and values of
  // 700, the names start at 11200 and the values run from 13600 to 14300.
  const double left = width() - NOMBRE1->width() - 2 * CYCLES2->width();
  for (tk::Label* l : {CYCLES1, DUREE1, NOMBRE1}) l->setLeft(left);
  CYCLES2->move(rightOf(CYCLES1), CYCLES1->top());
  DUREE2->move(rightOf(DUREE1), DUREE1->top());
  NOMBRE2->move(rightOf(NOMBRE1), NOMBRE1->top());
}

void LudoreForm::layoutResultLabels() {
  const float X = ECHHORIZ_S, Y = ECHVERTI_S;
  const double big = double(whole(16 * Y));
  auto label = [&](const QString& name, std::uint32_t back, std::uint32_t fore, tk::Align a, double points) {
    auto* l = new tk::Label(this, name);
    l->setFontName(QStringLiteral("Microsoft Sans Serif"));
    l->setBackColor(tk::bgr(back));
    l->setForeColor(tk::bgr(fore));
    l->setAlignment(a);
    l->setFontSize(points);
    return l;
  };
  RADIONUCL = label(QStringLiteral("RADIONUCL"), 0xFF00FF, 0x00FFFF, tk::Align::Center, big);
  RADIONUCL->hide();
  // Level with CYCLES1, by the same formula. The left is set in startChoices, once the caption
  // gives the width.
  RADIONUCL->setTop(LANCER2->top() + 1.5 * LANCER2->height());
  MODES = label(QStringLiteral("MODES"), 0xFFFFFF, 0xFF0000, tk::Align::Left, printPoints_);
  MODES->setAutoSize(true);
  MODES->setTop(NOMBRE1->top());
  // Same formula as AXEY_I in graphConstants, and the two must stay equal. It is repeated because
  // the graph needs NUMERO's left, while NUMERO's top needs this height first.
  const double axey = nearest(9475 * static_cast<double>(Y));

  NUMERO = label(QStringLiteral("NUMERO"), 0x00FFFF, 0x000000, tk::Align::Left, big);
  VALEUR = label(QStringLiteral("VALEUR"), 0x00FFFF, 0x000000, tk::Align::Left, big);
  TEMPSRESTANT = label(QStringLiteral("TEMPSRESTANT"), 0x00FFFF, 0x000000, tk::Align::Left, big);
  for (tk::Label* l : {NUMERO, VALEUR, TEMPSRESTANT}) l->setAutoSize(true);
  // Wide sample captions give the widths for the spacing; the short ones set afterwards must not
  // come before the three moves, or numbers added later could run into the next label.
  NUMERO->setCaption(QStringLiteral(" N° du comptage = 40 "));
  VALEUR->setCaption(QStringLiteral(" Valeur du comptage = 8000 "));
  TEMPSRESTANT->setCaption(QStringLiteral(" Temps restant = 60 s "));
  const double w1 = NUMERO->width(), w2 = VALEUR->width(), w3 = TEMPSRESTANT->width();
  const double top = axey + 2.5 * NUMERO->height();
  // The free width is cut in six: one part at either end and two between neighbours. With a screen
  // of 15000 and widths of 2400, 3600 and 3000, g is 1000, the labels start at 1000, 5400 and
  // 11000, and the last ends at 14000.
  const double g = (screenWidth() - w1 - w2 - w3) / 6;
  NUMERO->move(g, top);
  VALEUR->move(3 * g + w1, top);
  TEMPSRESTANT->move(VALEUR->left() + w2 + 2 * g, top);
  NUMERO->setCaption(QStringLiteral(" N° du comptage = "));
  VALEUR->setCaption(QStringLiteral(" Valeur du comptage = "));
  TEMPSRESTANT->setCaption(QStringLiteral(" Temps restant = "));
  for (tk::Label* l : {NUMERO, VALEUR, TEMPSRESTANT}) l->hide();

  COMPTAGE = label(QStringLiteral("COMPTAGE"), 0x00FFFF, 0x000000, tk::Align::Left, NUMERO->fontSize());
  // The pointer readout takes the same place as the counting labels, so the two sets are not meant
  // to be seen together.
  COMPTAGE->move(NUMERO->left(), NUMERO->top());
  sizeToText(COMPTAGE, QStringLiteral(" Position de la souris:  Comptage = 15000   "));
  COMPTAGE->setCaption(QStringLiteral(" Position de la souris:  Comptage ="));
  COMPTAGE->hide();
  TEMPS = label(QStringLiteral("TEMPS"), 0x00FFFF, 0x000000, tk::Align::Left, COMPTAGE->fontSize());
  // COMPTAGE must already have its fixed width, sized for a five-digit count, so that TEMPS starts
  // clear of the longest text.
  TEMPS->move(rightOf(COMPTAGE), COMPTAGE->top());
  sizeToText(TEMPS, QStringLiteral("Instant = 500 s "));
  TEMPS->setCaption(QStringLiteral("Instant ="));
  TEMPS->hide();
  MODES->setLeft(NUMERO->left());

  // Time 0 lies at NUMERO's left edge and the count axis reaches up to the top of MODES, so both
  // labels must be placed before this call.
  graph = graphConstants(X, Y, NUMERO->left(), MODES->top());
  MESURE = new tk::Label(this, QStringLiteral("MESURE"));
  MESURE->setTransparent(true);
  MESURE->setCaption(QString());
  MESURE->hide();

  // The result labels pass their clicks to the window.
  for (tk::Label* l : {NUMERO, VALEUR, TEMPSRESTANT, MODES, RADIONUCL}) l->onClick = [this] { Form_Click(); };
}

void LudoreForm::layoutBoxes() {
  const double big = double(whole(20 * ECHVERTI_S));
  fw::DiskSettings d;
  d.style = fw::DiskStyle::FiveLines;
  d.lines[0] = QStringLiteral("ATTENTION");
  d.lines[1] = QStringLiteral("Il manque un fichier");
  d.lines[2] = QStringLiteral("Placez GASPUL1 dans son lecteur");
  d.lines[3] = QStringLiteral("  ou effectuez une nouvelle installation  ");
  d.lines[4] = QStringLiteral("Cliquez ensuite sur  \" Lancer \"");
  d.fontName = QStringLiteral("Times New Roman");
  d.points = big;
  d.heightRows = 10;
  // Index 4 is the last line, the one that tells the user to click again.
  d.colors[4] = 0x00FF00;
  layoutDiskPanel(d);

  fw::ConfirmSettings c;
  c.namePrefix = QStringLiteral("ATT_");
  c.heading = QStringLiteral("ATTENTION");
  c.warning1 = QStringLiteral("    Tous les comptages seront effacés    ");
  c.question = QStringLiteral("CLIQUEZ SUR VOTRE CHOIX");
  c.oui = QStringLiteral("  OUI  ");
  c.non = QStringLiteral("  NON  ");
  c.fontName = QStringLiteral("Times New Roman");
  c.points = big;
  // Texts go on every second row, 1 to 7, out of a height of 10.
  c.headingRow = 1;
  c.warning1Row = 3;
  c.questionRow = 5;
  c.answerRow = 7;
  c.heightRows = 10;
  c.answers = fw::AnswerPlace::Quarters;
  c.questionColor = 0x00FF00;
  c.position.place = fw::BoxPlace::At;
  c.position.left = 5 * FIN->height();
  c.position.top = 12 * FIN->height();
  layoutConfirmBox(c);
}

// Puts the state variables, the labels and the drawing in agreement for the first series. It runs
// last because it needs the graph constants and the finished labels.
void LudoreForm::startChoices() {
  TEMPS_T = kRealTime;
  MODES->setCaption(QStringLiteral(" Valeurs expérimentales des comptages en temps réel "));
  MODES->show();
  TRACE_AXES();
  // RADIO_S, the caption and the rates must describe the same nuclide, the first entry of
  // kNuclides; changing the starting one means changing all three.
  RADIO_S = QStringLiteral("RADON220");
  RADIONUCL->setCaption(QString::fromUtf8(kNuclides[0].caption));
  RADIONUCL->setAutoSize(true);
  // The width follows the caption, so centring comes after both the caption and auto-size are set.
  RADIONUCL->setLeft(midOf(CONDITIONS) - RADIONUCL->width() / 2);
  RADIONUCL->show();
  loadRates(kNuclides[0], rates);
  MESURES->setEnabled(false);
  GRAPHE->setEnabled(false);
  // Forty countings, one every 15 s, span 600 s, which fits the time axis of 121 steps of 5 s, or
  // 605 s. The 10 s duration is shorter than the cycle, so a counting ends before the next one is
  // due.
  CYCLE_I = 15;
  DUREE_I = 10;
  NOMBRE_I = 40;
}

}  // namespace decay
