/*
 * Feeds a recording back through two cursors over one event list, one for frame lengths in
 * SecondsOfFrame and one for input in BeforeLatch. Both only move forward, so frames must be asked
 * for in rising order. The replay is held by reference and must outlive the player.
 */
#include "app/ReplayPlayer.h"

#include "engine/core/Runtime.h"
#include "engine/platform/Keyboard.h"
#include "engine/platform/Pointer.h"
#include "engine/platform/Screen.h"

namespace zorvex::app {

ReplayPlayer::ReplayPlayer(const Replay& replay)
    : replay_(replay), width_(replay.windowWidth), height_(replay.windowHeight) {
  // Events are in frame order, so the scan can stop at the first later frame. A size recorded in
  // frame 1 takes the place of the window's.
  for (const ReplayEvent& e : replay.events) {
    if (e.frame != 1) break;
    if (e.kind == ReplayEvent::Kind::SCREEN) {
      width_ = e.width;
      height_ = e.height;
    }
  }
}

double ReplayPlayer::SecondsOfFrame(uint64_t frame) {
  const std::vector<ReplayEvent>& events = replay_.events;
  // A length holds until the next change: with changes at frames 1 and 40, frame 39 still gets the
  // first.
  while (nextSeconds_ < events.size() && events[nextSeconds_].frame <= frame) {
    if (events[nextSeconds_].kind == ReplayEvent::Kind::FRAME_SECONDS) seconds_ = events[nextSeconds_].seconds;
    ++nextSeconds_;
  }
  return seconds_;
}

void ReplayPlayer::BeforeLatch(Runtime& runtime) {
  // Discarding has to come first, or it would drop the recorded events queued below.
  Pointer::DiscardPending();
  Keyboard::DiscardPending();
  runtime.DiscardPauseNotices();
  const uint64_t frame = runtime.FrameCount();
  const std::vector<ReplayEvent>& events = replay_.events;
  while (nextInput_ < events.size() && events[nextInput_].frame < frame) ++nextInput_;
  for (; nextInput_ < events.size() && events[nextInput_].frame == frame; ++nextInput_) {
    const ReplayEvent& e = events[nextInput_];
    switch (e.kind) {
      case ReplayEvent::Kind::FRAME_SECONDS:
        break;  // the run asked for it before the frame began
      case ReplayEvent::Kind::SCREEN:
        width_ = e.width;
        height_ = e.height;
        break;
      case ReplayEvent::Kind::DOWN:
        Pointer::Press(e.position);
        break;
      case ReplayEvent::Kind::MOVE:
        Pointer::Move(e.position);
        break;
      case ReplayEvent::Kind::UP:
        Pointer::Release(e.position);
        break;
      case ReplayEvent::Kind::KEY:
        Keyboard::Press(e.key);
        break;
      case ReplayEvent::Kind::PAUSE:
        runtime.NotifyApplicationPause(e.paused);
        break;
    }
  }
  // Every frame, over whatever size a window took meanwhile: the game lays
  // itself out for the recorded screen.
  Screen::SetSize(width_, height_);
}

}  // namespace zorvex::app
