#pragma once
// A drawing surface with a kept layer and a screen-only layer over it.
// Drawing goes to the kept layer while kept drawing is on, otherwise to the
// screen-only layer; a refresh or a clear empties the screen-only layer so the
// kept picture shows again. Coordinates are twips; colours are QColor.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <optional>

namespace tk {

class Surface {
 public:
  explicit Surface(QWidget* owner);
  ~Surface();
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  // Draws what is gathered but not yet drawn, on every surface: before a
  // window paints, so that its picture is whole.
  static void commitAll();

  void setBackColor(const QColor& c);
  QColor backColor() const { return back_; }
  void setKeptDrawing(bool on) { kept_ = on; }  // the toolkit's auto-redraw
  bool keptDrawing() const { return kept_; }
  void setForeColor(const QColor& c) { fore_ = c; }
  QColor foreColor() const { return fore_; }
  void setDrawWidth(int pixels) { drawWidth_ = pixels < 1 ? 1 : pixels; }
  int drawWidth() const { return drawWidth_; }

  void line(double x1, double y1, double x2, double y2, const QColor& c);
  void box(double x1, double y1, double x2, double y2, const QColor& c, bool filled);
  // Filled with one colour and outlined with another.
  void box(double x1, double y1, double x2, double y2, const QColor& outline, const QColor& fill);
  // A named colour is a colour here, not the flag of the overload above.
  void box(double x1, double y1, double x2, double y2, const QColor& outline, Qt::GlobalColor fill) {
    box(x1, y1, x2, y2, outline, QColor(fill));
  }
  void point(double x, double y, const QColor& c);
  void circle(double x, double y, double radius, const QColor& c, std::optional<QColor> fill = {});

  // Printed text at the print position, in the surface's font and fore colour.
  double currentX = 0, currentY = 0;
  void setFont(const QString& family, double points, bool bold);
  const QFont& font() const { return font_; }
  void print(const QString& text);    // the position moves to the next line
  void printOn(const QString& text);  // the position stays after the text
  // Moves the print position to column n (from 1) of its line, columns
  // being the print font's average character width; onto the next line when
  // the position is already past that column.
  void printTab(int column);
  double averageCharWidth() const;  // twips
  double textWidth(const QString& text) const;
  // The pixel row or column a twips position falls in.
  static int pixelOf(double twips);
  double textHeight() const;

  void clear();    // both layers to the back colour / transparent, position 0,0
  void refresh();  // empties the screen-only layer
  // Empties the screen-only layer in an area (pixels) that a box or a list
  // covered: the kept picture shows there again.
  void uncover(const QRect& area);

  void paint(QPainter& p, const QRegion& area);  // called by the owner's paint
  void ensureSize(const QSize& px);
  const QImage& keptImage() {
    endPainter();
    return keptImg_;
  }
  const QImage& screenImage() {
    endPainter();
    return screenImg_;
  }

 private:
  QPainter& painter();
  void endPainter();
  void flushBand();
  void dirty(const QRectF& pixels);
  void dirtyAlong(QPointF a, QPointF b);
  void printText(const QString& text, bool newline);

  QWidget* owner_;
  QImage keptImg_, screenImg_;
  QColor back_ = Qt::white, fore_ = Qt::black;
  QFont font_;
  mutable double averageCharWidth_ = 0;  // measured once a font
  bool kept_ = false;
  int drawWidth_ = 1;
  QPainter painter_;
  QImage* painting_ = nullptr;
  QRect sent_;  // already handed to the owner since its last paint
  bool screenEmpty_ = true;  // nothing drawn on the screen-only layer since it was cleared
  // Adjacent one-pixel vertical lines of one colour and length, gathered and
  // filled as one rectangle: a bar drawn as a hundred lines costs one fill.
  struct Band {
    bool active = false;
    bool kept = false;
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    QRgb rgb = 0;
  } band_;
};

}  // namespace tk
