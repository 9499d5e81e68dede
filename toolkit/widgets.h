#pragma once
// The containers and the other controls: the full-screen window, picture
// boxes, images and list boxes.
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

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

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
  // Height of one row of the list's font plus the list's frame, in twips.
  double rowHeight() const;
  void setColors(const QColor& fore, const QColor& back);

  // Click: the row under the press becomes the chosen row. Mouse up follows.
  Handler onClick;

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;

 private:
  void applyFont();
  QString fontName_ = QStringLiteral("MS Sans Serif");
  double fontSize_ = 8;
};

// The program's window: title bar only, placed at 0,0 and sized to the
// screen; a drawing surface of its own; painted at most every ~15 ms.
class Form : public Control<QWidget> {
  Q_OBJECT
 public:
  explicit Form(const QString& name);

  // The primary screen in twips.
  static double screenWidth();
  static double screenHeight();

  void setCaption(const QString& caption) { setWindowTitle(caption); }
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

 private:
  Surface surface_;
  QElapsedTimer lastPaint_;
  QTimer paintTimer_;
};

}  // namespace tk
