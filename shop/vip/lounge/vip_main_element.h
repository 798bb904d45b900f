// How the VIP lounge and its parts talk: every part (rank tab, benefit tab, point tab,
// content buttons) is entered with the player's VIP record and the lounge as its listener,
// hears each later record, and asks the lounge back for collections and refreshes.
#pragma once

#include "data/client/info_user_vip.h"
#include "engine/runtime/ref.h"
#include "net/protocol/vip_records.h"

namespace eng {
class Transform;
}

namespace Corvel::UI::VIP {

class IVipMainListener {
 public:
  virtual ~IVipMainListener() = default;
  virtual void OnChangedFinish(const rt::Ref<Shared::VipInfo>& vipInfo) = 0;
  virtual void OnCollect(Data::VIPMissionType missionType, eng::Transform* effStartPoint) = 0;
  virtual void OnCollectAll(eng::Transform* effStartPoint) = 0;
  virtual void OnRefresh() = 0;
};

class IVIPMainElement {
 public:
  virtual ~IVIPMainElement() = default;
  virtual void OnEnter(const rt::Ref<Shared::VipInfo>& vipInfo, IVipMainListener* mainListener) = 0;
  virtual void OnExit() = 0;
  // instant: the change arrived during a refresh or the exchange's opening.
  virtual void OnChanged(const rt::Ref<Shared::VipInfo>& vipInfo, bool instant) = 0;
  virtual void OnChangedFinish(const rt::Ref<Shared::VipInfo>& vipInfo) = 0;
};

}  // namespace Corvel::UI::VIP
