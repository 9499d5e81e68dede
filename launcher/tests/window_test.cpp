// The launcher's window on the offscreen screen each suite is written for:
// the clicks that start programs, the error line, the page and picture row,
// the title fit and the small-screen layout.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <cmath>
#include <memory>

#include "gaspul_window.h"
#include "suite_start.h"
#include "support.h"

using namespace launcher_test;

namespace {

// Captions are compared character for character, so the spaces at both ends count.
const QString kErrorLine = QStringLiteral(" Il manque un fichier. Reinstallez GASPUL1 ");
const QString kScreenLine = QStringLiteral(" La résolution de l'écran doit être 800 par 600 minimum ");

QString tipOf(const QString& stem) { return " Cliquez pour utiliser " + stem + " "; }

// A shown launcher started in a laid-out suite folder.
class Launcher : public testing::Test {
 protected:
  // The screen size in pixels that the suite is written for; on any other screen its tests are
  // skipped.
  Launcher(int w, int h) : w_(w), h_(h) {}

  // The folder is entered before the window is made, so both the window's construction and later
  // clicks see the suite folder as the current one.
  void SetUp() override {
    if (!screenIs(w_, h_)) GTEST_SKIP() << "written for a " << w_ << "x" << h_ << " screen";
    ASSERT_TRUE(suite.valid());
    cwd = std::make_unique<CurrentFolder>(suite.path());
    window = std::make_unique<GASPUL_12>();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }
  // The window goes first, while the suite folder is still current. The former folder is then
  // restored before suite, a member, deletes its temporary folder. After a skip both pointers are
  // null and the resets do nothing.
  void TearDown() override {
    window.reset();
    cwd.reset();
  }

  // Finds a control by its Qt object name. A missing one is reported but does not stop the test,
  // so the caller can still receive null; shown() accepts that.
  template <class T = QWidget>
  T* control(const QString& name) const {
    T* c = window->findChild<T*>(name);
    EXPECT_NE(c, nullptr) << qPrintable(name);
    return c;
  }
  double sw() const { return tk::Form::screenWidth(); }
  double sh() const { return tk::Form::screenHeight(); }

  // Visible on the window: itself and every parent up to the window shown.
  static bool shown(const QWidget* w) { return w && w->isVisible(); }

  SuiteFolder suite;
  std::unique_ptr<CurrentFolder> cwd;
  std::unique_ptr<GASPUL_12> window;

 private:
  int w_, h_;
};

class Launcher1024 : public Launcher {
 protected:
  Launcher1024() : Launcher(1024, 768) {}
};

// ---- every click target of a row starts that program ------------------------

struct Target {
  QString stem, control;
};

// Three targets for each of the six programs, 18 in all: the name line on the page, the name under
// the picture, and the picture. The description line is left out because it is not a click target.
std::vector<Target> allTargets() {
  std::vector<Target> t;
  for (const SuiteProgram& p : kSuitePrograms) {
    const QString stem = QString::fromUtf8(p.stem);
    t.push_back({stem, QStringLiteral("Label%1").arg(p.nameLabel)});
    t.push_back({stem, stem + "_11"});
    t.push_back({stem, stem + "_Image"});
  }
  return t;
}

// GoogleTest finds this overload by argument lookup and uses it to print the parameter in its
// messages.
void PrintTo(const Target& t, std::ostream* os) { *os << t.control.toStdString(); }

class ClickTargets : public Launcher1024, public testing::WithParamInterface<Target> {};

TEST_P(ClickTargets, StartsThatProgramInTheCurrentFolder) {
  const Target t = GetParam();
  QWidget* target = control(t.control);
  ASSERT_TRUE(shown(target));
  // The tooltip names the stem, so this also shows that the control belongs to the right program
  // before it is clicked.
  EXPECT_EQ(target->toolTip(), tipOf(t.stem));

  click(target);
  EXPECT_EQ(suite.waitForRuns(t.stem, 1), QStringList{suite.path()});
  // waitForRuns returns as soon as the expected run is logged; this second look waits a little
  // longer to catch another program started by the same click.
  EXPECT_EQ(suite.stemsThatRan(), QStringList{t.stem}) << "only the program clicked starts";
  EXPECT_EQ(window->LOGICIEL_T, t.stem);
  EXPECT_FALSE(shown(window->ERREUR));
  EXPECT_TRUE(shown(window->Picture2)) << "the page stays";
}

// GoogleTest evaluates the generator in InitGoogleTest, after static initialization, so
// kSuitePrograms is ready by then. Control names serve as test names because they are unique and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rows, ClickTargets, testing::ValuesIn(allTargets()),
                         [](const testing::TestParamInfo<Target>& i) { return i.param.control.toStdString(); });

