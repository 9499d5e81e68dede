#pragma once
// The containers and the other controls: the full-screen window, picture
// boxes, images and list boxes.
//
// Picture boxes and lists lie above the drawing of their parent: where one
// of them covered it, the parent's screen-only drawing is lost once it no
// longer does (hidden, moved or shrunk), and the kept picture shows there
// again, as on the original toolkit.
#include <QElapsedTimer>
#include <QListWidget>
#include <QTimer>
#include <memory>

#include "control.h"
#include "label.h"
#include "surface.h"

class QSvgRenderer;

namespace tk {

// A picture box: a container with a back colour, an optional thin border and
// a drawing surface of its own. It lies above the labels of its parent.
class PictureBox : public Control<QWidget> {
  Q_OBJECT
 public:
  PictureBox(QWidget* parent, const QString& name);
  Surface& surface() { return surface_; }
  void setBackColor(const QColor& c);
  void setBorder(bool thin);

  // The surface of a window or picture box; null for any other widget.
  static Surface* surfaceOf(QWidget* w);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void moveEvent(QMoveEvent* e) override;
  void hideEvent(QHideEvent* e) override;

 private:
  Surface surface_;
  bool border_ = false;
};

// An image showing an embedded picture stretched to its box.
class Image : public Control<QWidget> {
  Q_OBJECT
 public:
  Image(QWidget* parent, const QString& name);
  ~Image() override;
  void setPicture(const QString& resource);  // ":/..." path, .svg or a bitmap
  QString picture() const { return resource_; }
  void setBorder(bool thin);

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QString resource_;
  QPixmap pixmap_;
  std::unique_ptr<QSvgRenderer> svg_;
  bool border_ = false;
};

// A list box of one column. Rows count from 0; no row chosen is -1.
class ListBox : public Control<QListWidget> {
  Q_OBJECT
 public:
  ListBox(QWidget* parent, const QString& name);

  void addItem(const QString& text);
  int listCount() const { return count(); }
  QString itemText(int row) const;
  int listIndex() const { return currentRow(); }
  void setListIndex(int row);
  void setFontSize(double points);
  void setFontName(const QString& name);
  double fontSize() const { return fontSize_; }
  // Height of one row of the list's font plus the list's frame, in twips:
  // the height a list of one row takes.
  double rowHeight() const;
  // A list's height is a whole number of rows plus its frame: given k row
  // heights (at least one), it shows exactly k rows, the frame counted once.
  // A new font keeps the height asked for, in whole rows of that font.
  int rowsShown() const { return rowsShown_; }
  void setColors(const QColor& fore, const QColor& back);

  // Click: the row under a left press becomes the chosen row. Mouse up follows.
  Handler onClick;

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void moveEvent(QMoveEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  void fitSize(double& w, double& h) override;

 private:
  void applyFont();
  int rowPixels() const;
  QString fontName_ = QStringLiteral("MS Sans Serif");
  double fontSize_ = 8;
  double askedHeight_ = 0, shownHeight_ = -1;
  int rowsShown_ = 1;
};

// The program's window: shown full screen at the screen's size, which it
// keeps (it cannot be resized, nor leave full screen); a title, the program's
// short name, for the task bar; a drawing surface of its own; painted at most
// every ~15 ms.
class Form : public Control<QWidget> {
  Q_OBJECT
 public:
  explicit Form(const QString& name);

  // The primary screen in twips.
  static double screenWidth();
  static double screenHeight();

  void setCaption(const QString& caption) { setWindowTitle(caption); }
  // The window icon from an embedded picture (":/...", .svg or a bitmap).
  void setIconPicture(const QString& resource);
  void setBackColor(const QColor& c);
  Surface& surface() { return surface_; }
  void placeFullScreen();  // 0,0 and the screen's size
  // Paints what is pending now (the end of a run, a step that must be seen).
  void flush();
  // A close request from the window manager.
  Handler onCloseRequest;

  // Mouse on the window's own surface.
  using Control<QWidget>::onClick;

 protected:
  bool event(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void changeEvent(QEvent* e) override;
  void moveEvent(QMoveEvent* e) override;

 private:
  void backToFullScreen();
  void checkPlace();
  Surface surface_;
  QElapsedTimer lastPaint_;
  QTimer paintTimer_;
  QTimer placeTimer_;
  int tries_ = 0;
};

}  // namespace tk
