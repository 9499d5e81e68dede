// The hover menus, the information list and the opening of its pages.
#include "holqua_form.h"

namespace holqua {

// A click on the window, on ENERGIES or on NATURE closes every menu.
void HolquaForm::Form_Click() { menus.closeAll(); }

// LANCER, ENERGIES, NATURE, INFORMATIONS: this menu open, every other closed.
// An opening menu lies above everything, the confirmation box and the
// missing-file panel included, so that each of its rows can be clicked.
void HolquaForm::hoverHeading(int menu) { menus.openAbove(menu); }

// The thickness menu: both step lists under their titles, less a list at
// its limit; moving over it again while it is open changes nothing.
void HolquaForm::EPAIS_MouseMove() {
  for (tk::ListBox* l : {LANCER_N, ENERG, ELEMENTS, INFOS}) l->hide();
  if (!AUGMENTE->isHidden()) return;
  for (tk::Label* l : {Label32, Label33, Label34}) l->hide();
  Label35->show();
  Label36->hide();
  stepping->openLists();
  for (QWidget* w : std::initializer_list<QWidget*>{Label35, AUGMENTE, DIMINUE, EPAISPLUS, EPAISMOINS}) w->raise();
}

// Every menu closes but the detector list, which stays without its caption.
void HolquaForm::EFFACER_MouseMove() {
  for (tk::ListBox* l : {LANCER_N, ENERG, INFOS}) l->hide();
  for (tk::Label* l : {AUGMENTE, DIMINUE}) l->hide();
  for (tk::ListBox* l : {EPAISPLUS, EPAISMOINS}) l->hide();
  for (tk::Label* l : {Label32, Label33, Label34, Label35, Label36}) l->hide();
}

void HolquaForm::INFORMATIONS_Click() {
  if (photons.EMI_L > 0) EFFACER->setEnabled(true);
  for (tk::Label* l : {EPAIS, ENERGIES, NATURE}) l->setEnabled(true);
}

// Row 0 the usage page, row 1 the physics page, row 2 the notice page.
void HolquaForm::INFOS_Click() {
  const int row = INFOS->listIndex();
  INFOS->hide();
  Label36->hide();
  if (row >= 0 && row <= 2) {
    openPage([this, row] {
      switch (row) {
        case 0: UTILIS(); break;
        case 1: INTERS(); break;
        default: LICENCE(); break;
      }
    });
  }
  INFOS->setListIndex(-1);
  INFOS->hide();
}

}  // namespace holqua
