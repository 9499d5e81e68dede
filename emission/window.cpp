// The window at load: the title band, the page surface, the menu row, the
// result labels, the confirmation box, the missing-file panel, the starting
// choices, the empty experiment and the two data files.

#include "brexot_form.h"
#include "system.h"

namespace emission {

namespace {

fw::BandSettings band() {
  fw::BandSettings b;
  b.windowCaption = QStringLiteral("BREXOT");
  b.pictureName = QStringLiteral("BREXOT_Image1");
  b.pictureResource = QStringLiteral(":/brexot/band.svg");
  b.titleStart = 50;
  b.title = QStringLiteral("BREXOT : L'émission des ALPHA du  220 Rn ");
  b.heightFit = fw::TitleHeightFit::OnceOverBand;
  b.formBackColor = 0xFFFFFF;
  return b;
}

}  // namespace

BrexotForm::BrexotForm() : fw::ProgramForm(QStringLiteral("BREXOT11"), fw::DataFileRule{}) {
  fw::BandSettings b = band();
  // A move over the quit label closes the information list only.
  b.finHover = [this] { INFOS->hide(); };
  ECHELLE_ECRAN(b);
  BANDEAU_TITRE(b);

  PAGE_INFORMATION(0xFF0000, 30, QStringLiteral("Cliquez sur cette page pour en sortir "),
                   QStringLiteral(" Cliquez sur cette page pour en sortir "),
                   QStringLiteral(" Cliquez pour fermer cette page "), true);
  // Lines 21 to 30 are never shown and have no click of their own; the
  // usage page's extra line has no tooltip.
  for (int n = 21; n <= 30; ++n) pageLabel(n)->onClick = nullptr;
  Label39 = pageLabel(39);
  Label39->setToolTipText({});

  layoutMenuRow();
  layoutResults();
  layoutBoxes();

  // The source and the starting choices.
  engine.CENTRE_X_I = static_cast<int>(tk::cint(width() / 2));
  engine.CENTRE_Y_I = static_cast<int>(tk::cint(5900 * ECHVERTI_S));
  ACTIV_I = 1;
  engine.ACTIVITE_I = 1;
  ACTIV_REELLE->setCaption(QString::fromUtf8(kActiviteReelle));

  wireMenus();

  // The start state and the data files.
  EFFACER->setEnabled(false);
  engine.COMPTAGE_L = 0;
  engine.TEMPS_S = 0;
  MEM_I = 1;
  SON_I = 1;
  NOMBRE->show();
  TEMPS_ECOULE->show();
  placeFullScreen();
  EFFACE_ECRAN();
  if (FICHIER_T.isEmpty()) CHERCHE_FICHIER();
  if (FICHIER_T.isEmpty()) {
    // Nothing can run: only the quit label is left.
    CACHE_MENUS();
    ACTIV_REELLE->hide();
    FIN->show();
    tk::setBusyPointer(false);
  } else {
    ACTIV_REELLE->setCaption(QString::fromUtf8(kActiviteReelle));
    ACTIV_REELLE->show();
  }
}

tk::Label* BrexotForm::resultLabel(const QString& name, std::uint32_t fore, std::uint32_t back) {
  auto* l = new tk::Label(this, name);
  l->setFontName(QStringLiteral("Microsoft Sans Serif"));
  l->setForeColor(tk::bgr(fore));
  l->setBackColor(tk::bgr(back));
  l->setAutoSize(true);
  l->setFontSize(FIN->fontSize());
  return l;
}

void BrexotForm::layoutResults() {
  ACTIV_REELLE = resultLabel(QStringLiteral("ACTIV_REELLE"), 0xFFFFFF, 0xFF00FF);
  ACTIV_REELLE->move(ACTIVITE->left(), ACTIVITE->top() + 2 * ACTIVITE->height());

  ACTIV_CALCULEE = resultLabel(QStringLiteral("ACTIV_CALCULEE"), 0xFFFFFF, 0xFF00FF);
  ACTIV_CALCULEE->setTop(ACTIV_REELLE->top());
  ACTIV_CALCULEE->setCaption(QStringLiteral(" Activité calculée = 32.00 Bq "));
  ACTIV_CALCULEE->setLeft(width() - ACTIV_CALCULEE->width() - 2 * ACTIV_CALCULEE->height());

  // The equals signs stand under the end of " Activité calculée =".
  auto underEquals = [this](tk::Label* l, const QString& caption) {
    l->setCaption(QStringLiteral(" Activité calculée ="));
    l->setLeft(ACTIV_CALCULEE->left() + l->width());
    l->setCaption(caption);
    l->setLeft(l->left() - l->width());
  };
  NOMBRE = resultLabel(QStringLiteral("NOMBRE"), 0x000000, 0xFFFF00);
  underEquals(NOMBRE, QString::fromUtf8(kNombre));
  NOMBRE->setTop(ACTIV_CALCULEE->top() + 2 * ACTIV_CALCULEE->height());
  TEMPS_ECOULE = resultLabel(QStringLiteral("TEMPS_ECOULE"), 0x000000, 0xFFFF00);
  underEquals(TEMPS_ECOULE, QString::fromUtf8(kTemps));
  TEMPS_ECOULE->setTop(NOMBRE->top() + 2 * NOMBRE->height());
}

void BrexotForm::layoutBoxes() {
  const double F = FIN->fontSize();
  fw::ConfirmSettings c;
  c.namePrefix = QStringLiteral("ATT_0");
  c.heading = QStringLiteral("ATTENTION");
  c.warning1 = QStringLiteral("  La visualisation des traces, le nombre des émissions et l'activité mesurée ");
  c.warning2 = QStringLiteral(" vont être effacés ");
  c.question = QStringLiteral("Le désirez-vous ?");
  c.oui = QStringLiteral(" OUI  ");
  c.non = QStringLiteral(" NON ");
  c.fontName = QStringLiteral("Arial");
  c.points = F;
  c.headingRow = 1;
  c.warning1Row = 3;
  c.warning2Row = 4;
  c.questionRow = 6;
  c.answerRow = 8;
  c.heightRows = 10;
  c.answers = fw::AnswerPlace::AroundWarning2;
  c.headingColor = 0xFFFFFF;
  c.warningColor = 0xFFFFFF;
  c.questionColor = 0xFF0000;
  c.ouiColor = 0x0000FF;
  c.nonColor = 0xFF0000;
  c.answerBack = 0xFFFFFF;
  c.ouiTip = QStringLiteral(" Cliquez pour Effacer ");
  c.nonTip = QStringLiteral(" Cliquez pour Annuler ");
  layoutConfirmBox(c);
  // The answers are this program's own (the pending order is ORDRE_T).
  OUI->onClick = [this] { ouiClicked(); };
  NON->onClick = [this] { nonClicked(); };

  fw::DiskSettings d;
  d.style = fw::DiskStyle::ThreeLinesSpaced;
  d.lines[0] = QStringLiteral("ATTENTION");
  d.lines[1] = QStringLiteral("Erreur dans la lecture d'un fichier");
  d.lines[2] = QStringLiteral("Cliquez sur Quitter et réinstallez le logiciel");
  d.fontName = QStringLiteral("Arial");
  d.points = F;
  d.colors[0] = 0xFFFFFF;
  d.colors[1] = 0x000000;
  d.colors[2] = 0x00FFFF;
  layoutDiskPanel(d);
}

}  // namespace emission
