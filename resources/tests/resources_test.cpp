// Every picture a program asks for must be embedded, valid, drawn, and shaped
// for the box that shows it: a stretched picture of the wrong shape is
// distorted, and a picture shown at its own size must have the box's size.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>
#include <ostream>

namespace {

enum class Fit { Stretched, OwnSize };
enum class Back { Opaque, Transparent };

struct Picture {
  const char* path;
  double boxW, boxH;  // the box's size, or its shape for a stretched picture
  Fit fit;
  Back back;
};

void PrintTo(const Picture& pic, std::ostream* os) { *os << pic.path; }

// Launcher row: 1200 x 1000 design units of a 9600 x 7200 screen, on a 4:3 screen.
constexpr double kRowW = 1200.0 / 9600.0 * 4.0, kRowH = 1000.0 / 7200.0 * 3.0;
// Arrows: fixed widths in twips, as high as a label of the quit label's font
// (about 345 twips on a 1024 x 768 screen).
constexpr double kLabelH = 345.0;

const Picture kPictures[] = {
    {":/talvek/band.svg", 1, 1, Fit::Stretched, Back::Opaque},
    {":/talvek/sigma2.svg", 1, 1, Fit::Stretched, Back::Transparent},
    {":/talvek/stat1.svg", 9120, 5460, Fit::Stretched, Back::Opaque},
    {":/talvek/stat2.svg", 11160.0 / 15, 7080.0 / 15, Fit::OwnSize, Back::Opaque},
    {":/talvek/stat3.svg", 14760.0 / 15, 7920.0 / 15, Fit::OwnSize, Back::Opaque},
    {":/mobrin/band.svg", 1, 1, Fit::Stretched, Back::Opaque},
    {":/mobrin/sigma2.svg", 1, 1, Fit::Stretched, Back::Transparent},
    // Full screen width under the band of a 4:3 screen.
    {":/mobrin/stat.svg", 15360, 11520 - 800, Fit::Stretched, Back::Opaque},
    {":/mobrin/f_h_g.svg", 696, kLabelH, Fit::Stretched, Back::Opaque},
    {":/mobrin/f_h_g_10.svg", 696, kLabelH, Fit::Stretched, Back::Opaque},
    {":/mobrin/f_h_d.svg", 696, kLabelH, Fit::Stretched, Back::Opaque},
    {":/mobrin/f_h_d_10.svg", 696, kLabelH, Fit::Stretched, Back::Opaque},
    {":/mobrin/f_h_m.svg", 696, kLabelH, Fit::Stretched, Back::Opaque},
    {":/mobrin/f_h_p.svg", 696, kLabelH, Fit::Stretched, Back::Opaque},
    {":/mobrin/f_v_m.svg", 456, kLabelH, Fit::Stretched, Back::Opaque},
    {":/mobrin/f_v_p.svg", 456, kLabelH, Fit::Stretched, Back::Opaque},
    {":/holqua/band.svg", 1, 1, Fit::Stretched, Back::Opaque},
    {":/gaspul/band.svg", 1, 1, Fit::Stretched, Back::Opaque},
    {":/brexot/band.svg", 1, 1, Fit::Stretched, Back::Opaque},
    {":/ludore/band.svg", 1, 1, Fit::Stretched, Back::Opaque},
    {":/fenwix/band.svg", 1, 1, Fit::Stretched, Back::Opaque},
    {":/gaspul/brexot.svg", kRowW, kRowH, Fit::Stretched, Back::Opaque},
    {":/gaspul/holqua.svg", kRowW, kRowH, Fit::Stretched, Back::Opaque},
    {":/gaspul/talvek.svg", kRowW, kRowH, Fit::Stretched, Back::Opaque},
    {":/gaspul/fenwix.svg", kRowW, kRowH, Fit::Stretched, Back::Opaque},
    {":/gaspul/mobrin.svg", kRowW, kRowH, Fit::Stretched, Back::Opaque},
    {":/gaspul/ludore.svg", kRowW, kRowH, Fit::Stretched, Back::Opaque},
};

QImage render(QSvgRenderer& svg, int w, int h) {
  QImage img(w, h, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  QPainter p(&img);
  svg.render(&p, QRectF(0, 0, w, h));
  return img;
}

class PictureTest : public ::testing::TestWithParam<Picture> {};

TEST_P(PictureTest, IsEmbeddedValidAndShapedForItsBox) {
  const Picture& pic = GetParam();
  QSvgRenderer svg{QString::fromLatin1(pic.path)};
  ASSERT_TRUE(svg.isValid()) << pic.path;
  const QSize own = svg.defaultSize();
  if (pic.fit == Fit::OwnSize) {
    EXPECT_EQ(own.width(), std::lround(pic.boxW)) << pic.path;
    EXPECT_EQ(own.height(), std::lround(pic.boxH)) << pic.path;
  } else {
    const double shape = double(own.width()) / own.height();
    EXPECT_NEAR(shape, pic.boxW / pic.boxH, 0.03 * pic.boxW / pic.boxH) << pic.path;
  }
}

TEST_P(PictureTest, DrawsSomethingAndKeepsItsBackground) {
  const Picture& pic = GetParam();
  QSvgRenderer svg{QString::fromLatin1(pic.path)};
  ASSERT_TRUE(svg.isValid()) << pic.path;
  // The smallest size a picture is shown at: a 32-pixel-high box.
  const int h = 32;
  const int w = std::max(1, int(std::lround(h * pic.boxW / pic.boxH)));
  const QImage img = render(svg, w, h);
  int inked = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (qAlpha(img.pixel(x, y)) > 0) ++inked;
  EXPECT_GT(inked, w * h / 20) << pic.path << " draws almost nothing";
  if (pic.back == Back::Transparent) {
    // The sign sits on the label's own background: its corners stay clear.
    for (const QPoint c : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)})
      EXPECT_EQ(qAlpha(img.pixel(c)), 0) << pic.path << " corner " << c.x() << "," << c.y();
    EXPECT_LT(inked, w * h / 2) << pic.path << " covers its box";
  } else {
    // The centre is painted: a picture with holes would show the window through it.
    EXPECT_EQ(qAlpha(img.pixel(w / 2, h / 2)), 255) << pic.path;
  }
}

INSTANTIATE_TEST_SUITE_P(AllPictures, PictureTest, ::testing::ValuesIn(kPictures));

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
