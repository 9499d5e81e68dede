#pragma once
// Process-wide services: start-up, the clock seam, waits, events, pointer,
// beep, starting another program and ending this one.
#include <QString>
#include <chrono>
#include <functional>

#include "sound.h"  // beep()

class QWidget;

namespace tk {

// Call once after the QApplication exists: font substitutions and the
// input filter used by discardPendingInput().
void initApplication();

// Seconds since local midnight, with fractions. Tests replace the source.
double clockSeconds();
void setClockSource(std::function<double()> source);  // empty restores the real clock

// Let pending events run (a run's step; at most every 250 us).
void doEvents();
// Drop the input that queued while a step ran without letting events run, so a
// click made then never lands on a control that appears only after the step.
// The release of a press that was delivered is never dropped: its control
// would keep the pointer as if the button were still down.
void discardPendingInput();
// Waits on a monotonic clock, sleeping in slices of about 1 ms and letting
// non-input events run, so the window keeps painting.
void waitSeconds(double seconds);
void waitUntil(std::chrono::steady_clock::time_point deadline);

// Arrow or hourglass on the program's windows. A control made to keep the
// arrow shows it over the hourglass (a stop label, a choice offered during a
// run).
void setBusyPointer(bool busy);
bool busyPointer();
void keepArrowPointer(QWidget* control);

// Starts another program with no shell; false when it cannot be started.
bool startProgram(const QString& path, const QString& workingFolder);

// Ends the program at once: runs the exit hooks (open files are closed), then
// leaves with status 0, or writes the one-line message to standard error.
[[noreturn]] void endProgram(int status = 0, const QString& message = {});
// Hooks run in the order they were added; a hook is removed by its number.
int addExitHook(std::function<void()> hook);
void removeExitHook(int id);

}  // namespace tk
