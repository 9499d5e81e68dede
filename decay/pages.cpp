// The information menu and pages: usage, radioactive decay, notice.
#include "ludore_form.h"

namespace decay {

namespace {
// The bytes run blue, green, red from the highest down, the reverse of the usual RGB notation.
constexpr std::uint32_t kBlue = 0xFF0000, kBlack = 0x000000, kRed = 0x0000FF;
}

// Opens the information list and closes the entries of the other headings. The condition block is
// not touched, unlike with FERME_MENUS.
void LudoreForm::INFORMATIONS_MouseMove() {
  INFOS->show();
  Label31->show();
  for (QWidget* w : std::initializer_list<QWidget*>{RADIOELEMENT, Label32, Label33, Label34, THEORIQUE, EXPERIM,
                                                    TEMPSREEL, TEMPSACCEL, CYCLES_1, CYCLES_2, DUREE_1, DUREE_2,
                                                    NOMBRE_1, NOMBRE_2}) {
    w->hide();
  }
}

// Sets the headings much as GRAPHE_Click does, without drawing anything. With GRAPHE off,
// Form_Click closes the menus again. An open confirmation box blocks it, so the headings disabled
// for a pending choice stay disabled.
void LudoreForm::INFORMATIONS_Click() {
  if (ATTENTION.box->visible()) return;
  DISK_0.box->hide();
  MESURES->setEnabled(true);
  GRAPHE->setEnabled(false);
  enableHeadings({CONDITIONS, MODE, CREATION}, true);
}

void LudoreForm::INFOS_Click() {
  // The row is read first and captured by value, because the selection is cleared further down and
  // the page must not depend on it.
  const int row = INFOS->listIndex();
  // No selection gives a negative row and stops here. Rows 0 to 2 are the three pages, so the
  // default case below stands for row 2 alone.
  if (row < 0 || row > 2) return;
  INFOS->hide();
  openPage([this, row] {
    switch (row) {
      case 0: UTILIS(); break;
      case 1: DECROIS(); break;
      default: LICENCE(); break;
    }
  });
  // Clearing the selection leaves no row marked when the list is opened next.
  INFOS->setListIndex(-1);
  INFOS->hide();
}

// Closes the page, then brings back the condition block and FIN. The captions of the information
// and nuclide lists are hidden, so neither stays on the window without its list.
void LudoreForm::FERME_PAGE() {
  closePage();
  for (tk::Label* l : {CYCLES1, CYCLES2, DUREE1, DUREE2, NOMBRE1, NOMBRE2}) l->show();
  FIN->show();
  Label31->hide();
  Label32->hide();
}

// Builds the usage page in three steps: the table of lines becomes page lines, PAGE_TEXTE lays
// them out, and a second pass indents some of the labels it made. That pass finds labels by
// number, so adding, removing or moving a line shifts the numbers after it.
void LudoreForm::UTILIS() {
  fw::TextPage p;
  p.heading = QStringLiteral("UTILISATION");
  p.headingPoints = 18;
  p.bodyPoints = 13;
  p.measuringLabel = 19;
  p.measuringText = QStringLiteral(
      "     - L'ARGENT 108 et l'ARGENT 110 (T1½=2,37mn et T2'½=24,7s)sont obtenus par l'irradiation de l'ARGENT   ");
  // The second string is the kind of line: h for a section title, f for a line set further in,
  // empty for plain text.
  const char* lines[][2] = {
      {"Lancer , Arrêter ", "h"},
      {"  En utilisant vos conditions expérimentales, les comptages vont commencer. S'ils sont stoppés, la valeur", ""},
      {"  du comptage arrêté est remise à 0 .", ""},
      {"Mesures ", "h"},
      {"  L'indice, l'instant du résultat et la valeur sont présentés à l'écran.", ""},
      {"Graphe ", "h"},
      {"  Le comptage en fonction du temps est présenté avec :", ""},
      {"     - une ligne située à la valeur du 1er comptage  C(1)", ""},
      {"     - une autre placée à  C(1) / 2  pour évaluer la période de décroissance", ""},
      {"     - une troisième positionnée à  C(1) / e  pour évaluer la vie moyenne des noyaux,.", ""},
      {"     - enfin une dernière à  C(1) / 4  pour évaluer 2 périodes.", ""},
      {"Conditions expérimentales ", "h"},
      {"  Suivant la durée du cycle des mesures (15s, 30s ou 55s), la durée du comptage sera de 10s, 25s ou 55s.", ""},
      {"  Le nombre des comptages (2, 5, 10, 20 ou 40) se limite en fonction du cycle. L'expérience est limitée à 600s .",
       ""},
      {"Origine ", "h"},
      {"     - Théorique : les valeurs sont calculées et représentent les moyennes des valeurs expérimentales", ""},
      {"     - Expérimental  : les valeurs sont obtenus en utilisant un algorithme du comptage de la radioactivité.", ""},
      {"  Avec le mode Expérimental, vous pouvez utiliser :", ""},
      {"     - Temps accéléré   : l'expérience dure entre 1s et 15s ", "f"},
      {"     - Temps réel           : la durée sera entre 25s et 600s.", "f"},
      {"Création du radionucléide ", "h"},
      {"     - Le RADON 220  (T½=55,6s) est un radionucléide naturel", ""},
      {"     - Le CÉSIUM 137 (T½=30a)    est créé dans les réacteurs nucléaires", ""},
      {"     - Le BARYUM 137 (T½=2,55mn) est en filiation avec le CESIUM 137", ""},
      {"     - Le VANADIUM 52 (T½=3,75mn) est obtenu par l'irradiation neutronique du VANADIUM stable", ""},
      {"     - L'ARGENT 108 et l'ARGENT 110 (T1½=2,37mn et T2½=24,7s)sont obtenus par l'irradiation de l'ARGENT ", ""},
  };
  for (const auto& l : lines) {
    fw::PageLine line;
    // The literals hold accents and the ½ sign as UTF-8; read as Latin-1, each would show as two
    // characters.
    line.text = QString::fromUtf8(l[0]);
    // An empty kind is still readable at index 0, where it holds the terminating zero. It matches
    // no letter, so the line is black.
    line.color = l[1][0] == 'h' ? kBlue : kBlack;
    p.lines.push_back(line);
  }
  p.headingTop = 0.25;
  // Label number 16 is left out. The counter in the loop below jumps over the same number, and the
  // two have to change together.
  p.skipLabels = {16};
  // The labels must be laid out before the loop below, which looks them up and uses their height.
  PAGE_TEXTE(p);
  // Section titles stand one line height in; two lines two FIN heights in.
  int n = 1;
  for (const auto& l : lines) {
    ++n;
    // Counting starts at 2 for the first line. The fourteenth line is label 15 and the fifteenth,
    // "Origine", is label 17; without the jump, this title and the lines after it would be looked
    // up one number too low.
    if (n == 16) ++n;
    if (l[1][0] == 'h') pageLabel(n)->setLeft(pageLabel(n)->height());
    if (l[1][0] == 'f') pageLabel(n)->setLeft(2 * FIN->height());
  }
}

// Builds the page on radioactive decay from a table of lines, as UTILIS does, but colour, centring
// and width all travel with each line. Nothing is left to adjust after PAGE_TEXTE, so lines can be
// moved without recounting labels for an indent.
void LudoreForm::DECROIS() {
  fw::TextPage p;
  p.heading = QStringLiteral("DECROISSANCE RADIOACTIVE ");
  p.headingPoints = 16;
  p.measuringLabel = 3;
  p.measuringText = QStringLiteral(
      "  La mesure de la décroissance radioactive d'un radionucléide, ou de la désexcitation de son fils en utilisant,    ");
  // The body size is lowered until the measuring line fits the screen (A_I).
  p.bodyPoints = 13;
  p.fitBody = true;

  // Colour code: t section title, r formula across the page, w as wide as the page, b body.
  const char* lines[][2] = {
      {"          Production :", "t"},
      {"  La mesure de la décroissance radioactive d'un radionucléide, ou de la désexcitation de son fils en utilisant,",
       "b"},
      {"  le comptage, nécessite l'emploi d'un noyau à vie courte.", "b"},
      {"  Pour obtenir un noyau instable, une méthode courante consiste à soumettre un échantillon naturel à une ", "b"},
      {"  irradiation sous un flux de neutrons.", "w"},
      {"  Une autre méthode consiste en une séparation chimique entre le ( père ) et le ( fils ).", "b"},
      {"          Désintégration :", "t"},
      {"  A la fin du processus de production des noyaux instables, ceux-ci vont disparaître suivant une loi ", "b"},
      {"  dont l'évolution est exponentielle :", "b"},
      {"N(t) = N(0) Exp( - t / tmoyen )", "r"},
      {"  où :", "b"},
      {"     N(t)          nombre de noyaux présents après une décroissance d'un temps  t ", "b"},
      {"     N(0)         nombre de noyaux avant la décroissance  t = 0", "b"},
      {"     tmoyen    représentant la vie moyenne de tous les noyaux instables", "b"},
      {"  et", "b"},
      {"N(0) / N(tmoyen) = e", "r"},
      {"         Période de décroissance radioactive :", "t"},
      {"  La période de décroissance représente le temps (T½) pour que le nombre de noyaux diminue de moitié :", "b"},
      {"N(t+T½) = N(t) / 2         N(t) = N(0) Exp( - t Ln(2) / T½ )", "r"},
      {"          Activité :", "t"},
      {"  L'activité représente le nombre moyen de désintégration(s) pendant l'unité de temps.", "b"},
      {"Le Becquerel (Bq) représente  1  désintégration en moyenne par seconde.", "r"},
      {"          Détection :", "t"},
      {"  A la suite d'une désintégration un rayonnement est émis, si ce rayonnement est détecté, alors le comptage", "b"},
      {"  augmente d 'une unité. Entre la désintégration et la détection, il existe la notion de rendement, qui relie par",
       "b"},
      {"  une constante (k), l'évolution du comptage à celle de l'activité :", "b"},
      {"Ncomptés(t) = Ncomptés(0) Exp( - t . Ln(2) / T½ ) = k N(t)", "r"},
  };
  for (const auto& l : lines) {
    fw::PageLine line;
    line.text = QString::fromUtf8(l[0]);
    // Each kind here has one letter, so the first character decides.
    const char kind = l[1][0];
    // Titles are blue and formulas red. Kinds w and b both end up black and differ only in the
    // wide flag set below.
    line.color = kind == 't' ? kBlue : kind == 'r' ? kRed : kBlack;
    line.centred = kind == 'r';
    line.wide = kind == 'w';
    p.lines.push_back(line);
  }
  p.headingTop = 0.25;
  // Number 13 is left out here. No later step of this page looks a label up by number, so no
  // counter has to follow the gap as in UTILIS.
  p.skipLabels = {13};
  PAGE_TEXTE(p);
}

// Starts from the framework's common licence texts and replaces what is particular to this
// program: the layout settings and the lines naming the software and its data file.
void LudoreForm::LICENCE() {
  fw::PARAMETRES_LICENCE p = fw::licenceTexts(QStringLiteral("13.0.0.0"));
  p.startPoints = 13;
  p.fitStep = 1;
  p.screenWidthPage = false;
  p.lowerDivisor = 0;
  p.softwareLine = QStringLiteral("Logiciel : LUDORE_11");
  p.dataFileLine = QStringLiteral("Fichier associé : LUDORE_11.KVX");
  // The class name is required: the LICENCE() of this class, which takes no argument, hides the
  // framework's version, and a plain LICENCE(p) would not compile.
  fw::ProgramForm::LICENCE(p);
}

}  // namespace decay
