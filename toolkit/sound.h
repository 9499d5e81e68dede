#pragma once
// The beep: a short tone of our own played through the desktop's sound server
// (PulseAudio, or PipeWire's PulseAudio service).

namespace tk {

// Asks for a short tone (880 Hz, 70 ms) and returns at once: the sound is made
// on a thread of its own, started by the first beep, so a run's step never
// waits on the server. Beeps asked while one still sounds overlap (at most
// three at once), so a fast run never queues up sound. With no sound device or
// no server it is silent and says nothing.
void beep();

// Beeps asked since start, muted or not.
int beepCount();

// Keeps the sound off (tests); beeps are still counted.
void setBeepMuted(bool muted);

}  // namespace tk
