// The framework's window driven as a user drives it, on the screen given to
// the test (800x600, 1024x768 or 1920x1080).
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <filesystem>
#include <fstream>

#include "number_text.h"
#include "program_form.h"
#include "user.h"

namespace {

namespace fs = std::filesystem;

fw::BandSettings band(const QString& title = QStringLiteral("TALVEK : Comptage des impulsions liées à la radioactivité")) {
  fw::BandSettings b;
  b.windowCaption = QStringLiteral("TEST");
  b.pictureName = QStringLiteral("TEST_Image1");
  b.title = title;
  b.heightFit = fw::TitleHeightFit::WithinPicture;
  return b;
}

// A small program: two menus, a choice that erases results, two pages.
class TestForm : public fw::ProgramForm {
 public:
  tk::Label *LANCER = nullptr, *INFORMATION = nullptr, *Label31 = nullptr, *Label33 = nullptr;
  tk::ListBox *LANCER_N = nullptr, *INFOS = nullptr;
  // closedApplied starts at -1 so that a test can tell "never closed" from 0, closed with the
  // order dropped, and 1, closed with it carried out.
  int results = 0, rate = 1, erased = 0, shown = 0, closedApplied = -1;

  // The scale and the band come first: the quit label's font size, read into F after them, sets
  // the size of the headings, the lists and the disk panel, and the confirmation text uses
  // ECHVERTI_S.
  explicit TestForm(const fw::BandSettings& b = band()) : fw::ProgramForm("Form1", rule()) {
    ECHELLE_ECRAN(b);
    BANDEAU_TITRE(b);
    layoutMeasuringLabel();
    const double F = FIN->fontSize();
    LANCER = heading("LANCER", "  Lancer  ", F);
    LANCER->move(0, Picture1->height());
    INFORMATION = heading("INFORMATION", "  Informations  ", F);
    INFORMATION->move(LANCER->width(), LANCER->top());
    Label31 = listCaption("Label31", " Nombre de comptages ", F);
    Label31->move(Label31->height(), LANCER->top() + 3 * Label31->height());
    LANCER_N = choiceList("LANCER_N");
    layoutList(LANCER_N, F, {" 1 ", " 2 ", " 5 ", " 10 "}, "  100000  ", 4);
    // The list starts 1.1 caption heights below the caption's top, which leaves a gap of a tenth
    // of that height: a caption 300 high puts its list 330 lower.
    LANCER_N->move(Label31->left(), Label31->top() + 1.1 * Label31->height());
    Label33 = listCaption("Label33", " Pages ", F);
    Label33->move(INFORMATION->left(), Label31->top());
    INFOS = choiceList("INFOS");
    layoutList(INFOS, F, {" Utilisation ", " Physique ", " Licence "}, "  Utilisation  ", 3);
    INFOS->move(Label33->left(), Label33->top() + 1.1 * Label33->height());
    // The order of these two calls gives each menu its number: 0 for LANCER and 1 for INFORMATION,
    // as the hover handlers below pass to open().
    menus.add({LANCER, Label31, {LANCER_N}});
    menus.add({INFORMATION, Label33, {INFOS}});
    LANCER->onMouseMove = [this](const tk::MouseData&) { menus.open(0); };
    INFORMATION->onMouseMove = [this](const tk::MouseData&) { menus.open(1); };
    // The row is read before the selection is cleared, since clearing it sets the index to -1. The
    // rate becomes row + 2, so row 1 gives 3, and no row gives back the initial 1. With results
    // present the change is only handed over as a pending order, which captures newRate by value
    // because it runs after this handler has returned.
    LANCER_N->onClick = [this] {
      const int row = LANCER_N->listIndex();
      LANCER_N->setListIndex(-1);
      menus.closeAll();
      const int newRate = row + 2;
      if (results > 0) {
        ORDRE_EN_ATTENTE([this, newRate] { rate = newRate; });
      } else {
        rate = newRate;
      }
    };
    // The page function holds its own copy of the row, so clearing the selection afterwards cannot
    // change which page opens. Row 0 opens UTILIS, row 1 PHYSIQUE, and any other row the licence
    // notice.
    INFOS->onClick = [this] {
      const int row = INFOS->listIndex();
      INFOS->hide();
      openPage([this, row] { row == 0 ? UTILIS() : row == 1 ? PHYSIQUE() : LICENCE(licence()); });
      INFOS->setListIndex(-1);
    };
    PAGE_INFORMATION(0xFF0000, 30, "Cliquez sur cette page pour en sortir ", " Cliquez sur cette page pour en sortir ");
    fw::ConfirmSettings c;
    c.namePrefix = "ATT_0";
    c.warning1 = "  Les résultats obtenus vont être effacés  ";
    c.warning2 = " si vous changez d'activité. ";
    c.question = " Voulez-vous continuer ? ";
    // The size follows the vertical scale and is made a whole number: 16 points at scale 1.
    c.points = double(tk::whole(16 * ECHVERTI_S));
    layoutConfirmBox(c);
    fw::DiskSettings d;
    d.lines[1] = " Le fichier TEST_11.KVX est introuvable. ";
    d.lines[2] = " Replacez-le à côté du programme. ";
    d.points = F;
    layoutDiskPanel(d);
    placeFullScreen();
    show();
  }

