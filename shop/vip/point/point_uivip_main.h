// The VIP point tab: a row per VIP point mission of the client data's mission list (which
// nothing fills yet, so the tab stands empty with collect-all off until a list is supplied)
// and a collect-all button enabled while any stack waits. Collections go to the lounge, its
// listener. The lounge does not list the tab among its parts.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "shop/vip/lounge/vip_main_element.h"
#include "shop/vip/point/item_uivip_mission_list.h"
#include "shop/vip/vip_listener_ref.h"

namespace eng {
class Button;
class Transform;
}  // namespace eng

namespace Corvel::UI::VIP {

class Point_UIVIP_Main : public eng::Cloneable<Point_UIVIP_Main>,
                         public Corvel::UI::VIP::IVIPMainElement,
                         public Mission::Component::IUIVIPMissionListener<
                             Mission::Component::Item_UIVIP_Mission_List> {
 public:
  using Item = Mission::Component::Item_UIVIP_Mission_List;

  // Set on the template.
  eng::ObjPtr<eng::Transform> MissinRoot;
  std::string MissionItemPrefabGuid;
  eng::ObjPtr<eng::Button> CollectButton;
  eng::ObjPtr<eng::Transform> EffectStartPoint;

  void OnEnter(const rt::Ref<Shared::VipInfo>& vipInfo,
               Corvel::UI::VIP::IVipMainListener* mainListener) override;
  void OnExit() override;
  void OnChanged(const rt::Ref<Shared::VipInfo>& vipInfo, bool instant) override;
  void OnChangedFinish(const rt::Ref<Shared::VipInfo>& vipInfo) override;

  void OnCollect(Data::VIPMissionType type, eng::Transform* effStartPoint) override;
  void OnRelease(Item* item) override;
  // The collect-all button's handler.
  void OnClickCollectAll();

  const std::vector<eng::ObjPtr<Item>>& MissionListItems() const { return _missionListItems; }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void Clear();
  void SetCollectAll(bool playButtonState);

  std::vector<eng::ObjPtr<Item>> _missionListItems;
  Corvel::UI::VIP::VipListenerRef<Corvel::UI::VIP::IVipMainListener> _mainListener;
};

}  // namespace Corvel::UI::VIP
