// The load of the window, the hover menus, the origin and mean choices and
// the information pages, driven through the window.
#include "window_fixture.h"

namespace mobrin::testing {
namespace {

double right(const tk::Label* l) { return l->left() + l->width(); }
double centre(const tk::Label* l) { return l->left() + l->width() / 2; }
double centreOf(const tk::ListBox* l) { return l->left() + l->width() / 2; }
// The text colour is the sole sign of a highlight that these tests read.
bool highlighted(const tk::Label* l) { return l->palette().color(QPalette::WindowText) == tk::bgr(0xFF0000); }

// ---- the load --------------------------------------------------------------------

TEST_F(WindowTest, TheLoadLaysOutTheMenuRowAndTheViewFromTheScreen) {
  // Positions are checked against one another and against the screen width, not against fixed
  // numbers, so the test holds on screens of different sizes.
  MobrinForm& f = open();
  EXPECT_EQ(f.windowTitle(), "MOBRIN");
  EXPECT_EQ(f.FIN->caption(), " Quitter ");
  EXPECT_EQ(f.TITRE->caption(), "MOBRIN : comptage et histogramme, loi de POISSON et loi de GAUSS");
  // Six headings side by side under the band.
  const tk::Label* row[] = {f.LANCER1, f.EFFACERS, f.DUREES1, f.ORIGINE, f.ANALYSES, f.INFORMATIONS};
  EXPECT_EQ(f.LANCER1->left(), 0);
  for (const tk::Label* h : row) {
    EXPECT_EQ(h->top(), f.Picture1->height());
    EXPECT_EQ(h->fontSize(), f.FIN->fontSize());
  }
  // Each heading starts where the one before it ends, so a wrong width shows up at the next
  // heading.
  for (int i = 1; i < 6; ++i) EXPECT_DOUBLE_EQ(row[i]->left(), right(row[i - 1]));
  // At load two headings answer: the origin and the information. LANCER1 and DUREES1 wait for an
  // origin, EFFACERS and ANALYSES for results.
  EXPECT_FALSE(f.LANCER1->isEnabled());
  EXPECT_FALSE(f.EFFACERS->isEnabled());
  EXPECT_FALSE(f.DUREES1->isEnabled());
  EXPECT_TRUE(f.ORIGINE->isEnabled());
  EXPECT_FALSE(f.ANALYSES->isEnabled());
  EXPECT_TRUE(f.INFORMATIONS->isEnabled());
  // The stop and return labels take the place of " Effacer ".
  EXPECT_DOUBLE_EQ(f.ARRET_Label->left(), f.EFFACERS->left());
  EXPECT_DOUBLE_EQ(f.ARRET_Label->width(), f.LANCER1->width());
  EXPECT_DOUBLE_EQ(f.Label36->left(), f.EFFACERS->left());
  // Lists centred under their captions; the mean row of three equal widths.
  EXPECT_NEAR(centreOf(f.LANCER_N), centre(f.Label34), 1e-9);
  EXPECT_NEAR(centreOf(f.ASSOCIATIONS_List), centre(f.Label38), 1e-9);
  EXPECT_DOUBLE_EQ(f.DIMINUE1->width(), f.AUGMENT1->width());
  EXPECT_DOUBLE_EQ(f.VALEUR_A_Label->width(), f.AUGMENT1->width());
  // Both gaps in the mean row are half a label's height.
  EXPECT_NEAR(f.AUGMENT1->left() - right(f.VALEUR_A_Label), f.VALEUR_A_Label->height() / 2, 1e-9);
  EXPECT_NEAR(f.VALEUR_A_Label->left() - right(f.DIMINUE1), f.VALEUR_A_Label->height() / 2, 1e-9);
  EXPECT_LE(f.INFOS->left() + f.INFOS->width(), tk::Form::screenWidth() - f.Label35->height() + 1e-9);
  // Rows 0 to 16 are numbers of counts and row 17 is the endless run; the tests pick rows by these
  // indexes.
  EXPECT_EQ(f.LANCER_N->listCount(), 18);
  EXPECT_EQ(f.LANCER_N->itemText(0), "             1 ");
  EXPECT_EQ(f.LANCER_N->itemText(16), " 1000000 ");
  EXPECT_EQ(f.LANCER_N->itemText(17), " en continu ");
  // The sign of " Nmoyen =" under that of " Moyenne = 9 ", the variance's under it.
  const QFont& font = f.Nmoyen->font();
  // The label ends where " Moyenne =" ends inside TEMPS, so the two signs line up although the
  // texts differ in length.
  EXPECT_NEAR(right(f.Nmoyen), f.TEMPS->left() + tk::textWidth(font, " Moyenne ="), 1e-9);
  // The variance label begins one " =" to the left of that edge, which puts its sign in the same
  // column.
  EXPECT_NEAR(f.EQM2_N->left(), right(f.Nmoyen) - tk::textWidth(font, " ="), 1e-9);
  // The drawing constants.
  EXPECT_EQ(f.POSAXE_I, tk::cint(f.ECHVERTI_S * 9300.0));
  // The height left for drawing: from the axis up to the bottom edge of EQM2_N.
  EXPECT_EQ(f.ECHELLEH0_L, tk::cint(f.POSAXE_I - f.EQM2_N->top() - f.EQM2_N->height()));
  EXPECT_EQ(f.D1_I, tk::cint(2 * f.F_H_D_Image->height()));
  // The step is the screen width less a margin of D1_I on both sides, cut into 80 and rounded to a
  // whole number.
  EXPECT_EQ(f.DECAL1_I, tk::cint((tk::Form::screenWidth() - 2 * f.D1_I) / 80));
  EXPECT_EQ(f.F_H_D_Image->width(), 696);
  EXPECT_EQ(f.F_V_P_Image->width(), 456);
  // The arrow keeps half its own height free at the right edge of the screen.
  EXPECT_DOUBLE_EQ(f.F_H_D_Image->left(), tk::Form::screenWidth() - 696 - f.F_H_D_Image->height() / 2);
  // What shows at start: the origin captions, four arrows, the empty axis.
  for (QWidget* w : std::initializer_list<QWidget*>{f.Label37, f.THEORIQUE_Label, f.Label38, f.F_H_D_10,
                                                    f.F_H_D_Image, f.F_H_P_Image, f.F_H_M_Image1, f.CONTENUS})
    EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
  for (QWidget* w : std::initializer_list<QWidget*>{f.F_H_G_Image, f.F_H_G_10, f.F_V_M_Image, f.F_V_P_Image,
                                                    f.TEMPS, f.DEPASSE, f.DISK_0.box, f.ATTENTION.box,
                                                    f.LANCER_N, f.INFOS, f.Picture2})
    EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
  EXPECT_FALSE(highlighted(f.THEORIQUE_Label));
  EXPECT_FALSE(highlighted(f.Label38));
  EXPECT_EQ(f.CONTENUS->caption(), " 30");
  EXPECT_TRUE(f.FICHIER_T.isEmpty());  // the file waits for the first count
  // The boxes: their own face, the widest line fixing the width.
  tk::Label* disk4 = user::find<tk::Label>(f.DISK_0.box, "DISK_4");
  // Stops here if the label is missing, since the next lines read through the pointer.
  ASSERT_TRUE(disk4);
  EXPECT_EQ(disk4->fontName(), "Times New Roman");
  EXPECT_EQ(disk4->fontSize(), double(tk::whole(20 * f.ECHVERTI_S)));
  // DISK_4 is the line that sets the width, so the box fits it exactly; the height is eleven such
  // lines.
  EXPECT_DOUBLE_EQ(f.DISK_0.box->width(), disk4->width());
  EXPECT_DOUBLE_EQ(f.DISK_0.box->height(), 11 * disk4->height());
  EXPECT_EQ(user::find<tk::Label>(f.DISK_0.box, "DISK_5")->caption(), "Cliquez ensuite sur  \" Lancer \"");
  EXPECT_EQ(user::find<tk::Label>(f.ATTENTION.box, "ATT_1")->caption(), "La valeur du nombre des comptages et");
}

// ---- hover menus -------------------------------------------------------------------

TEST_F(WindowTest, HoverRulesOfTheMenus) {
  // One long sequence on a single form: the steps rely on the menus and the highlight the earlier
  // ones left, so they can't be reordered or cut out alone.
  MobrinForm& f = open();
  // Before an origin is chosen the count and mean headings do not react.
  user::hover(f.LANCER1);
  // The heading is still disabled, so the pointer over it must open nothing.
  EXPECT_FALSE(f.LANCER_N->isVisible());
  user::hover(f.DUREES1);
  EXPECT_FALSE(f.Label33->isVisible());
  // " Origine " before any highlight: its captions only.
  user::hover(f.TITRE);
  // The captions were showing since the load. The title closes them first, so that their return
  // below is the work of the heading.
  EXPECT_FALSE(f.Label37->isVisible());
  user::hover(f.ORIGINE);
  EXPECT_TRUE(f.Label37->isVisible());
  EXPECT_FALSE(f.POISS->isVisible());
  // Neither caption has been highlighted yet, so the heading has no choice list to bring back.
  EXPECT_FALSE(f.ASSOCIATIONS_List->isVisible());
  user::hover(f.THEORIQUE_Label);
  EXPECT_TRUE(f.POISS->isVisible());
  EXPECT_TRUE(f.GAUSSIEN->isVisible());
  EXPECT_TRUE(highlighted(f.THEORIQUE_Label));
  EXPECT_FALSE(highlighted(f.Label38));
  // Moving to the other caption swaps both things at once: the open choices and the highlight.
  user::hover(f.Label38);
  EXPECT_TRUE(f.ASSOCIATIONS_List->isVisible());
  EXPECT_FALSE(f.POISS->isVisible());
  EXPECT_TRUE(highlighted(f.Label38));
  EXPECT_FALSE(highlighted(f.THEORIQUE_Label));
  // The quit label closes the lists and choice labels, not the captions.
  user::hover(f.FIN);
  EXPECT_TRUE(f.Label37->isVisible());
  EXPECT_TRUE(f.ASSOCIATIONS_List->isVisible());  // not in the quit label's list
  // The origin list stayed open under the quit label, so the law choices are opened again to show
  // that these do close.
  user::hover(f.THEORIQUE_Label);
  user::hover(f.FIN);
  EXPECT_FALSE(f.POISS->isVisible());
  // A highlighted caption changes nothing, even with its list closed; the heading reopens it.
  user::hover(f.THEORIQUE_Label);
  // The highlight outlived the closing of POISS, and a caption already highlighted is passed over.
  EXPECT_FALSE(f.POISS->isVisible());
  // The heading goes by the highlight, which is on THEORIQUE_Label, and so reopens the law
  // choices.
  user::hover(f.ORIGINE);
  EXPECT_TRUE(f.POISS->isVisible());
  // A click on the window closes every menu.
  user::clickAt(&f, px(f.width() / 2, f.POSAXE_I - 2000));
  EXPECT_FALSE(f.Label37->isVisible());
  EXPECT_FALSE(f.POISS->isVisible());
  // The information menu, and the band closing it.
  user::hover(f.INFORMATIONS);
  EXPECT_TRUE(f.INFOS->isVisible());
  EXPECT_TRUE(f.Label35->isVisible());
  // The pointer is put 10 pixels past the picture in the band, so that the band itself receives
  // it. QWidget::width() is called by its full name to get pixels, not the form's units.
  user::hover(f.Picture1, QPoint(f.programImage->QWidget::width() + 10, 2));
  EXPECT_FALSE(f.INFOS->isVisible());
  EXPECT_FALSE(f.Label35->isVisible());
}

TEST_F(WindowTest, TheArrowsHoverNeverShowsTheLeftArrow) {
  // The left arrow is hidden from the load on, and resting on the right one must not bring it
  // back.
  MobrinForm& f = open();
  user::hover(f.F_H_D_Image);
  EXPECT_FALSE(f.F_H_G_Image->isVisible());
  EXPECT_TRUE(f.F_H_D_Image->isVisible());
}

// ---- origin and mean -----------------------------------------------------------------

TEST_F(WindowTest, OriginChoicesSetTheTitleAndEnableTheHeadings) {
  // The form is opened once and the choices follow one another, so a title must replace the one
  // before it. The list row and the origin code are given separately because row 0 is the plain
  // simulation and rows 1 to 3 the combinations.
  MobrinForm& f = open();
  struct Case {
    int row;
    Origin code;
    const char* title;
  } cases[] = {
      {1, Origin::ASSOCIATIONS1, " Histogramme de la somme de deux comptages en simulation "},
      {2, Origin::ASSOCIATIONS2, " Histogramme de la 1/2 somme de deux comptages en simulation "},
      {3, Origin::ASSOCIATIONS3, " Histogramme de la somme - le comptage suivant en simulation "},
      {0, Origin::EXPERIENCE, " Histogramme des comptages crées par simulation "},
  };
  for (const Case& c : cases) {
    chooseSimulation(c.row);
    EXPECT_EQ(f.engine.DONNEES_T, c.code) << c.row;
    EXPECT_EQ(f.DISTR_COMPTAGES->caption(), c.title);
    EXPECT_TRUE(f.DISTR_COMPTAGES->isVisible());
    EXPECT_TRUE(f.TEMPS->isVisible());
    EXPECT_TRUE(f.LANCER1->isEnabled());
    EXPECT_TRUE(f.DUREES1->isEnabled());
    // The choice itself closes the origin menu, list and captions together.
    EXPECT_FALSE(f.ASSOCIATIONS_List->isVisible());
    EXPECT_FALSE(f.Label37->isVisible());
  }
  // The same hover did nothing before an origin was chosen; now it opens the count list with its
  // caption.
  user::hover(f.LANCER1);
  EXPECT_TRUE(f.LANCER_N->isVisible());
  EXPECT_TRUE(f.Label34->isVisible());
}

TEST_F(WindowTest, MeanStepsStopAtTheirBounds) {
  MobrinForm& f = open();
  // TEMPS_I counts tenths. The rows used as steps are 0 for 0.1, 2 for 0.5, 3 for 1, 4 for 2 and 7
  // for 20; those used to set a mean are 0 for 0.1, 4 for 16 and 7 for 49.
  chooseSimulation(0);
  setMean(7);  // 49.0
  for (int i = 0; i < 6; ++i) stepMean(true, 7);  // + 20 six times: 169
  stepMean(true, 2);                               // 169.5
  // 49 + 6 * 20 + 0.5 = 169.5, still under the bound and so kept whole.
  EXPECT_EQ(f.TEMPS_I, 1695);
  EXPECT_EQ(f.TEMPS->caption(), " Moyenne = 169.5 ");
  stepMean(true, 4);  // + 2 stops at 170
  // 169.5 + 2 would be 171.5; the step is cut to 170, not refused.
  EXPECT_EQ(f.TEMPS_I, 1700);
  EXPECT_FLOAT_EQ(f.engine.TEMPS_S, 170.0f);
  // A whole mean is shown without decimals, and below 1 without a leading zero, as in " .1 "
  // further down.
  EXPECT_EQ(f.TEMPS->caption(), " Moyenne = 170 ");
  // At the upper bound the increase goes, list and caption both, as it has nothing left to offer.
  EXPECT_FALSE(f.AUGMENT2->isVisible());
  EXPECT_FALSE(f.AUGMENT1->isVisible());
  EXPECT_TRUE(f.VALEUR_A_List->isVisible());  // the menu stays open
  // The next opening offers the increase again; it leaves 170.
  openMeanMenu();
  EXPECT_TRUE(f.AUGMENT2->isVisible());
  stepMean(true, 0);
  // The increase was on offer again, yet adding 0.1 at the bound must leave the value where it is.
  EXPECT_EQ(f.TEMPS_I, 1700);
  stepMean(false, 7);  // - 20
  // The full 20 comes off 170: the cut made at the bound leaves no trace.
  EXPECT_EQ(f.TEMPS_I, 1500);
  EXPECT_TRUE(f.AUGMENT2->isVisible());
  // Down to the lower bound.
  setMean(0);
  EXPECT_EQ(f.TEMPS->caption(), " Moyenne = .1 ");
  // Setting the mean straight to its lowest value hides the decrease just as stepping down to it
  // does.
  EXPECT_FALSE(f.DIMINUE2->isVisible());
  stepMean(true, 2);  // 0.6
  stepMean(false, 0);  // 0.5
  // 0.1 + 0.5 - 0.1 = 0.5: clear of the bound, so the decrease is back.
  EXPECT_TRUE(f.DIMINUE2->isVisible());
  stepMean(false, 3);  // - 1 stops at 0.1
  // 0.5 - 1 would be negative, and the mean stops at 0.1, which is 1 in tenths.
  EXPECT_EQ(f.TEMPS_I, 1);
  EXPECT_FALSE(f.DIMINUE2->isVisible());
  EXPECT_FALSE(f.DIMINUE1->isVisible());
  setMean(4);
  EXPECT_EQ(f.TEMPS->caption(), " Moyenne = 16 ");
  // Leaving the lower bound through the value list brings the decrease back too.
  EXPECT_TRUE(f.DIMINUE2->isVisible());
  EXPECT_EQ(f.VALEUR_A_List->listIndex(), -1);  // the same row can be chosen again
}

TEST_F(WindowTest, EveryMeanChoiceErasesTheHistogram) {
  writeData({0.6, 0.5});
  MobrinForm& f = open();
  chooseSimulation(0);
  setMean(1);
  // Row 2 of the count list asks for 5 counts, which gives the step below something to erase.
  run(2);
  ASSERT_EQ(f.engine.SN_L, 5);
  EXPECT_TRUE(f.EFFACERS->isEnabled());
  // The smallest step, from 1.0 to 1.1, is enough to drop the counts: they belong to the old mean.
  stepMean(true, 0);
  EXPECT_EQ(f.engine.SN_L, 0);
  EXPECT_FALSE(f.NOMB_COMPT->isVisible());
  EXPECT_FALSE(f.EFFACERS->isEnabled());
  EXPECT_FALSE(f.ANALYSES->isEnabled());
  EXPECT_FLOAT_EQ(f.engine.TEMPS_S, 1.1f);
}

// ---- pages ----------------------------------------------------------------------------

TEST_F(WindowTest, PagesOpenFromTheListAndCloseOnAClickAnywhere) {
  // All pages are opened in turn on one form, so whatever one of them leaves behind would show in
  // the next.
  MobrinForm& f = open();
  // The heading also picks the branch below: empty means that the page is a picture, to be checked
  // and clicked through STAT_Image3.
  struct Page {
    int row;
    const char* heading;  // Label1, or empty for the picture page
  } pages[] = {{0, "UTILISATION"},
               {1, "RADIOACTIVITÉ"},
               {2, ""},
               {3, "LOIS ASSOCIÉES AUX HISTOGRAMMES DES COMPTAGES"},
               {4, "Réalisation : les auteurs de cette suite"}};
  for (const Page& p : pages) {
    user::hover(f.INFORMATIONS);
    user::clickRow(f.INFOS, p.row);
    ASSERT_TRUE(f.Picture2->isVisible()) << p.row;
    EXPECT_TRUE(f.BLANCS->isVisible());
    // The quit label is taken away while a page is open and must return when it closes.
    EXPECT_FALSE(f.FIN->isVisible());
    EXPECT_FALSE(f.INFOS->isVisible());
    EXPECT_FALSE(f.Label35->isVisible());
    // With no row left selected, the same page can be chosen again.
    EXPECT_EQ(f.INFOS->listIndex(), -1);
    if (*p.heading) {
      // The accents in these headings are UTF-8 in the source, so the conversion is spelled out.
      EXPECT_EQ(f.pageLabel(1)->caption(), QString::fromUtf8(p.heading));
      EXPECT_DOUBLE_EQ(f.BLANCS->left(), (tk::Form::screenWidth() - f.BLANCS->width()) / 2);
      user::click(f.pageLabel(2));
    } else {
      EXPECT_TRUE(f.STAT_Image3->isVisible());
      // The picture page takes the full width of the screen, where a text page is as wide as it
      // needs and centred.
      EXPECT_EQ(f.BLANCS->width(), tk::Form::screenWidth());
      user::click(f.STAT_Image3);
    }
    EXPECT_FALSE(f.Picture2->isVisible()) << p.row;
    EXPECT_TRUE(f.FIN->isVisible());
    // isHidden() is asked because isVisible() is false for any child of a hidden parent. With
    // Picture2 closed it would pass even for a line left switched on, which would then turn up on
    // the next page.
    for (int i = 1; i <= 32; ++i) EXPECT_TRUE(f.pageLabel(i)->isHidden()) << i;
    EXPECT_FALSE(f.STAT_Image3->isVisible());
  }
}

TEST_F(WindowTest, TheUsagePageUsesLines31And32) {
  MobrinForm& f = open();
  user::hover(f.INFORMATIONS);
  user::clickRow(f.INFOS, 0);
  int shown = 0;
  for (int i = 1; i <= 32; ++i) shown += f.pageLabel(i)->isVisible() ? 1 : 0;
  // Counted over all 32 labels, so a line too many is caught as well as a missing one.
  EXPECT_EQ(shown, 28);  // the heading and 27 lines
  EXPECT_EQ(f.pageLabel(31)->caption(), "fixée à");
  // Label 31 stands directly under label 14 despite its number: order on the page doesn't follow
  // the index.
  EXPECT_DOUBLE_EQ(f.pageLabel(31)->top(), f.pageLabel(14)->top() + f.pageLabel(14)->height());
  EXPECT_DOUBLE_EQ(f.pageLabel(31)->left(), 2 * f.FIN->height());
  EXPECT_EQ(f.pageLabel(2)->fontSize(), double(tk::cint(f.FIN->fontSize() - 2)));
  EXPECT_EQ(f.pageLabel(1)->fontSize(), double(tk::whole(18 * f.ECHVERTI_S)));
  EXPECT_DOUBLE_EQ(f.BLANCS->height(), f.pageLabel(29)->top() + 2 * f.pageLabel(29)->height());
  // A click on the line "fixée à" closes the page like any other.
  user::click(f.pageLabel(31));
  EXPECT_FALSE(f.Picture2->isVisible());
  // Asked of the label itself, since its page is already closed.
  EXPECT_TRUE(f.pageLabel(31)->isHidden());
  // The next page leaves them hidden.
  user::hover(f.INFORMATIONS);
  user::clickRow(f.INFOS, 1);
  EXPECT_TRUE(f.pageLabel(31)->isHidden());
  EXPECT_TRUE(f.pageLabel(32)->isHidden());
  // Two pixels into the page's corner, so the blank page takes the click.
  user::click(f.BLANCS, QPoint(2, 2));
  EXPECT_FALSE(f.Picture2->isVisible());
}

TEST_F(WindowTest, TheFormulasStartAThousandUnitsFromThePageEdge) {
  MobrinForm& f = open();
  user::hover(f.INFORMATIONS);
  user::clickRow(f.INFOS, 3);
  // The indent is given in units and scaled by the horizontal factor, so it follows the screen.
  EXPECT_DOUBLE_EQ(f.pageLabel(5)->left(), 1000 * double(f.ECHHORIZ_S));
  EXPECT_DOUBLE_EQ(f.pageLabel(10)->left(), 1000 * double(f.ECHHORIZ_S));
  // Two heights from top to top leave one empty line between the labels.
  EXPECT_DOUBLE_EQ(f.pageLabel(4)->top(), f.pageLabel(3)->top() + 2 * f.pageLabel(3)->height());
  // Label 13 carries on the line of label 4: same top, and further right than its end.
  EXPECT_DOUBLE_EQ(f.pageLabel(13)->top(), f.pageLabel(4)->top());
  EXPECT_GT(f.pageLabel(13)->left(), f.pageLabel(4)->left() + f.pageLabel(4)->width());
  EXPECT_EQ(f.MOT1->fontSize(), f.FIN->fontSize());  // the measuring label gets its face back
  // Close to the left edge at mid-height, the click is meant for the backdrop around the page,
  // which must close it too.
  user::click(f.Picture2, QPoint(3, f.Picture2->QWidget::height() / 2));
  EXPECT_FALSE(f.Picture2->isVisible());
}

TEST_F(WindowTest, ANoticePageNamesTheProgramAndItsFile) {
  MobrinForm& f = open();
  user::hover(f.INFORMATIONS);
  user::clickRow(f.INFOS, 4);
  EXPECT_EQ(f.pageLabel(2)->caption(), "Logiciel : MOBRIN_11");
  EXPECT_EQ(f.pageLabel(9)->caption(), "Fichier associé : MOBRIN_11.KVX");
  // The page starts at the very top of its backdrop, and the line checked next must fit the screen
  // in width.
  EXPECT_EQ(f.BLANCS->top(), 0);
  EXPECT_LE(f.pageLabel(5)->width(), tk::Form::screenWidth());
  user::click(f.pageLabel(3));
  EXPECT_FALSE(f.Picture2->isVisible());
}

TEST_F(WindowTest, APageShowsTheShiftArrowsOnceThereAreResults) {
  writeData({0.6, 0.5});
  MobrinForm& f = open();
  user::hover(f.INFORMATIONS);
  user::clickRow(f.INFOS, 0);
  user::click(f.pageLabel(2));
  // The first closing is the control: without results the left arrow stays hidden, so its showing
  // later comes from the count made in between.
  EXPECT_FALSE(f.F_H_G_Image->isVisible());  // " Effacer " disabled at start
  chooseSimulation(0);
  run(0);
  ASSERT_TRUE(f.EFFACERS->isEnabled());
  user::hover(f.INFORMATIONS);
  user::clickRow(f.INFOS, 0);
  user::click(f.pageLabel(2));
  EXPECT_TRUE(f.F_H_G_Image->isVisible());  // even at class 0
  EXPECT_TRUE(f.F_H_D_Image->isVisible());
}

TEST_F(WindowTest, AfterAPageTheComparisonKeepsItsGaussColumn) {
  writeData({0.6, 0.5, 0.15, 0.3, 0.7});
  // The five values serve the five counts of row 2.
  MobrinForm& f = open();
  chooseSimulation(0);
  setMean(1);
  run(2);
  user::click(f.ANALYSES);
  ASSERT_TRUE(f.Label36->isVisible());
  user::hover(f.INFORMATIONS);
  // Hiding the Gauss column when the menu opens is part of the proof: its return below can then
  // come only from closing the page.
  EXPECT_FALSE(f.NMOYENG->isVisible());
  user::clickRow(f.INFOS, 1);
  user::click(f.pageLabel(3));
  EXPECT_TRUE(f.NMOYENG->isVisible());
  EXPECT_TRUE(f.EQM2_G->isVisible());
  EXPECT_TRUE(f.SIGMA2G->isVisible());
  EXPECT_TRUE(f.Label36->isVisible());
}

}  // namespace
}  // namespace mobrin::testing

