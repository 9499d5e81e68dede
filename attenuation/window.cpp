// The window at load: band, page surface, menu row, set-up and count labels,
// drawing coordinates, confirmation box, missing-file panel and start state.
#include "data_files.h"
#include "fenwix_form.h"
#include "number_text.h"

namespace attenuation {

using tk::bgr;
using tk::cint;
using tk::whole;

namespace {

fw::BandSettings band() {
  fw::BandSettings b;
  b.windowCaption = QStringLiteral("FENWIX");
  b.bandUnits = 800;
  b.pictureName = QStringLiteral("FENWIX_Image1");
  b.pictureResource = QStringLiteral(":/fenwix/band.svg");
  b.finPoints = 15;
  b.titleStart = 40;
  b.title = QStringLiteral("FENWIX : Atténuation du nombre des photons dans un écran");
  b.heightFit = fw::TitleHeightFit::WithinPicture;
  b.formBackColor = 0xFFFFFF;
  return b;
}

// Colours are written blue, green, red from the high byte down, as bgr() takes them: 0x0000FF is
// red and 0x00FFFF yellow.
constexpr std::uint32_t kRed = 0x0000FF, kGreen = 0x00FF00, kYellow = 0x00FFFF;
constexpr std::uint32_t kWhite = 0xFFFFFF, kBlack = 0x000000;

}  // namespace

FenwixForm::FenwixForm() : fw::ProgramForm(QStringLiteral("QE_11"), fw::FICHIER_ASSOCIE("FENWIX_11")) {
  fw::BandSettings b = band();
  // TITRE closes the lists and keeps the captions, as FIN does.
  b.titleHover = [this] { menus.closeLists(); };
  ECHELLE_ECRAN(b);
  BANDEAU_TITRE(b);
  surface().setKeptDrawing(true);

  const QString pageTip = QStringLiteral(" Cliquez pour fermer cette page ");
  PAGE_INFORMATION(0xFF0000, 30, pageTip, pageTip, pageTip);
  // The order matters: layoutSetUp() places labels from ENERGIES, layoutBoxes() reads YS_I and the
  // places of the labels, and bindStepping() copies label pointers that must be set by then.
  layoutMenuRow();
  layoutSetUp();
  layoutBoxes();
  bindStepping();
  wireMenus();

  // The start state: 10 mm of lead, 662 keV gamma photons from caesium 137.
  ECRAN_I = 10;
  // This text has no closing blank, unlike thicknessCaption(), and stands in the width frozen by
  // layoutSetUp() until matchWidths() turns auto-size on.
  EPAISSEUR->setCaption(QStringLiteral(" Epaisseur  x =") + fw::TEXTE_NOMBRE(ECRAN_I) + QStringLiteral(" mm"));
  ECRAN->setCaption(QStringLiteral(" Ecran de Plomb "));
  // A material, not a step tag: runOrder() would return false on it.
  ORDRE_T = QStringLiteral("Ecran de Plomb");
  SOURCE2->setCaption(QStringLiteral("E = 662 keV"));
  ISOTOPE->setCaption(QStringLiteral("137Cs"));
  placeFullScreen();
  // Reads the captions of ECRAN and SOURCE2, so it comes after both are set.
  CALCUL_XMOYEN();
  DESSIN_MONTAGE();
}

FenwixForm::~FenwixForm() = default;

// Places three columns, source, screen and detector, with their count labels near the foot of the
// window. Sample captions give the sizes, then the start captions or empty texts replace them.
// ENERGIES gives the top of the upper labels, so the menu row must exist before this runs.
void FenwixForm::layoutSetUp() {
  const double W = width(), H = height();
  const float xs = ECHHORIZ_S, ys = ECHVERTI_S;
  const double g = double(whole(16 * ys));
  auto label = [&](const char* name, std::uint32_t fore, std::uint32_t back, tk::Align align) {
    auto* l = new tk::Label(this, QString::fromLatin1(name));
    l->setFontName(QStringLiteral("Microsoft Sans Serif"));
    l->setFontBold(false);
    l->setForeColor(bgr(fore));
    l->setBackColor(bgr(back));
    l->setAlignment(align);
    l->setFontSize(g);
    return l;
  };
  // Auto-sized on a caption, then frozen: later captions keep that size.
  auto sizedOn = [](tk::Label* l, const QString& caption) {
    l->setAutoSize(true);
    l->setCaption(caption);
    l->setAutoSize(false);
  };
  auto bottom = [](const tk::Label* l) { return l->top() + l->height(); };

  SOURCE1 = label("SOURCE1", kWhite, kRed, tk::Align::Center);
  SOURCE2 = label("SOURCE2", kWhite, kRed, tk::Align::Center);
  ISOTOPE = label("ISOTOPE", kWhite, kRed, tk::Align::Center);
  EMISSIONS1 = label("EMISSIONS1", kWhite, kRed, tk::Align::Center);
  EMISSION = label("EMISSION", kWhite, kRed, tk::Align::Center);
  ECRAN = label("ECRAN", kBlack, kGreen, tk::Align::Left);
  EPAISSEUR = label("EPAISSEUR", kBlack, kGreen, tk::Align::Left);
  INTERACTIONS1 = label("INTERACTIONS1", kBlack, kGreen, tk::Align::Center);
  INTERACTION = label("INTERACTION", kBlack, kGreen, tk::Align::Center);
  DETECTEUR = label("DETECTEUR", kBlack, kYellow, tk::Align::Left);
  DETECTIONS = label("DETECTIONS", kBlack, kYellow, tk::Align::Center);
  DETECTION = label("DETECTION", kBlack, kYellow, tk::Align::Center);

  // This sample sets the width of the whole source column: SOURCE1, ISOTOPE, EMISSIONS1 and
  // EMISSION take it below.
  sizedOn(SOURCE2, QStringLiteral("  E = 10000 keV  "));
  SOURCE2->setLeft(600 * xs);
  sizedOn(SOURCE1, QStringLiteral("Photon"));
  SOURCE1->setWidth(SOURCE2->width());
  SOURCE1->move(SOURCE2->left(), ENERGIES->top() + 2 * ENERGIES->height());
  SOURCE2->setTop(bottom(SOURCE1));
  sizedOn(ISOTOPE, QStringLiteral("137Cs"));
  ISOTOPE->setWidth(SOURCE2->width());
  ISOTOPE->move(SOURCE1->left(), bottom(SOURCE2));
  SOURCE1->setCaption(QStringLiteral("Gamma"));
  SOURCE2->setCaption(QStringLiteral("E = 662 keV"));
  ISOTOPE->setCaption(QStringLiteral("137Cs"));

  sizedOn(EMISSIONS1, QStringLiteral("EMISSION(S)"));
  // Five label heights from the foot: the title takes one and the count about one more, so about
  // three stay free.
  EMISSIONS1->move(SOURCE1->left(), H - 5 * SOURCE1->height());
  EMISSIONS1->setWidth(SOURCE2->width());
  // Of this sample only the height lasts, since the width is replaced below; the frozen size lets
  // the label keep it with an empty caption.
  sizedOn(EMISSION, QStringLiteral("1000000"));
  EMISSION->setCaption(QString());
  EMISSION->move(EMISSIONS1->left(), bottom(EMISSIONS1));
  EMISSION->setWidth(SOURCE2->width());

  sizedOn(ECRAN, QStringLiteral(" Ecran de Plomb "));
  ECRAN->move(4500 * xs, SOURCE1->top());
  // 100 mm is the largest thickness, so its text gives the width; ECRAN then takes it too,
  // dropping the width of its own sample.
  sizedOn(EPAISSEUR, QStringLiteral(" Epaisseur  x = 100 mm "));
  EPAISSEUR->move(ECRAN->left(), bottom(ECRAN));
  ECRAN->setWidth(EPAISSEUR->width());
  ECRAN_I = 10;
  EPAISSEUR->setCaption(QStringLiteral(" Epaisseur  x =") + fw::TEXTE_NOMBRE(ECRAN_I) + QStringLiteral(" mm"));

  sizedOn(INTERACTIONS1, QStringLiteral(" INTERACTION(S) "));
  INTERACTIONS1->move(ECRAN->left(), H - 5 * INTERACTIONS1->height());
  sizedOn(INTERACTION, QStringLiteral("1000000"));
  INTERACTION->setCaption(QString());
  INTERACTION->move(ECRAN->left(), bottom(INTERACTIONS1));
  INTERACTION->setWidth(INTERACTIONS1->width());

  sizedOn(DETECTEUR, QStringLiteral(" Détecteur "));
  DETECTEUR->setTop(SOURCE1->top());
  sizedOn(DETECTIONS, QStringLiteral(" DETECTION(S) "));
  // Mirrors the source column: the right edge lies as far from the right side as SOURCE2 lies from
  // the left. With W 20000, a left of 600 and a width of 3000, the label starts at 16400 and ends
  // at 19400.
  DETECTIONS->setLeft(W - SOURCE2->left() - DETECTIONS->width());
  DETECTEUR->setLeft(DETECTIONS->left());
  DETECTIONS->setTop(INTERACTIONS1->top());
  sizedOn(DETECTION, QStringLiteral("1000000"));
  DETECTION->setCaption(QString());
  DETECTION->move(DETECTEUR->left(), bottom(DETECTIONS));
  DETECTION->setWidth(DETECTIONS->width());

  // The middle of the source column, and halfway between the foot of ISOTOPE and the top of
  // EMISSIONS1.
  XS_I = int(cint(SOURCE2->left() + SOURCE2->width() / 2));
  YS_I = int(cint((ISOTOPE->top() + ISOTOPE->height() + EMISSIONS1->top()) / 2));
}

// Needs layoutSetUp() first: both boxes are placed by YS_I, and the drawing's coordinates come
// from labels already in place.
void FenwixForm::layoutBoxes() {
  const float xs = ECHHORIZ_S, ys = ECHVERTI_S;
  const double b = double(whole(18 * ys));

  fw::ConfirmSettings c;
  c.namePrefix = QStringLiteral("ATT_");
  c.heading = QStringLiteral("ATTENTION");
  c.warning1 = QStringLiteral("  EMISSION(S), INTERACTION(S) et DETECTION(S)  ");
  c.warning2 = QStringLiteral("VONT ETRE EFFACEES");
  c.question = QStringLiteral("CLIQUEZ SUR VOTRE CHOIX");
  c.oui = QStringLiteral("  OUI  ");
  c.non = QStringLiteral("  NON  ");
  c.fontName = QStringLiteral("Microsoft Sans Serif");
  c.points = b;
  c.headingRow = 1;
  c.warning1Row = 3;
  c.warning2Row = 4;
  c.questionRow = 7;
  c.answerRow = 9;
  c.heightRows = 11;
  c.answers = fw::AnswerPlace::Quarters;
  c.headingColor = kWhite;
  c.warningColor = 0xFFFF00;
  c.questionColor = kYellow;
  c.ouiColor = kRed;
  c.nonColor = 0xFF0000;
  c.answerBack = kWhite;
  c.position = {fw::BoxPlace::AcrossCentredOn, 0, 0, double(YS_I)};
  layoutConfirmBox(c);
  tk::keepArrowPointer(OUI);

  fw::DiskSettings d;
  d.style = fw::DiskStyle::FiveLines;
  d.lines[0] = QStringLiteral("ATTENTION");
  d.lines[1] = QStringLiteral("Il manque un fichier");
  d.lines[2] = QStringLiteral("Placez GASPUL1 dans son lecteur");
  d.lines[3] = QStringLiteral("  ou effectuez une nouvelle installation  ");
  d.lines[4] = QStringLiteral("Cliquez ensuite sur  \" Emettre \"");
  d.fontName = QStringLiteral("Times New Roman");
  d.points = b;
  d.heightRows = 10;
  // Only the last line, which tells what to click next, gets a colour here; the other four keep
  // the defaults of DiskSettings.
  d.colors[4] = kYellow;
  d.position = {fw::BoxPlace::AcrossCentredOn, 0, 0, double(YS_I)};
  layoutDiskPanel(d);

  // The drawing's coordinates, from the labels it lies under.
  XE_I = int(cint(ECRAN->left()));
  // Seven tenths of the distance from the foot of ISOTOPE to YS_I: 2000 twips give 1400. As YS_I
  // is midway, this height fits both above and below it without reaching the labels.
  HE_I = int(cint(0.7 * (YS_I - (ISOTOPE->top() + ISOTOPE->height()))));
  ECHELLEX_I = int(cint(65 * xs));
  XD_I = int(cint(DETECTEUR->left()));
  HD_I = HE_I;
  LD_I = int(cint(DETECTEUR->width()));
}

// The pointers and the captured this reach into the form, so the Stepping must not outlive it. The
// label pointers are copied, so the labels must exist before this call. A step writes
// photons.ECRAN_I directly.
void FenwixForm::bindStepping() {
  thickness::Binding s;
  s.ECRAN_I = &photons.ECRAN_I;
  s.A_I = &A_I;
  s.ORDRE_T = &ORDRE_T;
  s.EMI_L = &photons.EMI_L;
  s.EPAISSEUR = EPAISSEUR;
  s.ECRAN = ECRAN;
  s.AUGMENTE = AUGMENTE;
  s.DIMINUE = DIMINUE;
  s.EPAISPLUS = EPAISPLUS;
  s.EPAISMOINS = EPAISMOINS;
  s.counts = {EMISSION, INTERACTION, DETECTION};
  s.DESSIN_MONTAGE = [this] { DESSIN_MONTAGE(); };
  s.boxShown = [this] { return ATTENTION.box->isVisible(); };
  s.defer = [this] { showConfirmation(); };
  // Only the 2 mm row looks at the box here.
  s.rowLooksAtBox = [](int row) { return row == 1; };
  stepping = std::make_unique<thickness::Stepping>(std::move(s));
}

void FenwixForm::CALCUL_XMOYEN() {
  // The captions themselves are the input, so a changed wording of either changes what is asked
  // for. The qualified name reaches the namespace function, where the bare name would find this
  // method. When no value comes back, XMOYEN_SP keeps the earlier one.
  const auto x = attenuation::CALCUL_XMOYEN(ECRAN->caption().toStdString(), SOURCE2->caption().toStdString());
  if (x) photons.XMOYEN_SP = *x;
}

}  // namespace attenuation
