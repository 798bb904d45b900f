// An achievement's line in the ceremony lists: its description and, while it is not reached,
// its progress as a bar and "current/target". A reached achievement has no bar and a half
// transparent description.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace eng {
class Label;
class Slider;
}  // namespace eng

namespace Corvel::Shared {
class IMission_QuestSubInfo;
}

namespace Corvel::Account {

class Achievement_UI : public eng::Cloneable<Achievement_UI> {
 public:
  static constexpr float CompleteAlpha = 0.5f;

  void SetAchieve(const Shared::IMission_QuestSubInfo& questSubs);
  void SetTitleOnly(bool isComplete, const std::string& title);
  // The bar is current / target kept within 0 and 1; 0 over 0 is a full bar (nothing is
  // left to reach). The text is "current/target" as given.
  void SetProgressBar(int32_t current, int32_t target);

  eng::ObjPtr<eng::Slider> ProgressBar;
  eng::ObjPtr<eng::Label> ProgressText;
  eng::ObjPtr<eng::Label> DescText;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void ShowProgressBar(bool shown);
  void SetDescAlpha(float alpha);
};

}  // namespace Corvel::Account
