// The menu row: six headings under the title band, the stop label, the list
// captions and the six lists with their rows.
#include <QStyle>

#include "brexot_form.h"

namespace emission {

namespace {

// runByNumber uses the row's index in kDecaysOfRow, not its text, so both must keep the same
// order. A row past the end of that table would be ignored.
const QStringList kNumberRows = {
    "             1 ", "             2 ", "             5 ", "           10 ", "           20 ", "           50 ",
    "         100 ",   "         200 ",   "         500 ",   "       1000 ",   "       2000 ",   "       5000 ",
    "     10000 ",     "     20000 ",     "     50000 ",     "   100000 ",     "  En continu "};
// Row r stands for r + 1 seconds: index 0 gives 1 s and index 9 gives 10 s. runForDuration refuses
// a higher index, so an eleventh row would start nothing.
const QStringList kDurationRows = {"         1 ", "         2 ", "         3 ", "         4 ", "         5 ",
                                   "         6 ", "         7 ", "         8 ", "         9 ", "       10 "};
// Row r selects kActivityCodes[r], so the two must be reordered together.
const QStringList kActivityRows = {"    0.5 ", "    1.0 ", "    2.0 ", "    4.0 ", "    8.0 ", "  16.0 ", "  32.0 "};
// trackModeChosen tells these apart by index: row 0 sets MEM_I to 1 and keeps the tracks, row 1
// sets it to 0 and also clears the drawing.
const QStringList kTrackRows = {"  Avec la trace permanente du parcours de l'ALPHA ",
                                "  Avec une trace éphémère du parcours de l'ALPHA  "};
// beepChosen sets SON_I to 1 for row 0 and to 0 for row 1, so swapping the texts would invert the
// choice.
const QStringList kBeepRows = {" Un bip est lancé avec l'émission de l'ALPHA ",
                               " Aucun bip n'est lancé suite à l'émission "};
// The order matches the switch in pageChosen: UTILIS, RADIO, LICENCE.
const QStringList kInfoRows = {" Utilisation ", " La radioactivité ", " A propos d' BREXOT  "};

}  // namespace

// The list rule: laid out from its rows and its measuring text, k rows
// high, under its caption. A list that scrolls also gets room for its scroll
// bar: drawn over the measured width, it would hide the durations' digits.
void BrexotForm::placeList(tk::ListBox* list, const QStringList& rows, const QString& measuringText, int k,
                           const tk::Label* topFrom, const tk::Label* under, const QString& tip) {
  // The width must be settled here and in the next step before the list is centred at the end.
  layoutList(list, FIN->fontSize(), rows, measuringText, k);
  // Seven activities in seven visible rows get no extra width; the 17 numbers and 10 durations,
  // shown five at a time, do. The style answers in pixels, hence the conversion to twips.
  if (rows.size() > k) {
    list->setWidth(list->width() + tk::toTwips(list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list)));
  }
  list->setToolTipText(tip);
  // The horizontal centre comes from under, the top from topFrom: 1.1 of its height leaves a gap
  // of a tenth below that caption.
  list->move(under->left() + under->width() / 2 - list->width() / 2, topFrom->top() + 1.1 * topFrom->height());
}

