/*
 * Shows a window that presents six programs and starts the one the user clicks. Form_Load builds
 * the band, the page labels and the controls, then picks one of two layouts by the screen's size.
 * In the normal layout PRESENTATION must run before ICONES, because it settles the font size A_S
 * and the height of Picture2 that the icon row depends on. A click on a program's name in the
 * text, on its picture or on the label under it goes through the handler from starts, which stores
 * the stem in LOGICIEL_T and calls UTILISER.
 */
#include "gaspul_window.h"

#include <QDir>
#include <algorithm>

#include "suite_start.h"

using tk::bgr;

// Each entry holds the stem, the page label number of the name, the name's caption and the
// description, which goes on the next label number: BREXOT uses labels 3 and 4. The order matters:
// PRESENTATION fits the font on the first name with the last description, and takes the page width
// from the last row. The stem also gives the picture's resource name, in lower case.
const std::array<SuiteProgram, 6> kSuitePrograms = {{
    {"BREXOT", 3, "-  BREXOT      ",
     ":   visualisation de l'émission des rayonnements et mesure de la radioactivité"},
    {"HOLQUA", 5, "-  HOLQUA", ":   influence de la nature du détecteur et de l'énergie des photons"},
    {"TALVEK", 7, "-  TALVEK", ":   comptage des rayonnements et notions statistiques"},
    {"FENWIX", 9, "-  FENWIX", ":   mesure sur l'atténuation du nombre des photons par un écran"},
    {"MOBRIN", 11, "-  MOBRIN", ":   étude statistique sur les comptages, loi de POISSON, loi de GAUSS"},
    {"LUDORE", 13, "-  LUDORE",
     ":   évolution de la radioactivité, mesure de la période de décroissance radioactive    "},
}};

namespace {

// Colours are written blue, green, red from the high byte down, so 0x0000FF is red and 0xFF0000 is
// blue.
constexpr std::uint32_t kLightGreen = 0x80FF80;
constexpr std::uint32_t kRed = 0x0000FF;
constexpr std::uint32_t kBlue = 0xFF0000;
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kWhite = 0xFFFFFF;
const QString kSans = QStringLiteral("Microsoft Sans Serif");

QString tipFor(const char* stem) {
  return QStringLiteral(" Cliquez pour utiliser ") + QString::fromUtf8(stem) + QLatin1Char(' ');
}

// A white-on-red line of the window, hidden until needed.
tk::Label* redLine(QWidget* parent, const QString& name, bool bold) {
  auto* l = new tk::Label(parent, name);
  l->hide();
  l->setFontName(kSans);
  l->setFontBold(bold);
  l->setForeColor(bgr(kWhite));
  l->setBackColor(bgr(kRed));
  l->setAlignment(tk::Align::Center);
  l->setFontSize(12);
  l->setAutoSize(true);
  return l;
}

}  // namespace

QString GASPUL_12::defaultTitle() {
  return QStringLiteral("GASPUL1 : Simulations de radioactivité et de sa mesure");
}

GASPUL_12::GASPUL_12(const QString& title) : fw::ProgramForm(QStringLiteral("GASPUL_12"), fw::DataFileRule{}) {
  Form_Load(title);
}

// The stem is captured by value, since the handler runs long after the loop variable it came from
// is gone.
tk::Handler GASPUL_12::starts(const QString& stem) {
  return [this, stem] {
    LOGICIEL_T = stem;
    UTILISER();
  };
}

// Runs after PAGE_INFORMATION, because it hangs click handlers on the page labels. Pictures and
// name labels are created hidden, and only ICONES shows them, so they stay out of sight on a small
// screen. Both arrays keep the order of kSuitePrograms, and ICONES relies on the shared index.
void GASPUL_12::makeControls() {
  ERREUR = redLine(this, QStringLiteral("ERREUR"), true);
  ERREUR_ECRAN1 = redLine(this, QStringLiteral("ERREUR_ECRAN1"), false);
  for (std::size_t i = 0; i < kSuitePrograms.size(); ++i) {
    const SuiteProgram& p = kSuitePrograms[i];
    const QString stem = QString::fromUtf8(p.stem);
    auto* image = new tk::Image(this, stem + QStringLiteral("_Image"));
    image->hide();
    image->setPicture(QStringLiteral(":/gaspul/") + stem.toLower() + QStringLiteral(".svg"));
    image->onClick = starts(stem);
    images[i] = image;

    auto* name = new tk::Label(this, stem + QStringLiteral("_11"));
    name->hide();
    name->setFontName(kSans);
    name->setBackColor(bgr(0xC0C0C0));
    name->setForeColor(bgr(kBlack));
    name->setBorder(true);
    name->setAlignment(tk::Align::Center);
    name->setFontSize(12);
    name->setAutoSize(true);
    name->onClick = starts(stem);
    nameLabels[i] = name;

    pageLabel(p.nameLabel)->onClick = starts(stem);
  }
}

