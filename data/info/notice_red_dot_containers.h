// Small holders of what every lobby and every response carries: the lobby notices with the
// user's hide-for-today marks, the server's badge counts (red dots), the state of each
// mini-game kind, and the gem-to-cash exchange counters kept in step with the VIP records.
//
// Only the red dots tell observers. An observer may let the red-dot container go while it is
// told; the update stops there.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/client/user_info.h"
#include "data/info/container_base_info.h"
#include "data/info/info_base.h"
#include "engine/runtime/dictionary.h"
#include "engine/runtime/ref.h"
#include "net/protocol/base_response.h"
#include "net/protocol/cash_records.h"
#include "net/protocol/game_room_records.h"
#include "net/protocol/minigame_records.h"
#include "net/protocol/reward_records.h"
#include "net/protocol/vip_records.h"

namespace Corvel::Data {

using NoticeRef = rt::Ref<Shared::Notice>;
using RedDotInfoRef = rt::Ref<Shared::RedDotInfo>;

class Container_Notice_Info {
 public:
  // Replaces the held notices with those of the list, in order; an absent list holds none.
  void Apply(const Shared::NoticeList& noticeList);
  void Apply(const rt::Ref<Shared::NoticeList>& noticeList);

  // The held notices; in day-check mode those the user did not hide for today (marks read
  // through the notice-marks port, today from the server clock in Pacific time). A mark
  // found is written into its notice's not_Open_Day. Never none.
  std::vector<NoticeRef> GetNoticeList(bool isDayCheck) const;

  const std::vector<NoticeRef>& Notices() const { return _notices; }

 private:
  std::vector<NoticeRef> _notices;
};

class Container_Red_Dot_Info : public IObserable {
 public:
  Container_Red_Dot_Info() = default;
  Container_Red_Dot_Info(const Container_Red_Dot_Info&) = delete;
  Container_Red_Dot_Info& operator=(const Container_Red_Dot_Info&) = delete;

  // Stores and announces each entry; a response names every red dot it has, so a stored
  // type the list does not hold is announced once with 0 and dropped. An absent list
  // changes nothing.
  void Apply(const std::vector<Shared::RedDotInfo>* redDotInfos);
  void Apply(const std::vector<Shared::RedDotInfo>& redDotInfos) { Apply(&redDotInfos); }

  // The stored record of that type; none when none is stored.
  RedDotInfoRef GetData(Shared::RedDotType type) const;
  // The count to show; 0 when none is stored.
  int32_t GetRedDot(Shared::RedDotType type) const;

  void AddObserver(const std::shared_ptr<IObserver>& observer) override {
    _observerContainer.Add(observer);
  }
  void RemoveObserver(const std::shared_ptr<IObserver>& observer) override {
    _observerContainer.Remove(observer);
  }

  // Tells the observers; false when the container was let go meanwhile.
  bool OnChanged(const RedDotInfoRef& redDot) { return AnnounceToObservers(redDot); }
  bool AnnounceToObservers(const RedDotInfoRef& redDot) {
    return _observerContainer.Announce(redDot);
  }

 private:
  rt::Dictionary<Shared::RedDotType, RedDotInfoRef> _redDotInfos;
  ObserverList _observerContainer;
};

// The state of one mini-game kind.
class Info_Mini_Game
    : public InfoBase<Shared::MINIGAME_TYPE, Shared::Info_Minigame, Info_Mini_Game> {
 public:
  Shared::MINIGAME_TYPE Key() const override { return Value()->type; }
};

extern template class Container_Base_Data<Shared::MINIGAME_TYPE, Info_Mini_Game>;
extern template class Container_Base_Info<Shared::MINIGAME_TYPE, Info_Mini_Game>;

// Keyed by kind; a list replaces the entries of its kinds and keeps the others. Tells nobody.
class Container_Mini_Game_Info : public Container_Base_Info<Shared::MINIGAME_TYPE, Info_Mini_Game> {
};

// The exchange counters; its own operations tell nobody.
class Info_User_Exchange : public UserInfo<rt::Ref<Shared::Info_Exchange>> {
 public:
  using UserInfo::Apply;
  // Copies the VIP record's exchange counters into the held record, then applies the held
  // record again; nothing without a held record.
  void ApplyInfo_Exchange(const rt::Ref<Shared::VipInfo>& vipInfo);
  void Apply(const rt::Ref<Shared::VipInfo>& vipInfo) { ApplyInfo_Exchange(vipInfo); }
  void Apply(const rt::Ref<Shared::Reward_Product>& reward);
  void Apply(const rt::Ref<Shared::GameEnd>& gameEnd);
  // The counters follow the VIP record only when its tier changed.
  void ApplyChangedVipPoint(const rt::Ref<Shared::VipInfo>& vipInfo);

 private:
  void CopyCounters(const Shared::VipInfo& vipInfo);
};

}  // namespace Corvel::Data
