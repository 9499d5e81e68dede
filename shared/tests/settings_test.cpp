// The per-program settings of the framework's boxes, panels, pages and band,
// on the screen given to the test (800x600, 1024x768 or 1920x1080).
#include <gtest/gtest.h>

#include <QApplication>
#include <functional>

#include "number_text.h"
#include "program_form.h"
#include "user.h"

namespace {

// Common starting settings: the hover reactions are left at their defaults, and a test that needs
// others changes its own copy before building the form.
fw::BandSettings band() {
  fw::BandSettings b;
  b.windowCaption = QStringLiteral("TEST");
  b.pictureName = QStringLiteral("TEST_Image1");
  b.title = QStringLiteral("TEST : une fenêtre de réglages");
  return b;
}

// A bare program window: the band, one menu, the page surface and whatever
// box or panel a test lays out on it.
class SettingsForm : public fw::ProgramForm {
 public:
  tk::Label* MENU = nullptr;
  tk::Label* Label31 = nullptr;
  tk::ListBox* LISTE = nullptr;

  // The order counts: FIN gives the font size and Picture1 the height under which the menu goes,
  // so the band is laid out before the menu, caption and list. With label39 true, the page surface
  // gets one more label, numbered 39.
  explicit SettingsForm(const fw::BandSettings& b = band(), bool label39 = false)
      : fw::ProgramForm("Form1", fw::DataFileRule{}) {
    ECHELLE_ECRAN(b);
    BANDEAU_TITRE(b);
    layoutMeasuringLabel();
    const double F = FIN->fontSize();
    MENU = heading("MENU", "  Menu  ", F);
    MENU->move(0, Picture1->height());
    Label31 = listCaption("Label31", " Choix ", F);
    // Twice the menu's height leaves a gap of one menu height between the menu and the caption.
    Label31->move(0, MENU->top() + 2 * MENU->height());
    LISTE = choiceList("LISTE");
    layoutList(LISTE, F, {" un ", " deux "}, "  deux  ", 2);
    LISTE->move(0, Label31->top() + Label31->height());
    // This first entry gets index 0, which the mouse-move handler of MENU opens.
    menus.add({MENU, Label31, {LISTE}});
    MENU->onMouseMove = [this](const tk::MouseData&) { menus.open(0); };
    PAGE_INFORMATION(0xFF0000, 30, " fond ", " page ", " Cliquez pour fermer cette page ", label39);
    placeFullScreen();
    show();
  }
  double H(const tk::Label* l) const { return l->height(); }
};

struct SettingsTest : ::testing::Test {
  void SetUp() override { user::settle(10); }
};

// Looks a label up by its object name inside one box, so names such as ATT_01 or DISK_4 must stay
// as the layout code gives them. The tests take a null result to mean that there is no such label.
tk::Label* line(const tk::PictureBox* box, const char* name) { return user::find<tk::Label>(box, name); }

// ---- confirmation box --------------------------------------------------------

TEST_F(SettingsTest, ConfirmationBoxStandsWhereItsSettingsSay) {
  // Settings and expected places are functions of the form, because they depend on heights known
  // only once a form has been built for the current screen.
  struct Case {
    const char* what;
    std::function<void(fw::ConfirmSettings&, const SettingsForm&)> set;
    std::function<QPointF(const SettingsForm&, double w, double h)> expected;
    bool bold, framed;
  } cases[] = {
      {"centred by default", [](fw::ConfirmSettings&, const SettingsForm&) {},
       [](const SettingsForm& f, double w, double h) { return QPointF((f.width() - w) / 2, f.height() / 2 - h / 2); },
       true, false},
      {"at five and twelve quit heights",
       [](fw::ConfirmSettings& c, const SettingsForm& f) {
         c.position.place = fw::BoxPlace::At;
         c.position.left = 5 * f.H(f.FIN);
         c.position.top = 12 * f.H(f.FIN);
       },
       [](const SettingsForm& f, double, double) { return QPointF(5 * f.H(f.FIN), 12 * f.H(f.FIN)); }, true, false},
      {"across, on the beam axis, regular lines and framed answers",
       [](fw::ConfirmSettings& c, const SettingsForm& f) {
         c.position.place = fw::BoxPlace::AcrossCentredOn;
         // Here centreY is the middle of the box, not its top: with a form 9000 high and a box
         // 2000 high, centreY is 4950 and the expected top 3950.
         c.position.centreY = std::nearbyint(0.55 * f.height());
         c.boldLines = false;
         c.answerBorder = true;
       },
       [](const SettingsForm& f, double w, double h) {
         return QPointF((f.width() - w) / 2, std::nearbyint(0.55 * f.height()) - h / 2);
       },
       false, true},
  };
  for (const Case& c : cases) {
    // Each case builds its own form, so no position, font or border is left over from the case
    // before.
    SettingsForm f;
    fw::ConfirmSettings s;
    s.warning1 = "    Tous les comptages seront effacés    ";
    s.question = "CLIQUEZ SUR VOTRE CHOIX";
    s.points = double(tk::whole(20 * f.ECHVERTI_S));
    // Runs after the common settings, so that a case can override them, and before the layout that
    // uses them.
    c.set(s, f);
    f.layoutConfirmBox(s);
    tk::PictureBox* box = f.ATTENTION.box;
    // The box has its final size only after the layout, so the expected corner is worked out here.
    const QPointF at = c.expected(f, box->width(), box->height());
    EXPECT_DOUBLE_EQ(box->left(), at.x()) << c.what;
    EXPECT_DOUBLE_EQ(box->top(), at.y()) << c.what;
    EXPECT_DOUBLE_EQ(box->width(), line(box, "ATT_01")->width()) << c.what;
    EXPECT_EQ(f.OUI->fontBold(), c.bold) << c.what;
    EXPECT_EQ(line(box, "ATT_01")->fontBold(), c.bold) << c.what;
    EXPECT_EQ(f.OUI->border(), c.framed) << c.what;
    EXPECT_EQ(f.NON->border(), c.framed) << c.what;
    // The second warning exists in every box, hidden when it has no text.
    ASSERT_NE(line(box, "ATT_02"), nullptr) << c.what;
    // isHidden reads the label's own state. The box is not open yet, so isVisible would be false
    // for every label in it and would prove nothing.
    EXPECT_TRUE(line(box, "ATT_02")->isHidden()) << c.what;
    EXPECT_FALSE(box->isVisible());
  }
}

TEST_F(SettingsTest, ASecondWarningStandsOnItsRow) {
  SettingsForm f;
  fw::ConfirmSettings s;
  s.warning1 = "    Les résultats obtenus    ";
  s.warning2 = "VONT ETRE EFFACEES";
  s.question = "CLIQUEZ SUR VOTRE CHOIX";
  s.warning2Row = 4;
  s.points = double(tk::whole(18 * f.ECHVERTI_S));
  f.layoutConfirmBox(s);
  tk::Label* w2 = line(f.ATTENTION.box, "ATT_02");
  ASSERT_NE(w2, nullptr);
  EXPECT_FALSE(w2->isHidden());
  EXPECT_DOUBLE_EQ(w2->top(), 4 * line(f.ATTENTION.box, "ATT_00")->height());
  EXPECT_DOUBLE_EQ(w2->left(), (f.ATTENTION.box->width() - w2->width()) / 2);
}

// ---- missing-file panel ------------------------------------------------------

TEST_F(SettingsTest, PanelLinesTakeTheirColoursAndThePanelItsPlace) {
  struct Case {
    const char* what;
    fw::BoxPlace place;
    std::uint32_t colors[5];
  } cases[] = {
      {"centred, the last line green", fw::BoxPlace::Centred, {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0x00FF00}},
      {"on the beam axis, the last line yellow", fw::BoxPlace::AcrossCentredOn,
       {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0x00FFFF}},
  };
  for (const Case& c : cases) {
    SettingsForm f;
    fw::DiskSettings d;
    d.style = fw::DiskStyle::FiveLines;
    // Filling starts at index 1, so the first of the five lines keeps its default text.
    d.lines[1] = "Il manque un fichier";
    d.lines[2] = "Placez GASPUL1 dans son lecteur";
    d.lines[3] = "  ou effectuez une nouvelle installation  ";
    d.lines[4] = "Cliquez ensuite sur  \" Lancer \"";
    d.fontName = "Times New Roman";
    d.points = double(tk::whole(20 * f.ECHVERTI_S));
    d.heightRows = 10;
    std::copy(std::begin(c.colors), std::end(c.colors), std::begin(d.colors));
    d.position.place = c.place;
    // Set in both cases: the centred panel must ignore it, and the other one must take it as its
    // vertical middle.
    d.position.centreY = 0.6 * f.height();
    f.layoutDiskPanel(d);
    tk::PictureBox* p = f.DISK_0.box;
    for (int i = 0; i < 5; ++i) {
      // Labels count from 1 and colours from 0, so colors[4] is checked on DISK_5.
      tk::Label* l = line(p, QStringLiteral("DISK_%1").arg(i + 1).toLatin1().constData());
      ASSERT_NE(l, nullptr);
      // Colours are written blue, green, red from the high byte down: 0x00FFFF has no blue and
      // full green and red, hence yellow.
      EXPECT_EQ(l->palette().color(QPalette::Active, QPalette::WindowText), tk::bgr(c.colors[i])) << c.what << i;
    }
    // DISK_4 sets both measures: the panel is as wide as that label, and heightRows counts its
    // heights.
    const double h4 = line(p, "DISK_4")->height();
    EXPECT_DOUBLE_EQ(p->width(), line(p, "DISK_4")->width()) << c.what;
    EXPECT_DOUBLE_EQ(p->height(), 10 * h4) << c.what;
    EXPECT_DOUBLE_EQ(p->left(), (f.width() - p->width()) / 2) << c.what;
    const double top = c.place == fw::BoxPlace::Centred ? (f.height() - p->height()) / 2 : 0.6 * f.height() - p->height() / 2;
    EXPECT_DOUBLE_EQ(p->top(), top) << c.what;
  }
}

// ---- pages --------------------------------------------------------------------

TEST_F(SettingsTest, TextPageHeadingTopPageTopAndSkippedLabels) {
  // Lines fill the labels from 2 upwards and pass over the skipped ones: with 2 and 4 skipped,
  // three lines land on 3, 5 and 6.
  struct Case {
    double headingTop, lowerDivisor;
    std::vector<int> skip;
    std::vector<int> shown;  // labels the lines go on, after the heading
  } cases[] = {
      {0.25, 0, {3}, {2, 4, 5}},
      {0.5, 4, {}, {2, 3, 4}},
      {1, 5, {2, 4}, {3, 5, 6}},
  };
  for (const Case& c : cases) {
    SettingsForm f;
    fw::TextPage p;
    p.measuringText = "   Une ligne qui mesure la page   ";
    p.heading = "UTILISATION";
    p.headingTop = c.headingTop;
    p.lowerDivisor = c.lowerDivisor;
    p.skipLabels = c.skip;
    p.lines = {{"un"}, {"deux"}, {"trois"}};
    f.PAGE_TEXTE(p);
    tk::Label* h = f.pageLabel(1);
    EXPECT_DOUBLE_EQ(h->top(), c.headingTop * h->height());
    const tk::Label* last = nullptr;
    for (std::size_t i = 0; i < c.shown.size(); ++i) {
      tk::Label* l = f.pageLabel(c.shown[i]);
      EXPECT_EQ(l->caption(), p.lines[i].text) << c.headingTop;
      EXPECT_FALSE(l->isHidden());
      last = l;
    }
    for (int n : c.skip) EXPECT_TRUE(f.pageLabel(n)->isHidden()) << n;
    // The page ends one line height below its last line, so its height follows the last label used
    // and not the number of lines.
    const double H = last->top() + 2 * last->height();
    EXPECT_DOUBLE_EQ(f.BLANCS->height(), H);
    // The divisor shares out the height left over by the page and the band: 9000 - 5000 - 400 =
    // 3600, divided by 4, puts the top at 900. Zero means the top edge and must never reach the
    // division.
    const double top = c.lowerDivisor > 0 ? (f.height() - H - f.Picture1->height()) / c.lowerDivisor : 0;
    EXPECT_DOUBLE_EQ(f.BLANCS->top(), top) << c.lowerDivisor;
  }
}

TEST_F(SettingsTest, AFittedPageLowersItsBodyToTheScreenWidth) {
  SettingsForm f;
  fw::TextPage p;
  // About 1.3 screens wide at 13 points on every test screen.
  p.measuringText = QString(int(f.width() / 15 / 6), QChar(u'm'));
  p.heading = "DECROISSANCE RADIOACTIVE ";
  p.bodyPoints = 13;
  p.headingPoints = 16;
  p.headingTop = 0.25;
  p.fitBody = true;
  p.lines = {{"première"}, {"deuxième"}};
  f.PAGE_TEXTE(p);
  const double start = double(tk::whole(13 * f.ECHVERTI_S));
  // A_I holds the body size after fitting. If it had not dropped below the starting size, the text
  // would have fitted at once and the checks below would test nothing.
  ASSERT_LT(f.A_I, start);
  EXPECT_LE(f.BLANCS->width(), f.width());
  // One point more would not fit.
  tk::Label probe(&f, "probe");
  // The probe measures the same text in the body's font, which shows that the fitting stopped at
  // the largest size that fits and did not shrink further than needed.
  probe.setAutoSize(true);
  probe.setFontName(f.pageLabel(2)->fontName());
  probe.setFontSize(f.A_I + 1);
  probe.setCaption(p.measuringText);
  EXPECT_GT(probe.width(), f.width());
  EXPECT_EQ(f.pageLabel(3)->fontSize(), f.A_I);
  // Only the body is fitted; the heading keeps its own scaled size.
  EXPECT_EQ(f.pageLabel(1)->fontSize(), double(tk::whole(16 * f.ECHVERTI_S)));
}

TEST_F(SettingsTest, AWideLineSpansThePageLeftAligned) {
  SettingsForm f;
  fw::TextPage p;
  p.measuringText = "   Une ligne qui mesure la page   ";
  p.heading = "PAGE";
  fw::PageLine wide{"  irradiation sous un flux de neutrons."};
  wide.wide = true;
  p.lines = {{"un"}, wide};
  f.PAGE_TEXTE(p);
  // Label 1 is the heading and the first line goes on label 2, so the wide line is on label 3.
  tk::Label* l = f.pageLabel(3);
  EXPECT_DOUBLE_EQ(l->width(), f.BLANCS->width());
  // The mask drops the vertical flags, so only the horizontal alignment is compared.
  EXPECT_EQ(l->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
  EXPECT_EQ(l->left(), 0);
}

TEST_F(SettingsTest, LineLabelsCarryTheirTooltipAndLabel39ComesAfterLabel30) {
  SettingsForm f(band(), true);
  for (int n = 1; n <= 30; ++n) EXPECT_EQ(f.pageLabel(n)->toolTip(), " Cliquez pour fermer cette page ") << n;
  // Numbers 31 to 38 are a real gap, looked up by object name because pageLabel throws for a
  // number it does not have.
  for (int n = 31; n <= 38; ++n) EXPECT_EQ(user::find<tk::Label>(f.BLANCS, QStringLiteral("Label%1").arg(n)), nullptr) << n;
  tk::Label* l39 = f.pageLabel(39);
  ASSERT_NE(l39, nullptr);
  EXPECT_EQ(l39->objectName(), "Label39");
  EXPECT_EQ(l39->parentWidget(), f.BLANCS);
  EXPECT_EQ(l39->toolTip(), " Cliquez pour fermer cette page ");

  // A page line of its own: shown by a page, hidden by the reset, and a click on it closes the page.
  f.openPage([&] {
    // The frame comes first, then the lines, and pageBottom last, since it takes the label that
    // ends the page. Label 39 serves as an ordinary line here.
    f.pageFrame(2, "   mesure   ", 12, "PAGE", 16, 0xFF00FF);
    f.pageLine(39, "  la trente-neuvième ligne", 12, 0)->show();
    f.pageLine(2, "   mesure   ", 12, 0)->show();
    f.pageBottom(f.pageLabel(39));
  });
  user::settle();
  EXPECT_TRUE(l39->isVisible());
  user::click(l39);
  EXPECT_FALSE(f.Picture2->isVisible());
  // Closing the page is checked on Picture2; the reset must also hide each label itself, so that
  // the next page does not show old lines.
  f.INVISIBLE();
  EXPECT_TRUE(l39->isHidden());
  EXPECT_TRUE(f.pageLabel(2)->isHidden());
}

TEST_F(SettingsTest, WithoutLabel39ThereIsNone) {
  SettingsForm f;
  EXPECT_EQ(f.pageLabelCount(), 30);
  // An absent label is reported by an exception, not by a null pointer.
  EXPECT_THROW(f.pageLabel(39), std::out_of_range);
}

TEST_F(SettingsTest, TheNoticePageCarriesTheProgramsVersionAndTopRule) {
  struct Case {
    QString version;
    double divisor;
  } cases[] = {{"1.1", 0}, {"13.0.0.0", 4}, {"13.0.0.0", 5}};
  for (const Case& c : cases) {
    SettingsForm f;
    fw::PARAMETRES_LICENCE p = fw::licenceTexts(c.version);
    p.softwareLine = "Logiciel : TEST_11";
    p.dataFileLine = "Fichier associé : TEST_11.KVX";
    p.lowerDivisor = c.divisor;
    f.LICENCE(p);
    // The blank after the version makes the match exact: 1.1 would not pass for 1.10.
    EXPECT_TRUE(f.pageLabel(3)->caption().startsWith("Version " + c.version + " ")) << f.pageLabel(3)->caption().toStdString();
    // Label 8 carries the last line of the notice, so the height and top rules of the text pages
    // apply from there.
    const double H = f.pageLabel(8)->top() + 2 * f.pageLabel(8)->height();
    EXPECT_DOUBLE_EQ(f.BLANCS->height(), H);
    EXPECT_DOUBLE_EQ(f.BLANCS->top(), c.divisor > 0 ? (f.height() - H - f.Picture1->height()) / c.divisor : 0);
  }
}

// ---- band ----------------------------------------------------------------------

TEST_F(SettingsTest, BandHoversFollowTheirSettings) {
  // Default: FIN closes the lists and keeps the caption; the title closes all.
  {
    SettingsForm f;
    user::settle();
    user::hover(f.MENU);
    user::hover(f.FIN);
    EXPECT_FALSE(f.LISTE->isVisible());
    EXPECT_TRUE(f.Label31->isVisible());
    // The list was closed by FIN, so the menu is opened again before the title is tried.
    user::hover(f.MENU);
    user::hover(f.TITRE);
    EXPECT_FALSE(f.Label31->isVisible());
  }
  // Given: each place runs its own reaction, and nothing else.
  fw::BandSettings b = band();
  // The reactions capture this list by reference, so it is declared before the form and outlives
  // it.
  QStringList heard;
  b.finHover = [&] { heard << "FIN"; };
  b.titleHover = [&] { heard << "TITRE"; };
  b.pictureHover = [&] { heard << "image"; };
  b.bandHover = [&] { heard << "band"; };
  SettingsForm f(b);
  user::settle();
  user::hover(f.MENU);
  for (QWidget* w : std::initializer_list<QWidget*>{f.FIN, f.TITRE, f.programImage}) user::hover(w);
  // Two pixels right of the picture the pointer is on the bare band. The qualified call takes Qt's
  // own width in pixels, the unit QPoint needs here.
  user::hover(f.Picture1, QPoint(f.programImage->QWidget::width() + 2, 2));
  EXPECT_EQ(heard, QStringList({"FIN", "TITRE", "image", "band"}));
  // The list opened from MENU is still there: a given reaction replaces the default closing
  // instead of adding to it.
  EXPECT_TRUE(f.LISTE->isVisible());
  EXPECT_TRUE(f.Label31->isVisible());
}

// Same sign place as TEXTE_NOMBRE, plus one blank after the digits: 8305 takes six characters, and
// -3 has its minus where the leading blank would be.
TEST(PrintedNumber, LeadingSignPlaceAndTrailingBlank) {
  EXPECT_EQ(fw::printedNumber(0), " 0 ");
  EXPECT_EQ(fw::printedNumber(8305), " 8305 ");
  EXPECT_EQ(fw::printedNumber(-3), "-3 ");
  EXPECT_EQ(fw::printedNumber(595L), " 595 ");
  EXPECT_EQ(fw::printedNumber(2.5f), " 2.5 ");
}

}  // namespace
