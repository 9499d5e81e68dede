// The hover menus and the closing of open lists.
#include "window_fixture.h"

namespace emission::testing {
namespace {

using MenusTest = WindowTest;

// The controls of the five hover groups. Whatever is not in the group expected to be open must be
// hidden, so a control missing from this list would go unchecked.
const char* const kMenuControls[] = {"ACTIV",   "VISU1",   "BIP2",    "INFOS",   "LANCER_N", "TEMPS_List", "Label31",
                                     "Label32", "Label34", "Label35", "Label36", "Label37",  "Label38"};

TEST_F(MenusTest, EachHeadingOpensItsGroupAndClosesTheOthers) {
  struct Case {
    const char* heading;
    std::vector<std::string> group;
  } cases[] = {
      {"ACTIVITE", {"ACTIV", "Label32"}},
      {"VISU", {"VISU1", "Label34"}},
      {"SON", {"BIP2", "Label35"}},
      {"INFORMATION", {"INFOS", "Label36"}},
      {"LANCER", {"Label37", "Label31", "LANCER_N", "Label38", "TEMPS_List"}},
      {"EFFACER", {}},
      {"TITRE", {}},
      {"Picture1", {}},
  };
  openStandard();
  form->EFFACER->setEnabled(true);  // a heading reacts only when enabled
  for (const Case& from : cases) {
    for (const Case& to : cases) {
      user::hover(user::find<QWidget>(form.get(), from.heading));
      // The loops go through each ordered pair, a heading followed by itself included. The three
      // cases with an empty group are places that open nothing and must still close what the first
      // hover opened.
      user::hover(user::find<QWidget>(form.get(), to.heading));
      for (const char* c : kMenuControls) {
        const bool inGroup = std::find(to.group.begin(), to.group.end(), c) != to.group.end();
        EXPECT_EQ(shown(c), inGroup) << from.heading << " then " << to.heading << ": " << c;
      }
    }
  }
}

TEST_F(MenusTest, TheQuitLabelClosesOnlyTheInformationList) {
  openStandard();
  user::hover(form->ACTIVITE);
  user::hover(form->FIN);
  EXPECT_TRUE(shown("ACTIV"));
  user::hover(form->INFORMATION);
  // Only the list goes: its caption Label36 stays, and the activity list above was left alone
  // altogether.
  user::hover(form->FIN);
  EXPECT_FALSE(shown("INFOS"));
  EXPECT_TRUE(shown("Label36"));
}

TEST_F(MenusTest, OpenListsStayOverTheDrawingAndTheResults) {
  openStandard();
  // The run makes the result labels visible, so there is something to hover over or click.
  byNumber(3);
  user::hover(form->VISU);
  user::hover(form->NOMBRE);
  user::moveTo(form.get(), QPoint(form->size().width() / 2, form->size().height() - 20));
  user::hover(form->VISU1);
  EXPECT_TRUE(shown("VISU1"));
  EXPECT_TRUE(shown("Label34"));
}

TEST_F(MenusTest, AClickOnTheDrawingOrAResultClosesTheMenus) {
  openStandard();
  byNumber(3);
  for (tk::Label* l : {form->NOMBRE, form->TEMPS_ECOULE, form->ACTIV_CALCULEE, form->ACTIV_REELLE}) {
    // Opened again for each label, because the click before has closed it.
    user::hover(form->LANCER);
    user::click(l);
    for (const char* c : kMenuControls) EXPECT_FALSE(shown(c)) << l->objectName().toStdString() << ": " << c;
  }
  user::hover(form->SON);
  user::clickAt(form.get(), QPoint(form->size().width() / 4, form->size().height() - 20));
  EXPECT_FALSE(shown("BIP2"));
  EXPECT_FALSE(shown("Label35"));

  // Not while the missing-file panel shows.
  user::hover(form->SON);
  // The panel is shown directly, without losing a data file, so that it alone explains why the
  // click no longer closes the list.
  form->showBox(form->DISK_0);
  user::clickAt(form.get(), QPoint(form->size().width() / 4, form->size().height() - 20));
  EXPECT_TRUE(shown("BIP2"));
}

TEST_F(MenusTest, TheEraseHeadingClosesTheMenusFirst) {
  openStandard();
  // One counted alpha enables the erase heading and makes it ask before erasing.
  byNumber(0);
  user::hover(form->ACTIVITE);
  user::click(form->EFFACER);
  EXPECT_FALSE(shown("ACTIV"));
  EXPECT_TRUE(shown("ATTENTION"));
}

}  // namespace
}  // namespace emission::testing
