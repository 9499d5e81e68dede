#include "surface.h"

#include <QFontMetricsF>
#include <cmath>

#include "label.h"
#include "units.h"

namespace tk {

namespace {
double px(double twips) { return twips / kTwipsPerPixel; }
}  // namespace

Surface::Surface(QWidget* owner) : owner_(owner) { font_ = makeFont("MS Sans Serif", 8, false); }

void Surface::ensureSize(const QSize& size) {
  if (keptImg_.size() == size || size.isEmpty()) return;
  endPainter();
  QImage kept(size, QImage::Format_RGB32);
  kept.fill(back_);
  if (!keptImg_.isNull()) {
    QPainter p(&kept);
    p.drawImage(0, 0, keptImg_);
  }
  keptImg_ = kept;
  QImage screen(size, QImage::Format_ARGB32_Premultiplied);
  screen.fill(Qt::transparent);
  if (!screenImg_.isNull()) {
    QPainter p(&screen);
    p.drawImage(0, 0, screenImg_);
  }
  screenImg_ = screen;
}

void Surface::setBackColor(const QColor& c) {
  back_ = c;
  clear();
}

QPainter& Surface::painter() {
  flushBand();
  ensureSize(owner_->size());
  QImage* target = kept_ ? &keptImg_ : &screenImg_;
  if (painting_ != target) {
    endPainter();
    painter_.begin(target);
    painting_ = target;
  }
  return painter_;
}

void Surface::flushBand() {
  if (!band_.active) return;
  band_.active = false;
  const bool kept = kept_;
  kept_ = band_.kept;
  QPainter& p = painter();
  kept_ = kept;
  const QRect r(band_.x0, band_.y0, band_.x1 - band_.x0 + 1, band_.y1 - band_.y0 + 1);
  p.fillRect(r, QColor::fromRgb(band_.rgb));
  dirty(QRectF(r));
}

void Surface::endPainter() {
  flushBand();
  if (painting_) {
    painter_.end();
    painting_ = nullptr;
  }
}

// The painter stays open across strokes and the owner hears of them once per
// turn of the event loop: a run step drawing a hundred lines costs no more
// than one update.
void Surface::dirty(const QRectF& r) {
  const double g = drawWidth_ + 1;
  const QRectF grown = r.adjusted(-g, -g, g, g);
  pending_ = pending_.isEmpty() ? grown : pending_.united(grown);
  schedule();
}

void Surface::schedule() {
  if (!flushPosted_) {
    flushPosted_ = true;
    QMetaObject::invokeMethod(owner_, [this] { flushPending(); }, Qt::QueuedConnection);
  }
}

void Surface::flushPending() {
  flushBand();
  flushPosted_ = false;
  if (pending_.isEmpty()) return;
  owner_->update(pending_.toAlignedRect());
  pending_ = QRectF();
}

// Lines follow the original toolkit: the first point is drawn, the last is
// not, so a line to its own start draws nothing.
void Surface::line(double x1, double y1, double x2, double y2, const QColor& c) {
  const int ax = int(std::floor(px(x1))), ay = int(std::floor(px(y1)));
  const int bx = int(std::floor(px(x2))), by = int(std::floor(px(y2)));
  if (ax == bx && ay == by) return;
  if (drawWidth_ == 1 && (ax == bx || ay == by)) {
    // Straight one-pixel lines as fills; the end point excluded.
    int left = ax, right = ax, top = ay, bottom = ay;
    if (ax == bx) {
      top = ay < by ? ay : by + 1;
      bottom = ay < by ? by - 1 : ay;
    } else {
      left = ax < bx ? ax : bx + 1;
      right = ax < bx ? bx - 1 : ax;
    }
    const QRgb rgb = c.rgb();
    if (ax == bx) {
      if (band_.active && band_.kept == kept_ && band_.rgb == rgb && band_.y0 == top && band_.y1 == bottom &&
          ax >= band_.x0 - 1 && ax <= band_.x1 + 1) {
        band_.x0 = std::min(band_.x0, ax);
        band_.x1 = std::max(band_.x1, ax);
        return;
      }
      flushBand();
      band_ = Band{true, kept_, ax, ax, top, bottom, rgb};
      schedule();
      return;
    }
    QPainter& p = painter();
    const QRect r(left, top, right - left + 1, bottom - top + 1);
    p.fillRect(r, c);
    dirty(QRectF(r));
    return;
  }
  QPainter& p = painter();
  p.setPen(QPen(c, drawWidth_, Qt::SolidLine, Qt::FlatCap));
  const QPointF a(ax, ay), b(bx, by);
  p.drawLine(a, b);
  dirty(QRectF(a, b).normalized());
}

void Surface::box(double x1, double y1, double x2, double y2, const QColor& c, bool filled) {
  QPainter& p = painter();
  const QRectF r = QRectF(QPointF(std::floor(px(x1)), std::floor(px(y1))),
                          QPointF(std::floor(px(x2)), std::floor(px(y2)))).normalized();
  if (filled) {
    p.fillRect(QRectF(r.left(), r.top(), r.width() + 1, r.height() + 1), c);
  } else {
    p.setPen(QPen(c, drawWidth_));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
  }
  dirty(r);
}

void Surface::point(double x, double y, const QColor& c) {
  QPainter& p = painter();
  const QPointF a(std::floor(px(x)), std::floor(px(y)));
  if (drawWidth_ <= 1) {
    p.setPen(c);
    p.drawPoint(a);
  } else {
    p.fillRect(QRectF(a.x() - drawWidth_ / 2, a.y() - drawWidth_ / 2, drawWidth_, drawWidth_), c);
  }
  dirty(QRectF(a, a));
}

void Surface::circle(double x, double y, double radius, const QColor& c, std::optional<QColor> fill) {
  QPainter& p = painter();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(c, drawWidth_));
  p.setBrush(fill ? QBrush(*fill) : Qt::NoBrush);
  const QPointF centre(px(x), px(y));
  const double r = px(radius);
  p.drawEllipse(centre, r, r);
  p.setRenderHint(QPainter::Antialiasing, false);
  dirty(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r));
}

