// The hover menus, the information list and the closing of a page.
#include "fenwix_form.h"

namespace attenuation {

void FenwixForm::wireMenus() {
  // The thickness menu's titles count among its lists: FIN and TITRE hide
  // them with the lists and leave the caption labels as they are.
  const int run = menus.add({LANCER, Label31, {LANCER_N}});
  const int energy = menus.add({ENERGIES, Label32, {ENERG}});
  const int material = menus.add({NATURE, Label33, {ELEMENTS}});
  menus.add({EPAIS, Label34, {EPAISPLUS, EPAISMOINS, AUGMENTE, DIMINUE}});
  const int info = menus.add({INFORMATIONS, Label35, {INFOS}});

  LANCER->onMouseMove = [this, run](const tk::MouseData&) { menus.open(run); };
  ENERGIES->onMouseMove = [this, energy](const tk::MouseData&) { menus.open(energy); };
  NATURE->onMouseMove = [this, material](const tk::MouseData&) { menus.open(material); };
  INFORMATIONS->onMouseMove = [this, info](const tk::MouseData&) { menus.open(info); };
  EPAIS->onMouseMove = [this](const tk::MouseData&) { EPAIS_MouseMove(); };
  EFFACER->onMouseMove = [this](const tk::MouseData&) { EFFACER_MouseMove(); };

  LANCER_N->onClick = [this] { LANCER_N_Click(); };
  ENERG->onClick = [this] { ENERG_Click(); };
  ELEMENTS->onClick = [this] { ELEMENTS_Click(); };
  EPAISPLUS->onClick = [this] { EPAISPLUS_Click(); };
  EPAISMOINS->onClick = [this] { EPAISMOINS_Click(); };
  INFOS->onClick = [this] { INFOS_Click(); };
  EFFACER->onClick = [this] { EFFACER_Click(); };
  INFORMATIONS->onClick = [this] { INFORMATIONS_Click(); };
  Label36->onMouseDown = [this](const tk::MouseData&) { Label36_MouseDown(); };
  // The page and its backdrop also hide the information caption.
  BLANCS->onClick = [this] {
    closePage();
    Label35->hide();
  };
  Picture2->onClick = BLANCS->onClick;

  raiseMenus();
}

// The menus open over the set-up labels that share their rows, and over the
// confirmation box, which leaves them usable.
void FenwixForm::raiseMenus() {
  for (tk::Label* l : {Label31, Label32, Label33, Label34, Label35, AUGMENTE, DIMINUE}) l->raise();
  for (tk::ListBox* l : {LANCER_N, ENERG, ELEMENTS, EPAISPLUS, EPAISMOINS, INFOS}) l->raise();
}

void FenwixForm::EPAIS_MouseMove() {
  for (QWidget* w : std::initializer_list<QWidget*>{LANCER_N, Label31, ENERG, Label32, ELEMENTS, Label33}) w->hide();
  Label34->show();
  if (AUGMENTE->isVisible()) return;  // already open
  INFOS->hide();
  Label35->hide();
  stepping->openLists();
}

// All but the material list: its caption goes, the list stays as it was.
void FenwixForm::EFFACER_MouseMove() {
  for (QWidget* w : std::initializer_list<QWidget*>{LANCER_N, ENERG, EPAISPLUS, EPAISMOINS, INFOS, AUGMENTE, DIMINUE,
                                                    Label31, Label32, Label33, Label34, Label35}) {
    w->hide();
  }
}

void FenwixForm::INFORMATIONS_Click() {
  if (ATTENTION.box->isVisible()) return;
  if (EMI_L > 0) EFFACER->setEnabled(true);
  for (tk::Label* h : {ENERGIES, EPAIS, NATURE}) h->setEnabled(true);
  for (tk::Label* l : {DETECTEUR, SOURCE1, SOURCE2, ISOTOPE, ECRAN, EPAISSEUR, EMISSION, EMISSIONS1, INTERACTION,
                       INTERACTIONS1, DETECTION, DETECTIONS}) {
    l->show();
  }
}

void FenwixForm::INFOS_Click() {
  const int row = INFOS->listIndex();
  if (row < 0 || row > 2) return;
  INFOS->hide();
  Label35->hide();
  openPage([this, row] {
    switch (row) {
      case 0: UTILIS(); break;
      case 1: INTERS(); break;
      default: LICENCE(); break;
    }
  });
  INFOS->setListIndex(-1);
  INFOS->hide();
}

}  // namespace attenuation
