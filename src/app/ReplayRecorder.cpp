/*
 * Turns what each frame latched into replay events, appended frame by frame so that the list stays
 * in frame order. Frame length and screen size are noted only when they differ from the last ones
 * noted; pointer, key and pause events are all noted.
 */
#include "app/ReplayRecorder.h"

#include "engine/core/Runtime.h"
#include "engine/platform/Keyboard.h"
#include "engine/platform/Pointer.h"
#include "engine/platform/Screen.h"

namespace zorvex::app {
namespace {

ReplayEvent::Kind KindOf(PointerEvent::Kind kind) {
  switch (kind) {
    case PointerEvent::Kind::DOWN:
      return ReplayEvent::Kind::DOWN;
    case PointerEvent::Kind::UP:
      return ReplayEvent::Kind::UP;
    case PointerEvent::Kind::MOVE:
      break;
  }
  return ReplayEvent::Kind::MOVE;
}

}  // namespace

void ReplayRecorder::AfterLatch(Runtime& runtime) {
  const uint64_t frame = runtime.FrameCount();
  // The last length starts at 0, so the first frame's is noted as a change; a run with a steady
  // frame length then adds no more of these.
  if (runtime.DeltaTime() != lastSeconds_) {
    lastSeconds_ = runtime.DeltaTime();
    ReplayEvent e{frame, ReplayEvent::Kind::FRAME_SECONDS};
    e.seconds = lastSeconds_;
    Add(e);
  }
  if (Screen::Width() != lastWidth_ || Screen::Height() != lastHeight_) {
    lastWidth_ = Screen::Width();
    lastHeight_ = Screen::Height();
    ReplayEvent e{frame, ReplayEvent::Kind::SCREEN};
    e.width = lastWidth_;
    e.height = lastHeight_;
    Add(e);
  }
  for (const PointerEvent& pointer : Pointer::FrameEvents()) {
    ReplayEvent e{frame, KindOf(pointer.kind)};
    e.position = pointer.position;
    Add(e);
  }
  for (char key : Keyboard::FrameKeys()) {
    ReplayEvent e{frame, ReplayEvent::Kind::KEY};
    e.key = key;
    Add(e);
  }
  for (bool paused : runtime.PendingPauseNotices()) {
    ReplayEvent e{frame, ReplayEvent::Kind::PAUSE};
    e.paused = paused;
    Add(e);
  }
}

// Returns a copy, made after the length, hash and end pause are filled in.
Replay ReplayRecorder::Finish(const Runtime& runtime, std::string endHash, bool endPause) {
  replay_.frames = runtime.FrameCount();
  replay_.endHash = std::move(endHash);
  replay_.endPause = endPause;
  return replay_;
}

}  // namespace zorvex::app
