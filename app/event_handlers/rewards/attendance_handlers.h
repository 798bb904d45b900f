// The attendance calendar's handler: it shows the daily calendar (the VIP one for a player
// with the book-level benefit) and, when the player collects the day's reward there, claims it
// from the game server, updates the held attendance state in place, plays the calendar's
// receive animations and the collect effect and, on a special-reward day, the box popup.
// The event stays in progress until the calendar has closed; a claim runs on its own and is
// not stopped by cancelling the event.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/tasks/task.h"
#include "events/queue/event_base.h"
#include "events/queue/lobby_start_events.h"
#include "net/protocol/reward_records.h"

namespace Corvel::UI {
class Popup_UI_Attendance;
}
namespace Corvel::UIKit {
class UICorvelPopup;
}

namespace Corvel::Outgame::Event {

// Registers the handler classes of this file by their names.
void RegisterAttendanceHandlers();

class Handler_Reward_Attendance : public Base_Handler<Reward_Attendance> {
 public:
  using AttendanceRef = std::shared_ptr<Shared::Attendance_Basic>;

  static bool CanShowAttendance();
  static bool HasTodayReward(const Shared::Attendance_Basic* attendanceInfo);
  static std::vector<Shared::ItemTypeValue> GetTodayRewards(
      const Shared::Attendance_Basic& attendanceInfo);
  // The position of the updated received-day count among the special rewards' keys; the
  // number of keys when none matches.
  static int32_t GetBoxLevel(const Shared::Attendance_Basic& attendanceInfo);

 protected:
  void Handle(const std::shared_ptr<Reward_Attendance>& target) override;

 private:
  static eng::task::Task<void> HandleAsync(std::shared_ptr<Handler_Reward_Attendance> self,
                                           std::shared_ptr<Reward_Attendance> target);
  static eng::task::Task<void> ShowAttendancePopup(AttendanceRef attendanceInfo);
  // The calendar's collect callback: OnProcessReward with the calendar it is given.
  static std::function<void(UIKit::UICorvelPopup*)> RewardCallback(AttendanceRef attendanceInfo,
                                                                   bool watchedAds);
  static eng::task::Task<void> OnProcessReward(eng::ObjPtr<UI::Popup_UI_Attendance> uiBase,
                                               AttendanceRef attendanceInfo, bool watchedAds);
  static eng::task::Task<void> RequestGetReward_Attendance(
      eng::ObjPtr<UI::Popup_UI_Attendance> uiBase, AttendanceRef attendanceInfo, bool giveup,
      bool watchedAds);
};

}  // namespace Corvel::Outgame::Event