void GASPUL_12::Form_Load(const QString& title) {
  fw::BandSettings band;
  band.windowCaption = QStringLiteral("GASPUL1");
  band.xDivisor = 9600;
  band.yDivisor = 7200;
  band.bandUnits = 500;
  band.pictureName = QStringLiteral("GASPUL1_Image1");
  band.pictureResource = QStringLiteral(":/gaspul/band.svg");
  band.finPoints = 10;
  band.titleStart = 40;
  band.title = title;
  band.heightFit = fw::TitleHeightFit::OnceScaled;
  band.formBackColor = kLightGreen;

  ECHELLE_ECRAN(band);
  surface().setKeptDrawing(true);
  BANDEAU_TITRE(band);
  PAGE_INFORMATION(kWhite, 30, QString(), QString());
  // The font is set before any layout, as the layouts place labels by their measured width and
  // height.
  for (int n = 1; n <= pageLabelCount(); ++n) pageLabel(n)->setFontName(kSans);
  makeControls();
  ERREUR_ECRAN1->hide();

  smallScreen_ = !launcher::screenLargeEnough(screenWidth(), screenHeight());
  if (smallScreen_) {
    smallScreenLayout();
  } else {
    normalLayout();
  }
}

// The order of calls carries the layout: PRESENTATION sets A_S and the final height of Picture2,
// ICONES places the icons below it, and ERREUR is then placed from the first icon's label.
void GASPUL_12::normalLayout() {
  Picture1->show();
  // This height is provisional; PRESENTATION cuts it down to the text page.
  Picture2->setGeometryTwips(0, Picture1->top() + Picture1->height(), screenWidth(), screenHeight());
  Picture2->setBackColor(bgr(kWhite));
  Picture2->setToolTipText(QString());
  Picture2->show();
  BLANCS->setGeometryTwips(0, 0, Picture2->width(), Picture2->height());
  BLANCS->setBackColor(bgr(kWhite));
  BLANCS->show();
  INVISIBLE();

  PRESENTATION();
  ICONES();

  ERREUR->setFontSize(A_S);
  ERREUR->setAutoSize(true);
  ERREUR->hide();
  // Leaves one label height free under the icon names. The left edge is set in UTILISER, once the
  // caption's width is known.
  ERREUR->setTop(nameLabels[0]->top() + 2 * nameLabels[0]->height());
}

// Shows only the band with its quit label and title, and a message on the resolution needed; no
// program is offered here.
void GASPUL_12::smallScreenLayout() {
  const double sw = screenWidth(), sh = screenHeight();
  const double band = Picture1->height();
  FIN->setFontSize(double(tk::whole(ECHVERTI_S * 20.0f)));
  FIN->setCaption(QStringLiteral("  Quitter  "));
  // Placed after its font and caption are set, because the position depends on the resulting size.
  // The gap to the right edge equals the label's height.
  FIN->move(sw - FIN->width() - FIN->height(), (band - FIN->height()) / 2);
  FIN->setToolTipText(QStringLiteral(" Cliquez pour QUITTER "));

  TITRE->setFontSize(TITRE->fontSize() / 1.5);
  const double pr = programImage->left() + programImage->width();
  // Centres the title between the program image and the quit label, which therefore has to be
  // placed first.
  TITRE->move(pr + (FIN->left() - TITRE->width() - pr) / 2, (band - TITRE->height()) / 2);
  Picture1->show();

  ERREUR_ECRAN1->setFontSize(FIN->fontSize());
  ERREUR_ECRAN1->setCaption(QStringLiteral(" La résolution de l'écran doit être 800 par 600 minimum "));
  // At the quit label's size the line is wider than the very screen it speaks of.
  shrinkWhile(ERREUR_ECRAN1, 1, [&] { return ERREUR_ECRAN1->width() > sw; });
  // Centred only after the shrinking, which changes the width.
  ERREUR_ECRAN1->move((sw - ERREUR_ECRAN1->width()) / 2, (sh - TITRE->height()) / 2);
  ERREUR_ECRAN1->show();
}

