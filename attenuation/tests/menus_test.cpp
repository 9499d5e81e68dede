// The layout at load, the hover menus, the information list and the pages.
#include "window_fixture.h"

namespace attenuation::testing {
namespace {

// Opens a fresh FenwixForm in each test and compares its public controls with what the load, a
// hover or a click should leave. Positions are in twips and are mostly checked against
// neighbouring labels through right() and bottom(), so those checks hold on screens of different
// sizes. The menu tests move the pointer from heading to heading, and each hover starts from what
// the one before left open, so their order matters. The pages share one set of numbered labels,
// which is why two tests open one page before checking another.
double right(const tk::Label* l) { return l->left() + l->width(); }
double bottom(const tk::Label* l) { return l->top() + l->height(); }

// ---- layout ------------------------------------------------------------------

struct ScreenCase {
  double width, height;  // twips
  double fin, setUp, box;  // points
  // Twips. The band is a height and scales with the screen's height (800 at 11520), the two left
  // edges with its width (600 and 4500 at 15360).
  double band, source2Left, ecranLeft;
  // Twips a millimetre as a whole number, the horizontal scale of the drawing.
  int echellex;
};

// The first row is the unscaled design. Font sizes drop their fraction while the twips a
// millimetre are rounded: at 12000 by 9000 both scales are 0.78125, so 15 points give 11.72 and
// become 11, but 65 gives 50.78 and becomes 51. The scales are binary fractions, so the other
// lengths come out exact and can be compared with EXPECT_EQ.
const ScreenCase kScreens[] = {
    {15360, 11520, 15, 16, 18, 800, 600, 4500, 65},
    {12000, 9000, 11, 12, 14, 625, 468.75, 3515.625, 51},
    // xs 1.875, ys 1.40625: 21.09, 22.5 and 25.3 points; 121.875 twips a mm.
    {28800, 16200, 21, 22, 25, 1125, 1125, 8437.5, 122},
};

TEST_F(WindowTest, TheLoadFollowsTheScreen) {
  FenwixForm& f = open();
  const ScreenCase* c = nullptr;
  for (const ScreenCase& s : kScreens) {
    // One run checks only the row of the screen it runs on; a new screen size needs a row of its
    // own here.
    if (s.width == tk::Form::screenWidth() && s.height == tk::Form::screenHeight()) c = &s;
  }
  // An ASSERT, since c is dereferenced from the next line on.
  ASSERT_NE(c, nullptr) << "no case for this screen";
  EXPECT_EQ(f.Picture1->height(), c->band);
  EXPECT_EQ(f.FIN->fontSize(), c->fin);
  EXPECT_EQ(f.LANCER->fontSize(), c->fin);
  EXPECT_EQ(f.ECRAN->fontSize(), c->setUp);
  EXPECT_EQ(f.DETECTION->fontSize(), c->setUp);
  EXPECT_EQ(f.OUI->fontSize(), c->box);
  EXPECT_EQ(f.DISK_0.lines[0]->fontSize(), c->box);
  EXPECT_EQ(f.SOURCE2->left(), c->source2Left);
  EXPECT_EQ(f.ECRAN->left(), c->ecranLeft);
  EXPECT_EQ(f.ECHELLEX_I, c->echellex);
  // The screen is 10 mm thick at load, so its drawn width is ten times the scale: 650 twips at 65
  // twips a millimetre.
  EXPECT_EQ(f.LE_I, 10 * c->echellex);
}

TEST_F(WindowTest, TheStartState) {
  FenwixForm& f = open();
  EXPECT_EQ(f.ECRAN_I, 10);
  // No blank after "mm" at load; the captions written by a thickness step end with one.
  EXPECT_EQ(caption(f.EPAISSEUR), " Epaisseur  x = 10 mm");
  EXPECT_EQ(caption(f.ECRAN), " Ecran de Plomb ");
  EXPECT_EQ(caption(f.SOURCE1), "Gamma");
  EXPECT_EQ(caption(f.SOURCE2), "E = 662 keV");
  EXPECT_EQ(caption(f.ISOTOPE), "137Cs");
  EXPECT_EQ(f.ORDRE_T, "Ecran de Plomb");
  EXPECT_TRUE(f.ORDRE2_T.isEmpty());
  // Before a run the counts are empty text, not "0", but the labels already hold their place and
  // height.
  for (tk::Label* l : {f.EMISSION, f.INTERACTION, f.DETECTION}) {
    EXPECT_EQ(caption(l), "");
    EXPECT_TRUE(l->isVisible());
    EXPECT_GT(l->height(), 0);
  }
  EXPECT_FALSE(f.EFFACER->isEnabled());
  // The list type is spelled out because the controls are of several classes, and a plain braced
  // list needs one common type to be deduced.
  for (QWidget* w : std::initializer_list<QWidget*>{
           f.ATTENTION.box, f.DISK_0.box, f.Picture2, f.Label31, f.Label32, f.Label33, f.Label34, f.Label35,
           f.Label36, f.AUGMENTE, f.DIMINUE, f.MOT1, f.LANCER_N, f.ENERG, f.ELEMENTS, f.EPAISPLUS, f.EPAISMOINS,
           f.INFOS}) {
    EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
  }
  EXPECT_EQ(f.windowTitle(), "FENWIX");
}

TEST_F(WindowTest, TheSetUpLabelsStandInThreeBlocks) {
  FenwixForm& f = open();
  EXPECT_EQ(f.SOURCE1->width(), f.SOURCE2->width());
  EXPECT_EQ(f.ISOTOPE->width(), f.SOURCE2->width());
  EXPECT_EQ(f.SOURCE2->top(), bottom(f.SOURCE1));
  EXPECT_EQ(f.ISOTOPE->top(), bottom(f.SOURCE2));
  EXPECT_EQ(f.SOURCE1->top(), f.ENERGIES->top() + 2 * f.ENERGIES->height());
  EXPECT_EQ(f.ECRAN->top(), f.SOURCE1->top());
  EXPECT_EQ(f.ECRAN->width(), f.EPAISSEUR->width());
  EXPECT_EQ(f.DETECTEUR->top(), f.SOURCE1->top());
  EXPECT_EQ(f.DETECTEUR->left(), f.DETECTIONS->left());
  // The detector block ends as far from the right edge as the source block starts from the left.
  EXPECT_EQ(f.width() - right(f.DETECTIONS), f.SOURCE2->left());
  EXPECT_EQ(f.EMISSIONS1->top(), f.height() - 5 * f.SOURCE1->height());
  EXPECT_EQ(f.EMISSION->top(), bottom(f.EMISSIONS1));
  EXPECT_EQ(f.INTERACTION->width(), f.INTERACTIONS1->width());
  EXPECT_EQ(f.DETECTION->width(), f.DETECTIONS->width());
  // The drawing's coordinates are integers while label edges may be fractional, such as 3515.625
  // for ECRAN on the 12000 twip screen, so the expected values go through the same tk::cint
  // conversion.
  EXPECT_EQ(f.XS_I, int(tk::cint(f.SOURCE2->left() + f.SOURCE2->width() / 2)));
  // The beam axis: halfway between the foot of the source block and the top of the count headings.
  // Photon tracks are drawn along this height, so moving either block moves the beam.
  EXPECT_EQ(f.YS_I, int(tk::cint((bottom(f.ISOTOPE) + f.EMISSIONS1->top()) / 2)));
  EXPECT_EQ(f.XE_I, int(tk::cint(f.ECRAN->left())));
  EXPECT_EQ(f.XD_I, int(tk::cint(f.DETECTEUR->left())));
  EXPECT_EQ(f.HD_I, f.HE_I);
}

TEST_F(WindowTest, TheBoxAndThePanelLieAcrossTheBeamAxis) {
  FenwixForm& f = open();
  for (tk::PictureBox* b : {f.ATTENTION.box, f.DISK_0.box}) {
    // One twip of tolerance, because YS_I is already rounded to an integer.
    EXPECT_NEAR(b->left() + b->width() / 2, tk::Form::screenWidth() / 2, 1) << b->objectName().toStdString();
    EXPECT_NEAR(b->top() + b->height() / 2, f.YS_I, 1) << b->objectName().toStdString();
  }
  // Looked up by object name, so renaming the label in the form breaks this test at run time, not
  // at compile time.
  const tk::Label* att1 = user::find<tk::Label>(&f, "ATT_1");
  ASSERT_NE(att1, nullptr);
  EXPECT_EQ(f.ATTENTION.box->width(), att1->width());
  EXPECT_EQ(f.ATTENTION.box->height(), 11 * att1->height());
  EXPECT_EQ(f.NON->left(), 3 * f.OUI->left());
  EXPECT_EQ(f.DISK_0.box->width(), f.DISK_0.lines[3]->width());
  EXPECT_EQ(f.DISK_0.lines[4]->caption(), "Cliquez ensuite sur  \" Emettre \"");
}

TEST_F(WindowTest, TheMenuRow) {
  FenwixForm& f = open();
  const tk::Label* row[] = {f.LANCER, f.EFFACER, f.ENERGIES, f.NATURE, f.EPAIS, f.INFORMATIONS};
  EXPECT_EQ(f.LANCER->left(), 0);
  EXPECT_EQ(f.LANCER->top(), f.Picture1->height());
  // Each heading is placed from the right edge of the one before, so a wider caption shifts all
  // that follow it.
  for (int i = 1; i < 6; ++i) {
    EXPECT_EQ(row[i]->left(), right(row[i - 1])) << i;  // no gap between headings
    EXPECT_EQ(row[i]->top(), f.LANCER->top());
  }
  // The stop label of a run begins where EFFACER does; the two can share the place because the
  // stop label is hidden outside a run.
  EXPECT_EQ(f.Label36->left(), right(f.LANCER));
  EXPECT_EQ(f.Label31->top(), f.LANCER->top() + 5 * f.LANCER->height());
  EXPECT_EQ(f.Label31->left(), f.Label31->height());
  EXPECT_EQ(f.AUGMENTE->left(), f.EPAIS->left() - 2 * f.FIN->height());
  EXPECT_EQ(f.DIMINUE->left(), right(f.AUGMENTE) + f.FIN->height());
  EXPECT_EQ(f.EPAISPLUS->top(), f.EPAISMOINS->top());
  // Centres are sums of halved widths, so a hundredth of a twip is allowed for floating-point
  // error.
  EXPECT_NEAR(f.EPAISPLUS->left() + f.EPAISPLUS->width() / 2, f.AUGMENTE->left() + f.AUGMENTE->width() / 2, 0.01);
  EXPECT_NEAR(f.EPAISMOINS->left() + f.EPAISMOINS->width() / 2, f.DIMINUE->left() + f.DIMINUE->width() / 2, 0.01);
  // A list is as wide as its measuring text in MOT1, not as its widest row.
  EXPECT_EQ(f.ELEMENTS->width(), f.measure(QStringLiteral("   Aluminium  ")));
  EXPECT_EQ(f.LANCER_N->width(), f.measure(QStringLiteral("  100000 photons          ")));
  // The information list ends inside the screen less a caption height.
  const double limit = tk::Form::screenWidth() - f.Label35->height();
  EXPECT_LE(f.INFOS->left() + f.INFOS->width(), limit + 0.01);
  EXPECT_NEAR(f.Label35->left() + f.Label35->width() / 2, f.INFOS->left() + f.INFOS->width() / 2, 0.01);
  // Rows 0 to 15 emit a fixed number of photons, from 1 up to 100000 on row 15; row 16 is the
  // continuous run.
  EXPECT_EQ(f.LANCER_N->count(), 17);
  // One row for each of the twelve energies named on the usage page.
  EXPECT_EQ(f.ENERG->count(), 12);
  EXPECT_EQ(f.EFFACER->toolTip(), " Cliquez pour tout effacer ");
}

// ---- hover menus -----------------------------------------------------------------

TEST_F(WindowTest, EachHeadingOpensItsMenuAndClosesTheOthers) {
  FenwixForm& f = open();
  // Each hover is followed by a check that the menu opened just before has gone, so the headings
  // are visited in a chain.
  user::hover(f.NATURE);
  EXPECT_TRUE(f.ELEMENTS->isVisible());
  EXPECT_TRUE(f.Label33->isVisible());
  user::hover(f.ENERGIES);
  EXPECT_TRUE(f.ENERG->isVisible());
  EXPECT_TRUE(f.Label32->isVisible());
  EXPECT_FALSE(f.ELEMENTS->isVisible());
  EXPECT_FALSE(f.Label33->isVisible());
  user::hover(f.EPAIS);
  for (QWidget* w : std::initializer_list<QWidget*>{f.Label34, f.AUGMENTE, f.DIMINUE, f.EPAISPLUS, f.EPAISMOINS}) {
    EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
  }
  EXPECT_FALSE(f.ENERG->isVisible());
  user::hover(f.INFORMATIONS);
  EXPECT_TRUE(f.INFOS->isVisible());
  EXPECT_FALSE(f.AUGMENTE->isVisible());
  EXPECT_FALSE(f.EPAISPLUS->isVisible());
  EXPECT_FALSE(f.Label34->isVisible());
  // The free area of the window keeps it open; a click there closes it.
  user::moveTo(&f, QPoint(f.QWidget::width() / 2, f.QWidget::height() - 5));
  EXPECT_TRUE(f.INFOS->isVisible());
  user::clickAt(&f, QPoint(f.QWidget::width() / 2, f.QWidget::height() - 5));
  EXPECT_FALSE(f.INFOS->isVisible());
  EXPECT_FALSE(f.Label35->isVisible());
}

TEST_F(WindowTest, TheThicknessMenuOpensAgainAfterAnotherHeading) {
  // Written before the run because a run that finds no data file only shows the DISK_0 panel and
  // counts nothing.
  writeData(322);
  FenwixForm& f = open();
  run(1);  // EFFACER enabled
  user::hover(f.EPAIS);
  user::hover(f.ENERGIES);
  user::hover(f.EPAIS);
  EXPECT_TRUE(f.EPAISPLUS->isVisible());
  EXPECT_TRUE(f.EPAISMOINS->isVisible());
  // The second way to close the menu: an enabled EFFACER. After either way EPAIS has to bring back
  // the step lists as well as the two titles.
  user::hover(f.EFFACER);
  EXPECT_FALSE(f.AUGMENTE->isVisible());
  user::hover(f.EPAIS);
  EXPECT_TRUE(f.AUGMENTE->isVisible());
  EXPECT_TRUE(f.EPAISPLUS->isVisible());
  EXPECT_TRUE(f.EPAISMOINS->isVisible());
}

TEST_F(WindowTest, EffacerLeavesTheMaterialListWithoutItsCaption) {
  writeData(322);
  FenwixForm& f = open();
  // Greyed: nothing happens.
  user::hover(f.NATURE);
  // At load EFFACER is disabled, so passing over it leaves the menu whole. After a run the same
  // hover takes the caption away and leaves the list.
  user::hover(f.EFFACER);
  EXPECT_TRUE(f.Label33->isVisible());
  EXPECT_TRUE(f.ELEMENTS->isVisible());
  run(1);
  user::hover(f.NATURE);
  user::hover(f.EFFACER);
  EXPECT_FALSE(f.Label33->isVisible());
  EXPECT_TRUE(f.ELEMENTS->isVisible());
  // The band above closes the list that EFFACER left standing.
  user::hover(f.Picture1, QPoint(1, 1));
  EXPECT_FALSE(f.ELEMENTS->isVisible());
}

struct LimitCase {
  int thickness;
  // Each flag gives two expectations: the title is enabled and its step list is visible. The title
  // itself stays visible even at a limit.
  bool augmente, diminue;
};

class ThicknessMenu : public WindowTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(ThicknessMenu, OpensWithTheLimitsOfTheThickness) {
  const LimitCase& c = GetParam();
  FenwixForm& f = open();
  reach(c.thickness);
  user::hover(f.TITRE);  // the lists close, the caption stays
  // The menu has to be really closed here: a hover on EPAIS over an open menu changes nothing, and
  // the checks below would then not test an opening.
  ASSERT_FALSE(f.AUGMENTE->isVisible());
  user::hover(f.EPAIS);
  EXPECT_TRUE(f.AUGMENTE->isVisible());
  EXPECT_TRUE(f.DIMINUE->isVisible());
  EXPECT_EQ(f.AUGMENTE->isEnabled(), c.augmente);
  EXPECT_EQ(f.EPAISPLUS->isVisible(), c.augmente);
  EXPECT_EQ(f.DIMINUE->isEnabled(), c.diminue);
  EXPECT_EQ(f.EPAISMOINS->isVisible(), c.diminue);
}

// Both ends of the range, where one direction is closed, and a value between them, where neither
// is.
INSTANTIATE_TEST_SUITE_P(Cases, ThicknessMenu,
                         ::testing::Values(LimitCase{100, false, true}, LimitCase{1, true, false},
                                           LimitCase{50, true, true}));

TEST_F(WindowTest, EpaisOverItsOpenMenuChangesNothingInIt) {
  FenwixForm& f = open();
  reach(100);
  user::hover(f.EPAIS);
  ASSERT_FALSE(f.EPAISPLUS->isVisible());
  // At 100 mm the increase list is hidden. A second hover that simply showed the whole menu again
  // would bring it back.
  user::hover(f.EPAIS, QPoint(2, 2));
  EXPECT_FALSE(f.EPAISPLUS->isVisible());
  EXPECT_TRUE(f.EPAISMOINS->isVisible());
  EXPECT_TRUE(f.Label34->isVisible());
}

TEST_F(WindowTest, TitreAndFinCloseTheListsAndKeepTheCaptions) {
  FenwixForm& f = open();
  // The second pass begins with Label34 still up from the first, so NATURE is also opened over a
  // caption left behind.
  for (tk::Label* over : {f.TITRE, f.FIN}) {
    user::hover(f.NATURE);
    user::hover(over);
    EXPECT_FALSE(f.ELEMENTS->isVisible()) << over->objectName().toStdString();
    EXPECT_TRUE(f.Label33->isVisible()) << over->objectName().toStdString();
    user::hover(f.EPAIS);
    user::hover(over);
    EXPECT_FALSE(f.AUGMENTE->isVisible());
    EXPECT_FALSE(f.DIMINUE->isVisible());
    EXPECT_FALSE(f.EPAISPLUS->isVisible());
    EXPECT_TRUE(f.Label34->isVisible());
  }
  // Picture1 removes the caption that TITRE and FIN leave.
  user::hover(f.Picture1, QPoint(1, 1));
  EXPECT_FALSE(f.Label34->isVisible());
}

// ---- pages -------------------------------------------------------------------------

TEST_F(WindowTest, APageOpensFromTheListAndClosesOnAnyOfItsLines) {
  FenwixForm& f = open();
  for (int row = 0; row < 3; ++row) {
    user::hover(f.INFORMATIONS);
    clickRow(f.INFOS, row);
    EXPECT_TRUE(f.BLANCS->isVisible()) << row;
    EXPECT_TRUE(f.Picture2->isVisible());
    EXPECT_FALSE(f.FIN->isVisible());
    EXPECT_FALSE(f.INFOS->isVisible());
    // The choice is cleared after use; further down row 1 is picked twice running and must open
    // its page both times.
    EXPECT_EQ(f.INFOS->listIndex(), -1);
    EXPECT_EQ(f.BLANCS->top(), 0);
    EXPECT_NEAR(f.BLANCS->left() + f.BLANCS->width() / 2, tk::Form::screenWidth() / 2, 1);
    user::click(f.pageLabel(1));
    EXPECT_FALSE(f.BLANCS->isVisible());
    EXPECT_FALSE(f.Picture2->isVisible());
    EXPECT_TRUE(f.FIN->isVisible());
  }
  // The page itself, and the backdrop around it, close it too.
  user::hover(f.INFORMATIONS);
  clickRow(f.INFOS, 1);
  // The page reaches one line height below its last line, so a point just above its lower edge
  // meets BLANCS itself and not one of its labels.
  user::click(f.BLANCS, QPoint(2, f.BLANCS->QWidget::height() - 2));
  EXPECT_FALSE(f.Picture2->isVisible());
  EXPECT_FALSE(f.Label35->isVisible());
  user::hover(f.INFORMATIONS);
  clickRow(f.INFOS, 1);
  const QPoint backdrop(1, f.QWidget::height() - 2);
  // Makes sure that the page does not cover this corner. Otherwise the click would close it
  // through BLANCS and the backdrop would go untested.
  ASSERT_EQ(user::topAt(&f, backdrop), f.Picture2);
  user::clickAt(&f, backdrop);
  EXPECT_FALSE(f.Picture2->isVisible());
  EXPECT_EQ(f.pageLabel(7)->toolTip(), " Cliquez pour fermer cette page ");
}

TEST_F(WindowTest, TheUsagePage) {
  FenwixForm& f = open();
  user::hover(f.INFORMATIONS);
  // The interactions page is opened and closed first, so the usage page has to overwrite text,
  // sizes and places left in the shared labels.
  clickRow(f.INFOS, 1);
  user::click(f.BLANCS, QPoint(2, 2));
  user::hover(f.INFORMATIONS);
  clickRow(f.INFOS, 0);
  const float ys = f.ECHVERTI_S;
  // Sizes are design points times the vertical scale, brought to whole points, so the expectation
  // follows the screen.
  EXPECT_EQ(f.pageLabel(2)->fontSize(), double(tk::whole(13 * ys)));
  EXPECT_EQ(f.pageLabel(1)->fontSize(), double(tk::whole(17 * ys)));
  EXPECT_EQ(f.pageLabel(26)->fontSize(), double(tk::whole(17 * ys)));
  EXPECT_EQ(caption(f.pageLabel(28)), "  de la nature de celui-ci, et en fonction de l'énergie du photon.");
  EXPECT_EQ(caption(f.pageLabel(23)), " 100, 511, 662, 898, 1173, 1273, 1332, 1836, 2505, 6000, 10000 et 20000 keV");
  EXPECT_EQ(f.pageLabel(23)->left(), 5 * f.FIN->height());
  EXPECT_EQ(f.pageLabel(2)->left(), f.pageLabel(2)->height());
  EXPECT_EQ(f.pageLabel(3)->left(), right(f.pageLabel(2)));
  EXPECT_EQ(f.pageLabel(3)->top(), bottom(f.pageLabel(2)));
  EXPECT_EQ(f.pageLabel(26)->top(), f.pageLabel(25)->top() + 1.5 * f.pageLabel(25)->height());
  EXPECT_EQ(f.BLANCS->height(), f.pageLabel(28)->top() + 2 * f.pageLabel(28)->height());
  EXPECT_GT(f.BLANCS->width(), f.pageLabel(27)->width());  // measured with two more blanks
  // This page uses 28 of the 30 labels; the last two must stay hidden.
  for (int n = 1; n <= 28; ++n) EXPECT_TRUE(f.pageLabel(n)->isVisible()) << n;
  EXPECT_FALSE(f.pageLabel(29)->isVisible());
  EXPECT_FALSE(f.pageLabel(30)->isVisible());
}

TEST_F(WindowTest, TheInteractionsPageShowsNoLineOfAnother) {
  FenwixForm& f = open();
  user::hover(f.INFORMATIONS);
  // The longer usage page goes first: it fills labels 1 to 28, and the interactions page needs
  // only 12.
  clickRow(f.INFOS, 0);
  user::click(f.pageLabel(5));
  user::hover(f.INFORMATIONS);
  clickRow(f.INFOS, 1);
  const float ys = f.ECHVERTI_S;
  EXPECT_EQ(f.pageLabel(1)->fontSize(), double(tk::whole(16 * ys)));
  EXPECT_EQ(caption(f.pageLabel(9)), "N(x) = N(0)   Exp(- MU . x)");
  EXPECT_EQ(f.pageLabel(7)->top(), f.pageLabel(6)->top() + 4 * f.pageLabel(6)->height());
  EXPECT_EQ(f.pageLabel(6)->top(), f.pageLabel(5)->top() + 2 * f.pageLabel(5)->height());
  EXPECT_EQ(f.BLANCS->height(), f.pageLabel(12)->top() + 2 * f.pageLabel(12)->height());
  // Labels 13 to 28 were visible a moment ago, so this fails if opening a page does not hide the
  // lines it has no text for.
  for (int n = 13; n <= 30; ++n) EXPECT_FALSE(f.pageLabel(n)->isVisible()) << n;
}

TEST_F(WindowTest, TheNoticePageNamesTheProgramAndItsFile) {
  FenwixForm& f = open();
  user::hover(f.INFORMATIONS);
  clickRow(f.INFOS, 2);
  EXPECT_EQ(caption(f.pageLabel(2)), "Logiciel : FENWIX_11");
  EXPECT_EQ(caption(f.pageLabel(9)), "Fichier associé : FENWIX_11.KVX");
  EXPECT_TRUE(caption(f.pageLabel(3)).contains("13.0.0.0"));
  EXPECT_EQ(f.BLANCS->top(), 0);
  // The page is centred across the screen, so one wider than the screen would be cut at both
  // sides.
  EXPECT_LE(f.BLANCS->width(), tk::Form::screenWidth());
}

}  // namespace
}  // namespace attenuation::testing
