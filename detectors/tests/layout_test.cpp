// The load, the menu row, the set-up drawing, the hover menus and the pages.
#include <QGuiApplication>
#include <QScreen>
#include <cmath>

#include "number_text.h"
#include "window_fixture.h"

namespace holqua::testing {
namespace {

// Checks the geometry, captions, colours and visibility of the window against formulas worked out
// from screen size, label heights and text widths. Each test opens a fresh form through the
// HolquaTest fixture, then reads its widgets directly or moves the pointer as a user would.
// Positions are in twips, 15 to a pixel, so points passed to the user helpers are divided by 15
// while drawn() takes twips as they are. Expected values that depend on the screen come from one
// table, and the rest are derived from neighbouring widgets, so moving one label can fail checks
// on several others.
double bottom(const tk::Label* l) { return l->top() + l->height(); }

// The figures that follow from the screen: font sizes and the slab's scale.
struct Screen {
  int height;  // pixels
  // Expected font sizes: f for FIN, LANCER and Label31, g for SOURCE2 and INTERACTION, a for the
  // lines of the confirmation box and the missing-file panel.
  double f, g, a;
  // Twips drawn for each millimetre of slab. At 65, the starting 30 mm give 30 * 65 = 1950 twips,
  // or 130 pixels.
  int echellex;
  // Font sizes of the usage page: body for its running text, title for labels 1 and 26.
  double body, title;
} const kScreens[] = {
    {600, 11, 13, 15, 51, 10, 12},
    {768, 15, 17, 20, 65, 13, 16},
    {1080, 21, 23, 28, 122, 18, 22},
};
// Picks the row whose height equals the primary screen's exactly; nothing is interpolated, so
// testing on another screen height needs a new row.
const Screen& screen() {
  const int h = QGuiApplication::primaryScreen()->size().height();
  for (const Screen& s : kScreens) {
    if (s.height == h) return s;
  }
  // ADD_FAILURE marks the test as failed but does not leave the function, so a row must still be
  // returned. The checks that follow then compare with the 768 figures and may fail as well.
  ADD_FAILURE() << "no figures for a screen " << h << " pixels high";
  return kScreens[1];
}

// No data file is written here: the form has to open complete without one, because the file is
// looked for only when photons are launched.
TEST_F(HolquaTest, StartState) {
  open();
  const Screen& s = screen();
  EXPECT_EQ(f->FIN->fontSize(), s.f);
  EXPECT_EQ(f->LANCER->fontSize(), s.f);
  EXPECT_EQ(f->Label31->fontSize(), s.f);
  EXPECT_EQ(f->SOURCE2->fontSize(), s.g);
  EXPECT_EQ(f->INTERACTION->fontSize(), s.g);
  EXPECT_EQ(f->OUI->fontSize(), s.a);
  EXPECT_EQ(f->ECHELLEX_I, s.echellex);
  EXPECT_EQ(f->XE_I, tk::cint(tk::Form::screenWidth() / 2));
  EXPECT_EQ(f->ECRAN_I, 30);
  EXPECT_EQ(caption("SOURCE1"), "Gamma");
  EXPECT_EQ(caption("SOURCE2"), " E = 1173 keV");
  EXPECT_EQ(caption("ISOTOPE"), "60Co");
  EXPECT_EQ(caption("ECRAN"), utf8(kNaI));
  EXPECT_EQ(caption("EPAISSEUR"), " Epaisseur  x = 30 mm ");
  EXPECT_DOUBLE_EQ(f->ECRAN->width(), f->EPAISSEUR->width());
  EXPECT_EQ(caption("EMISSION"), "");
  EXPECT_EQ(caption("INTERACTION"), "");
  EXPECT_EQ(caption("EMISSIONS1"), "EMISSION(S)");
  EXPECT_EQ(caption("INTERACTIONS1"), " INTERACTION(S) ");
  EXPECT_EQ(caption("Label31"), " Collimateurs en plomb ");
  // The mean path for the starting detector and energy. The runs tests lean on it: a file value of
  // 150 gives a depth of 29.89648 mm, 0.6 of this figure and just inside the 30 mm slab.
  EXPECT_EQ(fw::TEXTE_NOMBRE(f->model.XMOYEN_S), " 49.82747");
  // Nothing has been counted yet, so there is nothing to erase; a run enables this label.
  EXPECT_FALSE(f->EFFACER->isEnabled());
  for (tk::Label* l : {f->LANCER, f->ENERGIES, f->NATURE, f->EPAIS, f->INFORMATIONS}) EXPECT_TRUE(l->isEnabled());
  // The element type is spelled out because labels, lists and boxes are mixed, and a bare braced
  // list could not deduce one common type.
  for (QWidget* w : std::initializer_list<QWidget*>{
           f->Label32, f->Label33, f->Label34, f->Label35, f->Label36, f->Label37, f->AUGMENTE, f->DIMINUE,
           f->LANCER_N, f->ENERG, f->ELEMENTS, f->EPAISPLUS, f->EPAISMOINS, f->INFOS, f->MOT1, f->ATTENTION.box,
           f->DISK_0.box, f->Picture2})
    EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
  EXPECT_EQ(f->ORDRE_T, "");
  // Stays empty until a run finds the data file, and becomes empty again if that file is lost.
  EXPECT_EQ(f->FICHIER_T, "");
  EXPECT_EQ(f->windowTitle(), " HOLQUA");
}

TEST_F(HolquaTest, SetUpLabelsAndDrawingCoordinates) {
  open();
  const double H0 = tk::Form::screenHeight();
  // Twice the heading's height leaves one blank row between the menu row and the source labels.
  // SOURCE2 and ISOTOPE then stack on SOURCE1 without gaps, so an error here shifts all three.
  EXPECT_DOUBLE_EQ(f->SOURCE1->top(), f->ENERGIES->top() + 2 * f->ENERGIES->height());
  EXPECT_DOUBLE_EQ(f->SOURCE2->top(), bottom(f->SOURCE1));
  EXPECT_DOUBLE_EQ(f->ISOTOPE->top(), bottom(f->SOURCE2));
  EXPECT_DOUBLE_EQ(f->SOURCE2->left(), 2 * f->SOURCE2->height());
  // SOURCE2 keeps the width of the widest energy caption.
  EXPECT_DOUBLE_EQ(f->SOURCE2->width(), tk::textWidth(f->SOURCE2->font(), "  E = 10000 keV  "));
  for (tk::Label* l : {f->SOURCE1, f->ISOTOPE, f->EMISSIONS1, f->EMISSION}) {
    EXPECT_DOUBLE_EQ(l->width(), f->SOURCE2->width()) << l->objectName().toStdString();
    EXPECT_DOUBLE_EQ(l->left(), f->SOURCE2->left()) << l->objectName().toStdString();
  }
  // Counted up from the foot of the screen, unlike the labels above, so the space between the two
  // groups grows with the screen. The drawing takes its axis from the middle of that space.
  EXPECT_DOUBLE_EQ(f->EMISSIONS1->top(), H0 - 5 * f->SOURCE1->height());
  EXPECT_DOUBLE_EQ(f->EMISSION->top(), bottom(f->EMISSIONS1));
  EXPECT_DOUBLE_EQ(f->ECRAN->top(), f->SOURCE1->top());
  EXPECT_DOUBLE_EQ(f->EPAISSEUR->top(), f->SOURCE2->top());
  EXPECT_DOUBLE_EQ(f->INTERACTIONS1->top(), f->EMISSIONS1->top());
  EXPECT_DOUBLE_EQ(f->INTERACTIONS1->height(), f->SOURCE1->height());
  EXPECT_DOUBLE_EQ(f->INTERACTION->width(), f->INTERACTIONS1->width());
  EXPECT_DOUBLE_EQ(f->INTERACTION->top(), bottom(f->INTERACTIONS1));
  for (tk::Label* l : {f->EPAISSEUR, f->INTERACTIONS1, f->INTERACTION}) EXPECT_DOUBLE_EQ(l->left(), f->ECRAN->left());

  // The source sits under the middle of its label column.
  EXPECT_EQ(f->XS_I, tk::cint(f->SOURCE2->left() + f->SOURCE2->width() / 2));
  EXPECT_EQ(f->YS_I, tk::cint((bottom(f->ISOTOPE) + f->EMISSIONS1->top()) / 2));
  // Half the slab's height is 0.7 of the distance from the axis up to ISOTOPE. If ISOTOPE ended at
  // 3000 and EMISSIONS1 began at 9000, the axis would be 6000, HE_I 2100, and the slab would run
  // from 3900 to 8100, clear of both labels.
  EXPECT_EQ(f->HE_I, tk::cint(0.7 * (f->YS_I - bottom(f->ISOTOPE))));
  EXPECT_DOUBLE_EQ(f->Label31->left(), f->XS_I + 2 * f->Label31->height());
  // 300 twips, or 20 pixels, above the axis is also where the upper collimator's outline is
  // sampled in TheSetUpDrawing, so the caption rests on that edge.
  EXPECT_DOUBLE_EQ(bottom(f->Label31), f->YS_I - 300);
  // Both boxes centred across the window and on the beam axis.
  for (tk::PictureBox* b : {f->ATTENTION.box, f->DISK_0.box}) {
    EXPECT_DOUBLE_EQ(b->left(), (tk::Form::screenWidth() - b->width()) / 2) << b->objectName().toStdString();
    EXPECT_DOUBLE_EQ(b->top(), f->YS_I - b->height() / 2) << b->objectName().toStdString();
  }
}

TEST_F(HolquaTest, TheConfirmationBoxAndTheMissingFilePanel) {
  open();
  const Screen& s = screen();
  // Searches inside the box by object name, so these names are part of what the test fixes:
  // renaming a label in the form breaks the lookup.
  const auto line = [&](const char* name) { return user::find<tk::Label>(f->ATTENTION.box, name); };
  const double h = line("ATT_00")->height();
  struct Line {
    const char* name;
    const char* caption;
    // Position in line heights from the top of the box. Rows 2, 5 and 7 stay blank, and OUI and
    // NON share row 8.
    double row;
    std::uint32_t colour;
  } lines[] = {
      {"ATT_00", "ATTENTION", 1, 0xFFFFFF},
      {"ATT_01", "   EMISSION(S) et INTERACTION(S)   ", 3, 0xFFFFFF},
      {"ATT_02", "vont être effacées", 4, 0xFFFFFF},
      {"ATT_03", "Le désirez-vous ?", 6, 0x00FF00},
      {"OUI", "  OUI  ", 8, 0x0000FF},
      {"NON", "  NON  ", 8, 0xFF0000},
  };
  for (const Line& l : lines) {
    tk::Label* x = line(l.name);
    // Stops the test when a label is missing, because the next lines dereference the pointer.
    ASSERT_TRUE(x) << l.name;
    EXPECT_EQ(x->caption(), utf8(l.caption)) << l.name;
    EXPECT_FALSE(x->fontBold()) << l.name;
    EXPECT_EQ(x->fontSize(), s.a) << l.name;
    EXPECT_DOUBLE_EQ(x->top(), l.row * h) << l.name;
    EXPECT_EQ(x->palette().color(QPalette::WindowText), tk::bgr(l.colour)) << l.name;
  }
  const double W = f->ATTENTION.box->width();
  EXPECT_DOUBLE_EQ(W, line("ATT_01")->width());
  EXPECT_DOUBLE_EQ(f->ATTENTION.box->height(), 10 * line("ATT_01")->height());
  EXPECT_TRUE(f->OUI->border());
  EXPECT_TRUE(f->NON->border());
  // The width left over by the two buttons is cut in four: one part on the left, two between them,
  // one on the right. With W = 4000 and buttons of 600, the parts are 700, OUI starts at 700 and
  // NON at 700 + 600 + 1400 = 2700, ending 700 before the edge.
  EXPECT_DOUBLE_EQ(f->OUI->left(), (W - 2 * f->OUI->width()) / 4);
  EXPECT_DOUBLE_EQ(f->NON->left(), f->OUI->left() + f->OUI->width() + 2 * f->OUI->left());
  EXPECT_EQ(f->OUI->toolTip(), " Cliquez pour Effacer ");
  EXPECT_EQ(f->NON->toolTip(), " Cliquez pour Annuler ");

  const auto disk = [&](int n) { return user::find<tk::Label>(f->DISK_0.box, QStringLiteral("DISK_%1").arg(n)); };
  const double dh = disk(4)->height();
  // Rows of DISK_1 to DISK_5, read as rows[n - 1]. Rows 3 and 6 are blank, and a total height of 9
  // leaves one blank row below the last line.
  const double rows[] = {1, 2, 4, 5, 7};
  for (int n = 1; n <= 5; ++n) {
    EXPECT_TRUE(disk(n)->fontBold()) << n;
    EXPECT_EQ(disk(n)->fontSize(), s.a) << n;
    EXPECT_DOUBLE_EQ(disk(n)->top(), rows[n - 1] * dh) << n;
    EXPECT_EQ(disk(n)->palette().color(QPalette::WindowText), tk::bgr(n == 5 ? 0x00FF00 : 0xFFFFFF)) << n;
  }
  EXPECT_EQ(disk(5)->caption(), "Cliquez  ensuite sur \" Emettre \"");
  // The length covers the double blank after the first word, which is easily lost in editing; each
  // escaped quote counts as one character.
  EXPECT_EQ(disk(5)->caption().size(), 32);
  EXPECT_DOUBLE_EQ(f->DISK_0.box->width(), disk(4)->width());
  EXPECT_DOUBLE_EQ(f->DISK_0.box->height(), 9 * dh);
}

TEST_F(HolquaTest, TheSetUpDrawing) {
  open();
  const double y = f->YS_I;
  // Drawn length is thickness times scale, so the slab's right edge is at XE_I + LE_I.
  EXPECT_EQ(f->LE_I, 30 * f->ECHELLEX_I);
  EXPECT_EQ(drawn(f->XS_I, y), tk::paletteColor(12));  // the source disc
  EXPECT_EQ(drawn(f->XS_I, y - 80), tk::paletteColor(12));
  // One pixel in from the left edge and two down from the top; the next check takes the opposite
  // corner. With the white points just outside, they pin the slab's edges to within a pixel or
  // two.
  EXPECT_EQ(drawn(f->XE_I + 15, y - f->HE_I + 30), tk::paletteColor(14));  // the slab
  EXPECT_EQ(drawn(f->XE_I + f->LE_I - 15, y + f->HE_I - 30), tk::paletteColor(14));
  EXPECT_EQ(drawn(f->XE_I - 15, y - f->HE_I + 30), QColor(Qt::white));
  EXPECT_EQ(drawn(f->XE_I + f->LE_I + 30, y - f->HE_I + 30), QColor(Qt::white));
  // Collimators: filled in colour 11, outlined in 8, a channel on the axis.
  const double x = (f->XS_I + f->XE_I) / 2.0;
  EXPECT_EQ(drawn(x, y - 175), tk::paletteColor(11));
  EXPECT_EQ(drawn(x, y + 175), tk::paletteColor(11));
  EXPECT_EQ(drawn(x, y - 300), tk::paletteColor(8));
  // The channel must be clear before a run, since the photon tests look for red at this very
  // point.
  EXPECT_EQ(drawn(x, y), QColor(Qt::white));
  EXPECT_EQ(drawn(f->XS_I + 110, y - 175), tk::paletteColor(8));  // the left edge
  // The lead continues behind the slab almost to the right edge of the screen.
  EXPECT_EQ(drawn(tk::Form::screenWidth() - 30, y + 175), tk::paletteColor(11));
}

TEST_F(HolquaTest, TheMenuRow) {
  open();
  const double F = f->FIN->height();
  EXPECT_DOUBLE_EQ(f->LANCER->top(), f->Picture1->height());
  EXPECT_DOUBLE_EQ(f->LANCER->left(), 0);
  tk::Label* row[] = {f->LANCER, f->EFFACER, f->ENERGIES, f->NATURE, f->EPAIS, f->INFORMATIONS};
  // Starts at 1 because each heading is compared with the one before it; LANCER, checked above,
  // anchors the chain at 0.
  for (int i = 1; i < 6; ++i) {
    EXPECT_DOUBLE_EQ(row[i]->left(), row[i - 1]->left() + row[i - 1]->width()) << i;
    EXPECT_DOUBLE_EQ(row[i]->top(), f->LANCER->top()) << i;
  }
  // The stop label takes the place of EFFACER. They do not collide, because a run hides the menu
  // row while Label37 is shown.
  EXPECT_DOUBLE_EQ(f->Label37->left(), f->EFFACER->left());
  EXPECT_DOUBLE_EQ(f->Label37->top(), f->EFFACER->top());
  // The caption labels on one line, counted from the top of the window.
  const double captions = 7 * f->Label32->height() + f->LANCER->height();
  for (tk::Label* l : {f->Label32, f->Label33, f->Label34, f->Label35, f->Label36})
    EXPECT_DOUBLE_EQ(l->top(), captions) << l->objectName().toStdString();
  EXPECT_DOUBLE_EQ(f->Label32->left(), f->Label32->height());
  EXPECT_DOUBLE_EQ(f->Label33->left(), f->ENERGIES->left());
  EXPECT_DOUBLE_EQ(f->Label34->left(), f->NATURE->left());
  // The step titles half a quit-label height inside Label35, their lists
  // centred right under them.
  EXPECT_DOUBLE_EQ(f->AUGMENTE->left(), f->Label35->left() + F / 2);
  EXPECT_DOUBLE_EQ(f->DIMINUE->left() + f->DIMINUE->width(), f->Label35->left() + f->Label35->width() - F / 2);
  // The extra tenth of a height leaves a thin gap under Label35.
  EXPECT_DOUBLE_EQ(f->AUGMENTE->top(), f->Label35->top() + 1.1 * f->Label35->height());
  EXPECT_DOUBLE_EQ(f->EPAISPLUS->top(), bottom(f->AUGMENTE));
  EXPECT_DOUBLE_EQ(f->EPAISMOINS->top(), f->EPAISPLUS->top());
  // Half the difference in width goes on each side: a title of 1500 over a list of 1100 puts the
  // list 200 further right.
  EXPECT_DOUBLE_EQ(f->EPAISPLUS->left(), f->AUGMENTE->left() + (f->AUGMENTE->width() - f->EPAISPLUS->width()) / 2);
  EXPECT_DOUBLE_EQ(f->ELEMENTS->top(), f->ENERG->top());
  // Lists: as wide as their measuring text, k rows high.
  struct List {
    tk::ListBox* list;
    const char* measuring;
    // rows is the number of entries, k how many show at once. Where rows is larger, as with 17
    // against 7, the list scrolls, which is why choose() scrolls to an entry before clicking it.
    int rows, k;
  } lists[] = {
      {f->LANCER_N, "  En continu       ", 17, 7},
      {f->ENERG, "    20000 keV         ", 11, 7},
      {f->ELEMENTS, "  Silicium        (semi-conducteur)   ", 5, 5},
      {f->EPAISPLUS, "    50 mm  ", 6, 6},
      {f->EPAISMOINS, "    50 mm  ", 6, 6},
      {f->INFOS, " A propos de HOLQUA       ", 3, 3},
  };
  for (const List& l : lists) {
    // Measured in the font of MOT1, a label that is itself hidden at the start, so changing its
    // font resizes these lists.
    EXPECT_DOUBLE_EQ(l.list->width(), tk::textWidth(f->MOT1->font(), l.measuring)) << l.measuring;
    EXPECT_EQ(l.list->listCount(), l.rows) << l.measuring;
    EXPECT_EQ(l.list->rowsShown(), l.k) << l.measuring;
    EXPECT_EQ(l.list->toolTip(), " Cliquez sur votre choix pour l'utiliser ");
  }
  // The information menu stays inside the screen's right edge.
  const double sw = tk::Form::screenWidth();
  // The small margin absorbs rounding when left and width are added as doubles.
  EXPECT_LE(f->Label36->left() + f->Label36->width(), sw - F + 1e-6);
  EXPECT_LE(f->INFOS->left() + f->INFOS->width(), sw - f->Label33->height() + 1e-6);
  // Index 16 is the last entry, the one the runs tests pick for the continuous stream.
  EXPECT_EQ(f->LANCER_N->itemText(16), "  En continu ");
  EXPECT_EQ(f->EPAIS->caption(), utf8(" Epaisseur du déteteur "));
}

// ---- the hover menus -------------------------------------------------------------

TEST_F(HolquaTest, AtMostOneMenuOpens) {
  open();
  user::hover(f->NATURE);
  user::hover(f->ENERGIES);
  EXPECT_TRUE(f->ENERG->isVisible());
  EXPECT_TRUE(f->Label33->isVisible());
  for (QWidget* w : std::initializer_list<QWidget*>{f->ELEMENTS, f->Label34, f->LANCER_N, f->Label32, f->INFOS})
    EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
  // At 30 mm the thickness can go either way, so both titles and both lists must appear.
  user::hover(f->EPAIS);
  EXPECT_FALSE(f->ENERG->isVisible());
  EXPECT_FALSE(f->Label33->isVisible());
  for (QWidget* w : std::initializer_list<QWidget*>{f->Label35, f->AUGMENTE, f->EPAISPLUS, f->DIMINUE, f->EPAISMOINS})
    EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
  // Into the list and across the free window area: it stays open; a click
  // on the window closes it.
  user::hover(f->EPAISPLUS);
  user::moveTo(f.get(), QPoint(5, f->height() / 15 * 0 + int(f->EMISSIONS1->top() / 15) - 20));
  EXPECT_TRUE(f->EPAISPLUS->isVisible());
  // The same free spot as the move above, 5 pixels from the left and 20 above EMISSIONS1, so only
  // the click can account for the menu closing.
  user::clickAt(f.get(), QPoint(5, int(f->EMISSIONS1->top() / 15) - 20));
  EXPECT_FALSE(f->EPAISPLUS->isVisible());
  EXPECT_FALSE(f->Label35->isVisible());
}

TEST_F(HolquaTest, TheThicknessMenuAtItsLimits) {
  data("150");
  open();
  thicker(5);
  thicker(5);  // 100 mm
  user::hover(f->TITRE);  // closed
  // The menu has to be closed and opened anew for this check, since the limits show when it opens.
  // At 100 mm the title for thicker stays visible but disabled, and its list is left out.
  user::hover(f->EPAIS);
  EXPECT_TRUE(f->AUGMENTE->isVisible());
  EXPECT_FALSE(f->AUGMENTE->isEnabled());
  EXPECT_FALSE(f->EPAISPLUS->isVisible());
  EXPECT_TRUE(f->DIMINUE->isVisible());
  EXPECT_TRUE(f->EPAISMOINS->isVisible());
  // Open: moving over the heading again changes nothing.
  f->EPAISMOINS->hide();
  // The list was hidden by hand just before as a marker: if this hover opened the menu again, the
  // list would come back.
  user::hover(f->EPAIS);
  EXPECT_FALSE(f->EPAISMOINS->isVisible());
  // Closes the menu first. Otherwise the next hover would find it open, leave the hidden list
  // hidden, and choose() would fail on its visibility check.
  user::hover(f->Picture1, QPoint(2, 2));
  thinner(5);
  thinner(5);  // 1 mm
  user::hover(f->Picture1, QPoint(2, 2));
  user::hover(f->EPAIS);
  EXPECT_FALSE(f->DIMINUE->isEnabled());
  EXPECT_FALSE(f->EPAISMOINS->isVisible());
  EXPECT_TRUE(f->EPAISPLUS->isVisible());
  EXPECT_TRUE(f->AUGMENTE->isEnabled());
}

TEST_F(HolquaTest, EraseHeadingAndBandCloseTheMenus) {
  data("150");
  open();
  // One photon is enough to enable EFFACER. Qt delivers no mouse events to a disabled widget, so
  // without this run the hover below would test nothing.
  run(0);  // EFFACER enabled: it hears the pointer
  user::hover(f->NATURE);
  // Over EFFACER only the caption Label34 goes; the list of detectors stays until the pointer
  // reaches the band.
  user::hover(f->EFFACER);
  EXPECT_FALSE(f->Label34->isVisible());
  EXPECT_TRUE(f->ELEMENTS->isVisible());
  user::hover(f->FIN);  // no reaction
  EXPECT_TRUE(f->ELEMENTS->isVisible());
  user::hover(f->Picture1, QPoint(2, 2));
  EXPECT_FALSE(f->ELEMENTS->isVisible());
  user::hover(f->INFORMATIONS);
  EXPECT_TRUE(f->INFOS->isVisible());
  // A click on another heading, not just a hover, must also close the open menu.
  user::click(f->NATURE);
  EXPECT_FALSE(f->INFOS->isVisible());
  user::hover(f->LANCER);
  user::click(f->ENERGIES);
  EXPECT_FALSE(f->LANCER_N->isVisible());
}

// ---- the pages -------------------------------------------------------------------

TEST_F(HolquaTest, PagesOpenFromTheListAndCloseOnAnyClick) {
  open();
  // The null entry skips the title check for the third page, whose texts NoticePage checks.
  const char* titles[] = {"UTILISATION", "INTERACTIONS DES PHOTONS", nullptr};
  for (int row = 0; row < 3; ++row) {
    choose(f->INFORMATIONS, f->INFOS, row);
    ASSERT_TRUE(f->Picture2->isVisible()) << row;
    EXPECT_TRUE(f->BLANCS->isVisible());
    EXPECT_FALSE(f->FIN->isVisible());
    EXPECT_FALSE(f->INFOS->isVisible());
    EXPECT_FALSE(f->Label36->isVisible());
    if (titles[row]) {
      EXPECT_EQ(f->pageLabel(1)->caption(), titles[row]);
    }
    EXPECT_EQ(f->pageLabel(2)->toolTip(), " Cliquez sur cette page pour en sortir ");
    // Clicks a different label on the second page, so that leaving does not depend on one
    // particular label.
    user::click(row == 1 ? f->pageLabel(9) : f->pageLabel(2));
    EXPECT_FALSE(f->Picture2->isVisible()) << row;
    EXPECT_FALSE(f->BLANCS->isVisible());
    EXPECT_TRUE(f->FIN->isVisible());
  }
  choose(f->INFORMATIONS, f->INFOS, 1);
  // Two pixels in from the left and 30 twips, again two pixels, below the band.
  user::clickAt(f.get(), QPoint(2, int((f->Picture1->height() + 30) / 15)));  // the backdrop
  EXPECT_FALSE(f->Picture2->isVisible());
}

TEST_F(HolquaTest, UsagePage) {
  open();
  const Screen& s = screen();
  f->UTILIS();
  EXPECT_EQ(f->pageLabel(2)->fontSize(), s.body);
  EXPECT_EQ(f->pageLabel(1)->fontSize(), s.title);
  EXPECT_EQ(f->pageLabel(26)->fontSize(), s.title);
  // This one line in the body font sets the page width, so a longer text elsewhere on the page
  // does not widen it.
  const double W = tk::textWidth(f->pageLabel(2)->font(),
                                 utf8("  L'expérience se réalise sans la visualisation. Le comptage des photons émis "
                                      "par la source, celui des absorbés       "));
  EXPECT_DOUBLE_EQ(f->BLANCS->width(), W);
  EXPECT_DOUBLE_EQ(f->BLANCS->left(), (tk::Form::screenWidth() - W) / 2);
  EXPECT_DOUBLE_EQ(f->pageLabel(1)->top(), f->pageLabel(1)->height() / 2);
  for (int n = 2; n <= 28; ++n) {
    // isHidden() reads the label's own flag, whereas isVisible() would also depend on its parents
    // being shown.
    EXPECT_FALSE(f->pageLabel(n)->isHidden()) << n;
    EXPECT_DOUBLE_EQ(f->pageLabel(n)->top(), bottom(f->pageLabel(n - 1))) << n;
  }
  EXPECT_TRUE(f->pageLabel(29)->isHidden());
  const double indent = f->pageLabel(2)->height();
  for (int n : {2, 10, 12, 18, 20, 24}) EXPECT_DOUBLE_EQ(f->pageLabel(n)->left(), indent) << n;
  // These labels continue a line that opens with a heading: they start after the indent plus the
  // width of label 2, whatever the width of their own heading.
  for (int n : {3, 5, 8, 14, 16})
    EXPECT_DOUBLE_EQ(f->pageLabel(n)->left(), indent + f->pageLabel(2)->width()) << n;
  for (int n : {4, 6, 7, 9, 11, 27, 28}) EXPECT_DOUBLE_EQ(f->pageLabel(n)->left(), 0) << n;
  EXPECT_DOUBLE_EQ(f->pageLabel(23)->left(), 5 * f->FIN->height());
  EXPECT_DOUBLE_EQ(f->pageLabel(26)->width(), W);
  EXPECT_EQ(f->pageLabel(7)->caption(), "  qui ont interagit dans le détecteur, sont affichés.");
  EXPECT_EQ(f->pageLabel(2)->palette().color(QPalette::WindowText), tk::bgr(0xFF0000));
  EXPECT_EQ(f->pageLabel(4)->palette().color(QPalette::WindowText), tk::bgr(0x000000));
  // The bottom of the last label plus one blank line of the same height.
  const double H = f->pageLabel(28)->top() + 2 * f->pageLabel(28)->height();
  EXPECT_DOUBLE_EQ(f->BLANCS->height(), H);
  // A fifth of the free height goes above the page. With a screen of 11520, a page of 8000 and a
  // band of 600, that is 2920 / 5 = 584.
  EXPECT_DOUBLE_EQ(f->BLANCS->top(), (tk::Form::screenHeight() - H - f->Picture1->height()) / 5);
}

TEST_F(HolquaTest, InteractionsPageAfterTheUsagePage) {
  open();
  f->UTILIS();
  f->INTERS();
  // Both pages use the same numbered labels. The usage page has just shown 28 of them and this one
  // needs 12, so INTERS must hide the remainder or old text would show through.
  for (int n = 13; n <= 28; ++n) EXPECT_TRUE(f->pageLabel(n)->isHidden()) << n;
  for (int n = 1; n <= 12; ++n) EXPECT_FALSE(f->pageLabel(n)->isHidden()) << n;
  // Thirteen places so that the index equals the label number; L[0] is never set or read.
  tk::Label* L[13];
  for (int n = 1; n <= 12; ++n) L[n] = f->pageLabel(n);
  const double W = tk::textWidth(L[2]->font(), utf8("      Si   MU  représente le coefficient d'atténuation "
                                                    "linéique moyen associé aux trois effets,  et  x  l'épaisseur "
                                                    "de l'écran, "));
  EXPECT_DOUBLE_EQ(f->BLANCS->width(), W);
  EXPECT_DOUBLE_EQ(L[1]->top(), L[1]->height());
  // The factors count line heights from one top to the next: 1.5 leaves half a line free, 2 a
  // whole line, and 4 three lines.
  EXPECT_DOUBLE_EQ(L[2]->top(), L[1]->top() + 1.5 * L[1]->height());
  EXPECT_DOUBLE_EQ(L[3]->top(), bottom(L[2]));
  EXPECT_DOUBLE_EQ(L[6]->top(), L[5]->top() + 2 * L[5]->height());
  EXPECT_DOUBLE_EQ(L[7]->top(), L[6]->top() + 4 * L[6]->height());
  EXPECT_DOUBLE_EQ(L[9]->top(), L[8]->top() + 2 * L[8]->height());
  EXPECT_DOUBLE_EQ(L[12]->top(), bottom(L[11]));
  for (int n : {6, 9}) {
    EXPECT_DOUBLE_EQ(L[n]->width(), W) << n;
    EXPECT_EQ(L[n]->palette().color(QPalette::WindowText), tk::bgr(0xFF0000)) << n;
  }
  EXPECT_EQ(L[9]->caption(), "N(x) = N(0)   Exp(- MU . x)");
  const double H = L[12]->top() + 2 * L[12]->height();
  EXPECT_DOUBLE_EQ(f->BLANCS->height(), H);
  EXPECT_DOUBLE_EQ(f->BLANCS->top(), (tk::Form::screenHeight() - H - f->Picture1->height()) / 5);
}

TEST_F(HolquaTest, NoticePage) {
  open();
  choose(f->INFORMATIONS, f->INFOS, 2);
  EXPECT_EQ(f->pageLabel(2)->caption(), "Logiciel : HOLQUA_11");
  EXPECT_EQ(f->pageLabel(9)->caption(), utf8("Fichier associé : HOLQUA_11.KVX"));
  EXPECT_TRUE(f->pageLabel(3)->caption().contains("13.0.0.0"));
  // The colons one under the other.
  const QFont& font = f->pageLabel(2)->font();
  // Left edge plus the width of the text up to the colon gives the colon's position; 15 twips
  // allow a difference of one pixel.
  EXPECT_NEAR(f->pageLabel(2)->left() + tk::textWidth(font, "Logiciel :"),
              f->pageLabel(9)->left() + tk::textWidth(font, utf8("Fichier associé :")), 15);
  const double H = f->BLANCS->height();
  // This page takes a quarter of the free height above it, not a fifth as the other two do, so the
  // three cannot share one formula unchanged.
  EXPECT_DOUBLE_EQ(f->BLANCS->top(), (tk::Form::screenHeight() - H - f->Picture1->height()) / 4);
}

}  // namespace
}  // namespace holqua::testing