// ---- starting, failing, and what starts nothing ---------------------------

TEST_F(Launcher1024, TwoClicksStartTheProgramTwice) {
  // The second click does not wait for the first program to finish, so a start must not depend on
  // the previous one having ended.
  click(control("HOLQUA_11"));
  click(control("HOLQUA_11"));
  EXPECT_EQ(suite.waitForRuns("HOLQUA", 2), QStringList({suite.path(), suite.path()}));
  EXPECT_EQ(suite.stemsThatRan(), QStringList{"HOLQUA"});
}

TEST_F(Launcher1024, MissingProgramShowsTheErrorLineWhichStaysAfterALaterStart) {
  // Taken while the line is still hidden, to show later that an error does not move it vertically.
  const double errorTop = window->ERREUR->top();
  suite.removeProgram("HOLQUA");
  // Names stand on the odd labels 3 to 13, so the second program, HOLQUA, has Label5.
  click(control("Label5"));

  tk::Label* e = window->ERREUR;
  ASSERT_TRUE(shown(e));
  EXPECT_EQ(e->caption(), kErrorLine);
  EXPECT_NEAR(e->left(), (sw() - e->width()) / 2, 1e-6) << "centred on the screen";
  EXPECT_EQ(e->top(), errorTop);
  EXPECT_EQ(e->fontSize(), window->A_S);
  EXPECT_TRUE(e->fontBold());
  EXPECT_LE(e->top() + e->height(), sh()) << "the line lies on the screen";
  // childAt returns the topmost visible child at a point, so any control lying over the line would
  // be returned instead.
  const QWidget* under = window->childAt(pointOf(e));
  EXPECT_EQ(under, e) << "nothing covers it";

  click(control("TALVEK_Image"));
  EXPECT_EQ(suite.waitForRuns("TALVEK", 1), QStringList{suite.path()});
  EXPECT_TRUE(shown(e)) << "a later start does not hide it";
  EXPECT_EQ(e->caption(), kErrorLine);

  // A second failure with the line already showing must leave it showing.
  click(control("Label5"));
  EXPECT_TRUE(shown(e));
  EXPECT_EQ(suite.stemsThatRan(), QStringList{"TALVEK"});
}

TEST_F(Launcher1024, ProgramFileThatCannotRunFailsLikeAMissingOne) {
  // The file still exists but has lost its execute permission, so a check for existence alone
  // would not catch this.
  ASSERT_TRUE(QFile::setPermissions(suite.programFile("BREXOT"), QFile::ReadOwner | QFile::WriteOwner));
  click(control("BREXOT_Image"));
  EXPECT_TRUE(shown(window->ERREUR));
  EXPECT_TRUE(suite.stemsThatRan().isEmpty());
}

TEST_F(Launcher1024, ClicksOffTheTargetsStartNothing) {
  std::vector<QPoint> places;
  // Labels 4, 8 and 14 are descriptions. They sit beside names that do start programs, which makes
  // them the likeliest to be wired by mistake.
  for (const char* name : {"Label1", "Label2", "Label4", "Label8", "Label14", "Label15", "TITRE", "GASPUL1_Image1"}) {
    places.push_back(pointOf(control(name)));
  }
  const QWidget* backdrop = window->Picture2;
  places.push_back(pointOf(backdrop, QPoint(2, backdrop->height() / 2)));  // left of the page
  const QWidget* page = window->BLANCS;
  places.push_back(pointOf(page, QPoint(page->width() - 3, page->height() - 3)));  // the page's corner
  const QWidget* first = control("BREXOT_Image");
  const QWidget* second = control("HOLQUA_Image");
  places.push_back(QPoint((pointOf(first).x() + pointOf(second).x()) / 2, pointOf(first).y()));  // a gap
  // A hidden label keeps its geometry, so its place can still be worked out and clicked.
  places.push_back(pointOf(window->ERREUR));  // where the hidden error line lies

  // The clicks are sent by position in the window, so whatever lies at each point receives them,
  // as with a real mouse.
  for (const QPoint& p : places) clickAt(window.get(), p);
  EXPECT_TRUE(suite.stemsThatRan().isEmpty());
  EXPECT_TRUE(shown(window->Picture2) && shown(window->BLANCS)) << "the page does not close";
  EXPECT_TRUE(shown(control("Label3")));
  EXPECT_FALSE(shown(window->ERREUR));
}

