#include "sound.h"

// PulseAudio's own client library rather than Qt Multimedia 6.4: its sink
// cannot ask the server for a low latency (on a null sink a 70 ms tone came
// out 0.4 s late), waits for the server while opening, and prints warnings
// when there is no server.
#include <pulse/pulseaudio.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <vector>

namespace tk {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRate = 48000;
constexpr double kFrequency = 880;
constexpr int kToneSamples = kRate * 70 / 1000;
constexpr int kFadeSamples = kRate * 5 / 1000;  // no click at either end
constexpr double kLevel = 0.3;                  // one tone's peak
constexpr double kCeiling = 0.9;                // tones together peak at most here: no clipping
// Tones sounding at once: a tone lasts 70 ms, so 16 covers beeps 5 ms apart.
// Past that the tone nearest its end gives way to the new one.
constexpr int kVoices = 16;
// The most by which tones keep their spacing behind a late fill: at 32
// beeps a second that holds about six tones waiting.
constexpr int kMaxLag = kRate / 5;
// Asks waiting for the next fill, each with its time.
constexpr unsigned kAskSlots = 64;
constexpr pa_usec_t kLatency = 20000;           // server and stream buffer together
constexpr auto kStale = std::chrono::milliseconds(500);  // a beep still unsounded by then is dropped
constexpr auto kRetry = std::chrono::seconds(2);         // between attempts to reach a server
constexpr int kIdleSamples = kRate;                      // 1 s of silence: the stream pauses

std::atomic<int> asked{0};
std::atomic<int> mixed{0};
std::atomic<bool> muted{false};

// Owns the connection to the sound server. Apart from start(), ask() and
// stop(), everything runs on the client library's own thread, in its
// callbacks; that thread never blocks either, the library being asynchronous.
class Player {
 public:
  static Player* start();
  void ask();
  void stop();

 private:
  static void onWake(pa_mainloop_api*, pa_io_event*, int, pa_io_event_flags_t, void* self);
  static void onContextState(pa_context* c, void* self);
  static void onStreamState(pa_stream* s, void* self);
  static void onWrite(pa_stream* s, size_t bytes, void* self);

  void wake();
  void connect();
  void openStream();
  void dropContext();
  void dropStream();
  bool beepWaiting() const;
  void startTones(size_t samples);
  void fill(std::int16_t* out, size_t samples);

  // Shared with the asking threads: ask n writes its time in slot n % kAskSlots,
  // then n + 1 as the slot's mark, so the sound thread knows it is there.
  struct AskSlot {
    std::atomic<Clock::rep> time{0};
    std::atomic<std::uint64_t> mark{0};
  };
  pid_t owner_ = 0;
  int wakeFd_ = -1;
  std::atomic<std::uint64_t> wanted_{0};
  std::atomic<Clock::rep> lastAsk_{0};
  AskSlot asks_[kAskSlots];

