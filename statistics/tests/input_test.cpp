// The mouse as the window takes it: only the left button acts, a quick click
// after a single count frees the pointer, and the lists show whole rows.
#include "window_fixture.h"

namespace mobrin::testing {
namespace {

const std::vector<double> kOne = {0.6, 0.5};  // a count of 1 at mean 1

struct ButtonCase {
  const char* name;
  Qt::MouseButton button;
  bool acts;
};

const ButtonCase kButtons[] = {
    {"left", Qt::LeftButton, true},
    {"right", Qt::RightButton, false},
    {"middle", Qt::MiddleButton, false},
};

// " en continu " starts an endless run on the left button only; the right and
// the middle start nothing.
TEST_F(WindowTest, OnlyTheLeftButtonStartsARun) {
  writeData(kOne);
  for (const ButtonCase& c : kButtons) {
    SCOPED_TRACE(c.name);
    MobrinForm& f = open();
    chooseSimulation(0);
    bool ran = false;
    duringRun(0, [&] {
      ran = true;
      user::press(f.ARRET_Label);
    });
    user::hover(f.LANCER1);
    f.LANCER_N->scrollToItem(f.LANCER_N->item(17));
    user::clickRow(f.LANCER_N, 17, c.button);
    user::settle(5);
    EXPECT_EQ(ran, c.acts);
    EXPECT_EQ(f.engine.SN_L > 0, c.acts);
    EXPECT_EQ(f.MODE_T == "C_1000000", c.acts);
    form.reset();
  }
}

// " Effacer " erases on the left button only.
TEST_F(WindowTest, OnlyTheLeftButtonErases) {
  writeData(kOne);
  for (const ButtonCase& c : kButtons) {
    SCOPED_TRACE(c.name);
    MobrinForm& f = open();
    chooseSimulation(0);
    setMean(1);
    run(0);
    ASSERT_EQ(f.engine.SN_L, 1);
    ASSERT_TRUE(f.EFFACERS->isEnabled());
    user::click(f.EFFACERS, QPoint(-1, -1), c.button);
    EXPECT_EQ(f.engine.SN_L, c.acts ? 0 : 1);
    EXPECT_EQ(f.NOMB_COMPT->visible(), !c.acts);
    form.reset();
  }
}

// A single count that ends at once, then a click whose release was already
// waiting: the headings answer the pointer at once afterwards.
TEST_F(WindowTest, AQuickClickOnASingleCountLeavesThePointerFree) {
  struct Case {
    const char* name;
    std::vector<double> data;  // none: the file is missing
    std::function<bool(MobrinForm&)> ended;
  } cases[] = {
      {"missing file", {}, [](MobrinForm& f) { return f.DISK_0.box->visible(); }},
      {"a value above 240", join({{0.15}, repeat(0.001, 250), {1.0}}),
       [](MobrinForm& f) { return f.DEPASSE->visible(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    removeData();
    if (!c.data.empty()) writeData(c.data);
    MobrinForm& f = open();
    chooseSimulation(0);
    setMean(1);
    user::hover(f.LANCER1);
    user::quickClickRow(f.LANCER_N, 0);
    ASSERT_TRUE(c.ended(f));
    ASSERT_FALSE(f.LANCER_N->visible());
    // The next heading the pointer reaches opens its menu, without a click.
    user::hover(f.INFORMATIONS);
    EXPECT_TRUE(f.INFOS->visible());
    EXPECT_TRUE(f.Label35->visible());
    user::hover(f.LANCER1);
    EXPECT_TRUE(f.LANCER_N->visible());
    EXPECT_FALSE(f.INFOS->visible());
    form.reset();
  }
}

// Each list shows the rows its layout asks for, whole, on every screen: the
// count list 8, the mean lists 5, the origins 4, the pages 5.
TEST_F(WindowTest, ListsShowTheirRowsWhole) {
  MobrinForm& f = open();
  struct Case {
    tk::ListBox* list;
    int rows;
  } cases[] = {{f.LANCER_N, 8}, {f.DIMINUE2, 5},          {f.VALEUR_A_List, 5},
               {f.AUGMENT2, 5}, {f.ASSOCIATIONS_List, 4}, {f.INFOS, 5}};
  for (const Case& c : cases) {
    const std::string name = c.list->objectName().toStdString();
    EXPECT_DOUBLE_EQ(user::rowsSeen(c.list), c.rows) << name;
    // Its height is those rows and its frame, no strip under the last row.
    EXPECT_EQ(c.list->QWidget::height(), c.rows * c.list->sizeHintForRow(0) + 2 * c.list->frameWidth()) << name;
  }
  // Opened, the count list shows rows 0 to 7 whole and the ninth not at all.
  chooseSimulation(0);
  user::hover(f.LANCER1);
  ASSERT_TRUE(f.LANCER_N->isVisible());
  const QRect inside = f.LANCER_N->viewport()->rect();
  EXPECT_TRUE(inside.contains(f.LANCER_N->visualItemRect(f.LANCER_N->item(7))));
  EXPECT_FALSE(inside.intersects(f.LANCER_N->visualItemRect(f.LANCER_N->item(8))));
}

}  // namespace
}  // namespace mobrin::testing
