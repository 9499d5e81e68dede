// The load of the window: design units, title band, page surface, menu row,
// set-up and result labels, drawing coordinates, confirmation box,
// missing-file panel and the start state; and the wiring of its events.
#include "data_files.h"
#include "holqua_form.h"

namespace holqua {

using tk::bgr;
using tk::cint;
using tk::whole;

namespace {

const QString kSans = QStringLiteral("Microsoft Sans Serif");
// Colours are written blue-green-red with red in the lowest byte: 0x0000FF is red and 0x00FFFF is
// yellow. The literals further down follow the same order.
constexpr std::uint32_t kRed = 0x0000FF, kYellow = 0x00FFFF, kBlack = 0x000000, kWhite = 0xFFFFFF;
const QString kPageTip = QStringLiteral(" Cliquez sur cette page pour en sortir ");

// A label whose top is set to this value touches the one above it without a gap.
double bottom(const tk::Label* l) { return l->top() + l->height(); }

}  // namespace

HolquaForm::HolquaForm() : fw::ProgramForm(QStringLiteral("HOLQUA11"), fw::FICHIER_ASSOCIE("HOLQUA_11")) {
  // 1-2. Design units, window and title band.
  fw::BandSettings band;
  // Every field is filled before the two calls below, because both take this same settings object.
  band.windowCaption = QStringLiteral(" HOLQUA");
  band.pictureName = QStringLiteral("HOLQUA_Image1");
  band.pictureResource = QStringLiteral(":/holqua/band.svg");
  band.finPoints = 15;
  band.titleStart = 40;
  band.title = QStringLiteral(" HOLQUA : Détection des photons");
  band.heightFit = fw::TitleHeightFit::DetectorRule;
  band.formBackColor = kWhite;
  band.finHover = [] {};  // moving onto the quit label closes no menu
  ECHELLE_ECRAN(band);
  BANDEAU_TITRE(band);

  // 3. Page surface.
  PAGE_INFORMATION(0xFF0000, 30, QStringLiteral("Cliquez sur cette page pour en sortir "), kPageTip, kPageTip);

  // 4-9.
  layoutMenuRow();
  // The order of these steps matters. The set-up labels are placed from the menu headings, the
  // boxes from the set-up labels and the beam height, and the stepping copies pointers to labels
  // that must exist by then.
  layoutSetUp();
  layoutBoxes();
  bindStepping();
  wireEvents();

  // The menus open over the set-up labels that share their rows; the boxes
  // and the page lie above everything.
  for (tk::Label* l : {Label32, Label33, Label34, Label35, Label36, AUGMENTE, DIMINUE}) l->raise();
  // A raised widget goes above all its siblings, so the sequence of these calls is the stacking
  // order: lists over labels, boxes over lists, and the page on top because it is raised last.
  for (tk::ListBox* l : {LANCER_N, ENERG, ELEMENTS, EPAISPLUS, EPAISMOINS, INFOS}) l->raise();
  ATTENTION.box->raise();
  DISK_0.box->raise();
  Picture2->raise();

  // 10.
  startState();
  placeFullScreen();
}

HolquaForm::~HolquaForm() = default;

// 5-7. The set-up and result labels, the source and beam coordinates, the
// collimator caption.
void HolquaForm::layoutSetUp() {
  // One font size serves all the labels built here, so their auto-sized heights agree and can be
  // used as a row unit.
  const double g = double(whole(17 * ECHVERTI_S));
  const double sw = screenWidth();
  const double H0 = screenHeight();
  // Labels start auto-sized so that a caption can give them their measure; the fixed ones have
  // this switched off once placed.
  auto label = [&](const QString& name, std::uint32_t back, tk::Align align) {
    auto* l = new tk::Label(this, name);
    l->setFontName(kSans);
    l->setForeColor(bgr(kBlack));
    l->setBackColor(bgr(back));
    l->setAlignment(align);
    l->setAutoSize(true);
    l->setFontSize(g);
    return l;
  };

  SOURCE1 = label(QStringLiteral("SOURCE1"), kRed, tk::Align::Center);
  SOURCE2 = label(QStringLiteral("SOURCE2"), kRed, tk::Align::Center);
  ISOTOPE = label(QStringLiteral("ISOTOPE"), kRed, tk::Align::Center);
  EMISSIONS1 = label(QStringLiteral("EMISSIONS1"), kRed, tk::Align::Center);
  EMISSION = label(QStringLiteral("EMISSION"), kRed, tk::Align::Center);
  ECRAN = label(QStringLiteral("ECRAN"), kYellow, tk::Align::Left);
  EPAISSEUR = label(QStringLiteral("EPAISSEUR"), kYellow, tk::Align::Left);
  INTERACTIONS1 = label(QStringLiteral("INTERACTIONS1"), kYellow, tk::Align::Center);
  INTERACTION = label(QStringLiteral("INTERACTION"), kYellow, tk::Align::Center);

  // This long energy text is only a gauge: it sets the width that the whole source block and the
  // emission labels copy. Switching auto-size off then keeps that width when startState writes the
  // real energy.
  SOURCE2->setCaption(QStringLiteral("  E = 10000 keV  "));
  SOURCE2->setLeft(2 * SOURCE2->height());
  SOURCE2->setAutoSize(false);

  SOURCE1->setCaption(QStringLiteral("Photon"));
  SOURCE1->setWidth(SOURCE2->width());
  SOURCE1->setLeft(SOURCE2->left());
  // Leaves one heading height free under the menu row: with a heading at 10 and 40 high, the row
  // ends at 50 and this label starts at 90.
  SOURCE1->setTop(ENERGIES->top() + 2 * ENERGIES->height());
  SOURCE1->setAutoSize(false);

  // Needs the top of SOURCE1, which is why it waits until here although the width was settled
  // first.
  SOURCE2->setTop(bottom(SOURCE1));

  ISOTOPE->setCaption(QStringLiteral("137Cs"));
  ISOTOPE->setWidth(SOURCE2->width());
  ISOTOPE->setLeft(SOURCE1->left());
  ISOTOPE->setTop(bottom(SOURCE2));
  ISOTOPE->setAutoSize(false);

  EMISSIONS1->setCaption(QStringLiteral("EMISSION(S)"));
  EMISSIONS1->setLeft(SOURCE1->left());
  EMISSIONS1->setTop(H0 - 5 * SOURCE1->height());
  EMISSIONS1->setAutoSize(false);
  EMISSIONS1->setWidth(SOURCE2->width());

  // An empty caption gives no useful width, so the width is copied from SOURCE2 once auto-size is
  // off.
  EMISSION->setCaption(QString());
  EMISSION->setLeft(EMISSIONS1->left());
  EMISSION->setTop(bottom(EMISSIONS1));
  EMISSION->setAutoSize(false);
  EMISSION->setWidth(SOURCE2->width());

  // The left edge set here also becomes XE_I, the slab's abscissa, in layoutBoxes.
  ECRAN->move(sw / 2, SOURCE1->top());
  EPAISSEUR->move(ECRAN->left(), SOURCE2->top());

  INTERACTIONS1->setCaption(QStringLiteral(" INTERACTION(S) "));
  INTERACTIONS1->setHeight(SOURCE1->height());
  // Same row as the emission title. With a screen 1000 high and labels of 40, the title spans 800
  // to 840 and the count 840 to 880, which leaves three label heights free at the bottom.
  INTERACTIONS1->move(ECRAN->left(), H0 - 5 * SOURCE1->height());
  INTERACTIONS1->setAutoSize(false);

  INTERACTION->setCaption(QString());
  INTERACTION->setHeight(SOURCE1->height());
  INTERACTION->move(ECRAN->left(), bottom(INTERACTIONS1));
  INTERACTION->setAutoSize(false);
  // The count takes the title's width, which comes from the title's own caption and its padding
  // spaces, not from SOURCE2.
  INTERACTION->setWidth(INTERACTIONS1->width());

  // 6. The source under the middle of the source block; the beam halfway
  // between that block and the emission title. Single-precision sums.
  XS_I = int(cint(float(SOURCE2->left()) + float(SOURCE2->width()) / 2));
  // With the isotope label ending at 300 and the emission title starting at 800, the beam lies at
  // 550. Both labels must be placed before this.
  YS_I = int(cint((float(ISOTOPE->top()) + float(ISOTOPE->height()) + float(EMISSIONS1->top())) / 2));

  // 7. The collimator caption on the upper bars.
  Label31 = new tk::Label(this, QStringLiteral("Label31"));
  Label31->setFontName(kSans);
  Label31->setForeColor(bgr(0x808080));
  Label31->setBackColor(bgr(kWhite));
  Label31->setAlignment(tk::Align::Center);
  Label31->setAutoSize(true);
  Label31->setFontSize(FIN->fontSize());
  Label31->setCaption(QStringLiteral(" Collimateurs en plomb "));
  // The caption's lower edge ends up 300 above the beam. Its height is read here, so the font and
  // text have to be set first.
  Label31->move(XS_I + 2 * Label31->height(), YS_I - 300 - Label31->height());
}

// 8-9. The confirmation box and, between them, the slab's coordinates; the
// missing-file panel. Both centred on the beam axis.
void HolquaForm::layoutBoxes() {
  const double a = double(whole(20 * ECHVERTI_S));
  fw::ConfirmSettings c;
  c.namePrefix = QStringLiteral("ATT_0");
  c.heading = QStringLiteral("ATTENTION");
  c.warning1 = QStringLiteral("   EMISSION(S) et INTERACTION(S)   ");
  c.warning2 = QStringLiteral("vont être effacées");
  c.question = QStringLiteral("Le désirez-vous ?");
  c.oui = QStringLiteral("  OUI  ");
  c.non = QStringLiteral("  NON  ");
  c.fontName = kSans;
  c.points = a;
  c.headingRow = 1;
  c.warning1Row = 3;
  c.warning2Row = 4;
  c.questionRow = 6;
  c.answerRow = 8;
  c.heightRows = 10;
  c.answers = fw::AnswerPlace::WideQuarters;
  c.headingColor = kWhite;
  c.warningColor = kWhite;
  c.questionColor = 0x00FF00;
  c.ouiColor = kRed;
  // Blue, in the blue-green-red order.
  c.nonColor = 0xFF0000;
  c.answerBack = kWhite;
  c.ouiTip = QStringLiteral(" Cliquez pour Effacer ");
  c.nonTip = QStringLiteral(" Cliquez pour Annuler ");
  c.boldLines = false;
  c.answerBorder = true;
  c.position.place = fw::BoxPlace::AcrossCentredOn;
  // The beam height comes from layoutSetUp, so that must have run before either box is laid out.
  c.position.centreY = YS_I;
  layoutConfirmBox(c);

  XE_I = int(cint(ECRAN->left()));
  // Seven tenths of the room between the isotope label and the beam: 250 of room gives 175.
  HE_I = int(cint(0.7 * (YS_I - (float(ISOTOPE->top()) + float(ISOTOPE->height())))));
  ECHELLEX_I = int(cint(65 * ECHHORIZ_S));

  fw::DiskSettings d;
  d.style = fw::DiskStyle::FiveLines;
  d.lines[0] = QStringLiteral("ATTENTION");
  d.lines[1] = QStringLiteral("Il manque un fichier");
  d.lines[2] = QStringLiteral("  Placez GASPUL1D dans son lecteur  ");
  d.lines[3] = QStringLiteral("    ou effectuez une nouvelle installation    ");
  d.lines[4] = QStringLiteral("Cliquez  ensuite sur \" Emettre \"");
  d.fontName = QStringLiteral("Times New Roman");
  d.points = a;
  d.heightRows = 9;
  d.colors[4] = 0x00FF00;
  d.position.place = fw::BoxPlace::AcrossCentredOn;
  d.position.centreY = YS_I;
  layoutDiskPanel(d);
}

// The shared thickness stepping, on this window's labels, lists and drawing.
void HolquaForm::bindStepping() {
  // The binding holds addresses of this window's members and callbacks on this window, so the
  // stepping works on the live values and must not be used after the window is gone.
  thickness::Binding b;
  b.ECRAN_I = &ECRAN_I;
  b.A_I = &A_I;
  b.ORDRE_T = &ORDRE_T;
  b.EMI_L = &photons.EMI_L;
  b.EPAISSEUR = EPAISSEUR;
  b.ECRAN = ECRAN;
  b.AUGMENTE = AUGMENTE;
  b.DIMINUE = DIMINUE;
  b.EPAISPLUS = EPAISPLUS;
  b.EPAISMOINS = EPAISMOINS;
  b.counts = {EMISSION, INTERACTION};
  b.DESSIN_MONTAGE = [this] { DESSIN_MONTAGE(); };
  b.boxShown = [this] { return ATTENTION.box->isVisible(); };
  // The order is not carried out here: OUI_dispatch is handed over as a callback to be run later.
  b.defer = [this] { ORDRE_EN_ATTENTE([this] { OUI_dispatch(); }); };
  // The answer is the same whichever row is asked about.
  b.rowLooksAtBox = [](int) { return true; };
  stepping = std::make_unique<thickness::Stepping>(std::move(b));
}

// 10. Sodium iodide, 30 mm, 1173 keV; nothing to erase; the set-up drawn.
void HolquaForm::startState() {
  // Set before writeCaption, since the stepping sees the thickness through its pointer to this
  // member.
  ECRAN_I = 30;
  stepping->writeCaption();
  EPAISSEUR->setAutoSize(true);
  ECRAN->setCaption(QString::fromUtf8(kNaI));
  // Read after the thickness caption is written and auto-size is on, so both yellow labels share
  // the width of that text.
  ECRAN->setWidth(EPAISSEUR->width());
  SOURCE1->setCaption(QStringLiteral("Gamma"));
  SOURCE2->setCaption(QString::fromUtf8(kEnergyCaptions[3]));
  ISOTOPE->setCaption(QStringLiteral("60Co"));
  // Has to follow the nature and energy captions, because it reads its inputs from them.
  CALCUL_XMOYEN();
  EFFACER->setEnabled(false);
  DESSIN_MONTAGE();
}

// The label texts are themselves the record of the chosen material and energy. Rewording a caption
// changes what the model receives, so both sides must keep the same strings.
void HolquaForm::CALCUL_XMOYEN() { model.CALCUL_XMOYEN(ECRAN->caption().toStdString(), SOURCE2->caption().toStdString()); }

void HolquaForm::wireEvents() {
  // Runs.
  LANCER_N->onClick = [this] { LANCER_N_Click(); };
  // Reacts to the press itself, without waiting for the button's release as a full click would.
  Label37->onMouseDown = [this](const tk::MouseData&) { Label37_MouseDown(); };
  Label37->onMouseMove = [this](const tk::MouseData&) { Label37->setToolTipText(QStringLiteral(" Cliquez pour ARRETER ")); };
  tk::keepArrowPointer(Label37);
  FIN->onClick = [this] {
    COMPTAGE_I = 0;
    quit();
  };

  // Choices.
  ELEMENTS->onClick = [this] { ELEMENTS_Click(); };
  ENERG->onClick = [this] { ENERG_Click(); };
  EPAISPLUS->onClick = [this] { EPAISPLUS_Click(); };
  EPAISMOINS->onClick = [this] { EPAISMOINS_Click(); };
  EFFACER->onClick = [this] { EFFACER_Click(); };

  // Menus.
  runMenu_ = menus.add({LANCER, Label32, {LANCER_N}});
  // Each entry ties a heading to its caption label and the widgets that open under it. The number
  // returned is kept for hoverHeading; the handlers read it when the event comes.
  energyMenu_ = menus.add({ENERGIES, Label33, {ENERG}});
  natureMenu_ = menus.add({NATURE, Label34, {ELEMENTS}});
  // The only menu with four widgets: a label and a list for each stepping direction.
  thicknessMenu_ = menus.add({EPAIS, Label35, {AUGMENTE, EPAISPLUS, DIMINUE, EPAISMOINS}});
  infoMenu_ = menus.add({INFORMATIONS, Label36, {INFOS}});
  LANCER->onMouseMove = [this](const tk::MouseData&) { hoverHeading(runMenu_); };
  ENERGIES->onMouseMove = [this](const tk::MouseData&) { hoverHeading(energyMenu_); };
  NATURE->onMouseMove = [this](const tk::MouseData&) { hoverHeading(natureMenu_); };
  INFORMATIONS->onMouseMove = [this](const tk::MouseData&) { hoverHeading(infoMenu_); };
  EPAIS->onMouseMove = [this](const tk::MouseData&) { EPAIS_MouseMove(); };
  // The erase heading has no entry in menus, so it needs its own hover handler instead of
  // hoverHeading.
  EFFACER->onMouseMove = [this](const tk::MouseData&) { EFFACER_MouseMove(); };
  onClick = [this] { Form_Click(); };
  // A click on this heading or on NATURE does the same as a click on the bare window.
  ENERGIES->onClick = [this] { Form_Click(); };
  NATURE->onClick = [this] { Form_Click(); };
  INFORMATIONS->onClick = [this] { INFORMATIONS_Click(); };
  INFOS->onClick = [this] { INFOS_Click(); };
}

}  // namespace holqua
