// The hover menus of the menu row and the window's click, which closes them.
#include "brexot_form.h"

namespace emission {

void BrexotForm::wireMenus() {
  menuActivite_ = menus.add({ACTIVITE, Label32, {ACTIV}});
  menuVisu_ = menus.add({VISU, Label34, {VISU1}});
  menuSon_ = menus.add({SON, Label35, {BIP2}});
  menuInfo_ = menus.add({INFORMATION, Label36, {INFOS}});
  // The stop-mode submenu: its heading Label37 and both lists with their captions.
  menuLancer_ = menus.add({LANCER, Label37, {Label31, LANCER_N, Label38, TEMPS_List}});

  // An opening menu lies above everything, the confirmation box and the
  // missing-file panel included: a run may start while the box shows.
  auto opens = [this](tk::Label* heading, int menu) {
    heading->onMouseMove = [this, menu](const tk::MouseData&) { menus.openAbove(menu); };
  };
  opens(ACTIVITE, menuActivite_);
  opens(VISU, menuVisu_);
  opens(SON, menuSon_);
  opens(INFORMATION, menuInfo_);
  opens(LANCER, menuLancer_);
  EFFACER->onMouseMove = [this](const tk::MouseData&) { menus.closeAll(); };
  // The headings a run hides and brings back.
  busyControls = {ACTIVITE, EFFACER, VISU, INFORMATION, SON, LANCER};

  onClick = [this] { windowClick(); };
  for (tk::Label* l : {NOMBRE, TEMPS_ECOULE, ACTIV_CALCULEE, ACTIV_REELLE}) l->onClick = [this] { windowClick(); };
  // LANCER opens its submenu on hover only; its click does nothing.

  LANCER_N->onClick = [this] { runByNumber(); };
  TEMPS_List->onClick = [this] { runForDuration(); };
  ACTIV->onClick = [this] { activityChosen(); };
  EFFACER->onClick = [this] { eraseClicked(); };
  BIP2->onClick = [this] { beepChosen(); };
  VISU1->onClick = [this] { trackModeChosen(); };
  INFOS->onClick = [this] { pageChosen(); };
}

// The window's click closes the menus, unless the confirmation box or the
// missing-file panel shows.
void BrexotForm::windowClick() {
  if (ATTENTION.box->isVisible()) return;
  if (DISK_0.box->isVisible()) return;
  menus.closeAll();
}

}  // namespace emission
