#pragma once
// The thickness of the screen (FENWIX_11) or of the detector slab (HOLQUA_11):
// whole millimetres from 1 to 100, changed by steps of 1 to 50 mm from the
// two lists of the thickness menu. Each program binds one Stepping to its own
// variables, controls and set-up drawing; its list clicks take the row and
// deselect the list, then call stepRow().
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "tk.h"

namespace thickness {

// What the stepping works on, all the program's own.
struct Binding {
  std::int16_t* ECRAN_I = nullptr;     // the thickness in mm
  std::int16_t* A_I = nullptr;         // the program's scratch integer: the step in mm
  QString* ORDRE_T = nullptr;          // the pending order
  const std::int32_t* EMI_L = nullptr; // photons emitted: above 0 a step waits for OUI

  tk::Label* EPAISSEUR = nullptr;  // the thickness caption
  tk::Label* ECRAN = nullptr;      // the material caption beside it, as wide
  tk::Label* AUGMENTE = nullptr;   // title of EPAISPLUS, greyed at 100 mm
  tk::Label* DIMINUE = nullptr;    // title of EPAISMOINS, greyed at 1 mm
  tk::ListBox* EPAISPLUS = nullptr;
  tk::ListBox* EPAISMOINS = nullptr;
  std::vector<tk::Label*> counts;  // the count labels an applied step empties

  std::function<void()> DESSIN_MONTAGE;  // redraws the set-up from ECRAN_I
  std::function<bool()> boxShown;        // the confirmation box ATTENTION is shown
  // Shows the confirmation box with the step waiting in ORDRE_T (OUI then
  // zeroes the counts and hands ORDRE_T to runOrder()).
  std::function<void()> defer;
  // Whether a click on this row (0..5) does nothing while the box shows.
  std::function<bool(int row)> rowLooksAtBox;
};

class Stepping {
 public:
  explicit Stepping(Binding b);

  // The steps in mm, by row of either list.
  static constexpr std::array<std::int16_t, 6> kSteps = {1, 2, 5, 10, 20, 50};
  // The tag a waiting step leaves in ORDRE_T: "AUG_01_Click" .. "AUG_5_Click"
  // for EPAISPLUS, "DIM_01_Click" .. "DIM_5_Click" for EPAISMOINS.
  static QString tag(bool increase, int row);

  // A click on row `row` of EPAISPLUS (increase) or EPAISMOINS, once the
  // program has taken the row and deselected the list: applies the step, or
  // shows the box with its tag in ORDRE_T. Rows outside 0..5 do nothing.
  void stepRow(bool increase, int row);

  // Runs the step procedure of a waiting tag (OUI's dispatch); false, and
  // nothing done, when the tag is no step tag.
  bool runOrder(const QString& tag);

  // Adds (removes) the step in A_I to (from) ECRAN_I, stopping at 100 (1) mm,
  // and updates the caption, widths, limits, drawing and count captions.
  void AJOUTE_EPAISSEUR();
  void RETIRE_EPAISSEUR();

  // The waiting steps run by OUI: each empties ORDRE_T, sets A_I and steps.
  void AUG_01();
  void AUG_02();
  void AUG_05();
  void AUG_1();
  void AUG_2();
  void AUG_5();
  void DIM_01();
  void DIM_02();
  void DIM_05();
  void DIM_1();
  void DIM_2();
  void DIM_5();

  // " Epaisseur  x =" + the number text of ECRAN_I + " mm ".
  QString thicknessCaption() const;
  void writeCaption();  // EPAISSEUR takes thicknessCaption()
  // Auto-size on for EPAISSEUR and ECRAN, then equalWidths().
  void matchWidths();
  // The narrower of EPAISSEUR and ECRAN takes the width of the wider.
  void equalWidths();
  // The thickness menu opening: AUGMENTE, EPAISPLUS, DIMINUE and EPAISMOINS
  // shown, less the list at a limit, whose title is greyed. Never enables.
  void openLists();

  const Binding& binding() const { return b_; }

 private:
  void step(bool increase, std::int16_t mm);
  void emptyCounts();
  Binding b_;
};

}  // namespace thickness
