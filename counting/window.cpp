// The window at load, the rate choice, the erase and the confirmation box.
#include <cmath>

#include "data_files.h"
#include "number_text.h"
#include "talvek_form.h"

namespace counting {

namespace {

// The one set of band values, passed by the constructor to both ECHELLE_ECRAN and BANDEAU_TITRE so
// that the two calls work from the same picture and title.
fw::BandSettings band() {
  fw::BandSettings b;
  b.windowCaption = QStringLiteral("TALVEK");
  b.pictureName = QStringLiteral("TALVEK_Image1");
  b.pictureResource = QStringLiteral(":/talvek/band.svg");
  b.pictureBorder = true;
  b.title = QStringLiteral("TALVEK : Comptage des impulsions liées à la radioactivité");
  b.heightFit = fw::TitleHeightFit::WithinPicture;
  b.formBackColor = 0xFFFFFF;
  return b;
}

// The leading spaces line the numbers up on the right, so they are part of the text and must be
// kept when a row is edited. The last row, at index 16, is the one without a number.
const QStringList kRunItems = {
    "                  1 ", "                  2 ", "                  5 ", "                10 ",
    "                20 ", "                50 ", "              100 ", "              200 ",
    "              500 ", "            1000 ", "            2000 ", "            5000 ",
    "          10000 ", "          20000 ", "          50000 ", "        100000 ",
    "   En continu "};
const QStringList kRateItems = {"   0.5 ", "   1.0 ", "   2.0 ", "   4.0 ", "   8.0 ", " 16.0 "};
// Runs parallel to kRateItems: row i of the list has code i here, so the two must keep the same
// order and length. The codes are integers, so 0.5 cannot stand as itself and row 0 has the code
// 50; from row 1 on the code is the rate shown, as row 3, 4.0, gives 4.
const int kRateCodes[] = {50, 1, 2, 4, 8, 16};
const QStringList kInfoItems = {" Utilisation ", " Radioactivité et comptage ", " Statistiques ",
                                " A propos de TALVEK "};

}  // namespace

// The order of the calls matters. The layout methods read FIN, Picture1 and the screen scales, so
// the scale and the band come first. layoutResults hangs its labels below LANCER, made by
// layoutMenuRow, and wireMenus needs the headings and lists to exist before it attaches handlers
// to them.
TalvekForm::TalvekForm() : fw::ProgramForm(QStringLiteral("TALVEK_11"), fw::FICHIER_ASSOCIE("TALVEK_11")) {
  const fw::BandSettings b = band();
  ECHELLE_ECRAN(b);
  BANDEAU_TITRE(b);
  layoutMeasuringLabel();
  MOT2 = new tk::Label(this, QStringLiteral("MOT2"));
  MOT2->hide();
  MOT2->setCaption(QStringLiteral(" Nmoyen ="));
  MOT3 = new tk::Label(this, QStringLiteral("MOT3"));
  MOT3->hide();
  MOT3->setCaption(QStringLiteral(" ="));
  surface().setKeptDrawing(true);

  PAGE_INFORMATION(0xFF0000, 30, QStringLiteral("Cliquez sur cette page pour en sortir "),
                   QStringLiteral(" Cliquez sur cette page pour en sortir "));
  layoutMenuRow();
  layoutBoxes();
  layoutResults();
  wireMenus();

  // The rate in force and the rate asked for start equal, at code 1, the row 1.0 of the list.
  // Choosing that row first therefore changes nothing in rateChosen.
  engine.ACTIV_I = 1;
  engine.ACT_I = 1;
  engine.ECHELLE_S = 1.0f;
  placeFullScreen();
  AFFICHAGE0();
  // Hidden until a variance is shown.
  SIGMA2->hide();
}

// Builds the row from left to right: each heading starts where an earlier one ends, so the width
// of one moves those after it. Captions and lists are then placed relative to the headings or to
// Label31.
void TalvekForm::layoutMenuRow() {
  const double F = FIN->fontSize();
  const double B = Picture1->height();
  LANCER = heading(QStringLiteral("LANCER"), QStringLiteral("  Lancer  "), F);
  LANCER->move(0, B);
  Label34 = stopLabel(QStringLiteral("Label34"), QStringLiteral("  Arrêter  "), F, false);
  Label34->move(LANCER->width(), B);

  Label31 = listCaption(QStringLiteral("Label31"), QStringLiteral(" Choix du nombre de comptage(s) a ajouter "), F);
  Label31->move(Label31->height(), B + 3 * Label31->height());
  LANCER_N = choiceList(QStringLiteral("LANCER_N"));
  layoutList(LANCER_N, F, kRunItems, QStringLiteral("    En continu       "), 9);
  // Centres the list under its caption and leaves a gap of a tenth of the caption's height. The
  // other two lists follow the same rule.
  LANCER_N->move(Label31->left() + Label31->width() / 2 - LANCER_N->width() / 2,
                 Label31->top() + 1.1 * Label31->height());

  EFFACER = heading(QStringLiteral("EFFACER"), QStringLiteral("  Effacer  "), LANCER->fontSize());
  EFFACER->move(LANCER->left() + LANCER->width(), LANCER->top());
  EFFACER->setEnabled(false);
  // The padded caption has already set the width. Automatic sizing goes off before the shorter
  // text is set, or the label would shrink around it and ACTIVITES, placed from this width, would
  // move left. INFORMATION is treated alike.
  EFFACER->setAutoSize(false);
  EFFACER->setCaption(QStringLiteral("Effacer"));
  EFFACER->setToolTipText(QStringLiteral(" Cliquez pour Effacer "));

  ACTIVITES = heading(QStringLiteral("ACTIVITES"), QStringLiteral(" Taux de comptage "), LANCER->fontSize());
  ACTIVITES->move(EFFACER->left() + EFFACER->width(), LANCER->top());
  Label32 = listCaption(QStringLiteral("Label32"), QStringLiteral(" Choix du taux de comptage en imp/s "), F);
  Label32->move(ACTIVITES->left() + ACTIVITES->width() / 2 - Label32->width() / 2, Label31->top());
  ACTIV = choiceList(QStringLiteral("ACTIV"));
  layoutList(ACTIV, F, kRateItems, QStringLiteral(" 16.0    "), 6);
  ACTIV->move(Label32->left() + Label32->width() / 2 - ACTIV->width() / 2, Label32->top() + 1.1 * Label32->height());

  INFORMATION = heading(QStringLiteral("INFORMATION"), QStringLiteral("  Informations  "), F);
  INFORMATION->move(ACTIVITES->left() + ACTIVITES->width(), LANCER->top());
  INFORMATION->setAutoSize(false);
  INFORMATION->setCaption(QStringLiteral("Informations"));
  Label33 = listCaption(QStringLiteral("Label33"), QStringLiteral("       Choix de l'information       "), F);
  Label33->move(INFORMATION->left() + INFORMATION->width() / 2 - Label33->width() / 2, Label31->top());
  INFOS = choiceList(QStringLiteral("INFOS"));
  layoutList(INFOS, F, kInfoItems, QStringLiteral(" Radioactivité et comptage  "), 4);
  INFOS->move(Label33->left() + Label33->width() / 2 - INFOS->width() / 2, Label33->top() + 1.1 * Label33->height());
  // Keeps the last list a caption's height away from the right edge. With a screen 15000 wide, a
  // list 3000 wide at 12500 and a caption 300 high, the right side 15500 passes 14700, so the list
  // goes to 11700 and the caption is centred again over it, at 13200.
  if (INFOS->left() + INFOS->width() > screenWidth() - Label33->height()) {
    INFOS->setLeft(screenWidth() - INFOS->width() - Label33->height());
    Label33->setLeft(INFOS->left() + INFOS->width() / 2 - Label33->width() / 2);
  }
}

void TalvekForm::layoutBoxes() {
  fw::ConfirmSettings c;
  c.namePrefix = QStringLiteral("ATT_0");
  c.heading = QStringLiteral("ATTENTION");
  c.warning1 = QStringLiteral(" La valeur du nombre des comptages, la moyenne, ");
  c.warning2 = QStringLiteral("  la variance et l'histogramme vont être effacés ");
  c.question = QStringLiteral("Le désirez-vous ?");
  c.oui = QStringLiteral(" OUI  ");
  c.non = QStringLiteral(" NON ");
  // The size follows the vertical screen scale and is made whole: a scale of 0.75 gives 12 points.
  c.points = double(tk::whole(16 * ECHVERTI_S));
  c.answers = fw::AnswerPlace::AroundQuestion;
  layoutConfirmBox(c);

  fw::DiskSettings d;
  d.style = fw::DiskStyle::ThreeLines;
  d.lines[0] = QStringLiteral("ATTENTION");
  d.lines[1] = QStringLiteral("Il manque un fichier");
  d.lines[2] = QStringLiteral("Cliquez sur QUITTER et réinstallez GASPUL1");
  d.points = FIN->fontSize();
  layoutDiskPanel(d);
}

void TalvekForm::layoutResults() {
  const double F = FIN->fontSize();
  const float xs = ECHHORIZ_S, ys = ECHVERTI_S;
  // Makes a label that sizes itself to its text. The font is set before the measuring text, so
  // width and height can be used for placing as soon as it returns; several callers then replace
  // that text.
  auto result = [&](const QString& name, const QString& measuring, std::uint32_t fore, std::uint32_t back) {
    auto* l = new tk::Label(this, name);
    l->setFontName(QStringLiteral("Microsoft Sans Serif"));
    l->setForeColor(tk::bgr(fore));
    l->setBackColor(tk::bgr(back));
    l->setAutoSize(true);
    l->setFontSize(F);
    l->setCaption(measuring);
    return l;
  };
  const double below = LANCER->top() + LANCER->height();
  ACTIVIT = result(QStringLiteral("ACTIVIT"), QStringLiteral(" Activité = 32 Bq "), 0x0000FF, 0xFFFFFF);
  ACTIVIT->move(2 * ACTIVIT->height(), below);
  N1COMPTE = result(QStringLiteral("N1COMPTE"), QStringLiteral(" Valeur du comptage = 51 "), 0xFF0000, 0xFFFFFF);
  N1COMPTE->move(ACTIVIT->left() + ACTIVIT->width() + ACTIVIT->height(), ACTIVIT->top());
  N1COMPTE->hide();
  NBCOMPTAGE = result(QStringLiteral("NBCOMPTAGE"), QStringLiteral(" Nombre de comptages = 10000000 "), 0xFF0000, 0xFFFFFF);
  // Placed while the caption holds an eight-digit number, so its right side then stands 200 scaled
  // units from the edge. The left side stays put when the text becomes 0, and the count can grow
  // without running off the window.
  NBCOMPTAGE->move(width() - NBCOMPTAGE->width() - 200 * xs, below);
  NBCOMPTAGE->setCaption(QStringLiteral(" Nombre de comptages = 0 "));
  NBCOMPTAGE->hide();

  LARGEUR_I = static_cast<int>(tk::cint(width()));
  LIMITE = result(QStringLiteral("LIMITE"), QStringLiteral("Limites temporelles du comptage (1 seconde)"), 0xFFFFFF, 0xFFFFFF);
  LIMITE->setTransparent(true);
  LIMITE->move((LARGEUR_I - LIMITE->width()) / 2, (3000 + 50) * ys);
  VERSG = result(QStringLiteral("VERSG"), QStringLiteral("< "), 0xFFFFFF, 0xFF0000);
  // Two of its own widths to the left leaves a gap of one width before LIMITE; VERSD gets the same
  // gap on the other side.
  VERSG->move(LIMITE->left() - 2 * VERSG->width(), LIMITE->top());
  VERSD = result(QStringLiteral("VERSD"), QStringLiteral(" >"), 0xFFFFFF, 0xFF0000);
  VERSD->move(LIMITE->left() + LIMITE->width() + VERSD->width(), LIMITE->top());

  N1MOYEN = result(QStringLiteral("N1MOYEN"), QStringLiteral(" Taux de comptage ="), 0xFF0000, 0xFFFFFF);
  // Width up to the equals sign of the longer text. N1MOYEN is shifted by the difference so that
  // its own sign ends at the same place: with ACTIVIT at 600 and widths of 1500 and 800, it starts
  // at 1300 and ends at 2100.
  const double rateEquals = N1MOYEN->width();
  N1MOYEN->setCaption(QStringLiteral(" Nmoyen ="));
  N1MOYEN->move(ACTIVIT->left() + rateEquals - N1MOYEN->width(), LIMITE->top() + LIMITE->height());
  // The sample value widens the label again, because SIGMA2 is placed from its right side and must
  // clear a full number.
  N1MOYEN->setCaption(QStringLiteral(" Nmoyen = 56.25 "));

  VARI1 = result(QStringLiteral("VARI1"), QStringLiteral("= 2.56 "), 0xC00000, 0xFFFFFF);
  VARI1->setTop(LIMITE->top() + LIMITE->height());
  SIGMA2 = new tk::Image(this, QStringLiteral("SIGMA2"));
  SIGMA2->setPicture(QStringLiteral(":/talvek/sigma2.svg"));
  // A square as high as VARI1, which is why VARI1 gets its top before this and its left only
  // afterwards.
  SIGMA2->setGeometryTwips(N1MOYEN->left() + N1MOYEN->width() + 2 * N1MOYEN->height(), VARI1->top(), VARI1->height(),
                           VARI1->height());
  VARI1->setLeft(SIGMA2->left() + SIGMA2->width());

  // Called once N1MOYEN has its place, since its bottom is passed in, and before EFF1 reads
  // engine.POSHIST_I.
  engine.setLayout(ECHHORIZ_S, ECHVERTI_S, bottomOf(N1MOYEN));
  EFF1 = result(QStringLiteral("EFF1"), QStringLiteral(" Effectif de( 40 )= 200000 "), 0xFFFFFF, 0xFF00FF);
  EFF1->move(20 * EFF1->height(), engine.POSHIST_I + 1.6 * FIN->height());
  EFF1->hide();
  HISTOGRAMME = result(QStringLiteral("HISTOGRAMME"), QStringLiteral(" Histogramme des comptages"), 0x000000, 0xFFFF00);
  // Directly under EFF1 and centred. The window manager test expects no visible child of the form
  // to reach lower, so anything added below it breaks that test.
  HISTOGRAMME->move((width() - HISTOGRAMME->width()) / 2, EFF1->top() + EFF1->height());

  // The pages' pictures.
  auto picture = [&](const QString& name, const QString& res, double w, double h) {
    auto* i = new tk::Image(BLANCS, name);
    i->hide();
    i->setPicture(res);
    i->resize(w, h);
    closesPage(i);
    return i;
  };
  STAT_Image1 = picture(QStringLiteral("STAT_Image1"), QStringLiteral(":/talvek/stat1.svg"), 9120, 5460);
  STAT_Image2 = picture(QStringLiteral("STAT_Image2"), QStringLiteral(":/talvek/stat2.svg"), 11160, 7080);
  STAT_Image3 = picture(QStringLiteral("STAT_Image3"), QStringLiteral(":/talvek/stat3.svg"), 14760, 7920);
}

// Hovering a heading opens its menu by the number that add returned; hovering EFFACER, which has
// no menu, closes them all. A click on a menu heading shows its own list and hides the other two.
void TalvekForm::wireMenus() {
  const int run = menus.add({LANCER, Label31, {LANCER_N}});
  const int rate = menus.add({ACTIVITES, Label32, {ACTIV}});
  const int info = menus.add({INFORMATION, Label33, {INFOS}});
  LANCER->onMouseMove = [this, run](const tk::MouseData&) { menus.open(run); };
  ACTIVITES->onMouseMove = [this, rate](const tk::MouseData&) { menus.open(rate); };
  INFORMATION->onMouseMove = [this, info](const tk::MouseData&) { menus.open(info); };
  EFFACER->onMouseMove = [this](const tk::MouseData&) { menus.closeAll(); };
  LANCER->onClick = [this] {
    LANCER_N->show();
    ACTIV->hide();
    INFOS->hide();
  };
  ACTIVITES->onClick = [this] {
    ACTIV->show();
    LANCER_N->hide();
    INFOS->hide();
  };
  INFORMATION->onClick = [this] {
    INFOS->show();
    Label33->show();
    LANCER_N->hide();
    ACTIV->hide();
  };
  LANCER_N->onMouseUp = [this](const tk::MouseData&) { runChosen(); };
  ACTIV->onClick = [this] { rateChosen(); };
  INFOS->onMouseUp = [this](const tk::MouseData&) { MENU_INFOS(); };
  EFFACER->onClick = [this] { eraseRequested(); };
  onMouseMove = [this](const tk::MouseData& m) { hoverReadout(m); };
}

// ---- choices that erase -----------------------------------------------------

void TalvekForm::rateChosen() {
  NUM_LIST = static_cast<std::int16_t>(ACTIV->listIndex());
  ACTIV->hide();
  Label32->hide();
  // No selection gives -1 and stops here; the upper limit matches the six entries of kRateCodes
  // and must change with them.
  if (NUM_LIST < 0 || NUM_LIST > 5) return;
  const int code = kRateCodes[NUM_LIST];
  ACTIV->setListIndex(-1);
  if (code == engine.ACTIV_I) return;
  engine.ACT_I = code;
  // With SN_L at zero the reset is done at once, without asking.
  if (engine.SN_L == 0) {
    REMISE_A_ZERO();
    return;
  }
  // The new rate waits in ACT_I for the answer.
  ORDRE_EN_ATTENTE([] {});
}

void TalvekForm::eraseRequested() {
  if (!EFFACER->isEnabled()) return;
  // A rate refused in the box stays in ACT_I. Setting it back to the rate in force keeps that old
  // choice out of a plain erase.
  engine.ACT_I = engine.ACTIV_I;
  // The order is empty because the work is done in eraseResults.
  ORDRE_EN_ATTENTE([] {});
}

// The headings stay disabled while the box waits; eraseResults or a refusal in confirmationClosed
// sets them again.
void TalvekForm::confirmationShown() {
  Label31->hide();
  for (tk::Label* h : {LANCER, EFFACER, ACTIVITES, INFORMATION}) h->setEnabled(false);
}

void TalvekForm::eraseResults() {
  LANCER->setEnabled(true);
  // Unlike the other three headings, EFFACER stays off, as nothing is left to erase.
  EFFACER->setEnabled(false);
  ACTIVITES->setEnabled(true);
  INFORMATION->setEnabled(true);
  REMISE_A_ZERO();
}

void TalvekForm::confirmationClosed(bool applied) {
  // After an accepted erase the headings are left as eraseResults set them; going on would enable
  // EFFACER with no results. A refusal keeps the results, so all four come back.
  if (applied) return;
  for (tk::Label* h : {LANCER, EFFACER, ACTIVITES, INFORMATION}) h->setEnabled(true);
}

}  // namespace counting