TEST_F(Launcher1024, QuitLabelEndsTheLauncher) {
  // The click runs in a child process, since it ends the process it runs in. With the threadsafe
  // style set in main, the child runs this test afresh, SetUp included. A click that merely
  // returned would fail the test.
  EXPECT_EXIT(click(window->FIN), testing::ExitedWithCode(0), "");
}

// ---- the page and the picture row -----------------------------------------

TEST_F(Launcher1024, PageListsTheSixProgramsAndThePictureRowFillsTheWidth) {
  const tk::PictureBox* backdrop = window->Picture2;
  const tk::PictureBox* page = window->BLANCS;
  EXPECT_EQ(backdrop->top(), window->Picture1->height());
  // The full size, without the two-point drop that the narrow, tall screen needs.
  EXPECT_EQ(window->A_S, float(tk::whole(window->ECHVERTI_S * 10.0f)));
  EXPECT_GE(page->left(), 0);
  EXPECT_LE(page->left() + page->width(), sw());
  EXPECT_NEAR(page->left(), (sw() - page->width()) / 2, 1e-6);

  // Lines 1 .. 15 shown, in order down the page, each inside it; the others hidden.
  double bottom = 0;
  for (int n = 1; n <= 30; ++n) {
    const tk::Label* l = window->pageLabel(n);
    if (n > 15) {
      EXPECT_FALSE(shown(l)) << "Label" << n;
      continue;
    }
    ASSERT_TRUE(shown(l)) << "Label" << n;
    EXPECT_EQ(l->fontSize(), window->A_S);
    EXPECT_GE(l->left(), 0);
    EXPECT_LE(l->left() + l->width(), page->width()) << "Label" << n;
    EXPECT_LE(l->top() + l->height(), page->height()) << "Label" << n;
    const bool description = n >= 4 && n <= 14 && n % 2 == 0;
    if (!description) {
      EXPECT_GE(l->top(), bottom) << "Label" << n << " overlaps the line above";
      // Only lines with a row of their own move the bottom down. A description shares its name's
      // top, so checking it against this value would fail.
      bottom = l->top() + l->height();
    } else {
      EXPECT_EQ(l->top(), window->pageLabel(n - 1)->top()) << "a description beside its name";
      // The descriptions form a column: they all start where the first one does, whatever the
      // length of the names.
      EXPECT_EQ(l->left(), window->pageLabel(4)->left());
      EXPECT_TRUE(l->toolTip().isEmpty());
    }
  }
  EXPECT_FALSE(shown(window->pageLabel(27)));

  // Six pictures and seven equal gaps across the screen, two quit-label
  // heights under the backdrop, each with its name under it.
  const double w = 1200.0 * window->ECHHORIZ_S;
  // The seven gaps are the two outer margins and the five spaces between pictures.
  const double g = (sw() - 6 * w) / 7;
  for (std::size_t i = 0; i < 6; ++i) {
    const tk::Image* image = window->images[i];
    const tk::Label* name = window->nameLabels[i];
    ASSERT_TRUE(shown(image) && shown(name));
    // Each step to the right is one picture and one gap, so picture 0 starts at g and picture 5 at
    // g + 5 * (w + g).
    EXPECT_NEAR(image->left(), g + double(i) * (w + g), 1e-6);
    EXPECT_EQ(image->top(), backdrop->top() + backdrop->height() + 2 * window->FIN->height());
    EXPECT_EQ(name->caption(), kStems[int(i)]);
    EXPECT_EQ(name->left(), image->left());
    EXPECT_EQ(name->width(), image->width());
    EXPECT_EQ(name->top(), image->top() + image->height());
    EXPECT_EQ(name->fontSize(), window->A_S);
  }
  // Closes the sum from the other side: the last picture's right edge plus one gap must reach the
  // screen's edge.
  EXPECT_NEAR(window->images[5]->left() + w + g, sw(), 1e-6);
  // Twice the height from the names' top leaves one blank line between the names and the error
  // line.
  EXPECT_EQ(window->ERREUR->top(), window->nameLabels[0]->top() + 2 * window->nameLabels[0]->height());
  EXPECT_FALSE(shown(window->ERREUR_ECRAN1));
}

