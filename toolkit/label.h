#pragma once
// A label: caption, font, colours, alignment, border, auto-size.
#include <QLabel>

#include "control.h"

namespace tk {

enum class Align { Left, Right, Center };

class Label : public Control<QLabel> {
  Q_OBJECT
 public:
  Label(QWidget* parent, const QString& name);

  QString caption() const { return caption_; }
  void setCaption(const QString& text);

  QString fontName() const { return fontName_; }
  double fontSize() const { return fontSize_; }  // points
  bool fontBold() const { return bold_; }
  void setFontName(const QString& name);
  void setFontSize(double points);
  void setFontBold(bool bold);

  void setForeColor(const QColor& c);
  void setBackColor(const QColor& c);
  void setTransparent(bool on);  // no background of its own
  void setAlignment(Align a);
  void setBorder(bool thin);     // a thin fixed border
  bool border() const { return border_; }

  // Width and height follow the caption's extent in the current font,
  // measured afresh at every change of caption or font.
  void setAutoSize(bool on);
  bool autoSize() const { return autoSize_; }

  // Auto-sized labels measure their caption when their size is read or
  // before the window paints, not at every change: a run that rewrites a
  // caption at every step pays for one measurement a frame.
  static void measurePending();
  ~Label() override;

 protected:
  void syncGeometry() const override;
  void paintEvent(QPaintEvent* e) override;

 private:
  void applyFont();
  void measure();
  void measureLater();

  QString caption_;
  QString fontName_ = QStringLiteral("MS Sans Serif");
  double fontSize_ = 8;
  bool bold_ = false;
  bool autoSize_ = false;
  bool border_ = false;
  bool pending_ = false;
};

// The pixel font of a point size at the fixed 96 dpi of the layer.
QFont makeFont(const QString& family, double points, bool bold);
// Extent of a text in a font, in twips.
double textWidth(const QFont& f, const QString& text);
double textHeight(const QFont& f);

}  // namespace tk
