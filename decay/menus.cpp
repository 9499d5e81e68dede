// The hover menus: what each heading opens and closes, the guards, the
// tooltips set on hover, the window's click and the labels that pass their
// clicks on to it.
#include "ludore_form.h"

namespace decay {

// Closes the lists, sub-menus and captions of all the headings in one go. It leaves the condition
// block alone; callers that want it back use FERME_MENUS.
void LudoreForm::EFFACER() {
  for (QWidget* w : std::initializer_list<QWidget*>{INFOS, RADIOELEMENT, THEORIQUE, EXPERIM, TEMPSREEL, TEMPSACCEL,
                                                    Label34, Label33, Label32, Label31, CYCLES_1, CYCLES_2, DUREE_1,
                                                    DUREE_2, NOMBRE_1, NOMBRE_2}) {
    w->hide();
  }
}

void LudoreForm::FERME_MENUS() {
  EFFACER();
  // The names differ by an underscore only: CYCLES1 belongs to the condition block, CYCLES_1 to
  // the conditions menu that EFFACER has just hidden.
  for (tk::Label* l : {CYCLES1, CYCLES2, DUREE1, DUREE2, NOMBRE1, NOMBRE2}) l->show();
}

void LudoreForm::Form_Click() {
  // While the results table is shown the window keeps everything as it is.
  if (GRAPHE->isEnabled()) return;
  FERME_MENUS();
  // The DISK_0 box stays open while a confirmation is waiting or COMPTAGE_I is 1.
  if (ATTENTION.box->isHidden() && COMPTAGE_I != 1) DISK_0.box->hide();
}

// Gives the headings and menu entries their hover handlers. A heading shows its own entries and
// hides those of the others, so a new menu widget has to be added to the hide lists here, in
// EFFACER and in INFORMATIONS_MouseMove, or it stays open beside the next menu. The controls must
// exist by now: a null pointer fails both casts in onMove and gets no handler, without any error.
void LudoreForm::wireMenus() {
  // Labels and list boxes each have an onMouseMove of their own, hence the two casts; a widget of
  // another type is passed over.
  auto onMove = [](QWidget* w, std::function<void()> f) {
    auto handler = [f = std::move(f)](const tk::MouseData&) { f(); };
    if (auto* l = qobject_cast<tk::Label*>(w)) l->onMouseMove = handler;
    if (auto* l = qobject_cast<tk::ListBox*>(w)) l->onMouseMove = handler;
  };
  auto hideAll = [](std::initializer_list<QWidget*> ws) {
    for (QWidget* w : ws) w->hide();
  };
  auto showAll = [](std::initializer_list<QWidget*> ws) {
    for (QWidget* w : ws) w->show();
  };

  onMove(LANCER2, [this] {
    // The same label starts and stops a series, so the tooltip is chosen from its caption at each
    // hover.
    if (LANCER2->caption() == kLancer) LANCER2->setToolTipText(QStringLiteral(" Cliquez pour lancer les comptages "));
    if (LANCER2->caption() == kArreter) LANCER2->setToolTipText(QStringLiteral(" Cliquez pour arrêter les comptages "));
    FERME_MENUS();
  });
  onMove(MESURES, [this] {
    MESURES->setToolTipText(QStringLiteral(" Cliquez pour visualiser la liste des comptages "));
    FERME_MENUS();
  });
  onMove(GRAPHE, [this] {
    GRAPHE->setToolTipText(QStringLiteral(" Cliquez pour visualiser le graphe des comptages "));
    // MESURES_Click disables LANCER2 while the table is shown. Without this test, FERME_MENUS
    // would bring the condition block back over the table.
    if (LANCER2->isEnabled()) FERME_MENUS();
  });
  onMove(CONDITIONS, [this, showAll] {
    // Mouse moves keep coming while the pointer stays on the heading; an open menu is left alone
    // instead of being hidden and shown each time.
    if (!CYCLES_1->isHidden()) return;
    FERME_MENUS();
    showAll({Label34, CYCLES_1, CYCLES_2, DUREE_1, DUREE_2, NOMBRE_1, NOMBRE_2});
  });
  for (tk::Label* sub : {CYCLES_1, DUREE_1, NOMBRE_1}) {
    onMove(sub, [this, showAll, hideAll] {
      showAll({CYCLES_2, DUREE_2, NOMBRE_2});
      hideAll({THEORIQUE, TEMPSREEL, TEMPSACCEL, INFOS, RADIOELEMENT});
    });
  }
  // The two time modes are not opened here. They appear once the pointer reaches EXPERIM and go
  // again when it moves on to THEORIQUE.
  onMove(MODE, [this, showAll, hideAll] {
    showAll({Label33, THEORIQUE, EXPERIM});
    hideAll({RADIOELEMENT, Label32, INFOS, Label31, Label34, CYCLES_1, CYCLES_2, DUREE_1, DUREE_2, NOMBRE_1, NOMBRE_2});
  });
  onMove(EXPERIM, [this, showAll, hideAll] {
    showAll({TEMPSREEL, TEMPSACCEL});
    hideAll({INFOS, RADIOELEMENT, CYCLES_1, CYCLES_2, DUREE_1, DUREE_2, NOMBRE_1, NOMBRE_2});
  });
  onMove(THEORIQUE, [this, hideAll] {
    THEORIQUE->setToolTipText(QStringLiteral(" Cliquez pour valider "));
    hideAll({TEMPSREEL, TEMPSACCEL});
  });
  for (tk::Label* choice : {TEMPSREEL, TEMPSACCEL}) {
    // The pointer is captured by value, since the loop variable is gone when the handler runs.
    onMove(choice, [choice] { choice->setToolTipText(QStringLiteral(" Cliquez pour valider ")); });
  }
  onMove(CREATION, [this, showAll, hideAll] {
    showAll({Label32, RADIOELEMENT});
    hideAll({INFOS, Label31, Label33, Label34, THEORIQUE, EXPERIM, TEMPSREEL, TEMPSACCEL, CYCLES_1, CYCLES_2, DUREE_1,
             DUREE_2, NOMBRE_1, NOMBRE_2});
  });
  onMove(INFORMATIONS, [this] { INFORMATIONS_MouseMove(); });
  onMove(CYCLES_2, [this] { CYCLES_2->setToolTipText(QStringLiteral(" Cliquez sur le cycle souhaité ")); });
  onMove(DUREE_2, [this] { DUREE_2->setToolTipText(QStringLiteral(" Cliquez sur la durée souhaitée ")); });
  onMove(NOMBRE_2, [this] { NOMBRE_2->setToolTipText(QStringLiteral(" Cliquez sur le nombre souhaité ")); });
  onMove(RADIOELEMENT, [this] {
    RADIOELEMENT->setToolTipText(QStringLiteral(" Cliquez sur le radionucléide  à créer "));
  });
  onMove(INFOS, [this] { INFOS->setToolTipText(QStringLiteral(" Cliquez sur l'information désirée ")); });

  // Over the graph the pointer reads out and closes nothing.
  onMouseMove = [this](const tk::MouseData& m) { Form_MouseMove(m.x, m.y); };
  onClick = [this] { Form_Click(); };
}

// Connects the clicks that carry out an action. CONDITIONS, MODE, CREATION and EXPERIM get none
// here, as they open their entries on hover. Lists and labels are wired alike, and each list's
// handler finds the chosen row itself.
void LudoreForm::wireChoices() {
  LANCER2->onClick = [this] { LANCER2_Click(); };
  MESURES->onClick = [this] { MESURES_Click(); };
  GRAPHE->onClick = [this] { GRAPHE_Click(); };
  INFORMATIONS->onClick = [this] { INFORMATIONS_Click(); };
  CYCLES_2->onClick = [this] { CYCLES_2_Click(); };
  DUREE_2->onClick = [this] { DUREE_2_Click(); };
  NOMBRE_2->onClick = [this] { NOMBRE_2_Click(); };
  RADIOELEMENT->onClick = [this] { RADIOELEMENT_Click(); };
  INFOS->onClick = [this] { INFOS_Click(); };
  THEORIQUE->onClick = [this] { THEORIQUE_Click(); };
  TEMPSREEL->onClick = [this] { TEMPSREEL_Click(); };
  TEMPSACCEL->onClick = [this] { TEMPSACCEL_Click(); };
}

}  // namespace decay
