// The base of every lobby event and offer popup: opened with the parameter "EventIndex", it
// refreshes its remaining-time text every frame (with an idle or alarm animation near the
// end), fills a terms link, keeps what can be collected for the reward flow, waits for a
// purchase result and never closes on the device back key.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/runtime/date_time.h"
#include "engine/tasks/task.h"
#include "net/protocol/shared_values.h"
#include "ui/kit/ui_corvel.h"

namespace eng {
class Animator;
class Button;
class Label;
class SceneObject;
}  // namespace eng

namespace Corvel::Shared {
class IProductInfo;
}

namespace Corvel::UI::Popup {

class Popup_UI_Base_Event : public eng::Cloneable<Popup_UI_Base_Event, UIKit::UICorvelPopup> {
 public:
  // The parameter keys (each the member's name as text); the base reads only "EventIndex".
  enum class eParamType : int32_t {
    EventIndex = 0,
    AutoClose = 1,
    Reward_CollectCallback = 2,
    GiveUpRewardCallback = 3
  };
  enum class TimeLimitState : int32_t { None = 0, Idle = 1, Alarm = 2 };
  static constexpr const char* TermsLinkTextFormat = "<link={0}>{1}</link>";

  // Set in the template.
  std::string RemainTimeLocalKey = "offer_global_timer";
  eng::ObjPtr<eng::Button> InfoPopupButton;
  eng::ObjPtr<eng::Button> Reward_CollectButton;
  eng::ObjPtr<eng::SceneObject> RemainTimeRoot;
  eng::ObjPtr<eng::Label> RemainTimeText;
  eng::ObjPtr<eng::Label> TermsLinkText;
  bool UseTimeLimitAlarmAnimation = false;
  int32_t TimeLimitAlarmSecond = 600;
  eng::ObjPtr<eng::Animator> TimeLimitAlarmAnim;
  std::string TimeLimitIdleAnimation = "Idle";
  std::string TimeLimitAlarmAnimation = "Alarm";

  bool IsBackButton() const override { return false; }
  void OnEnter() override;
  void OnUpdate(float deltaTime) override;
  void OnExit() override;
  // Closes the popup, then the popup base's back handling.
  bool OnBackButton() override;

  virtual void Init(int32_t eventIndex) { (void)eventIndex; }
  virtual void UpdateRemainTime();
  virtual void OpenInfoPopup() {}
  virtual void OnClickCollect() {}
  virtual void SetCollectableRewardInfo() {}
  // Ends once the popup has closed: whether a product was bought from it.
  virtual eng::task::Task<bool> WaitForPurchasedResult();
  virtual bool IsExistRemainTime() const { return true; }

  // Stores the end time of the remaining-time text and logs it beside the current time.
  void SetEndTime(rt::DateTime endTime);
  void SetRemainTimeText(const std::string& text);
  // The remaining time's node shows exactly when show and IsExistRemainTime.
  void ShowRemainTimeRoot(bool show);
  void SetTermsLink(const std::string& text, const std::string& url);
  // False without the terms text; hides it for an empty text or url; else fills it.
  bool TrySetTermsLinkText(const std::string& text, const std::string& url);
  // Rich text and hit-testing on, and the link-click component, on the terms text.
  void SetTermsLinkTextSetting();

  std::vector<Shared::ItemTypeValue>& GetCollectableRewardList() { return _collectableRewardList; }
  std::vector<Shared::ItemTypeValue> GetCollectableReward(int32_t subEventIndex) const;

  int32_t CompleteEventIndex = 0;
  std::shared_ptr<Shared::IProductInfo> PurchasedProduct;

  TimeLimitState CurrentTimeLimitState() const { return _timeLimitState; }
  rt::TimeSpan RemainTime() const { return _remainTime; }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

  rt::TimeSpan _remainTime;
  rt::DateTime _eventEndTime;
  std::vector<Shared::ItemTypeValue> _collectableRewardList;
  std::map<int32_t, std::vector<Shared::ItemTypeValue>> _rewardsBySubEvenet;
  TimeLimitState _timeLimitState = TimeLimitState::None;

 private:
  void UpdateTimeLimitAnimation();
};

// Lets the out-game collect flow read what an event popup offers (its completed event and
// its rewards, those of one sub event from 1 up); called once at start-up.
void InstallEventPopupCollectReader();

}  // namespace Corvel::UI::Popup
