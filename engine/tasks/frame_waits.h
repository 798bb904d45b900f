// Waits measured in frames and seconds, resumed by the frame loop in a given phase
// (TaskUpdate unless told otherwise: after the behaviours' Update).
//
// Cancellation: a token already canceled ends the wait at once (canceled); one canceled
// while waiting ends it at the wait's next phase run, with rt::OperationCanceledException.
// Inside an owner-bound routine a wait is dropped unpolled once the routine stops.
#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/engine.h"
#include "engine/tasks/cancellation_token.h"
#include "engine/tasks/task.h"

namespace eng::task {

enum class DelayType {
  DeltaTime,          // scaled frame time: stops while the time scale is 0
  UnscaledDeltaTime,  // frame time before scaling (still capped by Time::MaximumDeltaTime)
  Realtime            // the clock, not frame-based
};

// The next run of the phase: later in this frame when the phase is still ahead, else in
// the next frame.
Task<void> Yield(FramePhase phase = FramePhase::TaskUpdate, CancellationToken token = {});
// The phase in the next frame (a frame count above today's), never later in this one.
Task<void> NextFrame(FramePhase phase = FramePhase::TaskUpdate, CancellationToken token = {});
// The phase in the frame whose count is today's + frames (0 or less: as Yield). Started
// in frame 1, DelayFrame(2) resumes in frame 3.
Task<void> DelayFrame(int frames, FramePhase phase = FramePhase::TaskUpdate,
                      CancellationToken token = {});
// The EndOfFrame phase, after layout rebuilds and before the frame's destroys.
Task<void> WaitForEndOfFrame(CancellationToken token = {});

// Ends in the first phase run at which the frame times since the wait began add up to the
// delay (the frame it began in does not count: its time had passed already). Realtime
// compares the clock instead. A delay of 0 ends in the next frame.
Task<void> Delay(double seconds, DelayType type = DelayType::DeltaTime,
                 CancellationToken token = {}, FramePhase phase = FramePhase::TaskUpdate);
inline Task<void> Delay(double seconds, CancellationToken token) {
  return Delay(seconds, DelayType::DeltaTime, std::move(token));
}
// Integers are ambiguous between seconds and milliseconds: say which (Delay(1.0), DelayMs(1000)).
template <class I>
requires std::is_integral_v<I> Task<void> Delay(I, DelayType = DelayType::DeltaTime,
                                                CancellationToken = {},
                                                FramePhase = FramePhase::TaskUpdate)
= delete;
template <class I>
requires std::is_integral_v<I> Task<void> Delay(I, CancellationToken)
= delete;
// A delay counted in whole milliseconds: the frame times since the wait began are summed and
// the wait ends once their sum, rounded to the nearest millisecond, reaches the delay. A
// frame time that float storage leaves a hair short (0.03 s stored as 0.0299999993 s) thus
// still counts as its milliseconds: DelayMs(300) over 0.03 s frames ends in the tenth one.
// Realtime compares the clock the same way. 0 or less ends in the next frame.
Task<void> DelayMs(int milliseconds, DelayType type = DelayType::DeltaTime,
                   CancellationToken token = {}, FramePhase phase = FramePhase::TaskUpdate);

// Polls the predicate once per run of the phase, the first time at the next run (not at
// the call), and ends when it returns true (WaitWhile: false). A throw from the predicate
// faults the wait.
Task<void> WaitUntil(std::function<bool()> predicate, CancellationToken token = {},
                     FramePhase phase = FramePhase::TaskUpdate);
Task<void> WaitWhile(std::function<bool()> predicate, CancellationToken token = {},
                     FramePhase phase = FramePhase::TaskUpdate);

}  // namespace eng::task