  // Static, because the constructor passes the result to the base class before the base part of
  // the form exists.
  static fw::DataFileRule rule() {
    fw::DataFileRule r;
    r.storedName = "TEST_11.KVX";
    r.requireNonNegative = true;
    return r;
  }
  // Starts from the shared texts and replaces only what is particular to this program. The divisor
  // 4 matches the division by 4 that NoticePageLinesUpItsColons expects in the page's top
  // position.
  static fw::PARAMETRES_LICENCE licence() {
    fw::PARAMETRES_LICENCE p = fw::licenceTexts();
    p.softwareLine = "Logiciel : TEST_11";
    p.dataFileLine = "Fichier associé : TEST_11.KVX";
    p.lowerDivisor = 4;
    return p;
  }
  // The heading takes page label 1 and the lines follow from label 2. In each line the last number
  // is the step down from the label above, in heights of that label; the number before it is the
  // left position, and a true in third place centres the line across the page. TextPageLayout
  // checks these values, so a change here must be made there too.
  void UTILIS() {
    fw::TextPage p;
    p.measuringText = "     Une ligne assez longue pour mesurer la page d'utilisation     ";
    p.heading = "Utilisation";
    p.lines = {{"Première ligne", false, false, 0, 2},
               {"Deuxième ligne", false, true, 0, 1},
               {"Une ligne assez longue pour mesurer la page d'utilisation", false, false, 300, 1.5}};
    PAGE_TEXTE(p);
  }
  // A single line on purpose: shown after UTILIS, it leaves labels 3 and 4 without text, and the
  // page must then hide them.
  void PHYSIQUE() {
    fw::TextPage p;
    p.measuringText = "   Physique   ";
    p.heading = "Physique";
    p.lines = {{"Seule ligne", false, false, 0, 2}};
    PAGE_TEXTE(p);
  }