// Places the row from left to right, each heading starting at the right edge of the one before it,
// so the order of the blocks matters. Captions must be placed before their lists, which read their
// positions, and Label32 before the captions that copy its top. FIN and Picture1 must already have
// their sizes.
void BrexotForm::layoutMenuRow() {
  const double F = FIN->fontSize();
  auto caption = [&](const QString& name, const QString& text) {
    tk::Label* l = heading(name, text, F);  // the headings' look
    l->hide();
    return l;
  };
  // Sets the left edge only, from the label's present width. Under a heading at 1000 that is 600
  // wide, a caption 1000 wide starts at 1000 + 300 - 500 = 800.
  auto centredUnder = [](tk::Label* l, const tk::Label* h) { l->setLeft(h->left() + h->width() / 2 - l->width() / 2); };

  LANCER = heading(QStringLiteral("LANCER"), QStringLiteral("   Choix ?   "), F);
  LANCER->move(0, Picture1->top() + Picture1->height());

  Label33 = stopLabel(QStringLiteral("Label33"), QStringLiteral("  Arrêter  "), F, false);
  // Its own height serves as the left margin, and again as the right margin for the information
  // list below.
  Label33->move(Label33->height(), LANCER->top() + LANCER->height());
  Label33->setToolTipText(QStringLiteral(" Cliquez pour Arrêter "));
  tk::keepArrowPointer(Label33);

  layoutMeasuringLabel();

  // Measured from the top of LANCER, so three heading heights stay free between the row and the
  // captions; the stop label starts in that space.
  const double captionTop = LANCER->top() + 4 * LANCER->height();
  Label37 = caption(QStringLiteral("Label37"), QStringLiteral("  Choix du mode d' ARRET  "));
  Label37->setTop(captionTop);
  Label31 = caption(QStringLiteral("Label31"), QStringLiteral(" le Nombre de désintégration(s) à exécuter "));
  Label31->move(Label31->height(), Label37->top() + 1.1 * Label37->height());
  Label38 = caption(QStringLiteral("Label38"), QStringLiteral(" Durée en s "));
  // The right edge of Label31 is its height plus its width; the second height is the gap between
  // the two captions.
  Label38->move(2 * Label31->height() + Label31->width(), Label37->top() + 1.1 * Label37->height());
  Label37->setLeft((Label38->height() + Label38->width() + Label37->width()) / 2);

  TEMPS_List = choiceList(QStringLiteral("TEMPS_List"));
  placeList(TEMPS_List, kDurationRows, QStringLiteral("     10    "), 5, Label38, Label38,
            QStringLiteral(" Cliquez sur la durée d'observation "));
  LANCER_N = choiceList(QStringLiteral("LANCER_N"));
  placeList(LANCER_N, kNumberRows, QStringLiteral("  En continu        "), 5, Label31, Label31,
            QStringLiteral(" Cliquez sur le nombre de désintégration(s) "));

  EFFACER = heading(QStringLiteral("EFFACER"), QStringLiteral(" Effacer "), F);
  EFFACER->move(LANCER->left() + LANCER->width(), LANCER->top());
  EFFACER->setToolTipText(QStringLiteral(" Cliquez pour tout effacer "));

  ACTIVITE = heading(QStringLiteral("ACTIVITE"), QStringLiteral(" Activité "), F);
  ACTIVITE->move(EFFACER->left() + EFFACER->width(), LANCER->top());
  Label32 = caption(QStringLiteral("Label32"), QStringLiteral(" Choix de l'activité en Bq "));
  centredUnder(Label32, ACTIVITE);
  Label32->setTop(captionTop);
  ACTIV = choiceList(QStringLiteral("ACTIV"));
  placeList(ACTIV, kActivityRows, QStringLiteral("  16 Bq  "), 7, Label32, Label32,
            QStringLiteral(" Cliquez sur l'activité de votre choix "));

  VISU = heading(QStringLiteral("VISU"), QStringLiteral(" Visualisation "), F);
  VISU->move(ACTIVITE->left() + ACTIVITE->width(), LANCER->top());
  Label34 = caption(QStringLiteral("Label34"), QStringLiteral(" Choix de la visualisation "));
  centredUnder(Label34, VISU);
  Label34->setTop(Label32->top());
  VISU1 = choiceList(QStringLiteral("VISU1"));
  // The top comes from Label32, as for ACTIV, while the centring follows Label34.
  placeList(VISU1, kTrackRows, QStringLiteral("  Avec la trace permanente du parcours de l'ALPHA  "), 2, Label32, Label34,
            QStringLiteral(" Cliquez sur la représentation de la trace "));

  SON = heading(QStringLiteral("SON"), QStringLiteral("  Son  "), F);
  SON->move(VISU->left() + VISU->width(), LANCER->top());
  Label35 = caption(QStringLiteral("Label35"), QStringLiteral(" Choix pour le son "));
  centredUnder(Label35, SON);
  Label35->setTop(Label32->top());
  BIP2 = choiceList(QStringLiteral("BIP2"));
  placeList(BIP2, kBeepRows, QStringLiteral(" Un bip est lancé avec l'émission de l'ALPHA   "), 2, Label35, Label35,
            QStringLiteral(" Cliquez sur votre choix "));

  INFORMATION = heading(QStringLiteral("INFORMATION"), QStringLiteral(" Informations "), F);
  INFORMATION->move(SON->left() + SON->width(), LANCER->top());
  Label36 = caption(QStringLiteral("Label36"), QStringLiteral(" Choix de l'information "));
  centredUnder(Label36, INFORMATION);
  Label36->setTop(Label32->top());
  INFOS = choiceList(QStringLiteral("INFOS"));
  placeList(INFOS, kInfoRows, QStringLiteral(" A propos d' BREXOT  "), 3, Label32, Label36,
            QStringLiteral(" Cliquez sur l'information souhaitée "));

  // Only the information list is kept inside the screen's right edge.
  if (INFOS->left() + INFOS->width() > screenWidth() - Label33->height()) {
    // With a screen of 15000, a margin of 300 and a list 3000 wide, the list moves to 11700.
    INFOS->setLeft(screenWidth() - INFOS->width() - Label33->height());
    // The caption was centred on the heading, so it has to be centred again on the moved list.
    Label36->setLeft(INFOS->left() + INFOS->width() / 2 - Label36->width() / 2);
  }
}

}  // namespace emission
