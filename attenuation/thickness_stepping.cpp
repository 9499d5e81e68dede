/*
 * Changes a whole-millimetre thickness by fixed steps and keeps the bound controls in line with
 * it. A list click enters at stepRow(), which applies the step at once or, when photons have been
 * emitted, leaves its tag in ORDRE_T for runOrder() to turn back into the same step later. Both
 * paths meet in step(), which writes A_I before the adding or removing method reads it. The state
 * lies behind the Binding's pointers, so what they point to must outlive the Stepping.
 */
#include "thickness_stepping.h"

#include "number_text.h"

namespace thickness {

namespace {
// The row index is shared with kSteps, so the tag tables and kSteps must keep one order: row 0,
// AUG_01_Click, is 1 mm and row 3, AUG_1_Click, is 10 mm.
const char* const kIncreaseTags[] = {"AUG_01_Click", "AUG_02_Click", "AUG_05_Click",
                                     "AUG_1_Click",  "AUG_2_Click",  "AUG_5_Click"};
const char* const kDecreaseTags[] = {"DIM_01_Click", "DIM_02_Click", "DIM_05_Click",
                                     "DIM_1_Click",  "DIM_2_Click",  "DIM_5_Click"};
}  // namespace

Stepping::Stepping(Binding b) : b_(std::move(b)) {}

QString Stepping::tag(bool increase, int row) {
  if (row < 0 || row > 5) return {};
  return QString::fromLatin1(increase ? kIncreaseTags[row] : kDecreaseTags[row]);
}

void Stepping::stepRow(bool increase, int row) {
  if (row < 0 || row > 5) return;
  if (b_.rowLooksAtBox && b_.rowLooksAtBox(row) && b_.boxShown && b_.boxShown()) return;
  // Neither the thickness nor A_I changes yet. A later click that passes the test above replaces
  // the waiting tag.
  if (*b_.EMI_L > 0) {
    *b_.ORDRE_T = tag(increase, row);
    if (b_.defer) b_.defer();
    return;
  }
  step(increase, kSteps[std::size_t(row)]);
}

// t may be ORDRE_T itself, which step() empties: nothing reads t after the match.
bool Stepping::runOrder(const QString& t) {
  for (int row = 0; row < 6; ++row) {
    for (bool increase : {true, false}) {
      if (t == tag(increase, row)) {
        step(increase, kSteps[std::size_t(row)]);
        return true;
      }
    }
  }
  return false;
}

void Stepping::step(bool increase, std::int16_t mm) {
  b_.ORDRE_T->clear();
  *b_.A_I = mm;
  if (increase) {
    AJOUTE_EPAISSEUR();
  } else {
    RETIRE_EPAISSEUR();
  }
}

void Stepping::AUG_01() { step(true, 1); }
void Stepping::AUG_02() { step(true, 2); }
void Stepping::AUG_05() { step(true, 5); }
void Stepping::AUG_1() { step(true, 10); }
void Stepping::AUG_2() { step(true, 20); }
void Stepping::AUG_5() { step(true, 50); }
void Stepping::DIM_01() { step(false, 1); }
void Stepping::DIM_02() { step(false, 2); }
void Stepping::DIM_05() { step(false, 5); }
void Stepping::DIM_1() { step(false, 10); }
void Stepping::DIM_2() { step(false, 20); }
void Stepping::DIM_5() { step(false, 50); }

// The clamp comes before the addition, so the sum stays within 1..100.
void Stepping::AJOUTE_EPAISSEUR() {
  std::int16_t& e = *b_.ECRAN_I;
  std::int16_t& a = *b_.A_I;
  // At 95 mm a step of 10 is cut to 5; a is a reference, so A_I keeps the 5.
  if (e + a > 100) a = static_cast<std::int16_t>(100 - e);
  b_.EPAISMOINS->show();
  b_.DIMINUE->setEnabled(true);
  e = static_cast<std::int16_t>(e + a);
  writeCaption();
  matchWidths();
  if (b_.DESSIN_MONTAGE) b_.DESSIN_MONTAGE();
  emptyCounts();
  if (e == 100) {
    b_.AUGMENTE->setEnabled(false);
    b_.EPAISPLUS->hide();
  }
}

// A step larger than the thickness gives 1 mm.
void Stepping::RETIRE_EPAISSEUR() {
  std::int16_t& e = *b_.ECRAN_I;
  e = static_cast<std::int16_t>(e - *b_.A_I);
  b_.AUGMENTE->setEnabled(true);
  b_.EPAISPLUS->show();
  // 10 mm less 50 gives -40, which is brought to 1 before the caption and the drawing read it; 2
  // less 1 lands here too.
  if (e <= 1) {
    e = 1;
    b_.DIMINUE->setEnabled(false);
    b_.EPAISMOINS->hide();
  }
  writeCaption();
  matchWidths();
  if (b_.DESSIN_MONTAGE) b_.DESSIN_MONTAGE();
  emptyCounts();
}

QString Stepping::thicknessCaption() const {
  return QStringLiteral(" Epaisseur  x =") + fw::TEXTE_NOMBRE(*b_.ECRAN_I) + QStringLiteral(" mm ");
}

void Stepping::writeCaption() { b_.EPAISSEUR->setCaption(thicknessCaption()); }

void Stepping::matchWidths() {
  b_.EPAISSEUR->setAutoSize(true);
  b_.ECRAN->setAutoSize(true);
  equalWidths();
}

void Stepping::equalWidths() {
  if (b_.EPAISSEUR->width() < b_.ECRAN->width()) b_.EPAISSEUR->setWidth(b_.ECRAN->width());
  if (b_.EPAISSEUR->width() > b_.ECRAN->width()) b_.ECRAN->setWidth(b_.EPAISSEUR->width());
}

void Stepping::openLists() {
  b_.AUGMENTE->show();
  b_.EPAISPLUS->show();
  if (*b_.ECRAN_I >= 100) {
    b_.EPAISPLUS->hide();
    b_.AUGMENTE->setEnabled(false);
  }
  b_.DIMINUE->show();
  b_.EPAISMOINS->show();
  if (*b_.ECRAN_I <= 1) {
    b_.EPAISMOINS->hide();
    b_.DIMINUE->setEnabled(false);
  }
}

void Stepping::emptyCounts() {
  // Only the texts go: EMI_L and the program's counters keep their values.
  for (tk::Label* l : b_.counts) l->setCaption(QString());
}

}  // namespace thickness
