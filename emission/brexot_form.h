#pragma once
// The window of BREXOT_11, emission visualisation: alpha tracks leave the
// source at random instants in random directions, drawn in real time, with
// the count, the simulated time and the measured activity; runs by number of
// decays or for a duration; the activity, the erase, the track mode and the
// beep; the information pages.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine.h"
#include "files.h"
#include "program_form.h"

namespace emission {

class BrexotForm : public fw::ProgramForm {
  Q_OBJECT
 public:
  BrexotForm();

  // The menu row: headings, stop label, list captions, lists.
  tk::Label *LANCER = nullptr, *EFFACER = nullptr, *ACTIVITE = nullptr, *VISU = nullptr, *SON = nullptr,
            *INFORMATION = nullptr;
  tk::Label* Label33 = nullptr;  // the stop label
  tk::Label *Label31 = nullptr, *Label32 = nullptr, *Label34 = nullptr, *Label35 = nullptr, *Label36 = nullptr,
            *Label37 = nullptr, *Label38 = nullptr;
  tk::ListBox *LANCER_N = nullptr, *TEMPS_List = nullptr, *ACTIV = nullptr, *VISU1 = nullptr, *BIP2 = nullptr,
              *INFOS = nullptr;

  // The result labels.
  tk::Label *ACTIV_REELLE = nullptr, *ACTIV_CALCULEE = nullptr, *NOMBRE = nullptr, *TEMPS_ECOULE = nullptr;
  // The usage page's extra line (pageLabel(39)).
  tk::Label* Label39 = nullptr;

  // The decay step's state (ACTIVITE_I, TEMPS_S, TEMPS_I, COMPTAGE_L, the
  // source CENTRE_X_I, CENTRE_Y_I and the track's end X1_S, Y1_S).
  Engine engine;
  // The two data files.
  DataFiles files;

  std::int16_t ACTIV_I = 1;   // activity code chosen last
  std::int16_t MEM_I = 1;     // 1 permanent tracks, 0 fleeting ones
  std::int16_t SON_I = 1;     // 1 a beep with each emission
  std::int16_t TEMPS1_I = 0;  // the chosen duration, s
  std::int32_t BOUCLE_L = 0;  // steps of the current run
  QString ORDRE_T;            // the order waiting in ATTENTION: "EFFACER" or ""

  // The waits of a run keep to its deadlines (clockNow, waitUntil).
  Pacer pacer;

  // Data files.
  void CHERCHE_FICHIER();
  void CONTROLE2();
  // The decay step and its drawing.
  void RAYONNEMENT();
  void SOURCE();
  void RAYON();
  // Runs.
  void CACHE_MENUS() override;
  // Options.
  void CHOIX_ACTIVITE();
  // Pages.
  void UTILIS();
  void RADIO();
  void LICENCE();
  void FERME_PAGE() override;

 protected:
  void beforeExit() override { files.closeAll(); }

 private:
  // Load steps.
  void layoutMenuRow();
  void layoutResults();
  void layoutBoxes();
  void wireMenus();
  tk::Label* resultLabel(const QString& name, std::uint32_t fore, std::uint32_t back);
  // A line of a text page: its label, text, colour (blue-green-red), the gap
  // to the line above in its heights, and whether it has the title's size.
  struct PageRow {
    int label;
    QString text;
    std::uint32_t color;
    int gap;
    bool large = false;
  };
  void layRows(const std::vector<PageRow>& rows, double s, double W, bool centred);
  void placeList(tk::ListBox* list, const QStringList& rows, const QString& measuringText, int k,
                 const tk::Label* topFrom, const tk::Label* under, const QString& tip);

  void EFFACE_ECRAN();
  // A wait of the decay step, to the run's next deadline.
  void wait(double seconds);

  // Handlers.
  void windowClick();
  void runByNumber();       // click on LANCER_N
  void runForDuration();    // click on TEMPS_List
  void activityChosen();    // click on ACTIV
  void eraseClicked();      // click on EFFACER
  void ouiClicked();
  void nonClicked();
  void beepChosen();        // click on BIP2
  void trackModeChosen();   // click on VISU1
  void pageChosen();        // click on INFOS
  // The passes of a run: false when it must end.
  bool runGoesOn();

  int menuActivite_ = 0, menuVisu_ = 0, menuSon_ = 0, menuInfo_ = 0, menuLancer_ = 0;
};

}  // namespace emission
