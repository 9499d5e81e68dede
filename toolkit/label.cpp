/*
 * Draws a plain-text caption and, with auto-size on, fits the label to it in twips, rounded up to
 * whole pixels. A caption change only sets pending_ and queues the label in a list shared by all
 * labels. Later measurePending() drains that list, or syncGeometry() settles one label on demand;
 * both end in measure(), which font and border changes call directly.
 */
#include "label.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

namespace tk {

QFont makeFont(const QString& family, double points, bool bold) {
  QFont f(family);
  // 1 pt = 20 twips = 4/3 px; fonts are drawn at whole pixel heights.
  const int px = static_cast<int>(std::nearbyint(points * kTwipsPerPoint / kTwipsPerPixel));
  // 8 points are 160 twips, or 10.67 pixels, and give an 11-pixel font; Qt rejects pixel sizes of
  // zero or less, hence the floor of 1.
  f.setPixelSize(px < 1 ? 1 : px);
  f.setBold(bold);
  f.setKerning(false);
  return f;
}

double textWidth(const QFont& f, const QString& text) {
  return std::ceil(QFontMetricsF(f).horizontalAdvance(text)) * kTwipsPerPixel;
}

double textHeight(const QFont& f) { return std::ceil(QFontMetricsF(f).height()) * kTwipsPerPixel; }

namespace {
std::vector<Label*>& pendingLabels() {
  static std::vector<Label*> labels;
  return labels;
}
}  // namespace

void Label::measurePending() {
  auto& labels = pendingLabels();
  while (!labels.empty()) {
    Label* l = labels.back();
    labels.pop_back();
    // A label already measured through syncGeometry() stays queued with its flag cleared, and is
    // skipped here.
    if (l->pending_) l->measure();
  }
}

Label::~Label() {
  auto& labels = pendingLabels();
  // A caption set after syncGeometry() can queue the label a second time; every copy has to go, or
  // measurePending() would follow a dangling pointer.
  labels.erase(std::remove(labels.begin(), labels.end(), this), labels.end());
}

void Label::syncGeometry() const {
  if (pending_) const_cast<Label*>(this)->measure();
}

void Label::measureLater() {
  if (!autoSize_) return;
  if (!pending_) {
    pending_ = true;
    pendingLabels().push_back(this);
  }
}

Label::Label(QWidget* parent, const QString& name) : Control<QLabel>(parent, name) {
  setIndent(0);
  setMargin(0);
  setTextFormat(Qt::PlainText);
  setWordWrap(false);
  setAutoFillBackground(true);
  setAlignment(Align::Left);
  applyFont();
  stackUnderBoxes(this);
}

void Label::setCaption(const QString& text) {
  // While QLabel's own text is still null, an empty caption goes through even though it equals
  // caption_.
  if (text == caption_ && !this->text().isNull()) return;
  caption_ = text;
  setText(text);
  measureLater();
}

void Label::setFontName(const QString& name) {
  if (name == fontName_) return;
  fontName_ = name;
  applyFont();
}

void Label::setFontSize(double points) {
  if (points == fontSize_) return;
  fontSize_ = points;
  applyFont();
}

void Label::setFontBold(bool bold) {
  if (bold == bold_) return;
  bold_ = bold;
  applyFont();
}

void Label::applyFont() {
  setFont(makeFont(fontName_, fontSize_, bold_));
  measure();
}

void Label::setForeColor(const QColor& c) {
  QPalette p = palette();
  for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
    p.setColor(g, QPalette::WindowText, c);
    p.setColor(g, QPalette::Text, c);
  }
  // A disabled label shows its caption greyed.
  p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
  p.setColor(QPalette::Disabled, QPalette::Text, QColor(128, 128, 128));
  setPalette(p);
}

void Label::setBackColor(const QColor& c) {
  QPalette p = palette();
  for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) p.setColor(g, QPalette::Window, c);
  setPalette(p);
}

void Label::setTransparent(bool on) { setAutoFillBackground(!on); }

void Label::setAlignment(Align a) {
  Qt::Alignment h = a == Align::Left ? Qt::AlignLeft : a == Align::Right ? Qt::AlignRight : Qt::AlignHCenter;
  QLabel::setAlignment(h | Qt::AlignTop);
}

// The fixed single border is a black line whatever the text colour (a frame
// of Qt's would take the text's): the label keeps a pixel free on each side
// and paints the line itself.
void Label::setBorder(bool thin) {
  border_ = thin;
  setFrameShape(QFrame::NoFrame);
  const int m = thin ? 1 : 0;
  setContentsMargins(m, m, m, m);
  measure();
  update();
}

void Label::paintEvent(QPaintEvent* e) {
  QLabel::paintEvent(e);
  if (!border_) return;
  QPainter p(this);
  p.setPen(Qt::black);
  // The pen draws one pixel beyond the rectangle's width and height: for a 100 by 20 label, a 99
  // by 19 rectangle keeps the far lines inside.
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void Label::setAutoSize(bool on) {
  // A caption set while auto-sized keeps the size it gave.
  if (!on && pending_) measure();
  // Switched only now, since measure() leaves the size alone once autoSize_ is false.
  autoSize_ = on;
  measure();
}

void Label::measure() {
  // Cleared before resize(), so a size read on the way does not measure again.
  pending_ = false;
  if (!autoSize_) return;
  const double frame = border_ ? 2 * kTwipsPerPixel : 0;
  resize(textWidth(font(), caption_) + frame, textHeight(font()) + frame);
}

}  // namespace tk
