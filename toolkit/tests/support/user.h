#pragma once
// Driving windows in tests as a user does: the pointer goes to the window at
// a control's place, so that whatever lies on top there receives it.
#include <QPoint>
#include <QString>
#include <QWidget>

namespace tk {
class ListBox;
}

namespace user {

// A control's point in its window's coordinates (its centre by default).
QPoint at(const QWidget* w, QPoint offset = QPoint(-1, -1));
void hover(const QWidget* w, QPoint offset = QPoint(-1, -1));
void moveTo(QWidget* window, QPoint pos);
void click(const QWidget* w, QPoint offset = QPoint(-1, -1), Qt::MouseButton button = Qt::LeftButton);
void press(const QWidget* w, QPoint offset = QPoint(-1, -1));
void clickAt(QWidget* window, QPoint pos, Qt::MouseButton button = Qt::LeftButton);
void clickRow(const tk::ListBox* list, int row, Qt::MouseButton button = Qt::LeftButton);
// A click whose press and release reach the window back to back, the release
// already waiting while the press is handled: a quick click on a real screen.
void quickClick(const QWidget* w, QPoint offset = QPoint(-1, -1));
void quickClickRow(const tk::ListBox* list, int row);
// The point of a list's row in the list's coordinates.
QPoint rowPoint(const tk::ListBox* list, int row);
// How many rows a list shows: its viewport's height in rows (2.5 for two
// rows and half of a third).
double rowsSeen(const tk::ListBox* list);
// Lets the posted events and a paint or two run.
void settle(int ms = 40);
// What is at a point of the window, as a user would see it on top.
QWidget* topAt(QWidget* window, QPoint pos);

template <class T>
T* find(const QWidget* root, const QString& name) {
  return root->findChild<T*>(name);
}

}  // namespace user
