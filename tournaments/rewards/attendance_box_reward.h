// The box of a special attendance reward, a variant of the kit's one-reward gift popup: it shows
// every entry of the reward bundle it was opened with and the box picture of its level, plays
// the gift popup's animations with the special bonus sound and closes itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "ui/kit/popups/popup_ui_common_daily_reward.h"

namespace eng {
class Image;
}

namespace Corvel::UI {

// The box of a special attendance reward: "Reward" (a RewardData) and "BoxLevel" (int, the
// special reward's position). A level beyond the box pictures keeps the template's pictures.
class Popup_UI_Attendance_Special_Box_Reward : public Popup_UI_Common_Daily_Reward {
 public:
  enum class AttendanceParam : int32_t { Reward = 0, BoxLevel = 1 };

  eng::ObjPtr<eng::Image> _BoxImg, _BoxTopImg;
  std::vector<std::string> _BoxImages, _BoxTopImages;

  void SetData() override;
  void SetBoxImage(int32_t boxLevel);
};

}  // namespace Corvel::UI
