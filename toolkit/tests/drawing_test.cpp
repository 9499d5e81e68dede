// Drawing on a surface: screen-only drawing lost where a box or a list
// covered it, outlined and filled boxes, printing at a tab column.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include "tk.h"
#include "user.h"

namespace {

const QColor kKept = tk::paletteColor(9);
const QColor kScreen = tk::paletteColor(13);

struct DrawingTest : ::testing::Test {
  tk::Form form{"Form1"};
  void SetUp() override {
    form.setBackColor(Qt::white);
    form.placeFullScreen();
    form.show();
    user::settle();
  }
  // What the window has painted on the screen.
  QColor onScreen(int x, int y) {
    form.flush();
    user::settle(20);
    return QGuiApplication::primaryScreen()->grabWindow(form.winId()).toImage().pixelColor(x, y);
  }
  // A bar in the kept picture with a screen-only highlight over it, pixels
  // 100..119 across and 200..299 down, as a highlighted bar of a histogram.
  void highlightedBar() {
    tk::Surface& s = form.surface();
    s.setKeptDrawing(true);
    s.box(1500, 3000, 1785, 4485, kKept, true);
    s.setKeptDrawing(false);
    s.box(1500, 3000, 1785, 4485, kScreen, true);
    s.setKeptDrawing(true);
  }
};

// Whatever covered the bar for a while, once it no longer does the kept
// picture shows there again; the highlight elsewhere stays.
TEST_F(DrawingTest, ScreenOnlyDrawingIsLostWhereABoxOrAListCoveredIt) {
  struct Cover {
    const char* name;
    std::function<QWidget*()> make;
    std::function<void(QWidget*)> uncover;
  } covers[] = {
      {"a picture box hidden", [&] { return new tk::PictureBox(&form, "Picture2"); }, [](QWidget* w) { w->hide(); }},
      {"a list hidden",
       [&] {
         auto* l = new tk::ListBox(&form, "INFOS");
         l->setFontSize(15);
         l->addItem(" Utilisation ");
         return l;
       },
       [](QWidget* w) { w->hide(); }},
      {"a picture box moved away", [&] { return new tk::PictureBox(&form, "DISK_0"); },
       [](QWidget* w) { static_cast<tk::PictureBox*>(w)->setLeft(15000); }},
      {"a list shrunk",
       [&] {
         auto* l = new tk::ListBox(&form, "ACTIV");
         l->setFontSize(15);
         l->addItem(" 1 ");
         return l;
       },
       [](QWidget* w) { static_cast<tk::ListBox*>(w)->setWidth(150); }},
  };
  for (const Cover& c : covers) {
    SCOPED_TRACE(c.name);
    form.surface().clear();
    highlightedBar();
    // A second highlight, never covered.
    form.surface().setKeptDrawing(false);
    form.surface().box(6000, 3000, 6285, 4485, kScreen, true);
    form.surface().setKeptDrawing(true);
    ASSERT_EQ(onScreen(110, 250), kScreen);
    QWidget* w = c.make();
    // Over the top half of the first bar only.
    auto* box = dynamic_cast<tk::PictureBox*>(w);
    auto* list = dynamic_cast<tk::ListBox*>(w);
    if (box) box->setGeometryTwips(750, 2250, 3000, 1500);
    if (list) list->setGeometryTwips(750, 2250, 3000, 5 * list->rowHeight());
    ASSERT_GT(w->geometry().bottom(), 205);
    w->show();
    user::settle(5);
    c.uncover(w);
    EXPECT_EQ(onScreen(110, 205), kKept);
    EXPECT_EQ(onScreen(405, 250), kScreen);
    delete w;
  }
}

// Kept drawing is never lost; nor is screen-only drawing away from a box that
// is shown and hidden.
TEST_F(DrawingTest, KeptDrawingAndDrawingElsewhereStay) {
  highlightedBar();
  auto* page = new tk::PictureBox(&form, "Picture2");
  page->setGeometryTwips(7500, 0, 3000, 3000);
  auto* inner = new tk::PictureBox(page, "BLANCS");
  inner->setGeometryTwips(0, 0, 1500, 1500);
  page->show();
  inner->show();
  user::settle(5);
  page->hide();
  EXPECT_EQ(onScreen(110, 250), kScreen);
  form.surface().refresh();
  EXPECT_EQ(onScreen(110, 250), kKept);
}

TEST_F(DrawingTest, ABoxOutlinedInOneColourAndFilledWithAnother) {
  tk::Surface& s = form.surface();
  s.setKeptDrawing(true);
  const QColor outline(255, 0, 0), fill(0, 255, 0);
  s.box(1500, 1500, 2985, 2235, outline, fill);        // pixels 100..199 across, 100..149 down
  s.box(4500, 1500, 4995, 1995, outline, Qt::yellow);  // a named fill colour is a colour
  const QImage& img = s.keptImage();
  struct Pixel {
    int x, y;
    QColor colour;
  } pixels[] = {
      {100, 100, outline},   {199, 149, outline},  {150, 100, outline},    {100, 125, outline}, {199, 125, outline},
      {150, 149, outline},   {101, 101, fill},     {150, 125, fill},       {198, 148, fill},    {200, 125, Qt::white},
      {150, 150, Qt::white}, {99, 125, Qt::white}, {315, 115, Qt::yellow}, {300, 100, outline},
  };
  for (const Pixel& p : pixels) EXPECT_EQ(img.pixelColor(p.x, p.y), p.colour) << p.x << "," << p.y;
}

// A long slanted line (a track from the centre to a corner) makes the window
// paint a band along it, not its whole bounding rectangle, and every one of
// its pixels reaches the screen.
TEST_F(DrawingTest, ASlantedLinePaintsABandAlongItself) {
  struct Painted : QObject {
    QRegion area;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Paint) area += static_cast<QPaintEvent*>(e)->region();
      return false;
    }
  } painted;
  form.flush();
  user::settle(30);
  form.installEventFilter(&painted);
  tk::Surface& s = form.surface();
  s.setKeptDrawing(false);
  const double W = tk::Form::screenWidth(), H = tk::Form::screenHeight();
  s.line(W / 2, H / 2, W - 15, H - 15, kScreen);
  s.setKeptDrawing(true);
  form.flush();
  user::settle(20);
  form.removeEventFilter(&painted);
  const QRect bounds(QPoint(int(W / 30), int(H / 30)), QPoint(int(W / 15) - 1, int(H / 15) - 1));
  long long paintedPixels = 0;
  for (const QRect& r : painted.area) paintedPixels += (long long)r.width() * r.height();
  EXPECT_LT(paintedPixels, (long long)bounds.width() * bounds.height() / 4);
  const QImage screen = QGuiApplication::primaryScreen()->grabWindow(form.winId()).toImage();
  const QImage drawn = s.screenImage();
  int linePixels = 0;
  for (int y = bounds.top(); y <= bounds.bottom(); ++y) {
    for (int x = bounds.left(); x <= bounds.right(); ++x) {
      if (drawn.pixelColor(x, y).alpha() == 0) continue;
      ++linePixels;
      EXPECT_EQ(screen.pixelColor(x, y), kScreen) << x << "," << y;
    }
  }
  EXPECT_GT(linePixels, bounds.width() / 2);
}