// ---- the title fit ----------------------------------------------------------

struct TitleCase {
  const char* name;
  QString title;
  double expectedSize;  // 0: only the fit's properties are checked
};

// Needs neither a suite folder nor a shown window, because these tests only read the geometry that
// the constructor sets. That is why it does not derive from Launcher.
class Title1024 : public testing::TestWithParam<TitleCase> {
 protected:
  void SetUp() override {
    if (!screenIs(1024, 768)) GTEST_SKIP() << "written for a 1024x768 screen";
  }
};

void PrintTo(const TitleCase& c, std::ostream* os) { *os << c.name; }

// The title's extent at a size, measured as the title label measures itself.
QSizeF titleAt(const QString& title, double points) {
  // The probe must match the title label in font, weight and automatic sizing; otherwise its
  // measurements say nothing about the title.
  tk::Label probe(nullptr, "probe");
  probe.setFontName("Times New Roman");
  probe.setFontBold(true);
  probe.setAutoSize(true);
  probe.setFontSize(points);
  probe.setCaption(title);
  return {probe.width(), probe.height()};
}

TEST_P(Title1024, ShrinksPointByPointToTheRoomThenStepsDownOnceWhenTooTall) {
  const TitleCase c = GetParam();
  GASPUL_12 w(c.title);
  const tk::Label* t = w.TITRE;
  const double pictureRight = w.programImage->left() + w.programImage->width();
  // The width open to the title runs from the right edge of the program picture to three
  // quit-label heights before the quit label.
  const double room = w.FIN->left() - 3 * w.FIN->height() - pictureRight;
  const double tall = 0.8 * w.Picture1->height();
  ASSERT_EQ(t->caption(), c.title);

  // The size the width fit reached: the size itself, or the size / 0.8 when the
  // title was too tall there and took the height step.
  const double size = t->fontSize();
  double fitted = size;
  bool stepped = false;
  const double before = std::nearbyint(size / 0.8);
  // Works backwards from the final size. For 32, 32 / 0.8 is 40 and 40 * 0.8 is 32 again, so a
  // step from 40 is possible. For 33 the quotient rounds to 41, and 41 * 0.8 is 32.8, so no step
  // can have led there.
  const QSizeF atBefore = titleAt(c.title, before);
  // A matching product is not enough: size 20 could be a stepped 25 or a plain 20. It counts as a
  // step only if the title at the earlier size was too tall and the width fit could have stopped
  // there, which it also does at 1 point without fitting.
  if (std::abs(before * 0.8 - size) < 1e-9 && before <= 40 && atBefore.height() > tall &&
      (atBefore.width() <= room || before == 1)) {
    fitted = before;
    stepped = true;
  }
  // The width fit moves in whole points between 40 and 1; only the height step can give a
  // fraction.
  EXPECT_EQ(fitted, std::floor(fitted));
  EXPECT_LE(fitted, 40);
  EXPECT_GE(fitted, 1);
  // Without a step the title must already be low enough. After a step its height is not checked
  // again, since the step is taken only once.
  if (!stepped) {
    EXPECT_LE(titleAt(c.title, fitted).height(), tall) << "too tall and not stepped down";
  }
  // At 1 point the title may still be too wide, so the width is checked only above that.
  if (fitted > 1) {
    EXPECT_LE(titleAt(c.title, fitted).width(), room);
  }
  // The next larger size must not fit, which proves that the loop did not go down too far. At 40
  // there is no larger size to try.
  if (fitted < 40) {
    EXPECT_GT(titleAt(c.title, fitted + 1).width(), room) << "one point at a time";
  }
  if (c.expectedSize > 0) {
    EXPECT_EQ(size, c.expectedSize);
  }

  // The gap from the picture to the title equals the gap from the title to the quit label.
  EXPECT_NEAR(t->left() - pictureRight, w.FIN->left() - (t->left() + t->width()), 1e-6) << "centred";
  EXPECT_NEAR(t->top(), (w.Picture1->height() - t->height()) / 2, 1e-6);
}

QString repeated(const QString& s, int n) {
  QString r;
  for (int i = 0; i < n; ++i) r += s;
  return r;
}

