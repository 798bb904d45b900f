// The popup that asks the player to allow notifications and pays a one-time cash reward once
// they are allowed. Its claim flag is the int preference "NOTIFYWHETHERTHEREWARDHASBEENCLAIMED",
// claimed when above 0 (missing reads as -1).
//
// At each opening, from the frame after its entry, and each time the application regains focus (on
// the way back from the notification settings), it claims the reward when notifications are allowed
// and the flag is not set: one ClaimCustomGiftReward with one CASH entry. A success sets the flag,
// applies the answer to the client data and shows the reward collection; then the popup closes and
// the notification-reward views are told to read the flag again.
//
// The claim is not safe to repeat: no attempt starts while one is out, each attempt sends a
// fresh one-entry list, a refused one may be tried again, and after a lost answer (the reward
// may have been credited) only a new opening of the popup tries again. A success whose popup
// has gone meanwhile still sets the flag and applies the answer.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/object.h"
#include "engine/runtime/decimal.h"
#include "engine/tasks/task.h"
#include "net/protocol/shared_values.h"
#include "ui/kit/ui_corvel.h"

namespace eng {
class Label;
}  // namespace eng

namespace Corvel::Cash {

class Common_Notification_Permission_Popup
    : public eng::Cloneable<Common_Notification_Permission_Popup, UIKit::UICorvelPopup> {
 public:
  static constexpr const char* kClaimKey = "NOTIFYWHETHERTHEREWARDHASBEENCLAIMED";

  // The reward amount shown.
  eng::ObjPtr<eng::Label> cashNumText;
  // The claim's reward list, one entry per attempt.
  std::vector<Shared::ItemTypeValue> rewards;

  // The reward claimed, in cash (shared by every popup).
  static rt::Decimal getCashNum();
  // The amount the notification reward shows (the shop row's too).
  static rt::Decimal ShownAmount();

  // Opens on the base layer without parameters.
  static Common_Notification_Permission_Popup* Open();

  // Whether the reward is marked as claimed in the stored preferences.
  static bool IsClaimed();
  // Marks the reward as claimed and saves the preferences.
  static void SetClaimed();
  // Deletes the claim flag from the stored preferences and saves them.
  static void DeleteClaimData();

  void OnEnter() override;
  void OnApplicationFocus(bool focused) override;

  // The popup's button: the device's notification settings for the application.
  void GoToSetNotificationPermission();
  // Closes the popup once claimed, else shows the amount.
  void Refresh();
  // Claims when notifications are allowed, the flag is not set and no attempt stands in the way.
  void TryClaim();

  // Whether an attempt waits for its answer.
  bool IsClaiming() const { return _claiming; }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  static eng::task::Task<void> Entered(eng::ObjPtr<Common_Notification_Permission_Popup> self,
                                       int32_t entry);
  static eng::task::Task<void> Claim(eng::ObjPtr<Common_Notification_Permission_Popup> self);

  int32_t _entry = 0;
  bool _claiming = false;
  bool _answerLost = false;
};

}  // namespace Corvel::Cash
