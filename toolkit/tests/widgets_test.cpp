/*
 * Drives the toolkit's controls and drawing surface through real paints and pointer events, then
 * checks pixels of the grabbed window or values recorded by callbacks. Each fixture test starts
 * with a new white form, already shown, and adds its controls as children of it. Toolkit
 * coordinates are twips, 15 to a pixel in these tests, while grabs and pointer positions are in
 * pixels. Drawing and caption changes may wait, so tests let events run before they grab the form.
 * The clock source is shared by the whole program, so a test that replaces it puts the built-in
 * one back.
 */
#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QTest>

#include "tk.h"
#include "user.h"

namespace {

// A window that counts its paints.
class CountingForm : public tk::Form {
 public:
  CountingForm() : tk::Form("Form1") {}
  int paints = 0;

 protected:
  void paintEvent(QPaintEvent* e) override {
    // A grab renders the form through this same handler, so pixel() raises the count too. A test
    // that measures paints must not read pixels while it counts.
    ++paints;
    tk::Form::paintEvent(e);
  }
};

struct WidgetsTest : ::testing::Test {
  CountingForm form;
  void SetUp() override {
    // White is what the tests take as "nothing drawn here", so the ground is set before the form
    // first shows.
    form.setBackColor(Qt::white);
    form.placeFullScreen();
    form.show();
    user::settle();
  }
  QColor pixel(int x, int y) { return form.grab().toImage().pixelColor(x, y); }
};

TEST_F(WidgetsTest, ScreenOnlyDrawingGoesAwayOnRefreshKeptDrawingStays) {
  tk::Surface& s = form.surface();
  s.setKeptDrawing(true);
  s.box(150, 150, 1500, 1500, QColor(255, 0, 0), true);  // kept: pixels 10..100
  s.setKeptDrawing(false);
  s.box(3000, 150, 4500, 1500, QColor(0, 0, 255), true);  // screen only: pixels 200..300
  user::settle();
  EXPECT_EQ(pixel(50, 50), QColor(255, 0, 0));
  EXPECT_EQ(pixel(250, 50), QColor(0, 0, 255));
  s.refresh();
  user::settle();
  EXPECT_EQ(pixel(50, 50), QColor(255, 0, 0));
  EXPECT_EQ(pixel(250, 50), QColor(255, 255, 255));
  // clear() drops the kept drawing as well, so the red box that outlived refresh() gives way to
  // the ground.
  s.clear();
  user::settle();
  EXPECT_EQ(pixel(50, 50), QColor(255, 255, 255));
}

TEST_F(WidgetsTest, PrintedTextMovesThePrintPosition) {
  tk::Surface& s = form.surface();
  s.setKeptDrawing(true);
  s.setFont("MS Sans Serif", 12, false);
  s.currentX = 300;
  s.currentY = 600;
  const double w = s.textWidth("Classe");
  s.printOn("Classe");
  EXPECT_DOUBLE_EQ(s.currentX, 300 + w);
  EXPECT_DOUBLE_EQ(s.currentY, 600);
  // print() ends the line: x goes back to 0, not to the 300 where the text began, and y grows by
  // one text height. printOn() moves x alone, so the next text continues on the same line.
  s.print("x");
  EXPECT_DOUBLE_EQ(s.currentX, 0);
  EXPECT_DOUBLE_EQ(s.currentY, 600 + s.textHeight());
}

// A run that draws and changes captions at every step, letting events run,
// must not repaint the window at every step.
TEST_F(WidgetsTest, RepaintsAreCoalescedDuringARun) {
  auto* label = new tk::Label(&form, "Label1");
  label->setAutoSize(true);
  label->show();
  user::settle();
  // The count restarts after the label's first showing has settled, so that only the run is
  // measured.
  form.paints = 0;
  QElapsedTimer t;
  t.start();
  int steps = 0;
  while (t.elapsed() < 300) {
    label->setCaption(QString::number(steps));
    form.surface().line(0, 3000 + steps % 100, 6000, 3000 + steps % 100, Qt::black);
    tk::doEvents();
    ++steps;
  }
  form.flush();
  // More than 1000 steps make the upper limit meaningful: it is 300 / 15 + 5 = 25 paints, one for
  // each 15 ms and five to spare. The lower limit rejects a run that is hardly painted at all.
  EXPECT_GT(steps, 1000);
  EXPECT_GE(form.paints, 2);
  EXPECT_LE(form.paints, 300 / 15 + 5);
}

TEST_F(WidgetsTest, AutoSizedLabelFollowsItsCaptionAndFont) {
  auto* l = new tk::Label(&form, "Label1");
  l->setAutoSize(true);
  l->setFontSize(12);
  l->setCaption("  Lancer  ");
  const double w12 = l->width(), h12 = l->height();
  EXPECT_DOUBLE_EQ(w12, tk::textWidth(l->font(), "  Lancer  "));
  l->setFontSize(24);
  // The font size doubles, but glyph sizes are rounded to the font's metrics, so the test asks for
  // 1.8 times and not exactly 2.
  EXPECT_GT(l->width(), 1.8 * w12);
  EXPECT_GT(l->height(), 1.8 * h12);
  l->setCaption("L");
  EXPECT_LT(l->width(), w12);
  l->setBorder(true);
  // The border adds 30 twips, one pixel on each side. With automatic sizing off, the longer
  // caption below must leave this width as it is.
  EXPECT_DOUBLE_EQ(l->width(), tk::textWidth(l->font(), "L") + 30);
  l->setAutoSize(false);
  l->setCaption("a much longer caption than before");
  EXPECT_DOUBLE_EQ(l->width(), tk::textWidth(l->font(), "L") + 30);
}

// A single border is a black line whatever the text's colour, drawn round
// the whole label, with the label's ground just inside it.
TEST_F(WidgetsTest, ASingleBorderIsBlackWhateverTheTextColour) {
  struct Case {
    const char* what;
    QColor fore, back;
  } cases[] = {
      {"red on red", QColor(255, 0, 0), QColor(255, 0, 0)},
      {"blue on red", QColor(0, 0, 255), QColor(255, 0, 0)},
      {"white on blue", QColor(255, 255, 255), QColor(0, 0, 255)},
  };
  for (const Case& c : cases) {
    auto* l = new tk::Label(&form, "OUI");
    l->setForeColor(c.fore);
    l->setBackColor(c.back);
    l->setFontSize(12);
    l->setCaption("     OUI     ");
    l->setAutoSize(true);
    l->setBorder(true);
    l->move(1500, 1500);
    l->show();
    user::settle();
    const QImage img = form.grab().toImage();
    const QRect r = l->geometry();
    // The border loops need a label of real size: on an empty one they would find no wrong pixel
    // and prove nothing.
    ASSERT_GT(r.width(), 40) << c.what;
    int wrong = 0, inside = 0;
    for (int x = r.left(); x <= r.right(); ++x) {
      for (int y : {r.top(), r.bottom()}) wrong += img.pixelColor(x, y) != QColor(Qt::black);
    }
    for (int y = r.top(); y <= r.bottom(); ++y) {
      for (int x : {r.left(), r.right()}) wrong += img.pixelColor(x, y) != QColor(Qt::black);
    }
    // One pixel in from two opposite corners must already be ground, which catches a border
    // thicker than one pixel.
    for (QPoint p : {QPoint(r.left() + 1, r.top() + 1), QPoint(r.right() - 1, r.bottom() - 1)}) {
      inside += img.pixelColor(p) != c.back;
    }
    EXPECT_EQ(wrong, 0) << c.what << ": pixels of the border not black";
    EXPECT_EQ(inside, 0) << c.what << ": the ground inside the border";
    // Without its border the label's edge is its ground.
    l->setBorder(false);
    user::settle();
    EXPECT_EQ(form.grab().toImage().pixelColor(r.topLeft()), c.back) << c.what;
    // Each case removes its label, as the next one is placed at the same spot.
    delete l;
  }
}

// A size given right after a caption holds: the caption's measurement, still
// waiting, must not land over it later.
TEST_F(WidgetsTest, ASizeGivenAfterACaptionHolds) {
  struct Case {
    const char* what;
    std::function<void(tk::Label*)> give;
    double width, height;  // 0: the caption's own
  } cases[] = {
      {"width", [](tk::Label* l) { l->setWidth(4000); }, 4000, 0},
      {"height", [](tk::Label* l) { l->setHeight(900); }, 0, 900},
      {"both", [](tk::Label* l) { l->resize(4000, 900); }, 4000, 900},
      {"geometry", [](tk::Label* l) { l->setGeometryTwips(10, 20, 4000, 900); }, 4000, 900},
  };
  for (const Case& c : cases) {
    auto* l = new tk::Label(&form, "Label1");
    l->setAutoSize(true);
    l->setFontSize(12);
    l->setCaption("  E = 10000 keV  ");
    // The height depends on the font and not on the text, so it can be taken before the caption
    // changes.
    const double ownH = tk::textHeight(l->font());
    // The second caption is shorter than the first, so a width left over from the first would show
    // in the comparison.
    l->setCaption(" E = 662 keV ");
    c.give(l);
    l->setAutoSize(false);
    // A given side holds while the other still follows the caption: "width" expects 4000 by the
    // font's height, and "height" expects the second caption's width by 900.
    EXPECT_DOUBLE_EQ(l->width(), c.width ? c.width : tk::textWidth(l->font(), " E = 662 keV ")) << c.what;
    EXPECT_DOUBLE_EQ(l->height(), c.height ? c.height : ownH) << c.what;
    delete l;
  }
}

TEST_F(WidgetsTest, GeometryIsKeptInTwips) {
  auto* l = new tk::Label(&form, "Label1");
  l->setGeometryTwips(1234.5, 77, 1500, 301);
  EXPECT_DOUBLE_EQ(l->left(), 1234.5);
  // The widget sits on whole pixels: 1234.5 / 15 = 82.3 gives 82, 77 / 15 = 5.1 gives 5 and 301 /
  // 15 = 20.07 gives 20. left() must still return 1234.5, not 82 * 15 = 1230, so the twips are
  // stored apart from the pixels.
  EXPECT_EQ(l->geometry(), QRect(82, 5, 100, 20));
}

TEST_F(WidgetsTest, ClicksLandOnWhatLiesOnTop) {
  auto* under = new tk::Label(&form, "Label1");
  under->setGeometryTwips(0, 0, 3000, 3000);
  auto* box = new tk::PictureBox(&form, "Picture1");
  box->setGeometryTwips(0, 0, 1500, 1500);
  auto* later = new tk::Label(&form, "Label2");  // made after the box, still under it
  later->setGeometryTwips(0, 0, 1500, 1500);
  under->show();
  box->show();
  later->show();
  int labelClicks = 0, boxClicks = 0;
  under->onClick = [&] { ++labelClicks; };
  later->onClick = [&] { ++labelClicks; };
  box->onClick = [&] { ++boxClicks; };
  // The box and the later label both cover pixels 0 to 99, so this click could reach either. The
  // second click, at 150, lies outside them and inside the first label, which reaches to 199.
  user::clickAt(&form, QPoint(50, 50));
  EXPECT_EQ(boxClicks, 1);
  EXPECT_EQ(labelClicks, 0);
  user::clickAt(&form, QPoint(150, 150));
  EXPECT_EQ(labelClicks, 1);
}

TEST_F(WidgetsTest, DisabledLabelsReceiveNoMouseEventsAndHoverIsAMove) {
  auto* l = new tk::Label(&form, "LANCER");
  l->setGeometryTwips(1500, 1500, 1500, 1500);
  l->show();
  int clicks = 0, moves = 0, lastButton = -1, formClicks = 0;
  l->onClick = [&] { ++clicks; };
  l->onMouseMove = [&](const tk::MouseData& d) {
    ++moves;
    lastButton = d.button;
  };
  form.onClick = [&] { ++formClicks; };
  user::hover(l);
  EXPECT_GE(moves, 1);
  // Button 0 marks a move with no button held.
  EXPECT_EQ(lastButton, 0);
  user::click(l);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(formClicks, 0);  // no propagation to the parent
  l->setEnabled(false);
  moves = 0;
  int formMoves = 0;
  form.onMouseMove = [&](const tk::MouseData&) { ++formMoves; };
  // The pointer was last at the label's centre, so another point makes this a real move. The click
  // count is not reset and must stay at 1.
  user::hover(l, QPoint(10, 10));
  user::click(l);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(moves, 0);
  // Nor does the window beneath receive them.
  EXPECT_EQ(formClicks, 0);
  EXPECT_EQ(formMoves, 0);
}

TEST_F(WidgetsTest, ADoubleClickIsOneClick) {
  auto* l = new tk::Label(&form, "Label5");
  l->setGeometryTwips(1500, 1500, 1500, 1500);
  l->show();
  int clicks = 0, downs = 0;
  l->onClick = [&] { ++clicks; };
  l->onMouseDown = [&](const tk::MouseData&) { ++downs; };
  user::settle();
  // A double click holds two presses and two releases, yet the label must report one press and one
  // click. It is sent to the native window, so Qt finds the label under the point as it does for a
  // user.
  QTest::mouseDClick(form.windowHandle(), Qt::LeftButton, {}, user::at(l));
  QApplication::processEvents();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(downs, 1);
}

TEST_F(WidgetsTest, LaterLabelsLieOverEarlierOnesAndUnderBoxes) {
  auto* box = new tk::PictureBox(&form, "Picture1");
  box->setGeometryTwips(0, 0, 750, 750);
  auto* first = new tk::Label(&form, "Label1");
  first->setGeometryTwips(0, 0, 1500, 1500);
  auto* second = new tk::Label(&form, "Label2");
  second->setGeometryTwips(0, 0, 1500, 1500);
  for (QWidget* w : std::initializer_list<QWidget*>{box, first, second}) w->show();
  user::settle();
  // The box covers 50 pixels and both labels 100, so at 80 only the labels compete and the later
  // one wins. At 20 all three overlap, and the box wins although it was made first.
  EXPECT_EQ(user::topAt(&form, QPoint(80, 80)), second);
  EXPECT_EQ(user::topAt(&form, QPoint(20, 20)), box);
}

TEST_F(WidgetsTest, GatheredLinesAreDrawnBeforeTheyAreRead) {
  tk::Surface& s = form.surface();
  s.setKeptDrawing(true);
  for (int k = 0; k < 60; ++k) s.line(1500 + 15 * k, 3000, 1500 + 15 * k, 1500, tk::paletteColor(9));
  // No events run between drawing and reading, so keptImage() itself must bring out the waiting
  // lines. They fill columns 100 to 159, as 1500 / 15 = 100 and k ends at 59, and column 160 stays
  // white.
  const QImage& img = s.keptImage();
  EXPECT_EQ(img.pixelColor(100, 150), tk::paletteColor(9));
  EXPECT_EQ(img.pixelColor(159, 150), tk::paletteColor(9));
  EXPECT_EQ(img.pixelColor(160, 150), QColor(Qt::white));
}

TEST_F(WidgetsTest, ListRowClickChoosesTheRow) {
  auto* list = new tk::ListBox(&form, "LANCER_N");
  list->setFontSize(12);
  for (const char* t : {" 1 ", " 2 ", " 5 ", " 10 "}) list->addItem(t);
  // The height fits exactly four rows, so every row can be clicked without scrolling.
  list->setGeometryTwips(1500, 1500, 1500, 4 * list->rowHeight());
  list->show();
  // -2 is neither a row nor the -1 that means no choice, so it shows that the callback has not
  // run.
  int chosen = -2;
  list->onClick = [&] { chosen = list->listIndex(); };
  user::settle();
  user::clickRow(list, 2);
  EXPECT_EQ(chosen, 2);
  list->setListIndex(-1);
  EXPECT_EQ(list->listIndex(), -1);
  user::clickRow(list, 0);
  EXPECT_EQ(chosen, 0);
}

TEST(Waits, WaitLastsItsTimeOnAMonotonicClockAndKeepsEventsRunning) {
  int timerFired = 0;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] { ++timerFired; });
  timer.start(10);
  QElapsedTimer t;
  t.start();
  // This clock stands still 0.1 s before midnight. A wait of 0.2 s measured by it would never end,
  // so the test passes only if the wait uses another clock.
  tk::setClockSource([] { return 86399.9; });  // a clock at midnight changes nothing
  tk::waitSeconds(0.2);
  tk::setClockSource({});
  EXPECT_GE(t.elapsed(), 200);
  EXPECT_LT(t.elapsed(), 1000);
  // A 10 ms timer could fire about 20 times in 0.2 s; asking for 5 leaves room for a slow machine.
  EXPECT_GE(timerFired, 5);
}

