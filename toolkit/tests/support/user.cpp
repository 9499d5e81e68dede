#include "user.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QWindow>

#include "widgets.h"

namespace user {

QPoint at(const QWidget* w, QPoint offset) {
  tk::Label::measurePending();  // a label's place on screen follows its caption
  const QPoint local = offset == QPoint(-1, -1) ? QPoint(w->width() / 2, w->height() / 2) : offset;
  return w->mapTo(w->window(), local);
}

namespace {
// Qt drops a move to where the pointer already is, as a real pointer would
// never report one: step off by a pixel first.
void moveExactly(QWidget* window, QPoint pos) {
  static QPoint last(-1, -1);
  if (pos == last) QTest::mouseMove(window->windowHandle(), pos + QPoint(pos.x() > 0 ? -1 : 1, 0));
  QTest::mouseMove(window->windowHandle(), pos);
  last = pos;
}
}  // namespace

void moveTo(QWidget* window, QPoint pos) {
  moveExactly(window, pos);
  QApplication::processEvents();
}

void hover(const QWidget* w, QPoint offset) { moveTo(w->window(), at(w, offset)); }

void clickAt(QWidget* window, QPoint pos) {
  moveExactly(window, pos);
  QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, pos);
  QApplication::processEvents();
}

void click(const QWidget* w, QPoint offset) { clickAt(w->window(), at(w, offset)); }

void press(const QWidget* w, QPoint offset) {
  QWidget* win = w->window();
  const QPoint pos = at(w, offset);
  moveExactly(win, pos);
  QTest::mousePress(win->windowHandle(), Qt::LeftButton, {}, pos);
  QTest::mouseRelease(win->windowHandle(), Qt::LeftButton, {}, pos);
  QApplication::processEvents();
}

void clickRow(const tk::ListBox* list, int row) {
  const QRect r = list->visualItemRect(list->item(row));
  const QPoint inList = list->viewport()->mapTo(list, r.center());
  click(list, inList);
}

void settle(int ms) {
  QElapsedTimer t;
  t.start();
  do {
    QApplication::processEvents(QEventLoop::AllEvents, 5);
  } while (t.elapsed() < ms);
}

QWidget* topAt(QWidget* window, QPoint pos) { return window->childAt(pos); }

}  // namespace user
