// The information list, the usage, physics and notice pages, and their closing.
#include "window_fixture.h"

namespace emission::testing {
namespace {

using PagesTest = WindowTest;

// Label39 is a separate member outside the numbered page labels, so 39 has to be mapped by hand.
// This lets the test walk the rows in their order on the screen.
tk::Label* line(BrexotForm& f, int n) { return n == 39 ? f.Label39 : f.pageLabel(n); }

TEST_F(PagesTest, TheUsagePage) {
  openStandard();
  page(0);
  BrexotForm& f = *form;
  ASSERT_TRUE(shown("Picture2"));
  ASSERT_TRUE(shown("BLANCS"));
  const double W = f.BLANCS->width();
  EXPECT_EQ(f.BLANCS->left(), (f.screenWidth() - W) / 2);
  EXPECT_EQ(f.BLANCS->top(), 0);
  EXPECT_EQ(f.pageLabel(1)->caption(), QStringLiteral("UTILISATION"));
  const double s = f.pageLabel(2)->fontSize();
  EXPECT_EQ(f.pageLabel(1)->fontSize(), s + 4);
  // The title starts half of its own height below the top of the page.
  EXPECT_EQ(f.pageLabel(1)->top(), f.pageLabel(1)->height() / 2);
  // Rows in order, Label39 between Label4 and Label5; four headings after an empty line.
  const int order[] = {2, 3, 4, 39, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};
  // Each row is measured from the label that precedes it on the page, not from its number, so
  // Label39 pushes Label5 and the rows after it down by one line.
  const tk::Label* above = f.pageLabel(1);
  for (int n : order) {
    tk::Label* l = line(f, n);
    EXPECT_TRUE(l->isVisible()) << n;
    EXPECT_EQ(l->fontSize(), s) << n;
    EXPECT_EQ(l->left(), 0) << n;
    EXPECT_EQ(l->width(), W) << n;
    // A gap of 2 leaves one empty line above the headings 8, 11, 14 and 16.
    const int gap = (n == 8 || n == 11 || n == 14 || n == 16) ? 2 : 1;
    EXPECT_EQ(l->top(), above->top() + gap * above->height()) << n;
    above = l;
  }
  EXPECT_EQ(f.Label39->caption(),
            QStringLiteral("  Le temps pour la mesure du nombre de désintégration(s) sera choisi entre 1s et 10s. "));
  EXPECT_TRUE(f.Label39->toolTip().isEmpty());
  EXPECT_EQ(f.pageLabel(17)->caption(), QStringLiteral("  Suite à une émission, un ( bip ) sera ou non entendu."));
  // Two heights from the last row's top: the row itself and one empty line below it.
  EXPECT_EQ(f.BLANCS->height(), f.pageLabel(17)->top() + 2 * f.pageLabel(17)->height());
  for (int n = 18; n <= 30; ++n) EXPECT_FALSE(f.pageLabel(n)->isVisible()) << n;
}

TEST_F(PagesTest, ThePhysicsPageAfterTheUsagePage) {
  openStandard();
  // The usage page goes first because it fills labels 12 to 17 and Label39, which the shorter
  // physics page does not use. They must be hidden again and not show through from the earlier
  // page.
  page(0);
  user::click(form->pageLabel(3));
  page(1);
  BrexotForm& f = *form;
  EXPECT_EQ(f.pageLabel(1)->caption(), QStringLiteral("La RADIOACTIVITÉ"));
  const double s = f.pageLabel(2)->fontSize();
  EXPECT_EQ(f.pageLabel(1)->fontSize(), s + 4);
  EXPECT_EQ(f.pageLabel(8)->caption(), QStringLiteral("ACTIVITÉ"));
  EXPECT_EQ(f.pageLabel(8)->fontSize(), s + 4);
  // Three heights from the top of the row above, so two empty lines separate the heading from it.
  // The text under the heading follows without a gap.
  EXPECT_EQ(f.pageLabel(8)->top(), f.pageLabel(7)->top() + 3 * f.pageLabel(7)->height());
  EXPECT_EQ(f.pageLabel(9)->top(), f.pageLabel(8)->top() + f.pageLabel(8)->height());
  EXPECT_EQ(f.pageLabel(11)->caption(),
            QStringLiteral("1 Becquerel (Bq) correspond à  1 désintégration par seconde ( 1 d.p.s.) en moyenne . "));
  EXPECT_EQ(f.BLANCS->height(), f.pageLabel(11)->top() + 2 * f.pageLabel(11)->height());
  for (int n = 2; n <= 11; ++n) EXPECT_EQ(f.pageLabel(n)->width(), f.BLANCS->width()) << n;
  for (int n = 12; n <= 30; ++n) EXPECT_FALSE(f.pageLabel(n)->isVisible()) << n;
  EXPECT_FALSE(f.Label39->isVisible());
}

TEST_F(PagesTest, TheNoticePage) {
  openStandard();
  page(0);
  // The height is in twips and the click in pixels, hence the division by 15. Two pixels above the
  // bottom lies the empty line under the last row, so the click reaches the page itself and not
  // one of its labels.
  user::click(form->BLANCS, QPoint(2, form->BLANCS->height() / 15 - 2));
  page(2);
  BrexotForm& f = *form;
  // Unlike the two text pages, this one takes the full width of the screen and is not sized by a
  // measuring text.
  EXPECT_EQ(f.BLANCS->width(), f.screenWidth());
  EXPECT_EQ(f.BLANCS->left(), 0);
  EXPECT_EQ(f.BLANCS->top(), 0);
  EXPECT_EQ(f.pageLabel(2)->caption(), QStringLiteral("Logiciel : BREXOT_11"));
  EXPECT_EQ(f.pageLabel(9)->caption(), QStringLiteral("Fichiers associés : BREXOT_11.KVX  et  DIRRAY_11.KVX"));
  const QFont font = f.pageLabel(2)->font();
  // The colons stand in one column: a line with a longer word before its colon starts further
  // left, so the left edge plus the width up to the colon is the same for both.
  EXPECT_EQ(f.pageLabel(2)->left() + tk::textWidth(font, QStringLiteral("Logiciel :")),
            f.pageLabel(9)->left() + tk::textWidth(font, QStringLiteral("Fichiers associés :")));
  EXPECT_EQ(f.pageLabel(2)->fontSize(), f.FIN->fontSize() - 2);
  // The version may stand in any of the labels 1 to 13. The test asks only that one of them holds
  // it.
  bool version = false;
  for (int n = 1; n <= 13; ++n) version = version || f.pageLabel(n)->caption().contains(QStringLiteral("13.0.0.0"));
  EXPECT_TRUE(version);
  EXPECT_FALSE(f.Label39->isVisible());
}

TEST_F(PagesTest, OpeningAndClosing) {
  openStandard();
  byNumber(0);
  // One way of closing a page. The controls are looked up when the click is made, and the list
  // runs on the usage page because Label39 is shown only there. The backdrop point, near the left
  // and bottom edges, lies outside the centred page.
  struct Closer {
    const char* name;
    std::function<void()> click;
  } closers[] = {
      {"a line", [this] { user::click(form->pageLabel(2)); }},
      {"Label39", [this] { user::click(form->Label39); }},
      {"the page", [this] { user::click(form->BLANCS, QPoint(2, 2)); }},
      {"the backdrop", [this] { user::clickAt(form.get(), QPoint(2, form->size().height() - 4)); }},
  };
  for (const Closer& c : closers) {
    page(0);
    EXPECT_FALSE(form->LANCER->isEnabled()) << c.name;
    EXPECT_FALSE(form->EFFACER->isEnabled()) << c.name;
    EXPECT_FALSE(form->ACTIVITE->isEnabled()) << c.name;
    // Track mode stays available while a page is open, unlike the headings that start a run, erase
    // or change the activity.
    EXPECT_TRUE(form->VISU->isEnabled()) << c.name;
    EXPECT_FALSE(shown("FIN")) << c.name;
    EXPECT_FALSE(shown("INFOS")) << c.name;
    // The choice is dropped as the page opens, and the next pass picks the same row again.
    EXPECT_EQ(form->INFOS->listIndex(), -1) << c.name;
    c.click();
    EXPECT_FALSE(shown("Picture2")) << c.name;
    EXPECT_TRUE(shown("FIN")) << c.name;
    EXPECT_TRUE(form->LANCER->isEnabled()) << c.name;
    EXPECT_TRUE(form->EFFACER->isEnabled()) << c.name;  // an alpha was counted
    EXPECT_TRUE(form->ACTIVITE->isEnabled()) << c.name;
  }
  // After an erase, closing leaves the erase disabled.
  user::click(form->EFFACER);
  user::click(form->OUI);
  page(1);
  user::click(form->pageLabel(2));
  // Closing sets the erase heading from the number of alphas counted, which is 0 after the erase,
  // and does not simply enable it again.
  EXPECT_FALSE(form->EFFACER->isEnabled());
}

}  // namespace
}  // namespace emission::testing
