// The information pages: usage, radioactivity, the statistics sheet, the
// theoretical distributions and the notice page; opening and closing them.
#include "mobrin_form.h"

namespace mobrin {

using tk::bgr;

namespace {
constexpr std::uint32_t kBlack = 0x000000;
// Colours are packed blue, green, red from the high byte down, so pure red is the low byte.
constexpr std::uint32_t kBlue = 0xFF0000;
constexpr std::uint32_t kRed = 0x0000FF;
const QString kPageFace = QStringLiteral("MS Sans Serif");

// The headings of this program's pages are red.
constexpr double kHeadingPoints = 18;
}  // namespace

// The row is read before the list is hidden and its selection cleared. A list without a selection
// gives -1, which the range test turns away before a page is opened.
void MobrinForm::MENU_INFOS() {
  const int row = INFOS->listIndex();
  INFOS->hide();
  FIN->hide();
  Label35->hide();
  if (row < 0 || row > 4) return;
  // row is captured by value, so the page choice does not depend on the list, whose selection is
  // cleared below.
  openPage([this, row] {
    switch (row) {
      case 0: UTILIS(); break;
      case 1: RADIO(); break;
      case 2: STAT(); break;
      case 3: DISTRIBU(); break;
      default: LICENCE(); break;
    }
  });
  // With the selection back at -1, a later call without a fresh choice stops at the range test
  // instead of opening the same page again.
  INFOS->setListIndex(-1);
  INFOS->hide();
  // An erase and the start of a run both disable EFFACERS, so outside the comparison view the two
  // shift arrows come back only while erasing is possible.
  if (Label36->visible() || EFFACERS->isEnabled()) {
    F_H_D_Image->show();
    F_H_G_Image->show();
  }
}

// One closing routine serves the five pages, so it hides whatever one of them may have shown
// rather than tracking which page was open.
void MobrinForm::FERME_PAGE() {
  Picture2->hide();
  for (QWidget* w : std::initializer_list<QWidget*>{STAT_Image1, STAT_Image2, STAT_Image3, Label33, Label34}) w->hide();
  // A visible Label36 means the page was opened over the comparison view, whose Gauss column is
  // then shown again.
  if (Label36->visible()) showGaussColumn();
  FIN->show();
  // Pages use different subsets of the labels, UTILIS going up to 32. A page that needs a higher
  // number must raise this bound too, or its text would stay visible after closing.
  for (int i = 1; i <= 32; ++i) pageLabel(i)->hide();
}

void MobrinForm::UTILIS() {
  const double s = double(tk::cint(FIN->fontSize() - 2));
  const double FH = FIN->height();
  // The sentence given to pageFrame is that of label 6 in the table below, with more trailing
  // spaces; a change of wording concerns both places.
  pageFrame(6,
            QStringLiteral("  Ils permettent sans afficher la valeur du comptage, d'exécuter automatiquement les "
                           "comptages et de les classer    "),
            s, QStringLiteral("UTILISATION"), double(tk::whole(ECHVERTI_S * kHeadingPoints)), kRed);
  struct Line {
    int label;
    double left;  // in FIN heights
    std::uint32_t colour;
    const char* text;
  };
  // The order of the rows is the order on the page; the label number only picks the control, which
  // is why 31 and 32 stand between 14 and 16. A number may appear once only, since a second use
  // would overwrite and move the earlier line.
  static const Line lines[] = {
      {2, 1, kBlue, "Comptage(s) "},
      {3, 2, kBlue, "1 comptage"},
      {4, 0, kBlack, "  Le comptage est effectué. La valeur est affichée, puis elle est classée dans l'histogramme."},
      {5, 2, kBlue, "2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000, 100000, 1000000 comptages et en continu"},
      {6, 0, kBlack,
       "  Ils permettent sans afficher la valeur du comptage, d'exécuter automatiquement les comptages et de les "
       "classer "},
      {7, 0, kBlack, "  dans l'histogramme."},
      {8, 1, kBlue, "Arrêter "},
      {9, 0, kBlack, "  La série des comptages est arrêtée."},
      {10, 1, kBlue, "Moyenne des comptages en simulation"},
      {11, 0, kBlack, "  La  moyenne théorique peut être choisie. La valeur sera entre 0.1 et 170 ."},
      {13, 2, kBlue, "augmentée de"},
      {14, 0, kBlack, "  L'augmentation sera de  0.1  0.2  0.5  1  2  5 10  20 ."},
      {31, 2, kBlue, "fixée à"},
      {32, 0, kBlack, "  Les valeurs disponibles sont  0.1  1  4  9  16  25  36 et 49 ."},
      {16, 2, kBlue, "diminuée de"},
      {17, 0, kBlack, "  La diminution sera de   0.1  0.2  0.5  1  2  5  10  20 ."},
      {19, 1, kBlue, "Origine des comptages "},
      {22, 2, kBlue, "Théorique avec POISSON ou avec GAUSS"},
      {23, 0, kBlack,
       "  L'histogramme est construit par calcul en utilisant la formulation de POISSON ou celle de GAUSS."},
      {20, 2, kBlue, "Par Simulation "},
      {21, 0, kBlack, "  L'histogramme est construit à partir des comptages."},
      {24, 2, kBlue, "par associations de comptages"},
      {25, 0, kBlack, "  L'histogramme est construit pour trois possibilités :"},
      {26, 0, kBlack, "    Somme de 2 comptages, 1/2 Somme de 2 comptages, et Somme diminuée du comptage suivant."},
      {27, 0, kBlack, "  L'histogramme et tous ses paramètres statistiques seront affichés."},
      {28, 2, kBlue, "Analyse statistique "},
      {29, 0, kBlack,
       "  Une comparaison entre l'histogramme origine et les deux distributions théoriques est présentée à "
       "l'écran."},
  };
  // Label 1 is not written here; its place after pageFrame anchors the whole stack, each line then
  // hanging from the one before.
  tk::Label* last = pageLabel(1);
  for (const Line& line : lines) {
    tk::Label* l = pageLine(line.label, QString::fromUtf8(line.text), s, line.colour);
    // The new top is the bottom of the previous line: a line at 100 with height 18 puts the next
    // at 118. With FIN 20 high, an indent of 2 gives a left of 40.
    l->move(line.left * FH, last->top() + last->height());
    l->show();
    last = l;
  }
  // Twice the last height leaves one blank line under the text: a last line at 600 with height 20
  // ends at 620, and BLANCS ends at 640.
  BLANCS->setHeight(last->top() + 2 * last->height());
  BLANCS->setTop(0);
}

void MobrinForm::RADIO() {
  const double s = double(tk::whole(ECHVERTI_S * 14));
  const double heading = double(tk::whole(ECHVERTI_S * 18));
  pageFrame(12,
            QStringLiteral("  Le taux de comptage représente le nombre moyen de détection(s) par seconde. Il est "
                           "relié, pour une installation donné,   "),
            s, QStringLiteral("RADIOACTIVITÉ"), double(tk::whole(ECHVERTI_S * kHeadingPoints)), kRed);
  enum Kind { Centred, Left, Heading };
  struct Line {
    int label;
    // A gap counts from the top of the line before, not from its bottom, so 1 follows directly and
    // 2 leaves a blank line.
    double gap;  // lines of the line before; 0: 1.5 of its own height under the line before
    Kind kind;
    std::uint32_t colour;
    const char* text;
  };
  static const Line lines[] = {
      {2, 1, Centred, kBlack,
       "L'activité d'une source radioactive représente le nombre moyen de désintégration(s) par seconde."},
      {3, 2, Centred, kBlue, "1 Becquerel (Bq) correspond à 1 désintégration par seconde"},
      {4, 3, Heading, kRed, "COMPTAGE"},
      {5, 0, Centred, kBlack,
       "L'instant d'une désintégration est imprévisible. L'intervalle de temps entre deux détections est "
       "aléatoire."},
      {6, 2, Centred, kBlack, "La valeur du comptage de la détection des désintégrations"},
      {7, 1, Centred, kBlack, "se produisant durant un temps d'observation donné, est également aléatoire."},
      {8, 2, Centred, kBlack, "Le classement des valeurs du comptage sous la forme d'un histogramme,"},
      {9, 1, Centred, kBlack, "permet de visualiser la dispersion des valeurs (influence de la variance)."},
      {10, 2, Centred, kBlue,
       "Avec la radioactivité, il y a une convergence entre la valeur de la moyenne et la valeur de la variance,"},
      {11, 1, Centred, kBlue, "lorsque le nombre des comptages augmente."},
      {12, 2, Left, kBlack,
       "  Le taux de comptage représente le nombre moyen de détection(s) par seconde. Il est relié, pour une "
       "installation donné, "},
      {13, 1, Left, kBlack,
       "  à l'activité radioactive, par une constante désignée sous le terme général [ rendement ]"},
      {14, 2, Left, kBlack,
       "  Le comptage moyen (Nmoyen) théorique est obtenu par le produit entre le taux de comptage et le temps du "
       "comptage."},
      {15, 2, Centred, kBlack,
       "Avec MOBRIN, en simulation, le taux de comptage et le temps de comptage sont directement ajustés "},
      {16, 1, Centred, kBlack, "en fonction de  la moyenne théorique fixée ."},
  };
  tk::Label* last = pageLabel(1);
  for (const Line& line : lines) {
    tk::Label* l = pageLine(line.label, QString::fromUtf8(line.text), line.kind == Heading ? heading : s, line.colour);
    l->setTop(line.gap > 0 ? last->top() + line.gap * last->height() : last->top() + 1.5 * l->height());
    if (line.kind == Left) {
      l->setLeft(0);
    } else {
      // Centring comes after pageLine because it depends on the width of the finished text.
      centredOnPage(l);
    }
    l->show();
    last = l;
  }
  BLANCS->setHeight(last->top() + 2 * last->height());
  BLANCS->setTop(0);
}

// Each formula is built from separate labels on two rows: the exponents on the upper row, the base
// text on the lower. Both rows start from x0 and are aligned by measuring the text that precedes
// each piece, so a change to a formula's wording or spacing must be repeated in the strings passed
// to w().
void MobrinForm::DISTRIBU() {
  const double s = double(tk::whole(ECHVERTI_S * 14));
  pageFrame(6,
            QStringLiteral("Lorsque Nmoyen augmente, la loi de POISSON converge vers une loi particulière décrite "
                           "par GAUSS.  "),
            s, QStringLiteral("LOIS ASSOCIÉES AUX HISTOGRAMMES DES COMPTAGES"), double(tk::whole(ECHVERTI_S * kHeadingPoints)), kRed);
  // The formulas' pieces start where the measured text before them ends.
  MOT1->setFontName(kPageFace);
  // The calls to w() all lie between this setting and the restoring of MOT1 near the end, so that
  // widths are taken in the page's own face and size.
  MOT1->setFontSize(s);
  const double x0 = 1000 * ECHHORIZ_S;
  auto w = [this](const char* t) { return measure(QString::fromUtf8(t)); };
  auto centred = [&](int n, const char* text, std::uint32_t colour, double top) {
    tk::Label* l = pageLine(n, QString::fromUtf8(text), s, colour);
    l->setTop(top);
    centredOnPage(l);
    l->show();
    return l;
  };
  auto piece = [&](int n, const char* text, double left, double top) {
    tk::Label* l = pageLine(n, QString::fromUtf8(text), s, kBlue);
    l->move(left, top);
    l->show();
    return l;
  };
  // Gives a top k line heights below the top of l: k = 1 is the next row, k = 2 leaves one row
  // blank.
  auto under = [](const tk::Label* l, double k) { return l->top() + k * l->height(); };

  tk::Label* L1 = pageLabel(1);
  tk::Label* L2 = centred(2, "Le classement des valeurs du comptage, sous la forme d'un histogramme, lorsque le nombre",
                          kBlack, under(L1, 2));
  tk::Label* L3 = centred(3, "des relevés augmente, tend vers une loi de distribution décrite par POISSON.", kBlack,
                          under(L2, 1));
  // The exponent of e is placed before its base: its left is the width of the base text up to and
  // including "e", and label 5 then goes one row lower.
  tk::Label* L4 = piece(4, "- Nmoyen", x0 + w("Probabilité d 'obtenir (N)   =    e "), under(L3, 2));
  // The measured string runs through the exponent and the closing bracket of ( Nmoyen ), so this N
  // stands as the power of that bracket.
  piece(13, "N", x0 + w("Probabilité d 'obtenir (N)   =    e - Nmoyen   *  ( Nmoyen ) "), L4->top());
  tk::Label* L5 = piece(5, "Probabilité d 'obtenir (N)   =    e", x0, under(L4, 1));
  piece(14, "*   ( Nmoyen )     /   Factorielle(N) ", x0 + w("Probabilité d 'obtenir (N)   =    e - Nmoyen   "),
        L5->top());
  tk::Label* L6 = centred(6, "Avec la loi de POISSON, la valeur de la moyenne et la valeur de la variance sont égales.",
                          kBlack, under(L5, 2));
  tk::Label* L7 = centred(7, "Si Nmoyen est trop élevé, alors le calcul devient impossible.", kRed, under(L6, 2));
  tk::Label* L8 = centred(8, "Lorsque Nmoyen augmente, la loi de POISSON converge vers une loi particulière décrite par GAUSS.",
                          kBlack, under(L7, 3));
  tk::Label* L9 = piece(9, "-  ½ ( N - Nmoyen )² / Nmoyen", x0 + w("Probabilité d 'obtenir (N)   =    e "), under(L8, 2));
  // This ½ is the power of the bracket ( 2 Pi Nmoyen ), the square root that gaussClasses divides
  // by.
  piece(11, "½",
        x0 + w("Probabilité d 'obtenir (N)   =    e -  ½ ( N - Nmoyen )² / Nmoyen   /   ( 2  Pi  Nmoyen )"),
        L9->top());
  tk::Label* L10 = piece(10, "Probabilité d 'obtenir (N)   =    e", x0, under(L9, 1));
  tk::Label* L12 = piece(12, "/     ( 2  Pi  Nmoyen )",
                         x0 + w("Probabilité d 'obtenir (N)   =    e -  ½ ( N - Nmoyen )² / Nmoyen  "), L10->top());
  // MOT1 was only borrowed for measuring, so it gets FIN's face and size back once the last piece
  // is placed.
  MOT1->setFontName(FIN->fontName());
  MOT1->setFontSize(FIN->fontSize());
  // L12 shares its top with L10 on the lowest row, so its bottom plus one blank line closes the
  // page.
  BLANCS->setHeight(L12->top() + 2 * L12->height());
  BLANCS->setTop(0);
}

// This page is a single picture without pageFrame or labels, so BLANCS takes the screen's size
// instead of a height worked out from the last line.
void MobrinForm::STAT() {
  INVISIBLE();
  STAT_Image3->move(0, 0);
  STAT_Image3->show();
  BLANCS->setGeometryTwips(0, 0, screenWidth(), screenHeight());
}

void MobrinForm::LICENCE() {
  // p is a local object: the shared texts are taken as a base and only the fields specific to this
  // program are replaced before it is handed on.
  fw::PARAMETRES_LICENCE p = fw::licenceTexts();
  p.softwareLine = QStringLiteral("Logiciel : MOBRIN_11");
  p.dataFileLine = QStringLiteral("Fichier associé : MOBRIN_11.KVX");
  p.startPoints = 14;
  p.fitStep = 2;
  // The qualification is needed: the LICENCE declared in this class hides the base one that takes
  // the parameters.
  fw::ProgramForm::LICENCE(p);
}

}  // namespace mobrin
