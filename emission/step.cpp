// The decay step: a waiting time, the simulated time, the real-time pause, a
// direction, the track, the beep, the count and the result labels; and the
// drawing of the source, of the track and of the empty experiment.
#include "brexot_form.h"

namespace emission {

void BrexotForm::wait(double seconds) { waitUntil(pacer.deadline(seconds)); }

void BrexotForm::RAYONNEMENT() {
  tk::setBusyPointer(true);
  surface().setKeptDrawing(true);

  double x = 0;
  if (!files.waitingTime(x)) {
    fileLost();
    return;
  }
  if (engine.advance(x) == Engine::Advance::AtLimit) {
    NOMBRE->setCaption(nombreCaption(engine.COMPTAGE_L));
    NOMBRE->show();
    TEMPS_ECOULE->setCaption(tempsCaption(engine.TEMPS_I));
    TEMPS_ECOULE->show();
    ACTIV_CALCULEE->setCaption(activityCaption(engine.COMPTAGE_L / static_cast<double>(engine.TEMPS_S)));
    ACTIV_CALCULEE->show();
    tk::setBusyPointer(false);
    return;
  }

  wait(pauseFor(engine.dt));

  double theta = 0;
  if (!files.direction(theta)) {
    fileLost();
    return;
  }
  engine.emitAlpha(theta);
  RAYON();
  if (SON_I == 1) tk::beep();
  SOURCE();

  NOMBRE->setCaption(nombreCaption(engine.COMPTAGE_L));
  NOMBRE->show();
  const float T = engine.TEMPS_S;
  const float t = displayedTime(T);
  if (T > 0) {
    TEMPS_ECOULE->setCaption(tempsCaption(t));
    if (t > 0) TEMPS_ECOULE->show();
    const double a = t > 0 ? engine.COMPTAGE_L / static_cast<double>(t) : engine.COMPTAGE_L / static_cast<double>(T);
    ACTIV_CALCULEE->setCaption(activityCaption(a));
    ACTIV_CALCULEE->show();
  } else {
    ACTIV_CALCULEE->hide();
  }

  // The track, the disc and the labels reach the screen before the waits.
  surface().setKeptDrawing(false);
  flush();
  if (engine.ACTIVITE_I < 4) wait(0.1);
  if (MEM_I == 0) {
    surface().setKeptDrawing(true);
    wait(0.025);
    surface().line(engine.CENTRE_X_I, engine.CENTRE_Y_I, engine.X1_S, engine.Y1_S, surface().backColor());
    SOURCE();
    surface().setKeptDrawing(false);
    flush();
  }
  tk::setBusyPointer(false);
}

void BrexotForm::SOURCE() {
  surface().circle(engine.CENTRE_X_I, engine.CENTRE_Y_I, 100, tk::paletteColor(5), tk::paletteColor(13));
}

void BrexotForm::RAYON() {
  surface().line(engine.CENTRE_X_I, engine.CENTRE_Y_I, engine.X1_S, engine.Y1_S, tk::paletteColor(13));
}

void BrexotForm::EFFACE_ECRAN() {
  surface().setKeptDrawing(false);
  const std::int32_t c = engine.COMPTAGE_L;
  NOMBRE->hide();
  if (c > 0) NOMBRE->show();
  TEMPS_ECOULE->hide();
  if (c > 1) TEMPS_ECOULE->show();
  ACTIV_CALCULEE->hide();
  if (c > 1) ACTIV_CALCULEE->show();
  surface().setKeptDrawing(true);
  surface().clear();
  SOURCE();
}

}  // namespace emission
