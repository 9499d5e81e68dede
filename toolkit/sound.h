#pragma once
// The beep: a short tone of our own played through the desktop's sound server
// (PulseAudio, or PipeWire's PulseAudio service).

namespace tk {

// Asks for a short tone (880 Hz, 70 ms) and returns at once: the sound is made
// on a thread of its own, started by the first beep, so a run's step never
// waits on the server. Every beep starts a tone of its own, at most one
// buffer fill late; tones asked while others sound are mixed with them, so a
// fast run never queues up sound, and their sum never clips. With no sound
// device or no server it is silent and says nothing.
void beep();

// Beeps asked since start, muted or not.
int beepCount();

// Tones begun in the sound server's stream since start: what was heard, where
// beepCount() is what was asked (tests).
int beepTonesMixed();

// Keeps the sound off (tests); beeps are still counted.
void setBeepMuted(bool muted);

}  // namespace tk