 protected:
  // The headings are disabled while the question is open, so hovering over them cannot open a menu
  // and start a second choice over the pending one. confirmationClosed enables them again
  // whichever answer is given.
  void confirmationShown() override {
    ++shown;
    LANCER->setEnabled(false);
    INFORMATION->setEnabled(false);
  }
  void eraseResults() override {
    results = 0;
    ++erased;
  }
  void confirmationClosed(bool applied) override {
    closedApplied = applied;
    LANCER->setEnabled(true);
    INFORMATION->setEnabled(true);
  }
};

struct FormTest : ::testing::Test {
  void SetUp() override { user::settle(10); }
};

// ---- design units and the band ------------------------------------------

struct Expected {
  // In pixels, while tk sizes count 15 units to the pixel.
  int pxWidth;
  // The scales are the screen's size over 1024x768: 1920 / 1024 = 1.875 and 1080 / 768 = 1.40625.
  // All of them are exact in binary, so the tests can compare them with plain equality.
  float xs, ys;
  // The band is 800 units times the vertical scale: 800 x 1.40625 = 1125.
  double band;
  double fin;
};

// Gives null on a screen of any other width, so callers must check the result before using it. The
// height is not compared.
const Expected* expectedForScreen() {
  static const Expected table[] = {
      {800, 0.78125f, 0.78125f, 625, 11},
      {1024, 1.0f, 1.0f, 800, 15},
      {1920, 1.875f, 1.40625f, 1125, 21},
  };
  for (const Expected& e : table) {
    // A 1024-pixel screen reports a width of 1024 x 15 = 15360.
    if (e.pxWidth * 15 == int(tk::Form::screenWidth())) return &e;
  }
  return nullptr;
}

TEST_F(FormTest, DesignUnitsAndBandFollowTheScreen) {
  TestForm f;
  const Expected* e = expectedForScreen();
  // An assertion that ends the test, since the lines below read through the pointer.
  ASSERT_NE(e, nullptr) << "screen " << tk::Form::screenWidth();
  EXPECT_EQ(f.ECHHORIZ_S, e->xs);
  EXPECT_EQ(f.ECHVERTI_S, e->ys);
  EXPECT_EQ(f.width(), tk::Form::screenWidth());
  EXPECT_EQ(f.Picture1->height(), e->band);
  EXPECT_EQ(f.Picture1->width(), f.width());
  // The picture is a square of 0.8 of the band, set in by a tenth of its side: a band of 800 gives
  // a side of 640 and a left of 64.
  EXPECT_DOUBLE_EQ(f.programImage->height(), 0.8 * e->band);
  EXPECT_DOUBLE_EQ(f.programImage->width(), f.programImage->height());
  EXPECT_DOUBLE_EQ(f.programImage->left(), f.programImage->height() / 10);
  EXPECT_EQ(f.FIN->fontSize(), e->fin);
  EXPECT_EQ(f.FIN->caption(), "  Quitter  ");
  EXPECT_EQ(f.FIN->toolTip(), " Cliquez pour QUITTER ");
  EXPECT_DOUBLE_EQ(f.FIN->left(), tk::Form::screenWidth() - f.FIN->width() - f.FIN->height());
  EXPECT_DOUBLE_EQ(f.FIN->top(), (e->band - f.FIN->height()) / 2);
  EXPECT_EQ(f.windowTitle(), "TEST");
}

TEST_F(FormTest, TitleShrinksUntilItFitsAndIsCentredBetweenPictureAndQuit) {
  TestForm f;
  tk::Label* t = f.TITRE;
  // The title may use the space from the picture's right edge up to three quit-label heights
  // before the quit label.
  const double room = f.FIN->left() - 3 * f.FIN->height() - f.programImage->left() - f.programImage->width();
  EXPECT_LE(t->width(), room);
  EXPECT_LE(t->height(), f.programImage->height() - f.FIN->height() / 4);
  // Below 40 the title has been shrunk, so the next larger size must break one of the two limits.
  // At 40 there is no such proof to make.
  if (t->fontSize() < 40) {
    // One point more would not fit: the title was lowered one point at a time.
    const double size = t->fontSize();
    t->setFontSize(size + 1);
    EXPECT_TRUE(t->width() > room || t->height() > f.programImage->height() - f.FIN->height() / 4);
    // The size is put back because the position checks below use the title's width and height.
    t->setFontSize(size);
  }
  const double r = f.programImage->left() + f.programImage->width();
  // Centring uses the whole gap between picture and quit label, not the narrower room above. With
  // the picture ending at 700, the quit label at 12700 and a title 8000 wide, the left is 700 +
  // 4000 / 2 = 2700, with 2000 free on each side.
  EXPECT_DOUBLE_EQ(t->left(), r + (f.FIN->left() - t->width() - r) / 2);
  EXPECT_DOUBLE_EQ(t->top(), (f.Picture1->height() - t->height()) / 2);
}

TEST_F(FormTest, AnEndlessTitleStopsAtOnePoint) {
  // 4000 wide letters fit at no size, so only a lower bound can end the shrinking.
  TestForm f(band(QString(4000, QChar(u'W'))));
  EXPECT_EQ(f.TITRE->fontSize(), 1);
}

// ---- hover menus ----------------------------------------------------------

TEST_F(FormTest, HoverMenusOpenAndClose) {
  TestForm f;
  user::settle();
  user::hover(f.LANCER);
  EXPECT_TRUE(f.LANCER_N->isVisible());
  EXPECT_TRUE(f.Label31->isVisible());
  EXPECT_FALSE(f.INFOS->isVisible());
  user::hover(f.LANCER_N);  // down into the list: it stays open
  EXPECT_TRUE(f.LANCER_N->isVisible());
  // Dividing by 15 turns the form's units into the pixels that the mouse helper takes: here the
  // middle of the window, 200 pixels further down.
  user::moveTo(&f, QPoint(f.width() / 15 / 2, f.height() / 15 / 2 + 200));  // the open window
  EXPECT_TRUE(f.LANCER_N->isVisible());
  user::hover(f.INFORMATION);  // straight to the next heading: the lists swap
  EXPECT_TRUE(f.INFOS->isVisible());
  EXPECT_TRUE(f.Label33->isVisible());
  EXPECT_FALSE(f.LANCER_N->isVisible());
  EXPECT_FALSE(f.Label31->isVisible());
  // Unlike the title, which closes lists and captions together, the quit label leaves the open
  // menu's caption in place.
  user::hover(f.FIN);  // the quit label: lists close, the caption stays
  EXPECT_FALSE(f.INFOS->isVisible());
  EXPECT_TRUE(f.Label33->isVisible());
  user::hover(f.LANCER);
  user::hover(f.TITRE);  // the title closes all
  EXPECT_FALSE(f.LANCER_N->isVisible());
  EXPECT_FALSE(f.Label31->isVisible());
  user::hover(f.LANCER);
  // A point 20 pixels in from the bottom right corner, clear of the band and the menus.
  user::clickAt(&f, QPoint(f.width() / 15 - 20, f.height() / 15 - 20));  // the window's surface
  EXPECT_FALSE(f.LANCER_N->isVisible());
  EXPECT_FALSE(f.Label31->isVisible());
}

// ---- confirmation box -----------------------------------------------------

TEST_F(FormTest, ConfirmationBoxKeepsOrAppliesThePendingOrder) {
  TestForm f;
  user::settle();
  // No results: the choice acts at once.
  user::hover(f.LANCER);
  user::clickRow(f.LANCER_N, 1);
  EXPECT_EQ(f.rate, 3);
  EXPECT_FALSE(f.ATTENTION.box->isVisible());

  // Any count above 0 makes the next choice wait for an answer. Row 2 would give rate 4, so a rate
  // still at 3 shows that nothing has been applied yet.
  f.results = 5;
  user::hover(f.LANCER);
  user::clickRow(f.LANCER_N, 2);
  EXPECT_TRUE(f.ATTENTION.box->isVisible());
  EXPECT_EQ(f.rate, 3);
  // While the box shows the headings open nothing.
  user::hover(f.LANCER);
  EXPECT_FALSE(f.LANCER_N->isVisible());
  user::click(f.NON);
  EXPECT_FALSE(f.ATTENTION.box->isVisible());
  EXPECT_EQ(f.rate, 3);
  EXPECT_EQ(f.results, 5);
  EXPECT_EQ(f.closedApplied, 0);
  // The refused order must be dropped, not kept, or a later yes could carry it out.
  EXPECT_FALSE(f.orderPending());

  user::hover(f.LANCER);
  // Row 0 gives 0 + 2 = 2, a value not seen before in this test, so the rate can only come from
  // this order.
  user::clickRow(f.LANCER_N, 0);
  EXPECT_TRUE(f.ATTENTION.box->isVisible());
  user::click(f.OUI);
  EXPECT_FALSE(f.ATTENTION.box->isVisible());
  EXPECT_EQ(f.rate, 2);
  EXPECT_EQ(f.results, 0);
  EXPECT_EQ(f.erased, 1);
  EXPECT_EQ(f.closedApplied, 1);
}

TEST_F(FormTest, ConfirmationBoxLayout) {
  TestForm f;
  tk::PictureBox* box = f.ATTENTION.box;
  // The box's labels are found by the prefix ATT_0 given in the constructor, followed by their
  // number.
  tk::Label* w1 = user::find<tk::Label>(box, "ATT_01");
  tk::Label* q = user::find<tk::Label>(box, "ATT_03");
  ASSERT_TRUE(w1 && q);
  // The first warning's height is the unit of the vertical layout: the box is 11 of them tall and
  // the yes label starts at the ninth.
  const double L = w1->height();
  EXPECT_DOUBLE_EQ(box->width(), w1->width());
  EXPECT_DOUBLE_EQ(box->height(), 11 * L);
  EXPECT_DOUBLE_EQ(box->left(), (f.width() - box->width()) / 2);
  // The two answers flank the question: no ends where it begins, and yes begins where it ends.
  EXPECT_DOUBLE_EQ(f.NON->left() + f.NON->width(), q->left());
  EXPECT_DOUBLE_EQ(f.OUI->left(), q->left() + q->width());
  EXPECT_DOUBLE_EQ(f.OUI->top(), 9 * L);
}

TEST_F(FormTest, BusyModeHidesTheMenuRowUnderTheHourglass) {
  TestForm f;
  // CACHE_MENUS and MONTRE_MENUS are tested on this list, which here includes the quit label as
  // well as the headings.
  f.busyControls = {f.LANCER, f.INFORMATION, f.FIN};
  f.CACHE_MENUS();
  EXPECT_TRUE(tk::busyPointer());
  // The hourglass is the window's, not the whole application's.
  EXPECT_EQ(f.cursor().shape(), Qt::WaitCursor);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_FALSE(f.LANCER->isVisible());
  EXPECT_FALSE(f.FIN->isVisible());
  f.MONTRE_MENUS();
  EXPECT_FALSE(tk::busyPointer());
  EXPECT_EQ(f.cursor().shape(), Qt::ArrowCursor);
  EXPECT_TRUE(f.LANCER->isVisible());
  EXPECT_TRUE(f.FIN->isVisible());
}

// ---- pages ------------------------------------------------------------------

TEST_F(FormTest, APageOpensFromTheListAndClosesOnAClickAnywhereOnIt) {
  TestForm f;
  user::settle();
  struct Where {
    const char* what;
    // Click positions are in pixels, so the entries below call QWidget::height() explicitly
    // instead of the control's own height in tk units.
    std::function<void()> click;
  } clicks[] = {
      {"a line", [&] { user::click(f.pageLabel(2)); }},
      {"the white page", [&] { user::click(f.BLANCS, QPoint(2, f.BLANCS->QWidget::height() - 3)); }},
      {"the backdrop", [&] { user::click(f.Picture2, QPoint(5, f.Picture2->QWidget::height() / 2)); }},
  };
  // The page is opened afresh for each target, so each one has to close it by itself.
  for (const Where& w : clicks) {
    user::hover(f.INFORMATION);
    user::clickRow(f.INFOS, 0);
    ASSERT_TRUE(f.Picture2->isVisible()) << w.what;
    EXPECT_TRUE(f.BLANCS->isVisible());
    EXPECT_FALSE(f.FIN->isVisible());
    EXPECT_FALSE(f.INFOS->isVisible());
    // The next pass picks the same row 0 again, so no selection may be left over from this one.
    EXPECT_EQ(f.INFOS->listIndex(), -1);
    EXPECT_EQ(f.pageLabel(1)->caption(), "Utilisation");
    w.click();
    EXPECT_FALSE(f.Picture2->isVisible()) << w.what;
    EXPECT_TRUE(f.FIN->isVisible()) << w.what;
  }
}

TEST_F(FormTest, TextPageLayout) {
  TestForm f;
  f.UTILIS();
  const double W = f.BLANCS->width();
  EXPECT_DOUBLE_EQ(f.BLANCS->left(), (tk::Form::screenWidth() - W) / 2);
  EXPECT_EQ(f.BLANCS->top(), 0);
  tk::Label *h = f.pageLabel(1), *l2 = f.pageLabel(2), *l3 = f.pageLabel(3), *l4 = f.pageLabel(4);
  // Heading and text are 18 and 14 points at scale 1, made whole after scaling.
  EXPECT_EQ(h->fontSize(), double(tk::whole(18 * f.ECHVERTI_S)));
  EXPECT_EQ(l2->fontSize(), double(tk::whole(14 * f.ECHVERTI_S)));
  EXPECT_DOUBLE_EQ(h->top(), h->height() / 2);
  EXPECT_DOUBLE_EQ(h->width(), W);
  EXPECT_DOUBLE_EQ(l2->top(), h->top() + 2 * h->height());
  EXPECT_DOUBLE_EQ(l3->width(), W);  // centred across the page
  EXPECT_DOUBLE_EQ(l4->left(), 300);
  EXPECT_DOUBLE_EQ(l4->top(), l3->top() + 1.5 * l3->height());
  // The page ends two line heights below the top of its last line, which leaves one blank line
  // under it.
  EXPECT_DOUBLE_EQ(f.BLANCS->height(), l4->top() + 2 * l4->height());
  // The next page shows only its own lines.
  f.PHYSIQUE();
  // isHidden looks at the label's own state. isVisible would also be false under a hidden parent
  // and so would prove nothing.
  EXPECT_TRUE(l3->isHidden());
  EXPECT_TRUE(l4->isHidden());
  EXPECT_FALSE(l2->isHidden());
}

TEST_F(FormTest, NoticePageLinesUpItsColons) {
  TestForm f;
  f.LICENCE(TestForm::licence());
  tk::Label *l1 = f.pageLabel(1), *l2 = f.pageLabel(2), *l9 = f.pageLabel(9), *l10 = f.pageLabel(10);
  const QFont& font = l2->font();
  // A line's left plus the width of its text up to the colon must be the same for both lines. If
  // "Logiciel :" is 900 wide and "Fichier associé :" 1500, the second starts 600 further left. The
  // tolerance covers rounding in the sums.
  EXPECT_NEAR(l2->left() + tk::textWidth(font, "Logiciel :"), l9->left() + tk::textWidth(font, "Fichier associé :"), 1e-9);
  EXPECT_NEAR(l2->left() + tk::textWidth(font, "Logiciel :"), 10 * l2->height() + l1->width(), 1e-9);
  EXPECT_NEAR(l10->left() + l10->width(), l1->left() + tk::textWidth(font, "Réalisation :"), 1e-9);
  EXPECT_EQ(l2->top(), l1->top());
  EXPECT_EQ(l2->caption(), "Logiciel : TEST_11");
  EXPECT_TRUE(f.Picture2->isVisible() || f.Picture2->isVisibleTo(&f));
  // One size for every line, the widest line within the screen.
  for (int n = 1; n <= 13; ++n) EXPECT_EQ(f.pageLabel(n)->fontSize(), f.A_I) << n;
  EXPECT_LE(f.pageLabel(5)->width(), tk::Form::screenWidth());
  // The second notice text, with one space before and two after, sets the width of the page.
  EXPECT_DOUBLE_EQ(f.BLANCS->width(), tk::textWidth(font, " " + fw::licenceTexts().notice[1] + "  "));
  const double pageH = f.pageLabel(8)->top() + 2 * f.pageLabel(8)->height();
  // A quarter of the free height goes above the page. On a 768-pixel screen, 11520 units high, a
  // page of 6720 and a band of 800 leave 4000, so the top is 1000.
  EXPECT_DOUBLE_EQ(f.BLANCS->top(), (tk::Form::screenHeight() - pageH - f.Picture1->height()) / 4);
}

// ---- the data file in the window --------------------------------------------

struct InTempFolder : FormTest {
  fs::path dir, previous;
  void SetUp() override {
    // Saved before the change of folder, so that TearDown can leave the temporary folder before
    // deleting it. The process number in the folder's name keeps parallel runs apart.
    previous = fs::current_path();
    dir = fs::temp_directory_path() / ("form_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    fs::current_path(dir);
  }
  void TearDown() override {
    fs::current_path(previous);
    fs::remove_all(dir);
  }
};

TEST_F(InTempFolder, MissingFileShowsThePanelAndAFoundOneHidesIt) {
  TestForm f;
  // A clock of 0.3 gives a skip of 0, so reading starts at the file's first value.
  tk::setClockSource([] { return 0.3; });
  f.CHERCHE_FICHIER();
  EXPECT_TRUE(f.DISK_0.box->isVisible());
  EXPECT_EQ(f.FICHIER_T, "");
  EXPECT_EQ(f.ERREUR_I, 1);
  {
    // The braces close the file, and so write it out, before the search opens it. It holds one
    // decimal and the numbers 3 to 101, exactly the 100 numbers a usable file needs; the word does
    // not count.
    std::ofstream out("TEST_11.KVX");
    out << "0.1234567891234\nabc\n";
    for (int i = 3; i <= 101; ++i) out << i << "\n";
  }
  f.CHERCHE_FICHIER();
  EXPECT_FALSE(f.DISK_0.box->isVisible());
  EXPECT_EQ(f.FICHIER_T, "TEST_11.KVX");
  EXPECT_EQ(f.ERREUR_I, 0);
  double d = 0;
  ASSERT_TRUE(f.VALEUR_SUIVANTE(d));
  EXPECT_EQ(d, 0.1234567891234);
  std::string text;
  // Text and number reads share one position: the word is taken here as a field, and the number
  // read after it goes on at 3.
  ASSERT_TRUE(f.nextText(text));
  EXPECT_EQ(text, "abc");
  float v = 0;
  ASSERT_TRUE(f.VALEUR_SUIVANTE(v));
  EXPECT_EQ(v, 3);
  // Lost at the rewind: the panel shows again and the next step searches.
  fs::remove("TEST_11.KVX");
  // The removed file stays readable while it is open, so the remaining 98 values still come. The
  // failure shows only at the next read, which has to go back to the start.
  for (int i = 4; i <= 101; ++i) ASSERT_TRUE(f.VALEUR_SUIVANTE(v));
  EXPECT_FALSE(f.VALEUR_SUIVANTE(v));
  EXPECT_TRUE(f.DISK_0.box->isVisible());
  EXPECT_EQ(f.FICHIER_T, "");
  EXPECT_EQ(f.ERREUR_I, 1);
  // The clock source is shared by the whole process, so it is cleared for the tests that follow.
  tk::setClockSource({});
}

TEST_F(FormTest, DiskPanelLayout) {
  TestForm f;
  tk::PictureBox* p = f.DISK_0.box;
  tk::Label* d1 = user::find<tk::Label>(p, "DISK_1");
  tk::Label* d2 = user::find<tk::Label>(p, "DISK_2");
  tk::Label* d3 = user::find<tk::Label>(p, "DISK_3");
  ASSERT_TRUE(d1 && d2 && d3);
  EXPECT_EQ(d1->caption(), "ATTENTION");
  EXPECT_EQ(d1->fontSize(), 1.5 * f.FIN->fontSize());
  EXPECT_DOUBLE_EQ(d2->top(), d1->top() + d1->height() + d2->height());
  // The extra two line heights become a margin of one on each side, as the last line is centred.
  EXPECT_DOUBLE_EQ(p->width(), d3->width() + 2 * d3->height());
  EXPECT_DOUBLE_EQ(p->height(), d3->top() + 3 * d3->height());
  EXPECT_DOUBLE_EQ(d3->left(), (p->width() - d3->width()) / 2);
}

// ---- quit -----------------------------------------------------------------

// The quit label ends the program at once with status 0, even from inside a run.
TEST(QuitDeathTest, QuitEndsTheProgramFromInsideARun) {
  // This style runs the test program anew for the child process instead of only forking it, which
  // matters because Qt may already have started threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The form is built inside the statement, so it exists only in the child that is expected to
  // exit. The timer fires from within doEvents(), and as the loop has no end of its own, only the
  // click can end the process.
  EXPECT_EXIT(
      {
        TestForm f;
        user::settle();
        QTimer::singleShot(50, [&f] { user::click(f.FIN); });
        for (;;) tk::doEvents();  // a run that never ends by itself
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(QuitDeathTest, ACloseFromTheWindowManagerQuitsToo) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Here the form gets a close request instead of a click, and it must also end the endless run
  // with status 0, not merely hide the window.
  EXPECT_EXIT(
      {
        TestForm f;
        user::settle();
        QTimer::singleShot(50, [&f] { f.close(); });
        for (;;) tk::doEvents();
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
