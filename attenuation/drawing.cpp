// The set-up drawn along the beam axis: the source, two pairs of lead
// collimators, the screen to scale and the detector.
#include "fenwix_form.h"

namespace attenuation {

namespace {
QColor pal(int i) { return tk::paletteColor(i); }
}  // namespace

void FenwixForm::DESSIN_MONTAGE() { drawSetUp(false); }

// The drawing position is set by a white point, then the text printed from it.
void FenwixForm::printAt(double x, double y, const QString& text) {
  tk::Surface& s = surface();
  s.point(x, y, pal(15));
  s.currentX = x;
  s.currentY = y;
  s.printOn(text);
}

// Each run of a drawn photon draws the collimators last.
void FenwixForm::drawSetUp(bool collimatorsLast) {
  tk::Surface& s = surface();
  s.setFont(QStringLiteral("Microsoft Sans Serif"), FIN->fontSize(), false);
  s.clear();
  LE_I = ECRAN_I * ECHELLEX_I;
  const double finH = FIN->height();
  const double screenW = screenWidth();

  auto source = [&] { s.circle(XS_I, YS_I, 100, pal(12), pal(12)); };
  auto collimators = [&] {
    s.setForeColor(pal(8));
    printAt(XS_I + 300, YS_I - 300 - finH, QStringLiteral("Collimateurs"));
    s.box(XS_I + 100, YS_I + 300, XE_I, YS_I + 50, pal(8), true);
    s.box(XS_I + 100, YS_I - 300, XE_I, YS_I - 50, pal(8), true);
    printAt(XS_I + 300, YS_I + 300, QStringLiteral("  en plomb"));
    s.box(XE_I + LE_I, YS_I + 300, XD_I, YS_I + 50, pal(8), true);
    s.box(XE_I + LE_I, YS_I - 300, XD_I, YS_I - 50, pal(8), true);
  };
  auto screenAndDetector = [&] {
    s.box(XE_I, YS_I + HE_I, XE_I + LE_I, YS_I - HE_I, pal(10), true);
    s.box(XD_I, YS_I + HD_I, screenW, YS_I - HD_I, pal(14), true);
  };

  source();
  if (collimatorsLast) {
    screenAndDetector();
    collimators();
  } else {
    collimators();
    screenAndDetector();
  }
}

}  // namespace attenuation
