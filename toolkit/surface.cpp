#include "surface.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <vector>

#include "label.h"
#include "units.h"

namespace tk {

namespace {
double px(double twips) { return twips / kTwipsPerPixel; }
// The pixel a twips position falls in: its whole part, without a call to
// floor() for each of the four ends of a line.
int pixel(double twips) {
  const double v = twips / kTwipsPerPixel;
  if (!(v > -2e9 && v < 2e9)) return v > 0 ? 2000000000 : -2000000000;
  const int i = static_cast<int>(v);
  return i - (v < i);
}
}  // namespace

namespace {
std::vector<Surface*>& gathering() {
  static std::vector<Surface*> surfaces;
  return surfaces;
}
}  // namespace

Surface::Surface(QWidget* owner) : owner_(owner) { font_ = makeFont("MS Sans Serif", 8, false); }

Surface::~Surface() {
  auto& g = gathering();
  g.erase(std::remove(g.begin(), g.end(), this), g.end());
}

void Surface::commitAll() {
  auto& g = gathering();
  while (!g.empty()) {
    Surface* s = g.back();
    g.pop_back();
    s->flushBand();
  }
}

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
  if (!kept_) screenEmpty_ = false;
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
  auto& g = gathering();
  g.erase(std::remove(g.begin(), g.end(), this), g.end());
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

// The painter stays open across strokes, and the owner hears only of what
// it has not heard of since its last paint: a run step that redraws inside
// what is already waiting to be painted costs no update at all.
void Surface::dirty(const QRectF& r) {
  const double g = drawWidth_ + 1;
  const QRect grown = r.adjusted(-g, -g, g, g).toAlignedRect();
  if (sent_.contains(grown)) return;
  // The owner is told of the whole bounding rectangle, so that whatever lies
  // inside it is sure to be painted.
  sent_ = sent_.isNull() ? grown : sent_.united(grown);
  owner_->update(sent_);
}

// Lines follow the original toolkit: the first point is drawn, the last is
// not, so a line to its own start draws nothing.
void Surface::line(double x1, double y1, double x2, double y2, const QColor& c) {
  const int ax = pixel(x1), ay = pixel(y1);
  const int bx = pixel(x2), by = pixel(y2);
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
      if (!kept_) screenEmpty_ = false;
      band_ = Band{true, kept_, ax, ax, top, bottom, rgb};
      gathering().push_back(this);
      // Its pixels are drawn when the band closes; the area is known now.
      dirty(QRectF(ax, top, 1, bottom - top + 1));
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
  dirtyAlong(a, b);
}

// A long slanted line is reported piece by piece: its bounding rectangle can
// be a quarter of the window (a track from the centre to a corner), and
// painting that at every step costs more than the step. The pieces are handed
// on as they are and not added to sent_, which stays an area the owner was
// told of whole.
void Surface::dirtyAlong(QPointF a, QPointF b) {
  constexpr double kPiece = 32;  // pixels along the line's longer extent
  const double extent = std::max(std::fabs(b.x() - a.x()), std::fabs(b.y() - a.y()));
  if (extent <= 2 * kPiece) {
    dirty(QRectF(a, b).normalized());
    return;
  }
  const double g = drawWidth_ + 1;
  const int n = static_cast<int>(std::ceil(extent / kPiece));
  for (int i = 0; i < n; ++i) {
    const QPointF p0 = a + (b - a) * (double(i) / n), p1 = a + (b - a) * (double(i + 1) / n);
    const QRect piece = QRectF(p0, p1).normalized().adjusted(-g, -g, g, g).toAlignedRect();
    if (!sent_.contains(piece)) owner_->update(piece);
  }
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

void Surface::box(double x1, double y1, double x2, double y2, const QColor& outline, const QColor& fill) {
  // The pixels of a filled box, then those of an outlined one over them.
  box(x1, y1, x2, y2, fill, true);
  box(x1, y1, x2, y2, outline, false);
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

int Surface::pixelOf(double twips) { return pixel(twips); }

void Surface::setFont(const QString& family, double points, bool bold) {
  font_ = makeFont(family, points, bold);
  averageCharWidth_ = 0;
}

double Surface::textWidth(const QString& text) const { return tk::textWidth(font_, text); }
double Surface::textHeight() const { return tk::textHeight(font_); }

// The average width as the original platform gives it, in whole pixels: the
// mean of the lowercase letters and the space, weighted by their frequency in
// text. The font's own figure (OS/2 xAvgCharWidth) is, for Liberation's faces,
// a mean over every glyph, a quarter wider, and tabbed tables would overrun.
double Surface::averageCharWidth() const {
  if (averageCharWidth_ > 0) return averageCharWidth_;
  static constexpr int kWeights[27] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3, 6, 35, 20, 56,
                                       56, 17, 4,  49, 56,  71, 31, 10, 18, 3, 18, 2, 166};
  const QFontMetricsF fm(font_);
  double sum = 0;
  for (int i = 0; i < 26; ++i) sum += kWeights[i] * fm.horizontalAdvance(QChar(u'a' + i));
  sum += kWeights[26] * fm.horizontalAdvance(QChar(u' '));
  averageCharWidth_ = std::nearbyint(sum / 1000) * kTwipsPerPixel;
  return averageCharWidth_;
}

void Surface::printTab(int column) {
  const double x = (column < 1 ? 0 : column - 1) * averageCharWidth();
  if (currentX > x) currentY += textHeight();
  currentX = x;
}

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
  ensureSize(owner_->size());
  keptImg_.fill(back_);
  screenImg_.fill(Qt::transparent);
  screenEmpty_ = true;
  currentX = currentY = 0;
  owner_->update();
}

void Surface::refresh() {
  endPainter();
  if (!screenImg_.isNull() && !screenEmpty_) screenImg_.fill(Qt::transparent);
  screenEmpty_ = true;
  owner_->update();
}

void Surface::uncover(const QRect& area) {
  if (screenEmpty_) return;
  endPainter();
  if (screenImg_.isNull()) return;
  QPainter p(&screenImg_);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.fillRect(area, Qt::transparent);
  p.end();
  owner_->update(area);
}

// Painted rectangle by rectangle, so that each copy stays small: Qt copies
// large images on a pool of threads, whose wake-ups cost more than the copy.
void Surface::paint(QPainter& p, const QRegion& area) {
  endPainter();
  sent_ = QRect();
  ensureSize(owner_->size());
  for (const QRect& r : area) {
    p.drawImage(r, keptImg_, r);
    if (!screenEmpty_) p.drawImage(r, screenImg_, r);
  }
}

}  // namespace tk