  // The client library's thread only.
  pa_threaded_mainloop* loop_ = nullptr;
  pa_mainloop_api* api_ = nullptr;
  pa_io_event* wakeEvent_ = nullptr;
  pa_context* context_ = nullptr;
  pa_stream* stream_ = nullptr;
  bool corked_ = false;
  bool failed_ = false;
  Clock::time_point failedAt_;
  std::uint64_t served_ = 0;
  int silentSamples_ = 0;
  // Position in the tone of each voice: negative while its start is still
  // ahead in the stream, kFree when it sounds nothing.
  static constexpr int kFree = kToneSamples;
  int voices_[kVoices];
  int lag_ = 0;  // samples by which new tones come later than asked
  std::vector<float> tone_;      // the tone, at full scale 1
  std::vector<float> envelope_;  // its fades, 0 to 1
};

Player* thePlayer = nullptr;

Player* Player::start() {
  auto* p = new Player;
  for (int& v : p->voices_) v = kFree;
  p->owner_ = ::getpid();
  p->wakeFd_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  p->loop_ = p->wakeFd_ >= 0 ? pa_threaded_mainloop_new() : nullptr;
  if (p->loop_) {
    p->api_ = pa_threaded_mainloop_get_api(p->loop_);
    // The loop's thread is not running yet: no lock needed.
    p->wakeEvent_ = p->api_->io_new(p->api_, p->wakeFd_, PA_IO_EVENT_INPUT, &Player::onWake, p);
    pa_threaded_mainloop_set_name(p->loop_, "beep");
    if (pa_threaded_mainloop_start(p->loop_) >= 0) {
      thePlayer = p;
      std::atexit([] { thePlayer->stop(); });
      return p;
    }
    pa_threaded_mainloop_free(p->loop_);
  }
  if (p->wakeFd_ >= 0) ::close(p->wakeFd_);
  delete p;
  return nullptr;
}

void Player::ask() {
  const Clock::rep now = Clock::now().time_since_epoch().count();
  lastAsk_.store(now, std::memory_order_relaxed);
  const std::uint64_t n = wanted_.fetch_add(1, std::memory_order_acq_rel);
  AskSlot& slot = asks_[n % kAskSlots];
  slot.time.store(now, std::memory_order_relaxed);
  slot.mark.store(n + 1, std::memory_order_release);
  const std::uint64_t one = 1;
  // Never blocks: the descriptor is non-blocking, and a full counter already wakes the loop.
  [[maybe_unused]] const ssize_t written = ::write(wakeFd_, &one, sizeof one);
}

// At exit: leave the server cleanly. The descriptor stays open, so that a
// late ask() from another thread writes nowhere else.
void Player::stop() {
  if (::getpid() != owner_) return;  // a forked child has no sound thread to stop
  pa_threaded_mainloop_lock(loop_);
  dropStream();
  if (context_) {
    pa_context_set_state_callback(context_, nullptr, nullptr);
    pa_context_disconnect(context_);
    pa_context_unref(context_);
    context_ = nullptr;
  }
  api_->io_free(wakeEvent_);
  pa_threaded_mainloop_unlock(loop_);
  pa_threaded_mainloop_stop(loop_);
  pa_threaded_mainloop_free(loop_);
}

void Player::onWake(pa_mainloop_api*, pa_io_event*, int fd, pa_io_event_flags_t, void* self) {
  std::uint64_t count;
  while (::read(fd, &count, sizeof count) > 0) {
  }
  static_cast<Player*>(self)->wake();
}

void Player::wake() {
  if (!context_) {
    if (!failed_ || Clock::now() - failedAt_ >= kRetry) connect();
    return;
  }
  if (pa_context_get_state(context_) != PA_CONTEXT_READY) return;  // onContextState opens the stream
  if (!stream_) {
    openStream();
  } else if (corked_) {
    // Drop the silence left in the buffer, so the tone starts now.
    if (pa_operation* o = pa_stream_flush(stream_, nullptr, nullptr)) pa_operation_unref(o);
    if (pa_operation* o = pa_stream_cork(stream_, 0, nullptr, nullptr)) pa_operation_unref(o);
    corked_ = false;
    silentSamples_ = 0;
  }
}

void Player::connect() {
  pa_proplist* props = pa_proplist_new();
  pa_proplist_sets(props, PA_PROP_APPLICATION_NAME, program_invocation_short_name);
  context_ = pa_context_new_with_proplist(api_, program_invocation_short_name, props);
  pa_proplist_free(props);
  if (!context_) return dropContext();
  pa_context_set_state_callback(context_, &Player::onContextState, this);
  // Never start a server of our own for a beep.
  if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) dropContext();
}

void Player::onContextState(pa_context* c, void* self) {
  auto* p = static_cast<Player*>(self);
  switch (pa_context_get_state(c)) {
    case PA_CONTEXT_READY:
      if (p->beepWaiting()) p->openStream();
      break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
      p->dropContext();
      break;
    default:
      break;
  }
}

void Player::dropContext() {
  failed_ = true;
  failedAt_ = Clock::now();
  if (!context_) return;  // a failing connect may have called back already
  dropStream();
  // The library holds its own reference while it calls back.
  pa_context_set_state_callback(context_, nullptr, nullptr);
  pa_context_disconnect(context_);
  pa_context_unref(context_);
  context_ = nullptr;
}

void Player::openStream() {
  if (tone_.empty()) {
    tone_.resize(kToneSamples);
    envelope_.resize(kToneSamples);
    for (int i = 0; i < kToneSamples; ++i) {
      const int edge = std::min(i, kToneSamples - 1 - i);
      const double fade = edge < kFadeSamples ? 0.5 - 0.5 * std::cos(std::numbers::pi * edge / kFadeSamples) : 1.0;
      envelope_[i] = static_cast<float>(fade);
      tone_[i] = static_cast<float>(kLevel * fade * std::sin(2 * std::numbers::pi * kFrequency * i / kRate));
    }
  }
  const pa_sample_spec spec{PA_SAMPLE_S16NE, kRate, 1};
  pa_proplist* props = pa_proplist_new();
  pa_proplist_sets(props, PA_PROP_MEDIA_ROLE, "event");
  stream_ = pa_stream_new_with_proplist(context_, "beep", &spec, nullptr, props);
  pa_proplist_free(props);
  if (!stream_) return;
  pa_stream_set_state_callback(stream_, &Player::onStreamState, this);
  pa_stream_set_write_callback(stream_, &Player::onWrite, this);
  // The server's default buffer is about 2 s, where a short tone would sound late.
  pa_buffer_attr attr;
  attr.maxlength = static_cast<std::uint32_t>(-1);
  attr.tlength = static_cast<std::uint32_t>(pa_usec_to_bytes(kLatency, &spec));
  attr.prebuf = static_cast<std::uint32_t>(-1);
  attr.minreq = static_cast<std::uint32_t>(-1);
  attr.fragsize = static_cast<std::uint32_t>(-1);
  corked_ = false;
  silentSamples_ = 0;
  if (pa_stream_connect_playback(stream_, nullptr, &attr, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr) < 0) dropStream();
}