TEST(Clock, TheSeamReplacesTheClock) {
  tk::setClockSource([] { return 345.6; });
  EXPECT_DOUBLE_EQ(tk::clockSeconds(), 345.6);
  // An empty source brings back the built-in clock, which counts seconds of the day from 0 up to,
  // but not including, 86400.
  tk::setClockSource({});
  const double now = tk::clockSeconds();
  EXPECT_GE(now, 0);
  EXPECT_LT(now, 86400);
}

TEST(Colours, BlueGreenRedFromTheHighByte) {
  EXPECT_EQ(tk::bgr(0x0000FF), QColor(255, 0, 0));
  EXPECT_EQ(tk::bgr(0xFF0000), QColor(0, 0, 255));
  // The high byte 0xFF is blue and the low byte 0xC0 is red, the reverse of the order QColor
  // takes.
  EXPECT_EQ(tk::bgr(0xFFC0C0), QColor(0xC0, 0xC0, 0xFF));
  EXPECT_EQ(tk::paletteColor(12), QColor(255, 0, 0));
  EXPECT_EQ(tk::paletteColor(7), QColor(192, 192, 192));
}

TEST(Conversions, HalfToEvenAndWholePart) {
  EXPECT_EQ(tk::cint(2.5), 2);
  EXPECT_EQ(tk::cint(3.5), 4);
  // A tie goes to the even neighbour on both sides of zero. whole() rounds down, so -0.5 gives -1,
  // where a cast to int would give 0.
  EXPECT_EQ(tk::cint(-2.5), -2);
  EXPECT_EQ(tk::whole(11.71875), 11);
  EXPECT_EQ(tk::whole(-0.5), -1);
}

}  // namespace

