// The information pages: usage, photon interactions, notice.
#include "fenwix_form.h"

namespace attenuation {

using tk::whole;

namespace {
// The byte order is blue, green, red: the value named blue has its bits in the high byte. A colour
// copied from an RGB code would come out with red and blue exchanged.
constexpr std::uint32_t kMagenta = 0xFF00FF, kBlue = 0xFF0000, kBlack = 0x000000;
double bottom(const tk::Label* l) { return l->top() + l->height(); }
}  // namespace

// Builds the usage page from the top down. pageFrame comes first, since label 1, which the other
// lines hang from, is fetched after it, and pageBottom comes last, once the lowest label has its
// place. Each line takes its top from the label before it, so a line can be added or dropped
// without touching the tops of the others.
void FenwixForm::UTILIS() {
  const float ys = ECHVERTI_S;
  // Text sizes follow the vertical scale: at ys = 2 the body is 26 and the title 34. Both go
  // through whole(), so that no fractional size is asked for.
  const double body = double(whole(13 * ys));
  const double title = double(whole(17 * ys));
  // Measured with two more blanks than Label27 shows, so the page is a little wider.
  pageFrame(27,
            QStringLiteral("  Déterminer l'évolution du comptage des photons qui ont été absorbés dans l'écran, en "
                           "fonction de l'épaisseur ou    "),
            body, QStringLiteral("UTILISATION"), title, kMagenta);
  const tk::Label* L1 = pageLabel(1);

  // Each line under the one before; lefts 0 unless given.
  tk::Label* last = nullptr;
  // Places one line flush under `last` and then becomes `last` itself. The position has to be read
  // before `last` is replaced, or the label would be placed under itself. `last` starts null, so
  // the first label of the page can't be made with this.
  auto line = [&](int n, const QString& text, std::uint32_t colour, double left) {
    tk::Label* l = pageLine(n, text, body, colour);
    l->move(left, bottom(last));
    l->show();
    last = l;
    return l;
  };
  // Placed by hand because `last` is still null here. Its left is its own height, which makes the
  // indent grow with the text.
  tk::Label* L2 = pageLine(2, QStringLiteral("Emettre"), body, kBlue);
  L2->move(L2->height(), bottom(L1));
  L2->show();
  last = L2;
  // The two indents come from the placed label: headings align with its left edge, sub-headings
  // start at its right edge. With a height of 20 and a width of 60 they are 20 and 80. Both must
  // be read after the move.
  const double indent = L2->left();
  const double sub = L2->left() + L2->width();
  line(3, QStringLiteral("  1 photon"), kBlue, sub);
  line(4, QStringLiteral("  1 seul photon est émis. La trace de son parcours est visualisée."), kBlack, 0);
  line(5, QStringLiteral("  2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000, 20000, 50000, 100000"), kBlue, sub);
  line(6, QStringLiteral("  L'expérience se réalise sans la visualisation. Le comptage des photons émis par la source, "
                         "celui des absorbés "),
       kBlack, 0);
  line(7, QStringLiteral("  dans l'écran et celui des photons atteignant le détecteur, sont affichés."), kBlack, 0);
  line(8, QStringLiteral("  en continu"), kBlue, sub);
  line(9, QStringLiteral("  Les photons sont émis en continu, la trace du parcours est visualisée."), kBlack, 0);
  line(10, QStringLiteral("Arrêter"), kBlue, indent);
  line(11, QStringLiteral("  L'émission des photons est interrompue."), kBlack, 0);
  line(12, QStringLiteral("Epaisseur de l'écran"), kBlue, indent);
  line(13, QStringLiteral("  L'épaisseur de l'écran peut être ajustée entre 1 et 100 mm."), kBlack, 0);
  line(14, QStringLiteral("  Augmenter de"), kBlue, sub);
  line(15, QStringLiteral("  Suivant l'épaisseur de l'écran, l'augmentation sera de 1, 2, 5, 10, 20 ou 50 mm."), kBlack, 0);
  line(16, QStringLiteral("  Diminuer de"), kBlue, sub);
  line(17, QStringLiteral("  Suivant l'épaisseur de l'écran, la diminution sera de 1, 2, 5, 10, 20 ou 50 mm."), kBlack, 0);
  line(18, QStringLiteral("Nature de l'écran"), kBlue, indent);
  line(19, QStringLiteral("  4 écrans sont disponibles : Cuivre, Plomb, Aluminium  et de l' Eau."), kBlack, 0);
  line(20, QStringLiteral("Energie des photons "), kBlue, indent);
  line(21, QStringLiteral("  Les énergies sont celles des photons émis par des sources radioactives ou créés dans un "
                          "générateur d'X ou "),
       kBlack, 0);
  line(22, QStringLiteral("  dans un accélérateur d'électrons :"), kBlack, 0);
  // The one line whose indent comes from another label: a FIN 20 high puts it at 100.
  line(23, QStringLiteral(" 100, 511, 662, 898, 1173, 1273, 1332, 1836, 2505, 6000, 10000 et 20000 keV"), kBlack,
       5 * FIN->height());
  line(24, QStringLiteral("Effacer"), kBlue, indent);
  tk::Label* L25 = line(25, QStringLiteral("  Tous les comptages seront effacés pour réaliser une nouvelle expérience."),
                        kBlack, 0);
  // Made without `line` because it needs the title size and is centred. At 1.5 heights from the
  // top of L25 it leaves half a body line free: top 400 and height 20 give 430, where the line
  // above ends at 420.
  tk::Label* L26 = pageLine(26, QStringLiteral("EXPERIMENTATIONS POSSIBLES"), title, kMagenta);
  L26->setTop(L25->top() + 1.5 * L25->height());
  centredOnPage(L26);
  L26->show();
  // Label 27 must hang from the heading's bottom, which is reckoned with the taller title text.
  last = L26;
  line(27, QStringLiteral("  Déterminer l'évolution du comptage des photons qui ont été absorbés dans l'écran, en "
                          "fonction de l'épaisseur ou  "),
       kBlack, 0);
  tk::Label* L28 =
      line(28, QStringLiteral("  de la nature de celui-ci, et en fonction de l'énergie du photon."), kBlack, 0);
  pageBottom(L28);
}

// Same order as UTILIS: frame, label 1, lines, bottom. The spacing differs, being given as
// multiples of a line height, so that formulas and paragraphs can stand apart.
void FenwixForm::INTERS() {
  const float ys = ECHVERTI_S;
  const double body = double(whole(13 * ys));
  const double title = double(whole(16 * ys));
  pageFrame(7,
            QStringLiteral("      Si   MU  représente le coefficient d'atténuation linéique moyen associé aux trois "
                           "effets,  et  x  l'épaisseur de l'écran,  "),
            body, QStringLiteral("INTERACTIONS DES PHOTONS"), title, kMagenta);
  const tk::Label* L1 = pageLabel(1);

  tk::Label* last = nullptr;
  // A line `gap` heights of the line above under that line's top.
  auto line = [&](int n, const QString& text, std::uint32_t colour, double gap, bool centred = false) {
    tk::Label* l = pageLine(n, text, body, colour);
    l->setTop(last->top() + gap * last->height());
    if (centred) {
      centredOnPage(l);
    } else {
      l->setLeft(0);
    }
    l->show();
    last = l;
    return l;
  };
  tk::Label* L2 = pageLine(2,
                           QStringLiteral("    En fonction de l'énergie du photon, l'interaction dans l'écran "
                                          "s'effectuera principalement suivant trois possibilités:"),
                           body, kBlack);
  // Here the gap is 1.5 heights of L2 itself, not of label 1, unlike the rule in `line`: with L1
  // at 10 and L2 20 high, the top is 40.
  L2->move(0, L1->top() + 1.5 * L2->height());
  L2->show();
  last = L2;
  line(3, QStringLiteral("          - par ABSORPTION PHOTOELECTRIQUE , interaction avec un électron lié au cortège "
                         "électronique"),
       kBlack, 1);
  line(4, QStringLiteral("          - par DIFFUSION COMPTON , interaction avec un électron considéré comme non ou peu lié"),
       kBlack, 1);
  line(5, QStringLiteral("          - par PRODUCTION D'UNE PAIRE (e+ e-) , interaction au voisinage d'un noyau ou d'un "
                         "électron"),
       kBlack, 1);
  line(6, QStringLiteral("Ces interactions vont contribuer à l'absorption partielle ou totale de l'énergie des photons."),
       kBlue, 2, true);
  line(7, QStringLiteral("    Si   MU  représente le coefficient d'atténuation linéique moyen associé aux trois effets,  "
                         "et  x  l'épaisseur de l'écran,"),
       kBlack, 4);
  line(8, QStringLiteral("    le nombre de photons d'énergie E traversant celui ci sans interagir peut-être déterminé par:"),
       kBlack, 1);
  line(9, QStringLiteral("N(x) = N(0)   Exp(- MU . x)"), kBlue, 2, true);
  line(10, QStringLiteral("     où:"), kBlack, 1);
  line(11, QStringLiteral("         - N(x)   représente le nombre de photons sortant de l'écran       (DETECTIONS)"),
       kBlack, 1);
  tk::Label* L12 =
      line(12, QStringLiteral("         - N(0)   représente le nombre de photons entrant dans l'écran   (EMISSIONS)"),
           kBlack, 1);
  pageBottom(L12);
}

// Takes the common licence texts, replaces the fields that are particular to this program, and
// hands them to the framework's page. The fields must be set before that call.
void FenwixForm::LICENCE() {
  fw::PARAMETRES_LICENCE p = fw::licenceTexts(QStringLiteral("13.0.0.0"));
  p.startPoints = 14;
  p.fitStep = 1;
  p.lowerDivisor = 0;
  p.softwareLine = QStringLiteral("Logiciel : FENWIX_11");
  p.dataFileLine = QStringLiteral("Fichier associé : FENWIX_11.KVX");
  // The qualified name picks the ProgramForm version that takes the parameters, rather than this
  // method.
  fw::ProgramForm::LICENCE(p);
}

}  // namespace attenuation
