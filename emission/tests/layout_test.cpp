// The window as laid out at start-up on the test screen: sizes from the
// design units, the menu row, the result labels, the boxes and the pages.
#include <QScrollBar>
#include <QStyle>

#include "window_fixture.h"

namespace emission::testing {
namespace {

// Expected figures for one screen. F is the font size in points of the quit label and the menu
// headings, band the height of Picture1 and so the top of the menu row, and the two starts are the
// font sizes from which the pages begin to shrink.
struct Screen {
  double height;  // twips
  double F, band;
  int centreX, centreY;
  double usageStart, physicsStart;
};

// A pixel is 15 twips: 600 pixels are 9000 twips, and half of 800 pixels is 6000. The other
// figures scale with the height from the 768-pixel row. Font sizes are cut, so 20 x 9000 / 11520 =
// 15.6 gives 15, but the centre is rounded, so 5900 x 16200 / 11520 = 8296.9 gives 8297.
const Screen kScreens[] = {
    {9000, 11, 625, 6000, 4609, 15, 12},       // 800 x 600
    {11520, 15, 800, 7680, 5900, 20, 16},      // 1024 x 768
    {16200, 21, 1125, 14400, 8297, 28, 22},    // 1920 x 1080
};

struct LayoutTest : WindowTest {
  // Looks the row up by height alone. An unknown height is reported as a failure, yet a row is
  // still returned so that the reference stays valid while the test goes on.
  const Screen& screen() {
    for (const Screen& s : kScreens) {
      if (s.height == tk::Form::screenHeight()) return s;
    }
    ADD_FAILURE() << "no figures for a screen " << tk::Form::screenHeight() << " twips high";
    return kScreens[1];
  }
  // Measures in the quit label's font, so the expected widths hold only for controls that use that
  // same font.
  double text(const QString& t) const { return tk::textWidth(form->FIN->font(), t); }
  template <class C>
  static double right(const C* c) {
    return c->left() + c->width();
  }
  template <class C>
  static double centre(const C* c) {
    return c->left() + c->width() / 2;
  }
};

TEST_F(LayoutTest, SizesFollowTheScreen) {
  const Screen& s = screen();
  openStandard();
  BrexotForm& f = *form;
  EXPECT_EQ(f.FIN->fontSize(), s.F);
  EXPECT_EQ(f.Picture1->height(), s.band);
  EXPECT_EQ(f.engine.CENTRE_X_I, s.centreX);
  EXPECT_EQ(f.engine.CENTRE_Y_I, s.centreY);
  EXPECT_EQ(at(s.centreX, s.centreY), tk::paletteColor(13));  // the source disc
  EXPECT_EQ(f.windowTitle(), QStringLiteral("BREXOT"));
  // The title stands between the picture and the quit label.
  EXPECT_LE(f.TITRE->fontSize(), 50);
  EXPECT_GE(f.TITRE->left(), f.programImage->left() + f.programImage->width());
  EXPECT_LE(right(f.TITRE), f.FIN->left());
}

TEST_F(LayoutTest, TheMenuRow) {
  const Screen& s = screen();
  openStandard();
  BrexotForm& f = *form;
  const tk::Label* row[] = {f.LANCER, f.EFFACER, f.ACTIVITE, f.VISU, f.SON, f.INFORMATION};
  // The headings touch: each one has to start exactly where the one before it ends, the first at
  // 0.
  double left = 0;
  for (const tk::Label* h : row) {
    EXPECT_TRUE(h->isVisible()) << h->objectName().toStdString();
    EXPECT_EQ(h->left(), left) << h->objectName().toStdString();
    EXPECT_EQ(h->top(), s.band) << h->objectName().toStdString();
    EXPECT_EQ(h->fontSize(), s.F) << h->objectName().toStdString();
    left = right(h);
  }
  // Nothing has been emitted yet, so there is nothing to erase.
  EXPECT_FALSE(f.EFFACER->isEnabled());
  for (const char* c : {"ACTIV", "VISU1", "BIP2", "INFOS", "LANCER_N", "TEMPS_List", "Label31", "Label32", "Label34",
                        "Label35", "Label36", "Label37", "Label38", "Label33", "MOT1", "NOMBRE", "TEMPS_ECOULE",
                        "ACTIV_CALCULEE", "ATTENTION", "DISK_0", "Picture2"}) {
    EXPECT_FALSE(shown(c)) << c;
  }
  // The label's own height serves as its left margin. The information list keeps the same distance
  // from the right edge further down.
  EXPECT_EQ(f.Label33->left(), f.Label33->height());
  EXPECT_EQ(f.Label33->top(), f.LANCER->top() + f.LANCER->height());

  // Lists as wide as their measuring texts (and their scroll bar when they
  // scroll), under their captions.
  struct List {
    tk::ListBox* list;
    const char* measuring;
    int rows;
    // topFrom is the label the list hangs below, under the one it is centred on. They differ for
    // VISU1, which takes its top from Label32 but its centre from Label34.
    tk::Label *topFrom, *under;
    bool scrolls = false;
  } lists[] = {
      {f.TEMPS_List, "     10    ", 10, f.Label38, f.Label38, true},
      {f.LANCER_N, "  En continu        ", 17, f.Label31, f.Label31, true},
      {f.ACTIV, "  16 Bq  ", 7, f.Label32, f.Label32},
      {f.VISU1, "  Avec la trace permanente du parcours de l'ALPHA  ", 2, f.Label32, f.Label34},
      {f.BIP2, " Un bip est lancé avec l'émission de l'ALPHA   ", 2, f.Label35, f.Label35},
  };
  for (const List& l : lists) {
    const std::string name = l.list->objectName().toStdString();
    // The style gives the bar's thickness in pixels, hence the factor 15 to add it to a width in
    // twips.
    const double bar = l.scrolls ? 15.0 * l.list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, l.list) : 0;
    EXPECT_EQ(l.list->width(), text(QString::fromUtf8(l.measuring)) + bar) << name;
    EXPECT_EQ(l.list->listCount(), l.rows) << name;
    EXPECT_EQ(l.list->listIndex(), -1) << name;
    // The list starts a tenth of a caption height below its caption. The tolerance absorbs
    // floating-point error in the products and halves.
    EXPECT_NEAR(l.list->top(), l.topFrom->top() + 1.1 * l.topFrom->height(), 1e-6) << name;
    EXPECT_NEAR(centre(l.list), centre(l.under), 1e-6) << name;
  }
  // Rows count from 0, so 16 is the last of 17 and 9 the last of 10. These texts are shorter than
  // the measuring ones, which carry more trailing blanks.
  EXPECT_EQ(f.LANCER_N->itemText(16), QStringLiteral("  En continu "));
  EXPECT_EQ(f.TEMPS_List->itemText(9), QStringLiteral("       10 "));
  // The information list ends inside the screen, its caption centred over it.
  EXPECT_LE(right(f.INFOS), f.screenWidth() - f.Label33->height() + 1e-6);
  EXPECT_NEAR(centre(f.Label36), centre(f.INFOS), 1e-6);
  // The submenu's lists start lower than the others.
  EXPECT_EQ(f.Label37->top(), f.Label32->top());
  EXPECT_GT(f.LANCER_N->top(), f.ACTIV->top());
}

TEST_F(LayoutTest, TheResultLabels) {
  openStandard();
  BrexotForm& f = *form;
  EXPECT_TRUE(shown("ACTIV_REELLE"));
  EXPECT_EQ(f.ACTIV_REELLE->left(), f.ACTIVITE->left());
  EXPECT_EQ(f.ACTIV_REELLE->top(), f.ACTIVITE->top() + 2 * f.ACTIVITE->height());
  EXPECT_EQ(f.ACTIV_CALCULEE->top(), f.ACTIV_REELLE->top());
  const double h = f.ACTIV_CALCULEE->height();
  // The left edge comes from a sample text and not from the caption of the moment, which leaves
  // two label heights free on the right when the sample is shown.
  EXPECT_EQ(f.ACTIV_CALCULEE->left(), f.screenWidth() - text(QStringLiteral(" Activité calculée = 32.00 Bq ")) - 2 * h);
  // The equals signs under the end of " Activité calculée =".
  const double equals = f.ACTIV_CALCULEE->left() + text(QStringLiteral(" Activité calculée ="));
  // The two lower labels are placed by their right edge, so their left edges depend on their own
  // widths.
  EXPECT_EQ(right(f.NOMBRE), equals);
  EXPECT_EQ(right(f.TEMPS_ECOULE), equals);
  EXPECT_EQ(f.NOMBRE->top(), f.ACTIV_CALCULEE->top() + 2 * h);
  EXPECT_EQ(f.TEMPS_ECOULE->top(), f.NOMBRE->top() + 2 * f.NOMBRE->height());
}

TEST_F(LayoutTest, TheConfirmationBoxAndTheMissingFilePanel) {
  openStandard();
  BrexotForm& f = *form;
  auto label = [&](const char* n) { return user::find<tk::Label>(&f, n); };
  tk::PictureBox* box = f.ATTENTION.box;
  const double h = label("ATT_01")->height();
  EXPECT_EQ(box->width(), label("ATT_01")->width());
  EXPECT_EQ(box->height(), 10 * h);
  EXPECT_EQ(box->left(), (f.width() - box->width()) / 2);
  EXPECT_EQ(box->top(), f.height() / 2 - box->height() / 2);
  EXPECT_EQ(label("ATT_02")->top(), 4 * h);
  EXPECT_EQ(label("ATT_03")->top(), 6 * h);
  EXPECT_EQ(f.NON->top(), 8 * h);
  // The two answers stand on either side of ATT_02's width: NON ends where it begins and OUI
  // begins where it ends.
  EXPECT_EQ(right(f.NON), label("ATT_02")->left());
  EXPECT_EQ(f.OUI->left(), right(label("ATT_02")));
  EXPECT_EQ(f.OUI->caption(), QStringLiteral(" OUI  "));
  EXPECT_EQ(label("ATT_01")->fontSize(), f.FIN->fontSize());

  tk::PictureBox* disk = f.DISK_0.box;
  tk::Label* d3 = label("DISK_3");
  EXPECT_EQ(disk->width(), d3->width() + 2 * d3->height());
  EXPECT_EQ(disk->height(), d3->top() + 2 * d3->height());
  EXPECT_EQ(label("DISK_2")->caption(), QStringLiteral("Erreur dans la lecture d'un fichier"));
  EXPECT_EQ(label("DISK_2")->palette().color(QPalette::WindowText), tk::bgr(0x000000));
  EXPECT_EQ(d3->palette().color(QPalette::WindowText), tk::bgr(0x00FFFF));
}

// A run can start while the confirmation box shows: the run lists, their
// captions and the scroll arrows open over the box, within reach of a click.
TEST_F(LayoutTest, TheRunListsOpenOverTheConfirmationBox) {
  openStandard();
  BrexotForm& f = *form;
  // Ten decays must be counted first, since an activity chosen before any alpha applies without
  // asking and the box would not show.
  byNumber(3);  // 10
  activity(4);
  ASSERT_TRUE(shown("ATTENTION"));
  user::hover(f.LANCER);
  const QRect box = f.ATTENTION.box->geometry();
  // A hit on a child also counts, because the topmost widget at a list's row can be the list's
  // inner viewport and not the list itself.
  auto onTop = [&](const QWidget* w, QPoint p) {
    const QWidget* top = user::topAt(&f, p);
    return top == w || w->isAncestorOf(top);
  };
  // Positions are taken relative to the window so that they can be intersected with the box's
  // rectangle, whatever the control's own parent is.
  auto inWindow = [&](const QWidget* w) { return QRect(w->mapTo(&f, QPoint(0, 0)), w->size()); };
  const QWidget* controls[] = {f.Label37, f.Label31, f.Label38, f.LANCER_N, f.TEMPS_List,
                               f.LANCER_N->verticalScrollBar(), f.TEMPS_List->verticalScrollBar()};
  // Controls that miss the box are skipped below, so this count keeps the test from passing
  // without having compared anything.
  int overBox = 0;
  for (const QWidget* w : controls) {
    const std::string name = w->objectName().isEmpty() ? "scroll bar" : w->objectName().toStdString();
    ASSERT_TRUE(w->isVisible()) << name;
    const QRect shared = inWindow(w) & box;
    if (shared.isEmpty()) continue;
    ++overBox;
    // The bottom-right point of a QRect is its last pixel inside, so both corners still belong to
    // the shared area.
    for (QPoint p : {shared.center(), shared.topLeft(), shared.bottomRight()}) {
      EXPECT_TRUE(onTop(w, p)) << name << " at " << p.x() << "," << p.y();
    }
  }
  // The box lies across the lists on every screen.
  EXPECT_GE(overBox, 2);

  // The down arrow of the number list scrolls it; its last row seen runs.
  QScrollBar* bar = f.LANCER_N->verticalScrollBar();
  const QRect barRect = inWindow(bar);
  // Two pixels above the bar's end lies its down arrow, and one click there moves the list by one
  // row.
  user::clickAt(&f, QPoint(barRect.center().x(), barRect.bottom() - 2));
  EXPECT_EQ(bar->value(), 1);
  // Back to the top before the row points are taken, as the scrolled list would show other rows at
  // those places.
  bar->setValue(0);
  user::settle();
  // A row over the box, if one is, runs its decays.
  int row = 4;
  while (row > 0 && !box.contains(f.LANCER_N->mapTo(&f, user::rowPoint(f.LANCER_N, row)))) --row;
  // The row is the lowest of rows 4 to 0 whose point falls on the box, or row 0 when none does, in
  // which case the click still tests an ordinary run.
  const QPoint at = f.LANCER_N->mapTo(&f, user::rowPoint(f.LANCER_N, row));
  ASSERT_TRUE(onTop(f.LANCER_N, at)) << "row " << row;
  user::clickAt(&f, at);
  // A run by number adds to the ten already counted: row 3, for example, would end at 10 + 10 =
  // 20.
  EXPECT_EQ(f.engine.COMPTAGE_L, 10 + kDecaysOfRow[std::size_t(row)]) << "row " << row;
  EXPECT_TRUE(shown("ATTENTION"));
}

TEST_F(LayoutTest, PagesFitTheScreenFromTheirStartSizes) {
  const Screen& s = screen();
  openStandard();
  BrexotForm& f = *form;
  EXPECT_EQ(double(tk::whole(20 * f.ECHVERTI_S)), s.usageStart);
  EXPECT_EQ(double(tk::whole(16 * f.ECHVERTI_S)), s.physicsStart);
  struct Page {
    int row;
    double start;
    const char* measuring;
  } pages[] = {
      {0, s.usageStart,
       "  Suite à une désintégration, une particule ALPHA est émise d'une source virtuelle située au centre de "
       "l'écran.  "},
      {1, s.physicsStart, "  1 Becquerel (Bq) correspond à  1 désintégration par seconde ( 1 d.p.s.) en moyenne.   "},
  };
  for (const Page& p : pages) {
    page(p.row);
    const double size = f.pageLabel(2)->fontSize();
    // The rule for a size that fits: the measuring text plus four text heights must stay strictly
    // below the screen width.
    auto fits = [&](double points) {
      const QFont font = tk::makeFont(QStringLiteral("MS Sans Serif"), points, false);
      return tk::textWidth(font, QString::fromUtf8(p.measuring)) + 4 * tk::textHeight(font) < f.screenWidth();
    };
    EXPECT_LE(size, p.start) << p.row;
    EXPECT_TRUE(fits(size)) << p.row;
    // A page that had to shrink must have stopped at the first size that fits, so one point more
    // has to be too wide. At the start size there is no such upper check to make.
    if (size < p.start) {
      EXPECT_FALSE(fits(size + 1)) << p.row;
    }
    EXPECT_EQ(f.pageLabel(1)->fontSize(), size + 4) << p.row;
    EXPECT_EQ(f.BLANCS->width(), tk::textWidth(tk::makeFont(QStringLiteral("MS Sans Serif"), size, false),
                                               QString::fromUtf8(p.measuring)))
        << p.row;
    // Closes the page so that the next pass opens its own from the menu.
    user::click(f.pageLabel(2));
  }
}

// Run on a screen 1023 pixels wide only.
TEST_F(WindowTest, TheSourceOnAHalfTwipRoundsToEven) {
  openStandard();
  // 1023 pixels are 15345 twips, and half of that is 7672.5. Rounding to even gives 7672, where
  // rounding halves up would give 7673. Other widths cannot tell the two apart here, so they skip
  // the test.
  if (form->width() != 15345) GTEST_SKIP() << "the screen is not 1023 pixels wide";
  EXPECT_EQ(form->engine.CENTRE_X_I, 7672);
}

}  // namespace
}  // namespace emission::testing