// Tab(n): column n of the line, from 1, in the font's average character width;
// onto the next line when the print position is already past it.
TEST_F(DrawingTest, PrintingAtATabColumn) {
  tk::Surface& s = form.surface();
  s.setFont("MS Sans Serif", 12, false);
  const double col = s.averageCharWidth();
  ASSERT_GT(col, 0);
  EXPECT_EQ(std::fmod(col, 15.0), 0);  // whole pixels
  const double line = s.textHeight();
  struct Case {
    const char* name;
    double x;  // print position before
    int column;
    double expectX;
    double lines;  // lines moved down
  } cases[] = {
      {"from the line's start", 0, 10, 9 * col, 0},          {"column 1 at the start", 0, 1, 0, 0},
      {"forward on the line", 3 * col, 20, 19 * col, 0},     {"already at the column", 19 * col, 20, 19 * col, 0},
      {"past it: next line", 19 * col + 1, 20, 19 * col, 1}, {"past column 1: next line", 5 * col, 1, 0, 1},
      {"a column below 1 is column 1", 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    s.currentX = c.x;
    s.currentY = 3000;
    s.printTab(c.column);
    EXPECT_DOUBLE_EQ(s.currentX, c.expectX);
    EXPECT_DOUBLE_EQ(s.currentY, 3000 + c.lines * line);
  }
  // Then the text goes on from there.
  s.currentX = 0;
  s.currentY = 0;
  s.printOn("Classe");
  s.printTab(30);
  s.printOn(" 12 ");
  EXPECT_DOUBLE_EQ(s.currentX, 29 * col + s.textWidth(" 12 "));
  EXPECT_DOUBLE_EQ(s.currentY, 0);
}

}  // namespace
