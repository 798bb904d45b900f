/*
 * Keeps the point tab's rows in step with the mission list in the client data; the VipInfo handed
 * to the callbacks is not read. OnEnter takes a row from the pool for each mission, and OnChanged
 * later matches missions to those rows by type. Both end by setting the collect-all button. Rows
 * leave through Clear, which asks each to release itself and gets it back in OnRelease for the
 * pool. Collections are passed on to the main listener.
 */
#include "shop/vip/point/point_uivip_main.h"

#include "data/client/info_user_vip.h"
#include "data/client/manager_client_info.h"
#include "engine/core/transform.h"
#include "engine/ui/selectable.h"
#include "foundation/core/manager_game_object_pool.h"
#include "foundation/util/extension_components.h"

namespace Corvel::UI::VIP {

namespace point_uivip_main {

using Pool = ::Util::ObjectPool::Manager_Game_Object_Pool;

const Data::Info_User_Vip& Vip() {
  return Data::Manager_Client_Info::Instance().Info_User_Vip();
}

}  // namespace point_uivip_main

void Point_UIVIP_Main::OnEnter(const rt::Ref<Shared::VipInfo>& vipInfo,
                               Corvel::UI::VIP::IVipMainListener* mainListener) {
  using namespace point_uivip_main;
  (void)vipInfo;
  _mainListener = Corvel::UI::VIP::VipListenerRef<Corvel::UI::VIP::IVipMainListener>(mainListener);
  // Entering again without an exit in between must not leave the earlier rows beside the new ones.
  Clear();
  const eng::ObjPtr<Point_UIVIP_Main> self(this);
  for (const Data::VIPMission& mission : Vip().MissionList) {
    if (MissionItemPrefabGuid.empty()) continue;
    Item* item = Pool::Instance()->Get<Item>(MissionItemPrefabGuid);
    if (!item) continue;
    if (eng::Transform* root = MissinRoot.Get()) item->GetTransform()->SetParent(root, false);
    Util::Extension::SetInit(item->GetTransform());
    // The row is listed before Init runs, so a Clear set off from within Init would release it as
    // well.
    _missionListItems.emplace_back(item);
    item->Init(mission, this);
    // Init calls into other components; should the tab be destroyed meanwhile, no member may be
    // touched any more.
    if (!self) return;
  }
  SetCollectAll(true);
}

void Point_UIVIP_Main::OnChanged(const rt::Ref<Shared::VipInfo>& vipInfo, bool instant) {
  using namespace point_uivip_main;
  (void)vipInfo;
  (void)instant;
  // Rows are neither added nor removed here: a mission without a row is passed over until the next
  // OnEnter. Two missions of one type would both be drawn on the first matching row.
  for (const Data::VIPMission& mission : Vip().MissionList) {
    for (const auto& held : _missionListItems) {
      Item* item = held.Get();
      if (item && item->MissionType() == mission.Type) {
        item->OnChanged(mission);
        break;
      }
    }
  }
  SetCollectAll(false);
}

void Point_UIVIP_Main::OnChangedFinish(const rt::Ref<Shared::VipInfo>& vipInfo) {
  (void)vipInfo;
}

void Point_UIVIP_Main::OnExit() {
  Clear();
}

void Point_UIVIP_Main::SetCollectAll(bool playButtonState) {
  if (CollectButton) {
    Util::Extension::SetButtonEnable(CollectButton.Get(),
                                     point_uivip_main::Vip().GetTotalStack() > 0, playButtonState);
  }
}

void Point_UIVIP_Main::Clear() {
  // Each row hands itself back through OnRelease; the list is walked on a copy.
  const std::vector<eng::ObjPtr<Item>> rows = _missionListItems;
  for (const auto& row : rows) {
    if (Item* item = row.Get()) item->Release();
  }
  // OnRelease does not take the row off the list, so the list is emptied here.
  _missionListItems.clear();
}

void Point_UIVIP_Main::OnRelease(Item* item) {
  // The pool may already be gone, for instance during shutdown; the row is then not handed back.
  if (item && point_uivip_main::Pool::IsValidInstance())
    point_uivip_main::Pool::Instance()->Release(item);
}

void Point_UIVIP_Main::OnCollect(Data::VIPMissionType type, eng::Transform* effStartPoint) {
  if (auto* listener = _mainListener.Get()) listener->OnCollect(type, effStartPoint);
}

void Point_UIVIP_Main::OnClickCollectAll() {
  if (auto* listener = _mainListener.Get()) listener->OnCollectAll(EffectStartPoint.Get());
}

void Point_UIVIP_Main::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(MissinRoot);
  remap.Remap(CollectButton);
  remap.Remap(EffectStartPoint);
  // The rows held at the time of cloning are remapped too, so the clone's list does not refer to
  // the original's rows.
  for (auto& item : _missionListItems) remap.Remap(item);
}

}  // namespace Corvel::UI::VIP
