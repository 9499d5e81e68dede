// The counting engine on the window: the sub-count and the series of
// countings with its live display, its pacing and its end state.
#include <QCoreApplication>

#include "ludore_form.h"
#include "number_text.h"

namespace decay {

using fw::TEXTE_NOMBRE;

void LudoreForm::SOUS_COMPTAGE() {
  const int t = I_I * CYCLE_I + K_I;
  const SubCount s = decay::SOUS_COMPTAGE(dataStream(), rates.TEMPS_S, rates.TAUX_S[std::size_t(t)], [this] {
    tk::doEvents();
    return COMPTAGE_I != 0;
  });
  COMPTAGE_L = s.COMPTAGE_L;
  switch (s.end) {
    case SubCountEnd::Full:
      break;
    case SubCountEnd::Stopped:
      if (!resultsExist()) {
        ATTENTION_I = 0;
        MESURES->setEnabled(false);
      }
      break;
    case SubCountEnd::Halted:  // an overflow: the series stops as by the stop label, the file stays
      ARRET_COMPTAGE();
      break;
    case SubCountEnd::Unfilled:  // a million values that never fill the window
    case SubCountEnd::Lost:      // the file could not be opened again from its start
      // As in every program of the suite: the panel shows, the file is
      // searched again at the next series, and the results stay.
      fileLost();
      ARRET_COMPTAGE();
      break;
  }
}

void LudoreForm::ARRET_COMPTAGE() { COMPTAGE_I = 0; }

// The bar of the running counting, on the screen only: each longer line
// covers the one before.
void LudoreForm::liveBar(double value) {
  tk::Surface& s = surface();
  const double x = graph.x(instantOf(CYCLE_I, DUREE_I, I_I));
  s.setKeptDrawing(false);
  s.line(static_cast<float>(x), static_cast<float>(graph.AXEY_I + 10.0), static_cast<float>(x),
         static_cast<float>(graph.y(value)), pal(9));
  s.setKeptDrawing(true);
}

void LudoreForm::finalBars() {
  tk::Surface& s = surface();
  s.setKeptDrawing(true);
  for (int i = 0; i < NOMBRE_I; ++i) {
    const Row& r = RESULTAT_L[std::size_t(i)];
    const double x = graph.x(r.instant);
    s.line(static_cast<float>(x), static_cast<float>(graph.AXEY_I), static_cast<float>(x),
           static_cast<float>(graph.y(r.count)), pal(9));
  }
}

void LudoreForm::SERIE_COMPTAGES() {
  tk::setBusyPointer(true);
  TRACE_AXES();
  // The readout of the graph view would lie over the counting line; the
  // caption of COMPTAGE may carry the theoretical value, unseen.
  COMPTAGE->hide();
  TEMPS->hide();
  const bool theoretical = TEMPS_T == kTheoretical;
  const bool realTime = TEMPS_T == kRealTime;
  if (theoretical) {
    NUMERO->hide();
    TEMPSRESTANT->hide();
    VALEUR->hide();
  }
  clear(RESULTAT_L);
  COMPTAGE_S = 0;
  COMPTAGE_L = 0;
  COMPTAGE_I = 1;
  I_I = 0;

  // Warm-up in every mode: about one counting's worth of values, not used.
  for (K_I = 1; K_I <= DUREE_I && COMPTAGE_I != 0; ++K_I) {
    for (L_I = 1; L_I <= 10; ++L_I) {
      SOUS_COMPTAGE();
      if (COMPTAGE_I == 0) break;
      COMPTAGE_S = COMPTAGE_S + static_cast<float>(COMPTAGE_L);
    }
  }

  if (COMPTAGE_I == 0) {
    COMPTAGE_S = 0;
  } else {
    const int last = NOMBRE_I - 1;
    pacer.start(clockNow(), CYCLE_I, DUREE_I);
    for (I_I = 0; I_I <= last && isVisible(); ++I_I) {
      COMPTAGE_I = 1;
      if (!theoretical) {
        auto set = [](tk::Label* l, const QString& text) {
          l->hide();
          l->setCaption(text);
          l->show();
        };
        set(NUMERO, QStringLiteral(" N° du comptage =") + TEXTE_NOMBRE(I_I + 1) + QStringLiteral(" "));
        set(TEMPSRESTANT, QStringLiteral(" Temps restant =") + TEXTE_NOMBRE(DUREE_I) + QStringLiteral(" s "));
        set(VALEUR, QStringLiteral(" Valeur du comptage = 0 "));
      }
      COMPTAGE_S = 0;
      COMPTAGE_L = 0;
      COMPTAGE->setCaption(QStringLiteral("0"));

      const int seconds = DUREE_I;
      for (K_I = 1; K_I <= seconds && isVisible(); ++K_I) {
        const float r = rates.TAUX_S[std::size_t(CYCLE_I * I_I + K_I)];
        if (theoretical) {
          const std::string text = theoreticalSecond(COMPTAGE->caption().toStdString(), rates.TEMPS_S, r);
          COMPTAGE->setCaption(QString::fromStdString(text));
          liveBar(textValue(text));
        } else {
          for (L_I = 1; L_I <= 10 && isVisible(); ++L_I) {
            SOUS_COMPTAGE();
            if (COMPTAGE_I == 0) {
              COMPTAGE_L = 0;
              VALEUR->setCaption(QStringLiteral(" Valeur du comptage =") + TEXTE_NOMBRE(0) + QStringLiteral(" "));
              break;
            }
            COMPTAGE_S = COMPTAGE_S + static_cast<float>(COMPTAGE_L);
            COMPTAGE_L = static_cast<std::int32_t>(tk::cint(COMPTAGE_S));
            liveBar(COMPTAGE_L);
            VALEUR->setCaption(QStringLiteral(" Valeur du comptage =") + TEXTE_NOMBRE(COMPTAGE_L) + QStringLiteral(" "));
            if (realTime) waitUntil(pacer.tenthEnd(I_I, K_I, L_I));
          }
        }
        if (COMPTAGE_I == 0 || !isVisible()) break;
        if (realTime) waitUntil(pacer.secondEnd(I_I, K_I));
        if (!theoretical) {
          TEMPSRESTANT->setCaption(QStringLiteral(" Temps restant =") + TEXTE_NOMBRE(DUREE_I - K_I) + QStringLiteral(" s "));
        }
      }
      if (!isVisible()) break;
      if (theoretical) COMPTAGE_L = static_cast<std::int32_t>(tk::cint(textValue(COMPTAGE->caption().toStdString())));
      RESULTAT_L[std::size_t(I_I)] = Row{instantOf(CYCLE_I, DUREE_I, I_I), COMPTAGE_L};

      if (I_I < last) {
        if (realTime) {
          TEMPSRESTANT->setCaption(QStringLiteral(" Temps restant = 0 s "));
          for (J_I = 1; J_I <= CYCLE_I - DUREE_I; ++J_I) {
            QCoreApplication::processEvents();
            if (COMPTAGE_I == 0 || !isVisible()) break;
            waitUntil(pacer.pauseEnd(I_I, J_I));
          }
        }
        if (!isVisible() || COMPTAGE_I == 0) break;
      }
      QCoreApplication::processEvents();
      if (COMPTAGE_I == 0) break;
    }
    if (!isVisible()) quit();
  }

  COMPTAGE_I = 0;
  LANCER2->setCaption(kLancer);
  MESURES->show();
  MESURES->setEnabled(true);
  if (!resultsExist()) MESURES->setEnabled(false);
  for (tk::Label* l : {GRAPHE, CONDITIONS, INFORMATIONS, MODE, CREATION}) l->show();
  TEMPSRESTANT->setCaption(QStringLiteral("  Fin des comptages  "));
  TEMPSRESTANT->show();
  FIN->show();
  // The live bar goes with the series: a stopped counting's row reads 0.
  surface().refresh();
  finalBars();
  tk::setBusyPointer(false);
  flush();
}

}  // namespace decay
