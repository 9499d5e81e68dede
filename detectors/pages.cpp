// The information pages: usage, photon interactions, notice.
#include "holqua_form.h"

namespace holqua {

namespace {
// Fills the information pages of the form: usage, the physics of photon interactions, and the
// notice. The first two list their lines with the helpers below, each with its colour and gap, and
// hand the finished page to PAGE_TEXTE. The usage page then moves some labels by number, so the
// order of its lines and those numbers depend on each other. The notice starts from the
// framework's licence texts and replaces a few fields before the framework shows it. The colour
// constants carry blue in the high byte, the reverse of Qt's 0xRRGGBB.
constexpr std::uint32_t kMagenta = 0xFF00FF, kBlue = 0xFF0000, kBlack = 0x000000;

// Leaves the left position at the PageLine default; a line that needs its own indent gets it from
// the caller afterwards, as l23 does.
fw::PageLine line(const QString& text, std::uint32_t color, double gap = 1) {
  fw::PageLine l;
  l.text = text;
  l.color = color;
  l.gap = gap;
  return l;
}
// Goes through line(), so both kinds of line share the same base. headingSize is for a second
// title inside the body, such as the one halfway down the usage page.
fw::PageLine centred(const QString& text, std::uint32_t color, double gap, bool headingSize = false) {
  fw::PageLine l = line(text, color, gap);
  l.centred = true;
  l.headingSize = headingSize;
  return l;
}
}  // namespace

// The labels can be moved only after PAGE_TEXTE, because the new positions are worked out from the
// height and width of a label on the page.
void HolquaForm::UTILIS() {
  fw::TextPage p;
  // Labels count from the heading as 1, so the entry at position k of p.lines is label k + 1.
  // Label 6 is thus the fifth entry, the long sentence that measuringText nearly repeats; a line
  // added above it shifts the number.
  p.measuringLabel = 6;
  p.measuringText = QStringLiteral(
      "  L'expérience se réalise sans la visualisation. Le comptage des photons émis par la source, celui des "
      "absorbés       ");
  p.bodyPoints = 13;
  p.headingPoints = 16;
  p.heading = QStringLiteral("UTILISATION");
  p.headingColor = kMagenta;
  // Named after its label number: it is the 22nd entry, hence label 23. It is built ahead of the
  // list because its indent must be set by hand.
  fw::PageLine l23 = line(QStringLiteral(" 100, 511, 898, 1173, 1273, 1332, 1836, 2505, 6000, 10000 et 20000 keV"), kBlack);
  l23.left = 5 * FIN->height();
  // Blue marks the names of the controls and their choices, black the explanations. Adding or
  // removing an entry renumbers the labels after it, so the numbers used after PAGE_TEXTE must
  // follow.
  p.lines = {
      line(QStringLiteral("Emettre :"), kBlue),
      line(QStringLiteral("  1 photon"), kBlue),
      line(QStringLiteral("  1 seul photon est émis. La trace de son parcours est visualisée jusqu'à l'interaction ou "
                          "non dans le détecteur."),
           kBlack),
      line(QStringLiteral("  2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000, 20000, 50000, 100000"), kBlue),
      line(QStringLiteral("  L'expérience se réalise sans la visualisation. Le comptage des photons émis par la source, "
                          "celui des photons "),
           kBlack),
      line(QStringLiteral("  qui ont interagit dans le détecteur, sont affichés."), kBlack),
      line(QStringLiteral("  en continu"), kBlue),
      line(QStringLiteral("  Les photons sont émis en continu, la trace du parcours est visualisée."), kBlack),
      line(QStringLiteral("Arrêter :"), kBlue),
      line(QStringLiteral("  L'émission des photons est interrompue."), kBlack),
      line(QStringLiteral("Epaisseur du détecteur :"), kBlue),
      line(QStringLiteral("  L'épaisseur du détecteur peut être ajustée entre 1 et 100 mm."), kBlack),
      line(QStringLiteral("  Augmenter de"), kBlue),
      line(QStringLiteral("  Suivant l'épaisseur du détecteur, l'augmentation sera de 1, 2, 5, 10, 20 ou 50 mm."),
           kBlack),
      line(QStringLiteral("  Diminuer de"), kBlue),
      line(QStringLiteral("  Suivant l'épaisseur du détecteur, la diminution sera de 1, 2, 5, 10, 20 ou 50 mm."), kBlack),
      line(QStringLiteral("Nature du détecteur :"), kBlue),
      line(QStringLiteral("  5 détecteurs sont disponibles : NaI, Germanium , Silicium, Argon et de l' Eau."), kBlack),
      line(QStringLiteral("Energie des photons :"), kBlue),
      line(QStringLiteral("  Les énergies sont celles des photons émis par des sources radioactives ou créés dans un "
                          "générateur d'X ou"),
           kBlack),
      line(QStringLiteral("  dans un accélérateur d'électrons:"), kBlack),
      l23,
      line(QStringLiteral("Effacer :"), kBlue),
      line(QStringLiteral("  Tous les comptages seront effacés pour réaliser une nouvelle expérience."), kBlack),
      centred(QStringLiteral("EXPERIMENTATIONS POSSIBLES"), kMagenta, 1, true),
      line(QStringLiteral("  Détermination de l'évolution du comptage des photons qui ont été absorbés dans le "
                          "détecteur en fonction de"),
           kBlack),
      line(QStringLiteral("  l'épaisseur ou de la nature de celui-ci, et en fonction de l'énergie du photon."), kBlack),
  };
  p.lowerDivisor = 5;
  PAGE_TEXTE(p);
  // The menu names stand one line height in; the choices start where
  // "Emettre :" ends.
  tk::Label* l2 = pageLabel(2);
  l2->setLeft(l2->height());
  // The other control names: Arrêter, Epaisseur, Nature, Energie and Effacer, entries 9, 11, 17,
  // 19 and 23 of the list.
  for (int n : {10, 12, 18, 20, 24}) pageLabel(n)->setLeft(l2->left());
  // With a label 20 high and 80 wide, the names start at 20 and the choices at 100.
  const double choices = l2->left() + l2->width();
  // 3, 5 and 8 are the choices of Emettre; 14 and 16 are the increase and decrease of the
  // thickness, which share the same column although their own heading is wider.
  for (int n : {3, 5, 8, 14, 16}) pageLabel(n)->setLeft(choices);
}

// No label is moved after PAGE_TEXTE here, so the indents come from the blanks at the start of the
// strings and those blanks matter.
void HolquaForm::INTERS() {
  fw::TextPage p;
  // The sixth entry of the list, the sentence that introduces MU and x, counted with the heading
  // as label 1.
  p.measuringLabel = 7;
  p.measuringText = QStringLiteral(
      "      Si   MU  représente le coefficient d'atténuation linéique moyen associé aux trois effets,  et  x  "
      "l'épaisseur de l'écran, ");
  p.bodyPoints = 13;
  p.headingPoints = 16;
  p.heading = QStringLiteral("INTERACTIONS DES PHOTONS");
  p.headingColor = kMagenta;
  p.lines = {
      line(QStringLiteral("   En fonction de l'énergie du photon, l'interaction dans l'écran s'effectuera "
                          "principalement suivant trois possibilités:"),
           kBlack, 1.5),
      line(QStringLiteral("          - par ABSORPTION PHOTOELECTRIQUE , interaction avec un électron lié au cortège "
                          "électronique"),
           kBlack),
      line(QStringLiteral("          - par DIFFUSION COMPTON , interaction avec un électron considéré comme non ou peu "
                          "lié"),
           kBlack),
      line(QStringLiteral("          - par PRODUCTION D'UNE PAIRE (e+ e-) , interaction au voisinage d'un noyau ou "
                          "d'un électron"),
           kBlack),
      centred(QStringLiteral("Ces interactions vont contribuer à l'absorption partielle ou totale de l'énergie des "
                             "photons."),
              kBlue, 2),
      line(QStringLiteral("   Si   MU  représente le coefficient d'atténuation linéique moyen associé aux trois "
                          "effets,  et  x  l'épaisseur de l'écran,"),
           kBlack, 4),
      line(QStringLiteral("   le nombre de photons d'énergie E traversant celui ci sans interagir peut-être déterminé "
                          "par:"),
           kBlack),
      centred(QStringLiteral("N(x) = N(0)   Exp(- MU . x)"), kBlue, 2),
      line(QStringLiteral("     où:"), kBlack),
      line(QStringLiteral("         - N(x)   représente le nombre de photons sortant de l'écran   (DETECTIONS)"), kBlack),
      line(QStringLiteral("         - N(0)   représente le nombre de photons entrant dans l'écran   (EMISSIONS)"),
           kBlack),
  };
  p.headingTop = 1;
  p.lowerDivisor = 5;
  PAGE_TEXTE(p);
}

void HolquaForm::LICENCE() {
  // The shared texts come first: the assignments below overwrite fields of this structure and
  // would be lost if it were filled later.
  fw::PARAMETRES_LICENCE p = fw::licenceTexts(QStringLiteral("13.0.0.0"));
  p.startPoints = 13;
  p.fitStep = 1;
  p.lowerDivisor = 4;
  p.softwareLine = QStringLiteral("Logiciel : HOLQUA_11");
  p.dataFileLine = QStringLiteral("Fichier associé : HOLQUA_11.KVX");
  // The qualified name is needed: this class's LICENCE() without arguments hides the base version
  // that takes the parameters.
  fw::ProgramForm::LICENCE(p);
}

}  // namespace holqua
