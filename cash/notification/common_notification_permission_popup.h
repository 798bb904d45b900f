// The popup that asks the player to allow notifications and pays a one-time cash reward once
// they are allowed. So far its claim flag: the int preference
// "NOTIFYWHETHERTHEREWARDHASBEENCLAIMED", claimed when above 0 (missing reads as -1).
#pragma once

#include "ui/kit/ui_corvel.h"

namespace Corvel::Cash {

class Common_Notification_Permission_Popup : public UIKit::UICorvelPopup {
 public:
  static constexpr const char* kClaimKey = "NOTIFYWHETHERTHEREWARDHASBEENCLAIMED";

  // Whether the reward is marked as claimed in the stored preferences.
  static bool IsClaimed();
  // Marks the reward as claimed and saves the preferences.
  static void SetClaimed();
  // Deletes the claim flag from the stored preferences and saves them.
  static void DeleteClaimData();
};

}  // namespace Corvel::Cash
