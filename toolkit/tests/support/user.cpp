#include "user.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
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

void clickAt(QWidget* window, QPoint pos, Qt::MouseButton button) {
  moveExactly(window, pos);
  QTest::mouseClick(window->windowHandle(), button, {}, pos);
  QApplication::processEvents();
}

void click(const QWidget* w, QPoint offset, Qt::MouseButton button) { clickAt(w->window(), at(w, offset), button); }

void press(const QWidget* w, QPoint offset) {
  QWidget* win = w->window();
  const QPoint pos = at(w, offset);
  moveExactly(win, pos);
  QTest::mousePress(win->windowHandle(), Qt::LeftButton, {}, pos);
  QTest::mouseRelease(win->windowHandle(), Qt::LeftButton, {}, pos);
  QApplication::processEvents();
}

QPoint rowPoint(const tk::ListBox* list, int row) {
  const QRect r = list->visualItemRect(list->item(row));
  return list->viewport()->mapTo(list, r.center());
}

void clickRow(const tk::ListBox* list, int row, Qt::MouseButton button) { click(list, rowPoint(list, row), button); }

void quickClick(const QWidget* w, QPoint offset) {
  QWidget* win = w->window();
  const QPoint pos = at(w, offset);
  moveExactly(win, pos);
  // Both wait in the queue, as a real server sends them; the release is still
  // waiting when the press's handler lets events run.
  QWindow* handle = win->windowHandle();
  const QPointF global = handle->mapToGlobal(QPointF(pos));
  QCoreApplication::postEvent(handle, new QMouseEvent(QEvent::MouseButtonPress, QPointF(pos), global, Qt::LeftButton,
                                                      Qt::LeftButton, Qt::NoModifier));
  QCoreApplication::postEvent(handle, new QMouseEvent(QEvent::MouseButtonRelease, QPointF(pos), global,
                                                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
  QApplication::processEvents();
}

void quickClickRow(const tk::ListBox* list, int row) { quickClick(list, rowPoint(list, row)); }

double rowsSeen(const tk::ListBox* list) {
  if (list->count() == 0) return 0;
  // Inside the frame, shown or not.
  return double(list->contentsRect().height()) / list->sizeHintForRow(0);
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
