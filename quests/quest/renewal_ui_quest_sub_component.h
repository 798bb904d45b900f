// One row of a quest page: one goal with its sentence, progress bar, reward and the button it
// offers (go to where the goal is played, collect, or collect doubled after an advertisement).
// A claim plays the row's completion animation behind a touch blocker and then tells the
// listener, which sends it on; a claim once started runs to its end even when the row goes.
// Rows are named "Renewal_UI_Quest_Sub_Component_" and their goal type (the tutorial scripts
// find them by that name).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/runtime/named_enum.h"
#include "engine/tasks/task.h"
#include "net/protocol/quest_records.h"

namespace eng {
class Animator;
class Button;
class Image;
class Label;
class LayoutElement;
class SceneObject;
class Slider;
class Sprite;
}  // namespace eng

namespace Corvel::UIKit {
class Amount_UI_Currency;
}

namespace Corvel::Quest {

RT_ENUM(QuestState, int32_t, (Progress, 1)(Completed, 2)(Received, 3))
RT_ENUM(BgLayoutType, int32_t, (None, 0)(Top, 1)(Middle, 2)(Bottom, 3)(Single, 4))

class Renewal_UI_Quest_Sub_Component : public eng::Cloneable<Renewal_UI_Quest_Sub_Component> {
 public:
  using QuestState = ::Corvel::Quest::QuestState;
  using BgLayoutType = ::Corvel::Quest::BgLayoutType;

  static constexpr const char* ObjectName = "Renewal_UI_Quest_Sub_Component";
  static constexpr const char* CompleteSoundCode = "S_GOODS_TICKETCOLLECT";
  static constexpr float AdOfferCollectHeight = 74;
  static constexpr float CollectHeight = 92;
  static constexpr float CollectWidth = 273;

  class IListener {
   public:
    virtual ~IListener() = default;
    virtual void OnClickCompleteSub(int32_t questMainIndex, int32_t questSubIndex,
                                    bool rewardAds) = 0;
  };

  struct BgLayout {
    BgLayoutType Type = BgLayoutType::None;
    eng::ObjPtr<eng::Image> Root;
    eng::ObjPtr<eng::SceneObject> NormalRewardBg;
    eng::ObjPtr<eng::SceneObject> SeasonalRewardBg;
  };
  struct RewardIconType {
    Shared::REWARD_TYPE Type = Shared::REWARD_TYPE::_UNKNOWN;
    std::shared_ptr<eng::Sprite> Root;
  };

  // Set in the template.
  eng::ObjPtr<eng::Slider> ProgressBar;
  eng::ObjPtr<eng::Label> ProgressText;
  eng::ObjPtr<eng::Label> DescText;
  eng::ObjPtr<eng::Label> QuestStepText;
  eng::ObjPtr<eng::SceneObject> CurrencyRewardRoot;
  eng::ObjPtr<eng::SceneObject> SeasonalEventRewardRoot;
  eng::ObjPtr<UIKit::Amount_UI_Currency> CurrencyRewardAmount;
  eng::ObjPtr<eng::Image> SeasonalEventRewardIcon;
  eng::ObjPtr<eng::Label> SeasonalEventRewardText;
  eng::ObjPtr<eng::SceneObject> CollectButtonRoot;
  eng::ObjPtr<eng::Button> CollectButton;
  eng::ObjPtr<eng::Animator> RewardAnim;
  std::string RewardAnimProgressKey = "Progress";
  std::string RewardAnimReceivedKey = "Received";
  std::string RewardAnimClickCompleteKey = "ClickComplete";
  eng::ObjPtr<eng::SceneObject> ShortCutButtonRoot;
  eng::ObjPtr<eng::Button> ShortCutButton;
  std::vector<BgLayout> BgLayoutList;
  eng::Color DefaultBgColor = eng::Color(1, 1, 1, 1);
  eng::Color CompleteBgColor = eng::Color(0.8f, 0.8f, 0.8f, 1);
  eng::ObjPtr<eng::SceneObject> DoubleAdButtonRoot;
  eng::ObjPtr<eng::Button> DoubleAdButton;
  eng::ObjPtr<eng::Image> DoubleAdIcon;
  eng::ObjPtr<eng::Label> DoubleAdCountText;
  std::vector<RewardIconType> rewardIconTypes;
  eng::ObjPtr<eng::Label> CollectCountText;
  eng::ObjPtr<eng::SceneObject> Complete;
  eng::ObjPtr<eng::LayoutElement> CollectRootLayout;

  // The row's goal; may be empty. (Public: the tutorial scripts read it.)
  std::shared_ptr<Shared::IMission_QuestSubInfo> subInfo;

  void Init(IListener* listener, std::shared_ptr<Shared::IMission_QuestSubInfo> questSubInfo,
            const std::string& resourceName);
  void SetQuestSubInfo(const Shared::IMission_QuestSubInfo& questSubInfo,
                       const std::string& resourceName);
  // The background of the row's place among totalCount rows.
  void SetBgLayout(int curIndex, int totalCount, bool isNormal);
  // A row whose goal reached its target shows the received look at once.
  void SetCompleteRewardState();
  // The completion animation; ends when it has played (the wait is the clip's length).
  eng::task::Task<void> PlayCompleteAnim();
  static QuestState GetQuestState(int32_t currentValue, int32_t targetValue, bool isReceived);

  int32_t SubIndex() const { return subInfo ? subInfo->SubIndex() : 0; }
  const Shared::IMission_QuestSubInfo* QuestSubInfo() const { return subInfo.get(); }

  // The buttons' actions (bound to the buttons by Init).
  void OnClickCompleteSub();
  void OnClickShortCut();
  void OnClickDoubleAdSub();

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  static eng::task::Task<void> RequestReward(eng::ObjPtr<Renewal_UI_Quest_Sub_Component> self,
                                             bool rewardAds);
  static eng::task::Task<void> TaskDoubleAdsReward(
      eng::ObjPtr<Renewal_UI_Quest_Sub_Component> self);
  bool CanClaim() const;
  void SetDescText(const Shared::IMission_QuestSubInfo& info);
  void SetSubQuestStepText(const Shared::IMission_QuestSubInfo& info);
  void SetProgressBar(int32_t curVal, int32_t targetVal);
  void SetLayout(const Shared::IMission_QuestSubInfo& info, const std::string& resourceName);
  void SetRewardState(const Shared::IMission_QuestSubInfo& info, QuestState state);
  void SetBgColor(QuestState state);
  void SetReward(const Shared::IMission_QuestSubInfo& info, const std::string& resourceName);

  // A listener that is an engine object (the page, a chapter) is told only while it lives.
  IListener* _listener = nullptr;
};

}  // namespace Corvel::Quest