// Lays out the text page from top to bottom, each label placed from the measured size of an
// earlier one. It leaves the chosen font size in A_S for the icon names and the error line.
void GASPUL_12::PRESENTATION() {
  INVISIBLE();
  const double sw = screenWidth();
  double s = double(tk::whole(ECHVERTI_S * 10.0f));

  // One line's height; never shown.
  tk::Label* L27 = pageLine(27, QString(89, QLatin1Char('a')), s, kBlack);

  // The font is fitted once, on the widest row.
  tk::Label* L3 = pageLine(
      3, QString::fromUtf8(kSuitePrograms[0].nameCaption) + QString::fromUtf8(kSuitePrograms[5].description), s, kRed);
  double h = L3->height();
  L3->setLeft(2 * h);
  // The row needs a left margin of 2 h and keeps 2 h free on the right. With sw = 15360 and h =
  // 240, a text wider than 14400 takes the size down by 2 points, once, and never below 1. Label 3
  // is only borrowed for this measure; the loop below gives it its own caption.
  if (static_cast<float>(L3->left() + L3->width() + h) > static_cast<float>(sw - h)) s = std::max(1.0, s - 2);

  A_S = static_cast<float>(s);
  BLANCS->setTop(L27->height());
  Picture2->setBackColor(bgr(kLightGreen));

  tk::Label* L1 = pageLine(
      1, QStringLiteral("La source radioactive, l'écran, le détecteur et l'électronique sont créés par logiciel."), s,
      kBlue);
  L1->setAlignment(tk::Align::Center);
  // The left edge is provisional; the label is centred once the page width W is known.
  L1->move(0, L1->height());
  L1->show();

  tk::Label* L2 = pageLine(2, QStringLiteral("  L'ensemble comprend  6 applications :"), s, kBlack);
  L2->move(L2->height(), L1->top() + 2 * L2->height());
  L2->show();

  double top = L2->top() + 2 * L2->height();
  tk::Label* firstName = nullptr;
  tk::Label* firstDescription = nullptr;
  tk::Label* description = nullptr;
  for (const SuiteProgram& p : kSuitePrograms) {
    tk::Label* name = pageLine(p.nameLabel, QString::fromUtf8(p.nameCaption), s, kRed);
    // The first row fixes the left edges of both columns and the later rows reuse them. The spaces
    // at the end of the first name's caption widen the name column.
    name->move(firstName ? firstName->left() : 2 * name->height(), top);
    name->setToolTipText(tipFor(p.stem));
    name->show();

    description = pageLine(p.nameLabel + 1, QString::fromUtf8(p.description), s, kBlack);
    description->move(firstDescription ? firstDescription->left() : name->left() + name->width(), name->top());
    description->show();

    if (!firstName) {
      firstName = name;
      firstDescription = description;
    }
    top = description->top() + description->height();
  }

  // The page is as wide as the last row, which carries its own right margin.
  const double W = description->left() + description->width();
  BLANCS->setWidth(W);

  tk::Label* L15 = pageLine(15, QStringLiteral("Cliquez sur le nom  de l'application à utiliser"), s, kBlue);
  L15->setTop(description->top() + 2 * description->height());
  centreIn(L15, W);
  L15->show();

  // These labels start nothing, so they carry no tooltip; the program names, 3 to 13 by odd
  // numbers, keep theirs.
  for (int n : {1, 2, 4, 6, 8, 10, 12, 14, 15, 16, 17}) pageLabel(n)->setToolTipText(QString());

  BLANCS->setHeight(L15->top() + 2 * L15->height());
  BLANCS->setLeft((sw - BLANCS->width()) / 2);
  centreIn(L1, W);
  // BLANCS starts one L27 height down, so this height makes Picture2 end where the page does.
  Picture2->setHeight(L27->height() + BLANCS->height());
}

// Spreads six pictures with seven equal gaps, the outer margins included. With sw = 9600 and both
// scales 1, w is 1200 and g is 2400 / 7, about 343, so the second picture starts near 1886.
void GASPUL_12::ICONES() {
  const double sw = screenWidth();
  const double w = 1200.0 * ECHHORIZ_S;
  const double h = 1000.0 * ECHVERTI_S;
  const double g = (sw - 6 * w) / 7;
  const double top = Picture2->top() + Picture2->height() + 2 * FIN->height();
  double left = g;
  for (std::size_t i = 0; i < images.size(); ++i) {
    tk::Image* image = images[i];
    image->setGeometryTwips(left, top, w, h);
    image->setToolTipText(tipFor(kSuitePrograms[i].stem));
    image->show();
    left = image->left() + image->width() + g;
  }
  for (std::size_t i = 0; i < nameLabels.size(); ++i) {
    tk::Label* name = nameLabels[i];
    const tk::Image* image = images[i];
    // Auto-size is on just long enough to get the height that fits the font A_S. It is then turned
    // off so that the label can take its picture's width and keep that height.
    name->setAutoSize(true);
    name->setFontSize(A_S);
    name->setCaption(QString::fromUtf8(kSuitePrograms[i].stem));
    name->setAutoSize(false);
    name->setGeometryTwips(image->left(), image->top() + image->height(), image->width(), name->height());
    name->setToolTipText(tipFor(kSuitePrograms[i].stem));
    name->show();
  }
}

// Expects LOGICIEL_T to be set already, as the handler from starts does. When the start does not
// succeed, the error line is shown and the window remains usable.
void GASPUL_12::UTILISER() {
  if (launcher::startSuiteProgram(LOGICIEL_T, QDir::currentPath(), QString::fromStdString(tk::programFolder()))) {
    return;
  }
  // Stays shown: other programs can still be started.
  ERREUR->setAutoSize(true);
  ERREUR->setCaption(QStringLiteral(" Il manque un fichier. Reinstallez GASPUL1 "));
  // Centred after the caption is set, since auto-size makes the width follow the text.
  ERREUR->setLeft((screenWidth() - ERREUR->width()) / 2);
  ERREUR->show();
}
