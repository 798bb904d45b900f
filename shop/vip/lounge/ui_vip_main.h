// The VIP lounge: the rank tab, the benefit tab and the content buttons, fed with the
// player's VIP record when it opens and with every later record; the VIP tutorials, the
// tooltip that announces a newly opened lounge, the lounge's red dots, and the server calls
// behind its buttons (attendance, exchange, VIP point collection).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/runtime/ref.h"
#include "engine/tasks/task.h"
#include "net/protocol/vip_records.h"
#include "quests/reddot/vip_lounge_state.h"
#include "shop/vip/lounge/vip_main_element.h"
#include "ui/kit/ui_corvel.h"

#include "ui/kit/widgets/link_ui_text_mesh_pro.h"

namespace Corvel::UI {
class Popup_UI_Tool_Tip;
}

namespace Corvel::UI::VIP::Component {
class Button_UIVIP_Content;
}

namespace Corvel::UI::VIP {

class Benefit_UIVIP_Main;
class Rank_UIVIP_Main;

// Opens the cash bounce-back's information popup for the lounge (the bounce-back's own code
// fills it at start-up; without one the button does nothing more than its sound).
class IVipCashBounceBackInfoOpener {
 public:
  virtual ~IVipCashBounceBackInfoOpener() = default;
  virtual void OpenInfo() = 0;
};

class UIVIPMain : public UIKit::UICorvelPopup,
                  public IVipMainListener,
                  public RedDot::IVipLoungeWindow {
 public:
  static constexpr const char* BgmCode = "M_VIP_MAIN";

  // Set on the template; the buttons and the optional parts may be missing.
  eng::ObjPtr<Rank_UIVIP_Main> Rank;
  eng::ObjPtr<Benefit_UIVIP_Main> Benfit;
  std::vector<eng::ObjPtr<VIP::Component::Button_UIVIP_Content>> _VipContentButtons;
  eng::ObjPtr<UI::Component::Link_UI_Text_Mesh_Pro> EmailInputTextLink;
  eng::ObjPtr<UI::Popup_UI_Tool_Tip> OpenTooltip;

  UIVIPMain();
  ~UIVIPMain() override;

  void OnEnter() override;
  void OnExit() override;

  // Bound to the layout's buttons.
  void OnVipAttendance();
  void OnVIPCashBoundBack();
  void OnVIPOffer();
  void OnBenefits_Vip();
  void OnExchangePopup();

  // IVipMainListener
  void OnChangedFinish(const rt::Ref<Shared::VipInfo>& vipInfo) override;
  void OnCollect(Data::VIPMissionType missionType, eng::Transform* effStartPoint) override;
  void OnCollectAll(eng::Transform* effStartPoint) override;
  void OnRefresh() override;

  // From the client data's VIP holder: every element hears the record.
  void OnVipInfoChanged(const rt::Ref<Shared::VipInfo>& changeValue);

  const std::vector<IVIPMainElement*>& Elements() const { return _elements; }
  const std::string& PreBGMCode() const { return _preBGMCode; }
  bool IsRefresh() const { return _isRefresh; }

  static void SetCashBounceBackInfoOpener(std::shared_ptr<IVipCashBounceBackInfoOpener> opener);

 private:
  class VipObserver;
  friend struct UIVIPMainSteps;

  void StartTutorials();
  void ShowOpenTooltip();
  void OnTextLink(UI::Component::eTextLinkType linkType);
  void OnOpenTooltipRemoved();
  void OpenPointMaintenance();

  std::vector<IVIPMainElement*> _elements;
  std::string _preBGMCode;
  bool _isRefresh = false;
  std::shared_ptr<VipObserver> _observer;
};

}  // namespace Corvel::UI::VIP
