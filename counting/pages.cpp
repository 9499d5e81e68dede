// The information pages: usage, radioactivity and counting, statistics, notice.
#include "talvek_form.h"

namespace counting {

namespace {
// Red sits in the low byte and blue in the high one, so 0xFF0000 is blue here.
constexpr std::uint32_t kMagenta = 0xFF00FF, kBlue = 0xFF0000, kBlack = 0x000000;
}

// A choice in INFOS (the release of the button on the list).
void TalvekForm::MENU_INFOS() {
  const int row = INFOS->listIndex();
  // With no row chosen, or one past the four pages, the list just closes and the menus stay
  // enabled.
  if (row < 0 || row > 3) {
    INFOS->hide();
    return;
  }
  // These three stay disabled while the page is open; FERME_PAGE enables them again, so both
  // methods must name the same labels.
  LANCER->setEnabled(false);
  EFFACER->setEnabled(false);
  ACTIVITES->setEnabled(false);
  BLANCS->show();
  NUM_LIST = static_cast<std::int16_t>(row);
  INFOS->hide();
  // The row is captured by value, so the callback does not depend on this function's locals.
  openPage([this, row] {
    switch (row) {
      case 0: UTILIS(); break;
      case 1: RADIO(); break;
      case 2: STAT(); break;
      default: LICENCE(); break;
    }
  });
  INFOS->setListIndex(-1);
  INFOS->hide();
}

// Undoes what MENU_INFOS and the pages put up without asking which page was open: the three
// pictures, Label33 and page labels 1 to 30 are hidden each time. A page with more than 30 labels
// would need a longer loop.
void TalvekForm::FERME_PAGE() {
  LANCER->setEnabled(true);
  // Enabled exactly when there is a counting to erase.
  EFFACER->setEnabled(engine.SN_L > 0);
  ACTIVITES->setEnabled(true);
  closePage();
  for (tk::Image* i : {STAT_Image1, STAT_Image2, STAT_Image3}) i->hide();
  Label33->hide();
  for (int n = 1; n <= 30; ++n) pageLabel(n)->hide();
}

// Works in two passes: PAGE_TEXTE lays out the lines, then the indents are set from the resulting
// sizes. The first entry of p.lines becomes pageLabel(2), so entry i, from 0, is pageLabel(i + 2);
// the sixth value of an entry is -1 or the number of the label just before it. Inserting a line
// therefore shifts those values and the label numbers used at the end.
void TalvekForm::UTILIS() {
  fw::TextPage p;
  p.measuringLabel = 17;
  p.measuringText = QStringLiteral(
      "  Les impulsions de la détection des rayonnements issus de la radioactivité sont visualisées en temps réel.  ");
  p.bodyPoints = 14;
  p.headingPoints = 18;
  p.heading = QStringLiteral("UTILISATION");
  p.headingColor = kMagenta;
  // Indents follow other lines: set after the labels are measured, below.
  p.lines = {
      {QStringLiteral("     Lancer :"), false, false, 0, 1, 1, kBlue},
      {QStringLiteral("1 comptage"), false, false, 0, 1, 2, kBlue},
      {QStringLiteral("  Les impulsions de la détection des rayonnements issus de la radioactivité sont visualisées en "
                      "temps réel."),
       false, false, 0, 1, -1, kBlack},
      {QStringLiteral("2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000, 20000, 50000, 100000 comptages"), false,
       false, 0, 1, 4, kBlue},
      {QStringLiteral("  Ils permettent sans visualiser les impulsions, et en contractant le temps, d'obtenir plus "
                      "rapidement"),
       false, false, 0, 1, 5, kBlack},
      {QStringLiteral("  la construction de l'histogramme. "), false, false, 0, 1, 6, kBlack},
      {QStringLiteral("En continu"), false, false, 0, 1, 7, kBlue},
      {QStringLiteral("  Les impulsions sont visualisées, l'histogramme se construit et les comptages sont "
                      "automatiquement"),
       false, false, 0, 1, 8, kBlack},
      {QStringLiteral("  relancés."), false, false, 0, 1, 9, kBlack},
      {QStringLiteral("Arrêter :"), false, false, 0, 2, 10, kBlue},
      {QStringLiteral("  La série des comptages est arrêtée."), false, false, 0, 1, 11, kBlack},
      {QStringLiteral("Effacer :"), false, false, 0, 2, 12, kBlue},
      {QStringLiteral("  Les impulsions, l'histogramme, et les calculs seront effacés après votre accord."), false, false,
       0, 1, 13, kBlack},
      {QStringLiteral("Taux de comptage :"), false, false, 0, 2, 14, kBlue},
      {QStringLiteral("0.5 imp/s, 1 imp/s, 2 imp/s, 4 imp/s, 8 imp/s, 16 impulsions par seconde "), false, false, 0, 1,
       -1, kBlue},
      {QStringLiteral("  Le temps de l'observation étant de 1s, le nombre moyen (Nmoyen) pour le comptage des "
                      "détections"),
       false, false, 0, 1, 16, kBlack},
      {QStringLiteral("  sera autour de :  0,5   1   2   4   8  ou 16."), false, false, 0, 1, 17, kBlack},
      {QStringLiteral("  Changer le taux de comptage lance la fonction  Effacer ."), false, false, 0, 1, 18, kBlack},
  };
  PAGE_TEXTE(p);
  // The indents are measured from the lines themselves: the run choices start
  // where "     Lancer :" ends, the sections one line height in.
  const double runs = pageLabel(2)->left() + pageLabel(2)->width();
  // Labels 3, 5, 8 and 16 are the blue choices; 11, 13 and 15, next, are the headings for
  // stopping, erasing and the rate.
  for (int n : {3, 5, 8, 16}) pageLabel(n)->setLeft(runs);
  for (int n : {11, 13, 15}) pageLabel(n)->setLeft(pageLabel(2)->height());
  // Label 4 is not moved above, so this lines up the explanation of stopping with the left edge
  // PAGE_TEXTE gave that label.
  pageLabel(12)->setLeft(pageLabel(4)->left());
}

// Sets no type sizes, so the defaults of fw::TextPage apply. The measuring text repeats the
// sentence that becomes label 5, with blanks added, so a change to that sentence belongs in both
// places.
void TalvekForm::RADIO() {
  fw::TextPage p;
  p.measuringLabel = 5;
  p.measuringText = QStringLiteral(
      "L'instant d'une désintégration est imprévisible. L'intervalle de temps entre deux détections est aléatoire.      ");
  p.heading = QStringLiteral("RADIOACTIVITÉ");
  p.headingColor = kMagenta;
  p.lines = {
      {QStringLiteral("L'activité d'une source radioactive représente le nombre moyen de désintégration(s) par seconde."),
       false, true, 0, 1.5, -1, kBlack},
      {QStringLiteral("1 Becquerel (Bq) correspond à 1 désintégration par seconde"), false, true, 0, 2, 2, kBlue},
      {QStringLiteral("COMPTAGE"), true, true, 0, 3, 3, kMagenta},
      {QStringLiteral("L'instant d'une désintégration est imprévisible. L'intervalle de temps entre deux détections est "
                      "aléatoire."),
       false, true, 0, 1.5, -1, kBlack},
      {QStringLiteral("La valeur du comptage des impulsions liées à la détection des rayonnements suite aux "
                      "désintégrations "),
       false, true, 0, 2, 5, kBlack},
      {QStringLiteral("se produisant durant un temps d'observation donné, est également aléatoire."), false, true, 0, 1,
       6, kBlack},
      {QStringLiteral("Le classement des valeurs du comptage sous la forme d'un histogramme, permet de visualiser "), false,
       true, 0, 2, 7, kBlack},
      {QStringLiteral("la dispersion des valeurs (influence de la variance)."), false, true, 0, 1, 8, kBlack},
      {QStringLiteral("Avec la radioactivité, il y a une convergence entre la valeur de la moyenne et la valeur de la "
                      "variance,"),
       false, true, 0, 2, 9, kBlue},
      {QStringLiteral("lorsque le nombre des comptages augmente."), false, true, 0, 1, 10, kBlue},
  };
  PAGE_TEXTE(p);
}

void TalvekForm::STAT() {
  INVISIBLE();
  const double h = screenHeight();
  // The limits are inclusive: a height of 8640 takes STAT_Image1, 9000 takes STAT_Image2, and
  // above 10368 it is STAT_Image3.
  tk::Image* pic = h <= 8640 ? STAT_Image1 : h <= 10368 ? STAT_Image2 : STAT_Image3;
  pic->move(0, 0);
  pic->show();
  // BLANCS takes the picture's size, centred across the screen: a width of 12000 on 15360 puts its
  // left edge at 1680.
  BLANCS->setGeometryTwips((screenWidth() - pic->width()) / 2, 0, pic->width(), pic->height());
}

void TalvekForm::LICENCE() {
  fw::PARAMETRES_LICENCE p = fw::licenceTexts();
  p.startPoints = 14;
  p.fitStep = 1;
  p.lowerDivisor = 4;
  p.softwareLine = QStringLiteral("Logiciel : TALVEK_11");
  p.dataFileLine = QStringLiteral("Fichier associé : TALVEK_11.KVX");
  // The qualified name is needed: this class's LICENCE without parameters hides the base one, so a
  // plain LICENCE(p) would not compile.
  fw::ProgramForm::LICENCE(p);
}

}  // namespace counting