namespace mobrin::testing {

// After a run the result labels share the menus' rows: the menus open over them.
TEST_F(WindowTest, MenusOpenOverTheResults) {
  // Ten values for the ten counts of row 3, nine short and one long.
  writeData({0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 2.0});
  MobrinForm& f = open();
  chooseSimulation(0);
  run(3);  // 10 counts
  // The menus need something to cover, so the test stops if the results aren't there.
  ASSERT_TRUE(f.EQM2_N->isVisible());
  user::hover(f.ORIGINE);
  for (tk::Label* l : {f.Label37, f.THEORIQUE_Label, f.Label38}) {
    ASSERT_TRUE(l->isVisible()) << l->objectName().toStdString();
    // isVisible() stays true for a label covered by a sibling. The test therefore asks which
    // widget is frontmost at the label's place, which fails if a result label lies over the menu.
    EXPECT_EQ(user::topAt(&f, user::at(l)), l) << l->objectName().toStdString();
  }
  user::hover(f.THEORIQUE_Label);
  EXPECT_TRUE(f.POISS->isVisible());
  // The choices opened from a caption must come to the front as well, not just the captions.
  EXPECT_EQ(user::topAt(&f, user::at(f.POISS)), f.POISS);
  user::hover(f.LANCER1);
  // The count menu is checked too: its caption must also be the frontmost widget at its place.
  EXPECT_EQ(user::topAt(&f, user::at(f.Label34)), f.Label34);
}

}  // namespace mobrin::testing
