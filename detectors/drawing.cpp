// The set-up drawing: the source disc, the detector slab to scale and the
// lead collimators along the beam axis.
#include "holqua_form.h"

namespace holqua {

void HolquaForm::DESSIN_MONTAGE() {
  tk::Surface& s = surface();
  s.setKeptDrawing(true);
  s.clear();
  LE_I = ECRAN_I * ECHELLEX_I;

  const QColor red = tk::paletteColor(12);
  s.circle(XS_I, YS_I, 100, red, red);

  const QColor yellow = tk::paletteColor(14);
  s.box(XE_I, YS_I + HE_I, XE_I + LE_I, YS_I - HE_I, yellow, yellow);

  // A channel 100 twips high on the axis, from the disc to the slab and from
  // the slab to the right edge of the screen.
  const QColor grey = tk::paletteColor(8), cyan = tk::paletteColor(11);
  const double sw = screenWidth();
  s.box(XS_I + 100, YS_I - 300, XE_I, YS_I - 50, grey, cyan);
  s.box(XS_I + 100, YS_I + 300, XE_I, YS_I + 50, grey, cyan);
  s.box(XE_I + LE_I, YS_I - 300, sw, YS_I - 50, grey, cyan);
  s.box(XE_I + LE_I, YS_I + 300, sw, YS_I + 50, grey, cyan);
}

}  // namespace holqua