// The titles run from one that fits at the starting size to one of 400 * 22 = 8800 characters that
// fits at no size. An exact size is given only at these two ends; the two titles between them are
// checked by the fit's properties.
INSTANTIATE_TEST_SUITE_P(
    Fits, Title1024,
    testing::Values(
        // Fits at 40 and is still taller than 0.8 of the band at 32: a repeated
        // step would go on; once gives 32.
        TitleCase{"Short", "GASPUL1 : X", 32},
        TitleCase{"Product", GASPUL_12::defaultTitle(), 0},
        TitleCase{"Long", "GASPUL1 : " + repeated("simulations de radioactivité et de sa mesure, ", 3), 0},
        // Never fits: the loop stops at 1 point.
        TitleCase{"Endless", repeated("GASPUL1 : simulations ", 400), 1}),
    [](const testing::TestParamInfo<TitleCase>& i) { return std::string(i.param.name); });

// ---- the screen check on real screens --------------------------------------

class SmallScreen : public Launcher {
 protected:
  // The base class's size is not used: SetUp is replaced because this suite accepts two screens,
  // not one.
  SmallScreen() : Launcher(0, 0) {}
  void SetUp() override {
    const QSize s = QGuiApplication::primaryScreen()->size();
    // Each size misses one limit by a single pixel: 639 pixels are 9585 twips wide, and 479 pixels
    // are 7185 twips high.
    if (s != QSize(639, 480) && s != QSize(640, 479)) GTEST_SKIP() << "written for a screen just under 640x480";
    ASSERT_TRUE(suite.valid());
    cwd = std::make_unique<CurrentFolder>(suite.path());
    window = std::make_unique<GASPUL_12>();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }
};

TEST_F(SmallScreen, ShowsOnlyTheBandAndTheMessage) {
  EXPECT_TRUE(window->smallScreen());
  const double band = window->Picture1->height();
  const tk::Label* fin = window->FIN;
  EXPECT_TRUE(shown(window->Picture1) && shown(fin) && shown(window->TITRE));
  EXPECT_EQ(fin->fontSize(), double(tk::whole(window->ECHVERTI_S * 20.0f))) << "a larger quit label";
  // The margin on the right equals the label's own height, so a larger font moves the label
  // inwards as well as widening it.
  EXPECT_NEAR(fin->left(), sw() - fin->width() - fin->height(), 1e-6);
  EXPECT_GE(fin->top(), 0);
  EXPECT_LE(fin->top() + fin->height(), band) << "it still fits the band";

  const tk::Label* t = window->TITRE;
  // Undoes the division to get back the size that the width fit reached, which must be whole: a
  // title shown at 20 points was fitted at 30.
  const double fitted = t->fontSize() * 1.5;
  EXPECT_NEAR(fitted, std::nearbyint(fitted), 1e-9) << "the fitted size divided by 1.5";
  EXPECT_LT(fitted, 40);
  const double pictureRight = window->programImage->left() + window->programImage->width();
  EXPECT_NEAR(t->left() - pictureRight, fin->left() - (t->left() + t->width()), 1e-6);
  EXPECT_LE(t->left() + t->width(), fin->left()) << "the title stays clear of the larger quit label";

  const tk::Label* m = window->ERREUR_ECRAN1;
  ASSERT_TRUE(shown(m));
  EXPECT_EQ(m->caption(), kScreenLine);
  // The quit label's size, lowered point by point only as far as the line
  // needs to be read whole on this screen.
  EXPECT_LE(m->fontSize(), fin->fontSize());
  EXPECT_GE(m->left(), 0);
  EXPECT_LE(m->left() + m->width(), sw());
  // If the message has the quit label's size it was not lowered, and there is nothing to prove.
  // Otherwise the line, measured one point larger, must be wider than the screen.
  if (m->fontSize() < fin->fontSize()) {
    tk::Label probe(nullptr, "probe");
    probe.setFontName(m->fontName());
    probe.setAutoSize(true);
    probe.setFontSize(m->fontSize() + 1);
    probe.setCaption(kScreenLine);
    EXPECT_GT(probe.width(), sw()) << "one point at a time";
  }
  EXPECT_NEAR(m->left(), (sw() - m->width()) / 2, 1e-6);
  EXPECT_NEAR(m->top(), (sh() - t->height()) / 2, 1e-6);

  EXPECT_FALSE(shown(window->Picture2));
  EXPECT_FALSE(shown(window->ERREUR));
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_FALSE(shown(window->images[i]));
    EXPECT_FALSE(shown(window->nameLabels[i]));
  }
}