namespace {

// Lines draw their first point and not their last, one pixel wide, whether
// gathered into a band or drawn alone.
TEST_F(WidgetsTest, StraightLinesExcludeTheirEndPoint) {
  tk::Surface& s = form.surface();
  s.setKeptDrawing(true);
  const QColor blue(0, 0, 255);
  for (int k = 0; k < 5; ++k) s.line(150 + 15 * k, 1500, 150 + 15 * k, 750, blue);  // columns 10..14, rows 100 down to 51
  s.line(150, 3000, 600, 3000, blue);                                                 // row 200, columns 10..39
  s.line(900, 900, 900, 900, blue);                                                   // nothing
  user::settle();
  const QImage img = form.grab().toImage();
  EXPECT_EQ(img.pixelColor(10, 100), blue);
  EXPECT_EQ(img.pixelColor(14, 51), blue);
  // Row 50 is 750 / 15, the lines' end point, so it stays white while row 51 is drawn. Column 15
  // below stays white because the fifth line is one pixel wide.
  EXPECT_EQ(img.pixelColor(14, 50), QColor(Qt::white));
  EXPECT_EQ(img.pixelColor(15, 80), QColor(Qt::white));
  EXPECT_EQ(img.pixelColor(39, 200), blue);
  EXPECT_EQ(img.pixelColor(40, 200), QColor(Qt::white));
  EXPECT_EQ(img.pixelColor(60, 60), QColor(Qt::white));
}

}  // namespace