void Surface::setFont(const QString& family, double points, bool bold) { font_ = makeFont(family, points, bold); }

double Surface::textWidth(const QString& text) const { return tk::textWidth(font_, text); }
double Surface::textHeight() const { return tk::textHeight(font_); }

void Surface::print(const QString& text) { printText(text, true); }
void Surface::printOn(const QString& text) { printText(text, false); }

void Surface::printText(const QString& text, bool newline) {
  QPainter& p = painter();
  p.setFont(font_);
  p.setPen(fore_);
  const QFontMetricsF fm(font_);
  const QPointF at(std::floor(px(currentX)), std::floor(px(currentY)));
  p.drawText(QPointF(at.x(), at.y() + fm.ascent()), text);
  const double w = textWidth(text);
  dirty(QRectF(at.x(), at.y(), w / kTwipsPerPixel + 1, fm.height() + 1));
  if (newline) {
    currentX = 0;
    currentY += textHeight();
  } else {
    currentX += w;
  }
}

void Surface::clear() {
  endPainter();
  pending_ = QRectF();
  ensureSize(owner_->size());
  keptImg_.fill(back_);
  screenImg_.fill(Qt::transparent);
  currentX = currentY = 0;
  owner_->update();
}

void Surface::refresh() {
  endPainter();
  pending_ = QRectF();
  if (!screenImg_.isNull()) screenImg_.fill(Qt::transparent);
  owner_->update();
}

void Surface::paint(QPainter& p, const QRect& area) {
  endPainter();
  ensureSize(owner_->size());
  p.drawImage(area, keptImg_, area);
  p.drawImage(area, screenImg_, area);
}

}  // namespace tk
