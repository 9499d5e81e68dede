// Mouse input as the controls take it: only the left button acts, and input
// dropped after a step never leaves a press without its release.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QTest>

#include "tk.h"
#include "user.h"

namespace {

struct InputTest : ::testing::Test {
  tk::Form form{"Form1"};
  void SetUp() override {
    form.placeFullScreen();
    form.show();
    user::settle();
  }
};

// What each control heard of one click.
struct Heard {
  int downs = 0, ups = 0, clicks = 0;
  template <class C>
  void listen(C* c) {
    c->onMouseDown = [this](const tk::MouseData&) { ++downs; };
    c->onMouseUp = [this](const tk::MouseData&) { ++ups; };
    c->onClick = [this] { ++clicks; };
  }
};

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

// Every kind of control, and the window's own surface, hears only the left
// button; the others' clicks reach nothing, not even what lies beneath.
TEST_F(InputTest, OnlyTheLeftButtonActs) {
  auto* label = new tk::Label(&form, "Label1");
  label->setGeometryTwips(1500, 1500, 1500, 750);
  auto* image = new tk::Image(&form, "Image1");
  image->setGeometryTwips(4500, 1500, 1500, 750);
  auto* box = new tk::PictureBox(&form, "Picture1");
  box->setGeometryTwips(7500, 1500, 1500, 750);
  auto* list = new tk::ListBox(&form, "LANCER_N");
  list->setFontSize(12);
  for (const char* t : {" 1 ", " 2 ", " en continu "}) list->addItem(t);
  list->setGeometryTwips(10500, 1500, 2250, 3 * list->rowHeight());
  for (QWidget* w : std::initializer_list<QWidget*>{label, image, box, list}) w->show();
  user::settle();

  for (const ButtonCase& c : kButtons) {
    SCOPED_TRACE(c.name);
    Heard onLabel, onImage, onBox, onForm;
    onLabel.listen(label);
    onImage.listen(image);
    onBox.listen(box);
    onForm.listen(&form);
    int rowClicks = 0, listUps = 0, listDowns = 0;
    list->onClick = [&] { ++rowClicks; };
    list->onMouseUp = [&](const tk::MouseData&) { ++listUps; };
    list->onMouseDown = [&](const tk::MouseData&) { ++listDowns; };
    list->setListIndex(-1);

    user::click(label, QPoint(-1, -1), c.button);
    user::click(image, QPoint(-1, -1), c.button);
    user::click(box, QPoint(-1, -1), c.button);
    user::clickAt(&form, QPoint(50, 300), c.button);
    user::clickRow(list, 2, c.button);

    const int n = c.acts ? 1 : 0;
    for (const Heard* h : {&onLabel, &onImage, &onBox}) {
      EXPECT_EQ(h->downs, n);
      EXPECT_EQ(h->ups, n);
      EXPECT_EQ(h->clicks, n);
    }
    // The window's surface heard its own click only, never one on a control.
    EXPECT_EQ(onForm.clicks, n);
    EXPECT_EQ(rowClicks, n);
    EXPECT_EQ(listDowns, n);
    EXPECT_EQ(listUps, n);
    EXPECT_EQ(list->listIndex(), c.acts ? 2 : -1);
  }
}

// A right or middle press between the press and the release of the left
// button changes nothing of the left click.
TEST_F(InputTest, OtherButtonsDoNotBreakALeftClick) {
  auto* label = new tk::Label(&form, "Label1");
  label->setGeometryTwips(1500, 1500, 1500, 750);
  label->show();
  Heard heard;
  heard.listen(label);
  user::settle();
  const QPoint p = user::at(label);
  QWindow* w = form.windowHandle();
  QTest::mousePress(w, Qt::LeftButton, {}, p);
  QTest::mousePress(w, Qt::RightButton, {}, p);
  QTest::mouseRelease(w, Qt::RightButton, {}, p);
  QTest::mouseRelease(w, Qt::LeftButton, {}, p);
  QApplication::processEvents();
  EXPECT_EQ(heard.downs, 1);
  EXPECT_EQ(heard.ups, 1);
  EXPECT_EQ(heard.clicks, 1);
}

// The list's scroll bar takes no other button either: no menu, no jump.
TEST_F(InputTest, AListsScrollBarTakesOnlyTheLeftButton) {
  auto* list = new tk::ListBox(&form, "LANCER_N");
  list->setFontSize(12);
  for (int i = 0; i < 30; ++i) list->addItem(QStringLiteral(" %1 ").arg(i));
  list->setGeometryTwips(1500, 1500, 3000, 4 * list->rowHeight());
  list->show();
  user::settle();
  QScrollBar* bar = list->verticalScrollBar();
  ASSERT_TRUE(bar->isVisible());
  const QPoint nearEnd(bar->width() / 2, bar->height() - bar->width() - 2);
  for (Qt::MouseButton b : {Qt::RightButton, Qt::MiddleButton}) {
    user::click(bar, nearEnd, b);
    user::settle(10);
    EXPECT_EQ(bar->value(), 0) << b;
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << b;
  }
}

// ---- input dropped after a step ---------------------------------------------

// A press on a list row whose handler closes the list, runs a step without
// letting events run, then drops the input that queued meanwhile, as a
// single counting does.
struct DiscardTest : InputTest {
  tk::ListBox* list = nullptr;   // starts the step on a row's press
  tk::Label* heading = nullptr;  // a control the pointer goes to next
  int starts = 0, startUps = 0, headingMoves = 0, headingClicks = 0;
  std::function<void()> duringStep;
  void SetUp() override {
    InputTest::SetUp();
    list = new tk::ListBox(&form, "LANCER_N");
    list->setFontSize(12);
    list->addItem(" 1 ");
    list->setGeometryTwips(1500, 1500, 1500, list->rowHeight());
    heading = new tk::Label(&form, "Label2");
    heading->setGeometryTwips(6000, 1500, 1500, 750);
    list->show();
    heading->show();
    list->onClick = [this] {
      ++starts;
      list->hide();
      if (duringStep) duringStep();
      tk::discardPendingInput();
    };
    list->onMouseUp = [this](const tk::MouseData&) { ++startUps; };
    heading->onMouseMove = [this](const tk::MouseData&) { ++headingMoves; };
    heading->onClick = [this] { ++headingClicks; };
    user::settle();
  }
};

// The release of the press that started the step was already waiting: it
// reaches the control that took the press, and the pointer is free again.
TEST_F(DiscardTest, TheReleaseOfTheDeliveredPressIsNeverDropped) {
  user::quickClickRow(list, 0);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(startUps, 1);
  user::hover(heading);
  EXPECT_GE(headingMoves, 1);
  user::click(heading);
  EXPECT_EQ(headingClicks, 1);
}

// A whole click made during the step, or only its press, reaches nothing,
// and its late release nothing either.
TEST_F(DiscardTest, ClicksMadeDuringTheStepAreDropped) {
  struct Case {
    const char* name;
    bool releaseDuringStep;
  } cases[] = {{"whole click", true}, {"press only", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    list->show();
    user::settle(5);
    headingClicks = 0;
    int headingDowns = 0, headingUps = 0;
    heading->onMouseDown = [&](const tk::MouseData&) { ++headingDowns; };
    heading->onMouseUp = [&](const tk::MouseData&) { ++headingUps; };
    QWindow* w = form.windowHandle();
    const QPointF at(user::at(heading));
    const QPointF global = w->mapToGlobal(at);
    duringStep = [&] {
      QCoreApplication::postEvent(
          w, new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
      if (c.releaseDuringStep) {
        QCoreApplication::postEvent(
            w, new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
      }
    };
    user::clickRow(list, 0);
    duringStep = nullptr;
    if (!c.releaseDuringStep) {
      QCoreApplication::postEvent(
          w, new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
      QApplication::processEvents();
    }
    EXPECT_EQ(headingDowns, 0);
    EXPECT_EQ(headingUps, 0);
    EXPECT_EQ(headingClicks, 0);
    // The next click is whole.
    user::click(heading);
    EXPECT_EQ(headingClicks, 1);
  }
}

}  // namespace