namespace {

// A press anywhere in a row chooses that row, its top pixel too.
TEST_F(WidgetsTest, EveryPixelOfARowChoosesIt) {
  auto* list = new tk::ListBox(&form, "ACTIV");
  list->setFontSize(15);
  for (const char* t : {"   0.5 ", "   1.0 ", "   2.0 "}) list->addItem(t);
  list->setGeometryTwips(1500, 1500, 3000, 3 * list->rowHeight());
  list->show();
  int chosen = -2;
  list->onClick = [&] { chosen = list->listIndex(); };
  user::settle();
  const QRect r = list->visualItemRect(list->item(2));
  for (int y : {r.top(), r.center().y(), r.bottom()}) {
    list->setListIndex(-1);
    // The row's rectangle is in the viewport's coordinates, while the click takes an offset within
    // the list, so the point is mapped from one to the other.
    user::click(list, list->viewport()->mapTo(list, QPoint(r.center().x(), y)));
    EXPECT_EQ(chosen, 2) << y;
  }
}

// An image lies under a list made before it, as labels do.
TEST_F(WidgetsTest, ImagesLieUnderLists) {
  auto* list = new tk::ListBox(&form, "INFOS");
  list->setGeometryTwips(1500, 1500, 3000, 3000);
  list->addItem(" A propos ");
  auto* image = new tk::Image(&form, "SIGMA2");
  image->setGeometryTwips(1500, 1500, 1500, 1500);
  list->show();
  image->show();
  user::settle();
  QWidget* top = user::topAt(&form, QPoint(110, 110));
  ASSERT_NE(top, nullptr);
  // The widget found at a point can be the list's viewport, a child that covers its inside, so the
  // list and its direct children both count.
  EXPECT_TRUE(top == list || top->parentWidget() == list) << top->objectName().toStdString();
}

}  // namespace
