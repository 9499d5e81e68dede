#pragma once
// Stand-ins for framework pieces that have not landed yet; each goes when its
// piece lands on main.
#include <QWidget>

#include "data_files.h"
#include "program_form.h"

namespace attenuation::pending {

// The FENWIX_11 row will require finite values of at least 0.
inline fw::DataFileRule dataFileRow() {
  fw::DataFileRule r = fw::FICHIER_ASSOCIE("FENWIX_11");
  r.requireNonNegative = true;
  return r;
}

// tk::keepArrowPointer: a control keeps the arrow while the window is busy.
inline void keepArrowPointer(QWidget* control) { control->setCursor(Qt::ArrowCursor); }

// ConfirmSettings/DiskSettings place = AcrossCentredOn: centred across the
// window, its middle on centreY.
inline void placeAcrossCentredOn(tk::PictureBox* box, double screenWidth, double centreY) {
  box->move((screenWidth - box->width()) / 2, centreY - box->height() / 2);
}

// fw::licenceTexts(version).
inline fw::PARAMETRES_LICENCE licenceTexts(const QString& version) {
  fw::PARAMETRES_LICENCE p = fw::licenceTexts();
  p.rightsLine.replace(QStringLiteral("Version 1.1"), QStringLiteral("Version ") + version);
  return p;
}

}  // namespace attenuation::pending
