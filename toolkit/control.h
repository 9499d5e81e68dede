#pragma once
// What every control of the layer shares: a place and size in twips, a name
// for tests, mouse events of its own (with hover as a move with no button),
// visibility, enabled state and a tooltip.
#include <QMouseEvent>
#include <QWidget>
#include <functional>

#include "units.h"

namespace tk {

struct MouseData {
  int button = 0;  // 1 left, 2 right, 4 middle; 0 for a move with no button
  int shift = 0;   // 1 shift, 2 control, 4 alt
  double x = 0;    // twips from the control's left
  double y = 0;    // twips from the control's top
};

using MouseHandler = std::function<void(const MouseData&)>;
using Handler = std::function<void()>;

MouseData mouseData(const QMouseEvent* e, bool withButton);

// Places a label or an image above the labels made before it and under the
// picture boxes and lists of its parent.
void stackUnderBoxes(QWidget* w);

// The twips geometry and events, mixed into a Qt widget class.
template <class Base>
class Control : public Base {
 public:
  template <class... Args>
  explicit Control(QWidget* parent, const QString& name, Args&&... args)
      : Base(std::forward<Args>(args)..., parent) {
    this->setObjectName(name);
    this->setMouseTracking(true);
  }

  // Geometry in twips, kept as given; the widget takes the nearest pixels.
  double left() const { return left_; }
  double top() const { return top_; }
  double width() const {
    syncGeometry();
    return width_;
  }
  double height() const {
    syncGeometry();
    return height_;
  }
  void setLeft(double v) { move(v, top_); }
  void setTop(double v) { move(left_, v); }
  void setWidth(double v) {
    syncGeometry();
    resize(v, height_);
  }
  void setHeight(double v) {
    syncGeometry();
    resize(width_, v);
  }
  void move(double l, double t) {
    left_ = l;
    top_ = t;
    apply();
  }
  // A size given while a measurement waits replaces it: the measurement is
  // taken first, so that it cannot land over the given size later.
  void resize(double w, double h) {
    syncGeometry();
    width_ = w < 0 ? 0 : w;
    height_ = h < 0 ? 0 : h;
    fitSize(width_, height_);
    apply();
  }
  void setGeometryTwips(double l, double t, double w, double h) {
    syncGeometry();
    left_ = l;
    top_ = t;
    width_ = w < 0 ? 0 : w;
    height_ = h < 0 ? 0 : h;
    fitSize(width_, height_);
    apply();
  }

  bool visible() const { return !this->isHidden(); }
  void setShown(bool on) { this->setVisible(on); }
  bool enabled() const { return this->isEnabled(); }
  void setToolTipText(const QString& t) { this->setToolTip(t); }

  MouseHandler onMouseMove, onMouseDown, onMouseUp;
  Handler onClick;

 protected:
  // A control whose size waits on a measurement takes it here.
  virtual void syncGeometry() const {}
  // A control whose size snaps (a list's whole rows) adjusts the size asked.
  virtual void fitSize(double& w, double& h) {
    (void)w;
    (void)h;
  }

  void mouseMoveEvent(QMouseEvent* e) override {
    e->accept();
    if (onMouseMove) onMouseMove(mouseData(e, false));
  }
  // Only the left button acts: the others' presses and releases are taken
  // and do nothing.
  void mousePressEvent(QMouseEvent* e) override {
    e->accept();
    if (e->button() != Qt::LeftButton) return;
    pressed_ = true;
    if (onMouseDown) onMouseDown(mouseData(e, true));
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    e->accept();
    if (e->button() != Qt::LeftButton) return;
    const bool click = pressed_ && this->rect().contains(e->position().toPoint());
    pressed_ = false;
    if (onMouseUp) onMouseUp(mouseData(e, true));
    if (click && onClick) onClick();
  }
  // The second press of a double-click is no new press and makes no click.
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    e->accept();
    if (e->button() == Qt::LeftButton) pressed_ = false;
  }
  // A disabled control takes its mouse events and does nothing with them:
  // they reach neither its handlers nor its parent.
  bool event(QEvent* e) override {
    if (!this->isEnabled()) {
      switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
          e->accept();
          return true;
        default:
          break;
      }
    }
    return Base::event(e);
  }

  void apply() {
    const int x = toPixels(left_), y = toPixels(top_);
    const int w = toPixels(width_), h = toPixels(height_);
    const QRect r(x, y, w, h);
    if (this->geometry() != r) this->setGeometry(r);
  }

 private:
  double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool pressed_ = false;
};

}  // namespace tk
