// The window at start-up, the menus, the results table, the readout and the pages.
#include "window_fixture.h"

namespace decay::testing {
namespace {

// ---- start-up ------------------------------------------------------------------

TEST_F(WindowTest, StartUpFollowsTheScreen) {
  // Widths and heights are in pixels, the axis figures in twips, 15 to a pixel. The rows agree
  // with scaling the 1024 x 768 row: fonts by the height, cut down (15 x 600 / 768 = 11.7 gives
  // 11), axis figures to the nearest (9475 x 1080 / 768 = 13324.2 gives 13324). The step and the
  // offsets follow the width: 105 x 1920 / 1024 = 196.9 gives 197, and 80 x 800 / 1024 = 62.5 goes
  // to the even 62.
  struct Case {
    int w, h;
    int fin, nuclide, box;
    int axey, pasx, d1, d2, d3;
  } cases[] = {
      {1024, 768, 15, 16, 20, 9475, 105, 80, 150, 250},
      {1920, 1080, 21, 22, 28, 13324, 197, 150, 281, 469},
      {800, 600, 11, 12, 15, 7402, 82, 62, 117, 195},
  };
  open();
  const int w = int(tk::Form::screenWidth() / 15), h = int(tk::Form::screenHeight() / 15);
  // Stays null on a screen size outside the table. The test then fails at the assertion, where the
  // scale test of the series skips, so a new screen size needs its row here.
  const Case* c = nullptr;
  for (const Case& k : cases) {
    if (k.w == w && k.h == h) c = &k;
  }
  ASSERT_NE(c, nullptr) << w << "x" << h;
  EXPECT_EQ(f->FIN->fontSize(), c->fin);
  for (tk::Label* l : {f->LANCER2, f->CYCLES1, f->MODES, f->Label34, f->CYCLES_1}) EXPECT_EQ(l->fontSize(), c->fin);
  for (tk::Label* l : {f->RADIONUCL, f->NUMERO, f->VALEUR, f->TEMPSRESTANT, f->COMPTAGE}) {
    EXPECT_EQ(l->fontSize(), c->nuclide) << l->objectName().toStdString();
  }
  EXPECT_EQ(f->OUI->fontSize(), c->box);
  EXPECT_EQ(f->DISK_0.lines[3]->fontSize(), c->box);
  EXPECT_EQ(f->surface().font().pixelSize(), tk::makeFont("Arial", c->fin, true).pixelSize());
  EXPECT_EQ(f->graph.AXEY_I, c->axey);
  EXPECT_EQ(f->graph.PASX_I, c->pasx);
  EXPECT_EQ(f->graph.DECAL1X_I, c->d1);
  EXPECT_EQ(f->graph.DECAL2X_I, c->d2);
  EXPECT_EQ(f->graph.DECAL3X_I, c->d3);
  EXPECT_EQ(f->graph.AXEX_I, nearest(f->NUMERO->left()));
  // The count axis runs from the time axis up to the top of MODES. At 1024 x 768 the scale test
  // expects a length of 7422, which puts that top near 9475 - 7422 = 2053 twips.
  EXPECT_EQ(f->graph.LONGAXEY_I, nearest(c->axey - f->MODES->top()));
  EXPECT_EQ(f->LARGEUR_I, w * 15);
  EXPECT_EQ(f->HAUTEUR_I, h * 15);
  EXPECT_EQ(f->windowTitle(), "LUDORE");
}

// Places and sizes are mostly compared with those of other controls, not with figures, so the test
// needs no table of screen sizes and follows a change of font or text.
TEST_F(WindowTest, StartUpLayout) {
  open();
  // The headings in a row under the band, the stop label over MESURES.
  const double band = f->Picture1->height();
  // The running sum of the widths is where the next heading must begin, so a gap or an overlap
  // shows at the first heading out of place.
  double left = 0;
  for (tk::Label* l : {f->LANCER2, f->MESURES, f->GRAPHE, f->CONDITIONS, f->MODE, f->CREATION, f->INFORMATIONS}) {
    EXPECT_DOUBLE_EQ(l->left(), left) << l->objectName().toStdString();
    EXPECT_DOUBLE_EQ(l->top(), band);
    left += l->width();
  }
  EXPECT_DOUBLE_EQ(f->Label35->left(), f->MESURES->left());
  EXPECT_EQ(caption(f->Label35), " Arrêter ");
  // Lists as wide as their measuring text, as high as their rows.
  EXPECT_DOUBLE_EQ(f->NOMBRE_2->width(), tk::textWidth(f->FIN->font(), "  55 s   "));
  EXPECT_EQ(f->NOMBRE_2->rowsShown(), 5);
  EXPECT_EQ(f->RADIOELEMENT->rowsShown(), 5);
  EXPECT_EQ(f->INFOS->rowsShown(), 3);
  EXPECT_DOUBLE_EQ(f->Label32->width(), f->RADIOELEMENT->width());
  EXPECT_DOUBLE_EQ(f->Label31->width(), f->INFOS->width());
  EXPECT_LE(f->INFOS->left() + f->INFOS->width(), tk::Form::screenWidth());
  // The condition block ends one value width short of the window's right edge.
  EXPECT_DOUBLE_EQ(f->CYCLES2->left() + f->CYCLES2->width(), f->width() - f->CYCLES2->width());
  EXPECT_DOUBLE_EQ(f->NOMBRE2->width(), f->CYCLES2->width());
  EXPECT_DOUBLE_EQ(f->CYCLES1->width(), f->NOMBRE1->width());
  EXPECT_EQ(caption(f->CYCLES2), " 15 s  ");
  EXPECT_EQ(caption(f->NOMBRE2), " 40");
  // The box at 5 and 12 FIN heights, the panel centred.
  EXPECT_DOUBLE_EQ(f->ATTENTION.box->left(), 5 * f->FIN->height());
  EXPECT_DOUBLE_EQ(f->ATTENTION.box->top(), 12 * f->FIN->height());
  EXPECT_DOUBLE_EQ(f->ATTENTION.box->width(), user::find<tk::Label>(f.get(), "ATT_1")->width());
  EXPECT_EQ(f->DISK_0.lines[4]->palette().color(QPalette::WindowText), tk::bgr(0x00FF00));
  auto* att2 = user::find<tk::Label>(f.get(), "ATT_2");
  ASSERT_NE(att2, nullptr);
  // isHidden reads the label's own flag. isVisible would also be false merely because a parent is
  // hidden, and would prove nothing about the label itself.
  EXPECT_TRUE(att2->isHidden());
  // The start state.
  EXPECT_FALSE(f->MESURES->isEnabled());
  EXPECT_FALSE(f->GRAPHE->isEnabled());
  EXPECT_EQ(caption(f->RADIONUCL), " Radon 220 ");
  EXPECT_NEAR(f->RADIONUCL->left() + f->RADIONUCL->width() / 2, f->CONDITIONS->left() + f->CONDITIONS->width() / 2, 1);
  EXPECT_EQ(caption(f->MODES), " Valeurs expérimentales des comptages en temps réel ");
  for (const char* hidden : {"Label35", "NUMERO", "COMPTAGE", "TEMPS", "MESURE", "Picture2", "ATTENTION", "DISK_0",
                             "CYCLES_2", "INFOS", "THEORIQUE"}) {
    EXPECT_FALSE(user::find<QWidget>(f.get(), hidden)->isVisible()) << hidden;
  }
  // Opening the window does not look for the data file; a launch does, which is why other tests
  // can write the file after open().
  EXPECT_TRUE(f->FICHIER_T.isEmpty());
}

// ---- menus --------------------------------------------------------------------

TEST_F(WindowTest, MenusOpenOnHoverStayOverTheGraphAndCloseOnAClick) {
  open();
  user::hover(f->CONDITIONS);
  for (QWidget* w : std::initializer_list<QWidget*>{f->Label34, f->CYCLES_1, f->CYCLES_2, f->DUREE_2, f->NOMBRE_2}) {
    EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
  }
  // A second hover on the same heading must leave its menu open: hovering opens and does not
  // toggle.
  user::hover(f->CONDITIONS);
  EXPECT_TRUE(f->CYCLES_2->isVisible());
  user::moveTo(f.get(), px(f->graph.x(300), f->graph.AXEY_I - 1000));
  EXPECT_TRUE(f->CYCLES_2->isVisible());
  user::clickAt(f.get(), px(f->graph.x(300), f->graph.AXEY_I - 1000));
  EXPECT_FALSE(f->CYCLES_2->isVisible());
  EXPECT_FALSE(f->Label34->isVisible());
  // The click that closes the menu must leave the condition labels of the main view alone.
  EXPECT_TRUE(f->CYCLES1->isVisible());

  // Each heading opens its own and closes the others'.
  user::hover(f->MODE);
  EXPECT_TRUE(f->THEORIQUE->isVisible());
  // This menu has two levels: MODE shows THEORIQUE, and the two experimental choices wait for a
  // hover on EXPERIM. A hover on another heading has to close both levels, as checked after
  // CREATION.
  EXPECT_FALSE(f->TEMPSREEL->isVisible());
  user::hover(f->EXPERIM);
  EXPECT_TRUE(f->TEMPSACCEL->isVisible());
  user::hover(f->CREATION);
  EXPECT_TRUE(f->RADIOELEMENT->isVisible());
  EXPECT_FALSE(f->THEORIQUE->isVisible());
  EXPECT_FALSE(f->TEMPSACCEL->isVisible());
  user::hover(f->RADIOELEMENT);
  EXPECT_EQ(f->RADIOELEMENT->toolTip(), " Cliquez sur le radionucléide  à créer ");
  user::hover(f->INFORMATIONS);
  EXPECT_TRUE(f->INFOS->isVisible());
  EXPECT_FALSE(f->RADIOELEMENT->isVisible());
  user::hover(f->TITRE);
  EXPECT_FALSE(f->INFOS->isVisible());
  // Opened again so that the move over FIN has a menu to close; the band's title and FIN both
  // close menus, unlike a move over the graph.
  user::hover(f->CREATION);
  user::hover(f->FIN);
  EXPECT_FALSE(f->RADIOELEMENT->isVisible());
  user::hover(f->LANCER2);
  EXPECT_EQ(f->LANCER2->toolTip(), " Cliquez pour lancer les comptages ");
}

TEST_F(WindowTest, TheWindowClickKeepsTheBoxThePanelAndTheTable) {
  // The theoretical mode needs a usable file too, or the launch would show the missing-file panel
  // and leave no results. A short file will do, since its rows do not come from the intervals.
  data(repeat(250, 200));
  open();
  mode('T');
  launch();
  // With the box shown: menus close, the box and the panel stay.
  launch();
  ASSERT_TRUE(f->ATTENTION.box->isVisible());
  // Shown by hand, because the file was found and no launch here would bring the panel up. Without
  // the box a click on the window takes the panel away; with the box it must not.
  f->DISK_0.box->show();
  user::hover(f->LANCER2);
  user::hover(f->CONDITIONS);  // disabled: opens nothing
  EXPECT_FALSE(f->CYCLES_2->isVisible());
  user::clickAt(f.get(), px(f->graph.x(500), f->graph.AXEY_I - 200));
  EXPECT_TRUE(f->ATTENTION.box->isVisible());
  EXPECT_TRUE(f->DISK_0.box->isVisible());
  user::click(f->NON);
  f->DISK_0.box->hide();
  // With a condition waiting, MESURES is enabled and does nothing.
  number(3);
  // Results exist, so the new number of countings is held back until the box is answered. Unlike a
  // waiting launch, this leaves the headings enabled.
  ASSERT_TRUE(f->ATTENTION.box->isVisible());
  user::click(f->MESURES);
  // GRAPHE is enabled while the table is up, as the way back to the graph, and RADIONUCL is hidden
  // then. Together the two checks show that the table did not open.
  EXPECT_FALSE(f->GRAPHE->isEnabled());
  EXPECT_TRUE(f->RADIONUCL->isVisible());
  user::click(f->NON);
  // The table stays until GRAPHE is clicked.
  user::click(f->MESURES);
  ASSERT_TRUE(f->GRAPHE->isEnabled());
  user::clickAt(f.get(), px(f->graph.x(500), f->graph.AXEY_I - 200));
  user::click(f->NUMERO);
  EXPECT_FALSE(f->CYCLES1->isVisible());
  EXPECT_TRUE(f->GRAPHE->isEnabled());
  user::hover(f->TITRE);
  EXPECT_FALSE(f->CYCLES1->isVisible());
  user::click(f->GRAPHE);
  EXPECT_TRUE(f->CYCLES1->isVisible());
  EXPECT_FALSE(f->GRAPHE->isEnabled());
}

// ---- the results table -------------------------------------------------------------

class Table : public WindowTest {
 protected:
  // Ink of the printed table in a box of text columns and lines.
  int inkAt(const QImage& img, int firstColumn, int lastColumn, int line) {
    const QFont font = tk::makeFont("Arial", f->FIN->fontSize(), true);
    // Serves to measure the average character width, the unit of the text columns; nothing is
    // drawn on it. It reports twips, hence the division by 15 to get the pixels of the image.
    tk::Surface probe(f.get());
    probe.setFont("Arial", f->FIN->fontSize(), true);
    const double cw = probe.averageCharWidth() / 15;
    const double h = tk::textHeight(font) / 15;
    // Measured at its own size, since the height of a font at twice the size need not be exactly
    // double after rounding.
    const double h2 = tk::textHeight(tk::makeFont("Arial", 2 * f->FIN->fontSize(), true)) / 15;
    // Four empty lines, the title at twice the size, an empty line, two headings.
    const double y0 = 4 * h + h2 + (line + 2) * h;
    int n = 0;
    // Columns count from 1 and both ends are included: 7 to 9 covers x from 6 to 9 character
    // widths. The width is cut at the image because column 100 may lie beyond it, where pixelColor
    // gives an invalid colour that would count as ink.
    for (int x = int((firstColumn - 1) * cw); x < int(lastColumn * cw) && x < img.width(); ++x) {
      for (int y = int(y0); y < int(y0 + h); ++y) {
        if (img.pixelColor(x, y) != QColor(Qt::white)) ++n;
      }
    }
    return n;
  }
};

TEST_F(Table, FortyRowsPrint21To40Beside1To20) {
  data(repeat(250, 200));
  open();
  mode('T');
  launch();
  user::click(f->MESURES);
  const QImage img = shown();
  // Line n carries row n on the left and row n + 20 on the right, 50 text columns further on.
  for (int line = 1; line <= 20; ++line) {
    EXPECT_GT(inkAt(img, 7, 9, line), 0) << line;    // 1..20
    EXPECT_GT(inkAt(img, 57, 59, line), 0) << line;  // 21..40 on the same line
    EXPECT_GT(inkAt(img, 86, 90, line), 0) << line;  // their counts
  }
  EXPECT_EQ(inkAt(img, 1, 100, 21), 0);  // nothing below row 20
  for (tk::Label* l : {f->RADIONUCL, f->MODES, f->CYCLES1, f->COMPTAGE}) EXPECT_FALSE(l->isVisible());
  EXPECT_FALSE(f->LANCER2->isEnabled());
  EXPECT_FALSE(f->MESURES->isEnabled());
}

TEST_F(Table, TwentyRowsPrintOneColumn) {
  data(repeat(250, 200));
  open();
  mode('T');
  number(3);
  launch();
  user::click(f->MESURES);
  const QImage img = shown();
  for (int line = 1; line <= 20; ++line) {
    EXPECT_GT(inkAt(img, 36, 40, line), 0) << line;
    // The single column of rows stands further right than the left one of the 40-row table, so the
    // empty right half is what proves there is no second column.
    EXPECT_EQ(inkAt(img, 50, 100, line), 0) << line;
  }
  EXPECT_EQ(inkAt(img, 1, 100, 21), 0);
}

// ---- the readout --------------------------------------------------------------------

TEST_F(WindowTest, ReadoutOverTheGraphAfterASeries) {
  data(repeat(250, 200));
  open();
  mode('T');
  launch();
  // Right after the series the counting line is up: no readout.
  user::moveTo(f.get(), px(f->graph.x(300), f->graph.AXEY_I - 1000));
  EXPECT_FALSE(f->COMPTAGE->isVisible());
  user::click(f->MESURES);
  user::click(f->GRAPHE);
  EXPECT_EQ(caption(f->COMPTAGE), " Comptage = ");
  // On the time axis at 300 s.
  const Graph& g = f->graph;
  // One axis step is 5 s, so 300 s lies 60 steps from the origin. Rounding up picks the first
  // whole pixel at or after it; rounding down could read 299 s.
  const int x = int(std::ceil((g.AXEX_I + 60.0 * g.PASX_I) / 15));
  // Guards the choice of pixel: 0.2 step is 1 s, so the time there is still below 301 s. Rounding
  // up adds less than 15 twips, and even the narrowest listed step, 82, allows 16.4.
  ASSERT_LT(x * 15, g.AXEX_I + 60.2 * g.PASX_I);
  user::moveTo(f.get(), QPoint(x, int(g.AXEY_I / 15)));
  ASSERT_TRUE(f->COMPTAGE->isVisible());
  EXPECT_TRUE(caption(f->COMPTAGE).startsWith(" Coordonnées de la souris :  Comptage ="));
  EXPECT_TRUE(caption(f->COMPTAGE).endsWith("    Temps = 300 s ")) << caption(f->COMPTAGE).toStdString();
  EXPECT_FALSE(f->TEMPS->isVisible());
  // Outside the graph the readout goes.
  user::moveTo(f.get(), QPoint(x, int(g.AXEY_I / 15) + 3));
  EXPECT_FALSE(f->COMPTAGE->isVisible());
}

// ---- pages ---------------------------------------------------------------------------

TEST_F(WindowTest, PagesOpenFromTheInformationListAndCloseOnAClick) {
  open();
  // Rows of the list count from 0. A failed ASSERT leaves just this lambda, not the test, so the
  // checks after a call still run.
  auto page = [&](int row) {
    user::hover(f->INFORMATIONS);
    ASSERT_TRUE(f->INFOS->isVisible());
    user::clickRow(f->INFOS, row);
    ASSERT_TRUE(f->Picture2->isVisible());
    EXPECT_TRUE(f->BLANCS->isVisible());
    EXPECT_FALSE(f->FIN->isVisible());
    EXPECT_FALSE(f->INFOS->isVisible());
  };
  // Collects the numbers of the lines in use from their own hidden flags, to be compared with the
  // inclusive spans that range() writes out.
  auto shownLines = [&] {
    std::vector<int> n;
    for (int i = 1; i <= 30; ++i) {
      if (!f->pageLabel(i)->isHidden()) n.push_back(i);
    }
    return n;
  };
  auto range = [](std::initializer_list<std::pair<int, int>> spans) {
    std::vector<int> n;
    for (auto [a, b] : spans) {
      for (int i = a; i <= b; ++i) n.push_back(i);
    }
    return n;
  };

  page(1);
  EXPECT_EQ(caption(f->pageLabel(1)), "DECROISSANCE RADIOACTIVE ");
  EXPECT_EQ(shownLines(), range({{1, 12}, {14, 29}}));
  EXPECT_DOUBLE_EQ(f->pageLabel(1)->top(), f->pageLabel(1)->height() / 4);
  EXPECT_DOUBLE_EQ(f->pageLabel(6)->width(), f->BLANCS->width());
  EXPECT_LE(f->BLANCS->width(), tk::Form::screenWidth());
  // While a page is open a move over the band closes nothing.
  user::hover(f->TITRE);
  // The list itself is hidden by the page but its heading label is not; closing the page is what
  // hides that label, as the last check of the test shows.
  EXPECT_FALSE(f->Label31->isHidden());
  user::click(f->pageLabel(7));
  EXPECT_FALSE(f->Picture2->isVisible());
  EXPECT_TRUE(f->FIN->isVisible());

  page(0);
  EXPECT_EQ(caption(f->pageLabel(1)), "UTILISATION");
  EXPECT_EQ(shownLines(), range({{1, 15}, {17, 28}}));
  EXPECT_EQ(f->pageLabel(28)->caption().left(22), "     - L'ARGENT 108 et");
  EXPECT_DOUBLE_EQ(f->pageLabel(2)->left(), f->pageLabel(2)->height());
  EXPECT_DOUBLE_EQ(f->pageLabel(21)->left(), 2 * f->FIN->height());
  EXPECT_DOUBLE_EQ(f->pageLabel(17)->top(), f->pageLabel(15)->top() + f->pageLabel(15)->height());
  EXPECT_DOUBLE_EQ(f->BLANCS->height(), f->pageLabel(28)->top() + 2 * f->pageLabel(28)->height());
  EXPECT_EQ(f->pageLabel(30)->toolTip(), "Cliquez sur cette page pour en sortir ");
  // A point in the corner, to hit the background and not a line. The three pages are closed by a
  // line, by Picture2 and by BLANCS in turn, since a click on any of them must work.
  user::click(f->Picture2, QPoint(2, 2));
  EXPECT_FALSE(f->Picture2->isVisible());

  page(2);
  EXPECT_EQ(caption(f->pageLabel(2)), "Logiciel : LUDORE_11");
  EXPECT_EQ(caption(f->pageLabel(9)), "Fichier associé : LUDORE_11.KVX");
  user::click(f->BLANCS, QPoint(3, 3));
  EXPECT_FALSE(f->Picture2->isVisible());
  EXPECT_TRUE(f->CYCLES1->isVisible());
  EXPECT_FALSE(f->Label31->isVisible());
}

TEST_F(WindowTest, InformationsEnablesTheTableExceptWhileTheBoxShows) {
  data(repeat(250, 200));
  open();
  user::hover(f->INFORMATIONS);
  user::click(f->INFORMATIONS);
  EXPECT_TRUE(f->MESURES->isEnabled());  // even with no results
  EXPECT_FALSE(f->GRAPHE->isEnabled());
  mode('T');
  launch();
  number(3);  // a condition waits: every heading stays usable
  ASSERT_TRUE(f->ATTENTION.box->isVisible());
  f->DISK_0.box->show();
  user::hover(f->INFORMATIONS);
  user::click(f->INFORMATIONS);
  // While the box waits for its answer the click on INFORMATIONS must not take the panel away.
  // After NON the same hover and click do, which shows that the box made the difference.
  EXPECT_TRUE(f->DISK_0.box->isVisible());
  user::click(f->NON);
  user::hover(f->INFORMATIONS);
  user::click(f->INFORMATIONS);
  EXPECT_FALSE(f->DISK_0.box->isVisible());
}

}  // namespace
}  // namespace decay::testing
