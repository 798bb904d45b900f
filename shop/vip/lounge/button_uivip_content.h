// A content button of the VIP lounge (attendance book, VIP offer, exchange, cash bounce-back
// and the like): locked while the player's tier lacks its benefit, otherwise enabled, or
// disabled with a countdown to when its content opens again; a click raises the enabled or
// the disabled event, and a countdown that ends asks the lounge to fetch the VIP record again.
#pragma once

#include <memory>
#include <string>

#include "data/vip/vip_benefits.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/runtime/ref.h"
#include "engine/ui/ui_event.h"
#include "net/protocol/vip_records.h"
#include "shop/vip/lounge/vip_main_element.h"

class Component_Corvel_Timer;

namespace eng {
class Animator;
class Button;
class Label;
class SceneObject;
}  // namespace eng

namespace Corvel::UI::VIP::Component {

class Button_UIVIP_Content : public eng::Cloneable<Button_UIVIP_Content>, public IVIPMainElement {
 public:
  enum class eState : int32_t { Enable = 0, Disable = 1, Lock = 2 };

  Corvel::VIP::VIPBenefitType Type = Corvel::VIP::VIPBenefitType::AttendanceBookLv;
  std::string EnabledAnimation;
  std::string DisabledAnimation;
  // Declared with the others; nothing plays it.
  std::string OpenAnimation;
  std::string LockAnimation;
  std::string LockTouchAnimation;
  std::string ToolTipClickSound = "S_LEAGUE_CLICKLOCKED";
  // Set on the template; each may be missing.
  eng::ObjPtr<eng::SceneObject> _TimeObj;
  eng::ObjPtr<eng::SceneObject> _LockIcon;
  eng::ObjPtr<eng::SceneObject> _DiscountRoot;
  eng::ObjPtr<eng::Label> _DiscountText;
  eng::ObjPtr<Component_Corvel_Timer> _Timer;

  // Made when first read. Listeners may close the lounge.
  eng::UIEvent<>& OnClickEnabled();
  eng::UIEvent<>& OnClickDiabled();

  void OnEnter(const rt::Ref<Shared::VipInfo>& vipInfo, IVipMainListener* mainListener) override;
  void OnExit() override;
  void OnChanged(const rt::Ref<Shared::VipInfo>& vipInfo, bool instant) override;
  void OnChangedFinish(const rt::Ref<Shared::VipInfo>& vipInfo) override;

  // The lock's explanation; bound in the template to the disabled event.
  void ShowDisabledTooltip();
  void SetEnabled(bool enabled);
  void UpdateEnabled(bool enabled) { SetEnabled(enabled); }

  eState State() const { return _state; }
  bool Enabled() const { return _enabled; }
  void Click();

 protected:
  void OnCreate() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  bool Granted() const;
  void ApplyContentRules();
  void StartCountdown(int32_t seconds);
  void Play(const std::string& state);

  std::shared_ptr<eng::UIEvent<>> _onClickEnabled;
  std::shared_ptr<eng::UIEvent<>> _onClickDiabled;
  eState _state = eState::Enable;
  bool _enabled = false;
  eng::ObjPtr<eng::Animator> _animator;
  eng::ObjPtr<eng::Button> _button;
  IVipMainListener* _listener = nullptr;
  rt::Ref<Shared::VipInfo> _currentInfo;
};

}  // namespace Corvel::UI::VIP::Component