void Player::onStreamState(pa_stream* s, void* self) {
  const pa_stream_state_t state = pa_stream_get_state(s);
  if (state == PA_STREAM_FAILED || state == PA_STREAM_TERMINATED) static_cast<Player*>(self)->dropStream();
}

void Player::dropStream() {
  if (!stream_) return;
  pa_stream_set_state_callback(stream_, nullptr, nullptr);
  pa_stream_set_write_callback(stream_, nullptr, nullptr);
  pa_stream_disconnect(stream_);
  pa_stream_unref(stream_);
  stream_ = nullptr;
  for (int& v : voices_) v = kFree;
}

bool Player::beepWaiting() const {
  return wanted_.load(std::memory_order_acquire) != served_ &&
         Clock::now() - Clock::time_point(Clock::duration(lastAsk_.load(std::memory_order_relaxed))) < kStale;
}

void Player::onWrite(pa_stream* s, size_t bytes, void* self) {
  void* data = nullptr;
  if (pa_stream_begin_write(s, &data, &bytes) < 0 || !data) return;
  const size_t samples = bytes / sizeof(std::int16_t);
  auto* p = static_cast<Player*>(self);
  p->fill(static_cast<std::int16_t*>(data), samples);
  pa_stream_write(s, data, samples * sizeof(std::int16_t), nullptr, 0, PA_SEEK_RELATIVE);
  if (p->silentSamples_ >= kIdleSamples && !p->corked_) {
    if (pa_operation* o = pa_stream_cork(s, 1, nullptr, nullptr)) pa_operation_unref(o);
    p->corked_ = true;
  }
}

// Every beep asked since the last fill starts a tone of its own, placed in
// the stream as far back from the fill's end as it was asked before now. The
// server asks for what tops its buffer up again, so each tone sounds the
// buffer's length after its ask, a burst keeps its spacing, and nothing
// queues up. A fill that comes late (the stream just opened, a loaded
// machine) puts its first tone at once and the later ones as much later
// than asked, so they keep their spacing; that delay, at most kMaxLag,
// wears off at an eighth of the time going by and ends when the
// tones fall silent. A beep the stream could not take within kStale (no
// server yet) is dropped.
void Player::startTones(size_t samples) {
  const std::uint64_t end = wanted_.load(std::memory_order_acquire);
  if (end - served_ > kAskSlots) served_ = end - kAskSlots;  // overwritten: only the newest stay
  const Clock::time_point now = Clock::now();
  for (; served_ != end; ++served_) {
    const AskSlot& slot = asks_[served_ % kAskSlots];
    const std::uint64_t mark = slot.mark.load(std::memory_order_acquire);
    if (mark < served_ + 1) break;  // still being written: the next fill takes it
    if (mark > served_ + 1) continue;
    const auto ago = now - Clock::time_point(Clock::duration(slot.time.load(std::memory_order_relaxed)));
    if (ago > kStale) continue;
    const double back = std::chrono::duration<double>(ago).count() * kRate;
    const int onTime = static_cast<int>(static_cast<double>(samples) - back);
    if (onTime + lag_ < 0) lag_ = std::min(-onTime, kMaxLag);
    const int at = std::max(0, onTime + lag_);
    // A free voice, or else the one nearest the end of its tone.
    int* voice = &voices_[0];
    for (int& v : voices_) {
      if (v > *voice) voice = &v;
    }
    *voice = -at;
  }
}

void Player::fill(std::int16_t* out, size_t samples) {
  startTones(samples);
  bool sounding = false;
  for (size_t i = 0; i < samples; ++i) {
    // Tones in step add up to the sum of their envelopes: above the ceiling
    // the sum is scaled down to it. The envelopes rise and fall smoothly, and
    // so does the scale: no click, no clipping, the pitch unchanged.
    double sum = 0, peak = 0;
    for (int& v : voices_) {
      if (v == kFree) continue;
      if (v < 0) {
        ++v;
        continue;
      }
      if (v == 0) mixed.fetch_add(1, std::memory_order_relaxed);
      sum += tone_[v];
      peak += kLevel * envelope_[v];
      ++v;
    }
    if (peak > kCeiling) sum *= kCeiling / peak;
    out[i] = static_cast<std::int16_t>(std::lround(sum * 32767));
    sounding = sounding || out[i] != 0;
  }
  bool busy = false;
  for (int v : voices_) busy = busy || v != kFree;
  lag_ = busy ? std::max(0, lag_ - static_cast<int>(samples) / 8) : 0;
  silentSamples_ = sounding || busy ? 0 : silentSamples_ + static_cast<int>(samples);
}

Player* player() {
  static Player* p = Player::start();
  return p;
}

}  // namespace

void beep() {
  asked.fetch_add(1, std::memory_order_relaxed);
  if (muted.load(std::memory_order_relaxed)) return;
  if (Player* p = player()) p->ask();
}

int beepCount() { return asked.load(std::memory_order_relaxed); }

int beepTonesMixed() { return mixed.load(std::memory_order_relaxed); }

void setBeepMuted(bool on) { muted.store(on, std::memory_order_relaxed); }

}  // namespace tk
