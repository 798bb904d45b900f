#include "engine/rx/observable.h"

#include "engine/tasks/frame_scheduler.h"

namespace eng::rx::detail {
namespace observable_detail {

class PhaseCall final : public task::FrameScheduler::Entry {
 public:
  explicit PhaseCall(std::function<void()> fn) : fn_(std::move(fn)) {}
  bool Poll() override {
    fn_();
    return true;
  }

 private:
  std::function<void()> fn_;
};

}  // namespace observable_detail

void CallAtPhase(FramePhase phase, std::function<void()> fn) {
  task::FrameScheduler::Add(phase, std::make_unique<observable_detail::PhaseCall>(std::move(fn)));
}

}  // namespace eng::rx::detail
