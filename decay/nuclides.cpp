// The five nuclide procedures: each applies its nuclide, or leaves it pending
// in the confirmation box while results exist.
#include "ludore_form.h"

namespace decay {

// With ATTENTION_I above 0 only the code is kept, in RADIO_S_S, and the current nuclide and its
// rates stay valid until the box is answered.
void LudoreForm::applyNuclide(const Nuclide& n) {
  if (ATTENTION_I > 0) {
    enableHeadings({MESURES, GRAPHE, CONDITIONS, MODE, CREATION, INFORMATIONS}, false);
    RADIO_S_S = QString::fromLatin1(n.code);
    askConfirmation();
    return;
  }
  RADIO_S = QString::fromLatin1(n.code);
  RADIONUCL->setCaption(QString::fromUtf8(n.caption));
  // This compares addresses, so callers must pass the element of kNuclides itself; a copy of the
  // radon entry would not match.
  if (&n == &kNuclides[0]) {
    RADIONUCL->setAutoSize(true);
    RADIONUCL->show();
  }
  loadRates(n, rates);
  MESURES->setEnabled(false);
  GRAPHE->setEnabled(false);
}

void LudoreForm::RADON220() { applyNuclide(kNuclides[0]); }
void LudoreForm::CESIUM137() { applyNuclide(kNuclides[1]); }
void LudoreForm::BA137() { applyNuclide(kNuclides[2]); }
void LudoreForm::VANADIUM52() { applyNuclide(kNuclides[3]); }
void LudoreForm::AG108AG110() { applyNuclide(kNuclides[4]); }

// Goes from a stored code back to its procedure. The comparison is by text, and an unknown code
// changes nothing.
void LudoreForm::callNuclide(const QString& code) {
  const std::string c = code.toStdString();
  if (c == kNuclides[0].code) RADON220();
  else if (c == kNuclides[1].code) CESIUM137();
  else if (c == kNuclides[2].code) BA137();
  else if (c == kNuclides[3].code) VANADIUM52();
  else if (c == kNuclides[4].code) AG108AG110();
}

}  // namespace decay
