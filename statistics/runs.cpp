// The counts as the window shows them, the runs from the count list, the
// stop label, the erase and the menu pair around a run.
#include <QCoreApplication>
#include <chrono>
#include <limits>

#include "mobrin_form.h"
#include "number_text.h"

namespace mobrin {

using fw::TEXTE_NOMBRE;

namespace {

struct RunRow {
  std::int64_t counts;
  const char* tag;
};
// Rows 0..17 of LANCER_N; row 17 is the endless run.
constexpr RunRow kRunRows[18] = {
    {1, "C_1"},          {2, "C_0002"},        {5, "C_0005"},        {10, "C_0010"},     {20, "C_0020"},
    {50, "C_0050"},      {100, "C_0100"},      {200, "C_0200"},      {500, "C_0500"},    {1000, "C_1000"},
    {2000, "C_2000"},    {5000, "C_5000"},     {10000, "C_10000"},   {20000, "C_20000"}, {50000, "C_50000"},
    {100000, "C_100000"}, {1000000, "C_1000000"}, {1000000, "C_1000000"},
};

// Events are let run between counts at most this often: a count takes well
// under a microsecond, letting events run a few microseconds.
constexpr auto kEventInterval = std::chrono::milliseconds(1);
// The window paints at most about this often; drawing more often is unseen.
constexpr auto kDrawInterval = std::chrono::milliseconds(15);

// Text of a number read back as a number; an empty text reads as 0.
double readsAs(const QString& text) {
  bool ok = false;
  const double v = text.trimmed().toDouble(&ok);
  return ok ? v : 0.0;
}

}  // namespace

// ---- one count ---------------------------------------------------------------

bool MobrinForm::COMPTER() {
  if (FICHIER_T.isEmpty()) {
    CHERCHE_FICHIER();
    if (FICHIER_T.isEmpty()) return true;  // the panel shows; the run goes on
  }
  if (!isVisible()) {
    COMPTAGE_I = 0;
    quit();
  }
  const CountResult r = engine.COMPTER(*this);
  switch (r.outcome) {
    case CountResult::Outcome::Entered:
      countEntered(r);
      return true;
    case CountResult::Outcome::AboveLimit:
      countAboveLimit();
      return true;
    case CountResult::Outcome::Lost:
      // Lost, or stopped at the count's bound on a file still open: either
      // way the panel shows and the next count searches again.
      if (!FICHIER_T.isEmpty()) fileLost();
      return false;
    case CountResult::Outcome::NotCounted:
      return true;
  }
  return true;
}

void MobrinForm::countEntered(const CountResult& r) {
  const int nc = int(r.NC_I);
  if (deferring_) {
    captionsPending_ = true;
    ++countsPending_;
  } else {
    applyCountCaptions(1);
  }

  // A bar that would reach past the variance caption shrinks the scale.
  if (!F_V_P_Image->visible()) {
    const float limit = static_cast<float>(POSAXE_I - EQM2_N->top() - EQM2_N->height());
    if (barOverflows(ECHELLEH_S, engine.CLASSE_L[std::size_t(nc)], limit)) {
      MAX_L = engine.CLASSE_L[std::size_t(nc)];
      if (deferring_) {
        // The redraw shows the new scale with every bar; it waits for the next look.
        ECHELLEH_S = static_cast<float>(static_cast<double>(ECHELLEH_S) / 1.1);
        redrawPending_ = true;
        forgetLiveBars();
      } else {
        TRACE_AXE_HISTO();
        ECHELLEH_S = static_cast<float>(static_cast<double>(ECHELLEH_S) / 1.1);
        TRACE_HISTO();
      }
    }
  }

  if (ORIGINE_I <= nc && nc <= ORIGINE_I + HORIZON_I && !redrawPending_) {
    if (deferring_) {
      if (!liveDirty_[std::size_t(nc)]) {
        liveDirty_[std::size_t(nc)] = true;
        liveBars_.push_back(nc);
      }
    } else {
      drawLiveBar(nc);
    }
  }

  if (singleCount_) tk::waitSeconds(0.01);
  exportAnswered(r.exportStatus);
}

void MobrinForm::countAboveLimit() {
  // The captions of earlier counts of the series come first.
  syncCaptions();
  DEPASSE->setAutoSize(true);
  DEPASSE->setCaption(QStringLiteral("  Des valeurs du comptage dépassent la limite  située à 240  "));
  DEPASSE->move((screenWidth() - DEPASSE->width()) / 2, EQM2_N->top());
  DEPASSE->show();
  Nmoyen->hide();
}

// The captions of the last count; counts > 1 when several were made since
// the last look, each of which would have tested the place of NOMB_COMPT.
void MobrinForm::applyCountCaptions(std::int64_t counts) {
  if (singleCount_) {
    VAL_COMPT->setCaption(QStringLiteral(" Valeur du comptage =") + TEXTE_NOMBRE(engine.NC_I) + QStringLiteral(" "));
    VAL_COMPT->setLeft(TEMPS->left() + TEMPS->width() + TEMPS->height());
    VAL_COMPT->show();
  } else {
    VAL_COMPT->hide();
  }
  NOMB_COMPT->setCaption((engine.SN_L == 1 ? QStringLiteral(" Nombre de comptage =")
                                           : QStringLiteral(" Nombre de comptages =")) +
                         TEXTE_NOMBRE(engine.SN_L) + QStringLiteral(" "));
  NOMB_COMPT->show();
  for (std::int64_t i = 0; i < counts; ++i) {
    if (!(NOMB_COMPT->left() + NOMB_COMPT->width() > screenWidth() - NOMB_COMPT->height() / 4)) break;
    NOMB_COMPT->setLeft(NOMB_COMPT->left() - NOMB_COMPT->height());
  }
  NMOYEN_T = TEXTE_NOMBRE(engine.MOY_S);
  Nmoyen->setCaption(QStringLiteral(" Nmoyen =") + NMOYEN_T + QStringLiteral(" "));
  Nmoyen->show();
  EQM2_N->setCaption(QStringLiteral(" =") + TEXTE_NOMBRE(engine.VARIANCE_D) + QStringLiteral(" "));
  EQM2_N->show();
  SIGMA2->show();
}

// The bar of the count just made, on the screen only.
void MobrinForm::drawLiveBar(int c) {
  surface().setKeptDrawing(false);
  drawHistogramBar(c, 9);
  surface().setKeptDrawing(true);
}

void MobrinForm::forgetLiveBars() {
  for (int c : liveBars_) liveDirty_[std::size_t(c)] = false;
  liveBars_.clear();
}

void MobrinForm::syncCaptions() {
  if (!captionsPending_) return;
  applyCountCaptions(countsPending_);
  captionsPending_ = false;
  countsPending_ = 0;
}

void MobrinForm::syncDrawing() {
  if (redrawPending_) {
    TRACE_AXE_HISTO();
    TRACE_HISTO();
    redrawPending_ = false;
  }
  if (liveBars_.empty()) return;
  surface().setKeptDrawing(false);
  for (int c : liveBars_) {
    drawHistogramBar(c, 9);
    liveDirty_[std::size_t(c)] = false;
  }
  surface().setKeptDrawing(true);
  liveBars_.clear();
}

void MobrinForm::exportAnswered(std::optional<ExportStatus> s) {
  if (!s) return;
  if (*s == ExportStatus::Failed) {
    ECHEC_EXPORT->raise();
    ECHEC_EXPORT->show();
  } else if (*s == ExportStatus::Written || *s == ExportStatus::Clean) {
    ECHEC_EXPORT->hide();
  }
}

// ---- runs --------------------------------------------------------------------

void MobrinForm::LANCER_N_Click() {
  const int r = LANCER_N->listIndex();
  LANCER_N->hide();
  Label34->hide();
  if (r < 0 || r > 17) return;
  if (r == 0) {
    MARCHE_I = 1;
    CACHE_MENUS();
    MODE_T = QString::fromLatin1(kRunRows[0].tag);
    engine.MODE_T = kRunRows[0].tag;
    singleCount_ = true;
    COMPTER();
    singleCount_ = false;
    // A click made during the count must not land on the menus it brings back.
    tk::discardPendingInput();
    endOfRun();
    return;
  }
  MODE_T = QString::fromLatin1(kRunRows[r].tag);
  engine.MODE_T = kRunRows[r].tag;
  runSeries(kRunRows[r].counts, r == 17);
}

void MobrinForm::runSeries(std::int64_t n, bool endless) {
  MARCHE_I = 1;
  ARRET_Label->show();
  CACHE_MENUS();
  COMPTAGE_I = 1;
  deferring_ = true;
  using clock = std::chrono::steady_clock;
  auto eventsDue = clock::now() + kEventInterval;
  auto drawingDue = clock::now() + kDrawInterval;
  int sinceLook = 0;
  for (std::int64_t i = 1; i <= n; ++i) {
    // A lost file stops the run; every result stays.
    if (!COMPTER()) COMPTAGE_I = 0;
    // The last pass always lets events run, so a click made during the run
    // lands on what the run shows, never on the menus that come back.
    const bool last = COMPTAGE_I == 0 || (!endless && i == n);
    if (++sinceLook >= 16 || last) {
      sinceLook = 0;
      const auto now = clock::now();
      if (now >= eventsDue || last) {
        syncCaptions();
        if (now >= drawingDue) {
          syncDrawing();
          drawingDue = now + kDrawInterval;
        }
        if (last) {
          QCoreApplication::processEvents();
        } else {
          tk::doEvents();
        }
        eventsDue = clock::now() + kEventInterval;
      }
    }
    if (endless) {
      i = COMPTAGE_I == 0 ? n : 1000;
    } else if (COMPTAGE_I == 0) {
      i = n;
    }
  }
  deferring_ = false;
  syncCaptions();
  syncDrawing();
  endOfRun();
}

void MobrinForm::endOfRun() {
  COMPTAGE_I = 0;
  TRACE_HISTO();
  MARCHE_I = 0;
  ARRET_Label->hide();
  MAX_L = highestClass(engine.CLASSE_L);
  ANALYSES->show();
  ANALYSES->setEnabled(false);
  if (engine.SN_L >= 4) ANALYSES->setEnabled(true);
  MONTRE_MENUS();
  if (F_V_M_Image->visible()) NORM();
  if (DEPASSE->visible()) {
    Nmoyen->hide();
    SIGMA2->hide();
    EQM2_N->hide();
    ANALYSES->setEnabled(false);
  }
  exportAnswered(engine.flushExport());
  flush();
}

void MobrinForm::LANCER1_Click() {
  if (isSimulation(engine.DONNEES_T)) return;
  // N grows by 100000 a click; past the 64-bit range the click is refused.
  if (engine.SN_L > std::numeric_limits<std::int64_t>::max() - 100000) return;
  engine.SN_L += 100000;
  MAX_L = 40;
  HISTO_THEORIQUE();
}

// ---- erase ---------------------------------------------------------------------

void MobrinForm::EFFACERS_Click() {
  DEPASSE->hide();
  F_H_G_Image->show();
  if (ORIGINE_I == 0) F_H_G_Image->hide();
  F_H_D_Image->show();
  if (ORIGINE_I + HORIZON_I == 240) F_H_D_Image->hide();
  F_V_P_Image->hide();
  F_V_M_Image->hide();
  MAX_L = 0;
  EFFACE_HISTOGRAMME();
}

void MobrinForm::EFFACE_HISTOGRAMME() {
  EFFACERS->setEnabled(false);
  // The export keeps the histogram from before the erase.
  exportAnswered(engine.EFFACE_HISTOGRAMME());
  MAX_L = 0;
  for (QWidget* w : std::initializer_list<QWidget*>{NOMB_COMPT, VAL_COMPT, Nmoyen, EQM2_N, SIGMA2}) w->hide();
  ANALYSES->setEnabled(false);
  TRACE_AXE_HISTO();
  ECHELLEH_S = static_cast<float>(static_cast<double>(ECHELLEH0_L) / 30.0);
  CONTENUS->setCaption(TEXTE_NOMBRE(fullHeightCount()));
  CONTENUS->show();
  for (QWidget* w : std::initializer_list<QWidget*>{POISS, GAUSSIEN, ASSOCIATIONS_List, THEORIQUE_Label}) w->hide();
}

// ---- the menu pair -------------------------------------------------------------

void MobrinForm::CACHE_MENUS() {
  EFF_EXP->hide();
  for (tk::Label* l : {INFORMATIONS, LANCER1, EFFACERS, DUREES1, ORIGINE, ANALYSES}) {
    l->setEnabled(false);
    l->hide();
  }
  FIN->hide();
}

void MobrinForm::MONTRE_MENUS() {
  INFORMATIONS->setEnabled(true);
  INFORMATIONS->show();
  if (readsAs(NMOYEN_T) == 0) ANALYSES->setEnabled(false);
  LANCER_N->hide();
  FLECHES();
  for (tk::Label* l : {EFFACERS, DUREES1, ORIGINE, INFORMATIONS, LANCER1}) {
    l->setEnabled(true);
    l->show();
  }
  FIN->show();
  ARRET_Label->hide();
  tk::setBusyPointer(false);
}

}  // namespace mobrin