TEST_F(SmallScreen, ClicksStartNothing) {
  // The qualified calls give the window's size in Qt pixels, the unit of the points used below.
  // The grid has a point every 80 pixels across and every 40 down.
  for (int y = 0; y < window->QWidget::height(); y += 40) {
    for (int x = 0; x < window->QWidget::width(); x += 80) {
      // The quit label would end the test process, so points on it are passed over; its click has
      // a test of its own.
      if (window->childAt(QPoint(x, y)) == window->FIN) continue;
      clickAt(window.get(), QPoint(x, y));
    }
  }
  EXPECT_TRUE(suite.stemsThatRan().isEmpty());
}

TEST_F(SmallScreen, QuitLabelStillEndsTheLauncher) {
  EXPECT_EXIT(click(window->FIN), testing::ExitedWithCode(0), "");
}

// Exactly 9600 x 7200 twips, the smallest screen that passes, so the full page must appear and
// work here.
class ExactScreen : public Launcher {
 protected:
  ExactScreen() : Launcher(640, 480) {}
};

TEST_F(ExactScreen, PassesTheCheckAndStartsPrograms) {
  EXPECT_FALSE(window->smallScreen());
  EXPECT_FALSE(shown(window->ERREUR_ECRAN1));
  EXPECT_TRUE(shown(window->Picture2) && shown(window->BLANCS));
  for (const tk::Image* image : window->images) EXPECT_TRUE(shown(image));
  click(control("LUDORE_11"));
  EXPECT_EQ(suite.waitForRuns("LUDORE", 1), QStringList{suite.path()});
}

// ---- the page at other screen shapes ---------------------------------------

class Svga : public Launcher {
 protected:
  Svga() : Launcher(800, 600) {}
};

TEST_F(Svga, PicturesAre1500TwipsWithGapsOf428Point57) {
  // The numbers below hold only at this scale: 1200 * 1.25 = 1500 for a picture, and (12000 - 6 *
  // 1500) / 7 = 428.571 for a gap. The second picture therefore starts at about 2357.14.
  ASSERT_EQ(window->ECHHORIZ_S, 1.25f);
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(window->images[i]->width(), 1500);
    EXPECT_NEAR(window->images[i]->left(), 428.571 + double(i) * (1500 + 428.571), 0.01);
    EXPECT_EQ(window->nameLabels[i]->width(), 1500);
  }
}

// The page font follows the vertical scale, so a tall, narrow screen gives large letters in little
// width and makes the page too wide.
class NarrowTall : public Launcher {
 protected:
  NarrowTall() : Launcher(640, 1200) {}
};

TEST_F(NarrowTall, PageFontDropsByExactlyTwoPointsEvenWhenStillTooWide) {
  const double s = double(tk::whole(window->ECHVERTI_S * 10.0f));
  EXPECT_EQ(window->A_S, s - 2);
  const tk::PictureBox* page = window->BLANCS;
  EXPECT_GT(page->width(), sw()) << "the row still does not fit: no second drop";
  // The page is wider than the screen, so its left is negative and it overhangs both sides
  // equally.
  EXPECT_NEAR(page->left(), (sw() - page->width()) / 2, 1e-6);
  click(control("FENWIX_Image"));
  EXPECT_EQ(suite.waitForRuns("FENWIX", 1), QStringList{suite.path()});
}

class Wide : public Launcher {
 protected:
  Wide() : Launcher(1920, 1080) {}
};

TEST_F(Wide, PageFitsAtTheFullFontAndTheErrorLineLiesOnTheScreen) {
  EXPECT_EQ(window->A_S, float(tk::whole(window->ECHVERTI_S * 10.0f)));
  const tk::PictureBox* page = window->BLANCS;
  EXPECT_GE(page->left(), 0);
  EXPECT_LE(page->left() + page->width(), sw());
  suite.removeProgram("MOBRIN");
  // Label11 is the name line of the fifth program, MOBRIN, whose file has just been removed, so
  // the click brings up the error line.
  click(control("Label11"));
  const tk::Label* e = window->ERREUR;
  ASSERT_TRUE(shown(e));
  // The error line is the lowest on the page, so it would be the first to run off a screen that is
  // low for its width.
  EXPECT_LE(e->top() + e->height(), sh());
}

}  // namespace
