// The user's personal cashback offers, one per payback id: which offers show a lobby banner,
// which rate a purchase earns, and which offers have something to collect, receive or choose.
// A stored or replaced offer is told to the observers; removals tell nobody.
//
// An observer may let the container go while it is told; a list being applied stops there.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/client/info_user_personal_cashback.h"
#include "data/info/container_base_info.h"
#include "data/info/lobby_event_banner.h"
#include "engine/runtime/decimal.h"
#include "engine/runtime/nullable.h"
#include "engine/runtime/ref.h"
#include "net/protocol/vip_records.h"

namespace Corvel::Data {

using PersonalCashbackRef = std::shared_ptr<Info_User_Personal_Cashback>;

extern template class Container_Base_Data<int32_t, Info_User_Personal_Cashback>;
extern template class Container_Base_Info<int32_t, Info_User_Personal_Cashback>;

class Container_Personal_Cashback_Info
    : public Container_Base_Info<int32_t, Info_User_Personal_Cashback>,
      public ILobbyEventBannerInfoContainer {
 public:
  using Container_Base_Info::Apply;
  using Container_Base_Info::Remove;
  // Empties the container, then stores a copy of each offer in list order.
  void Apply(const rt::NList<Shared::Payback_User>& paybackInfoList);
  // Stores a copy of the offer under its payback id; an absent offer does nothing.
  void Apply(const rt::Ref<Shared::Payback_User>& paybackInfo);
  // Drops the stored offer of that payback id; nobody is told.
  void Remove(const rt::Ref<Shared::Payback_User>& userPayback);
  // Clears the amount added since the offer was last shown; nobody is told.
  void SetMileageAdded(int32_t paybackId);

  // The same list for every lobby, unsorted; none when nothing shows.
  std::unique_ptr<BannerList> GetEventBannerInfoList(
      Shared::LOBBY_CLASSIFICATION_TYPE classification) override;
  // The rate of the first running offer; 0 when none runs.
  rt::Decimal GetCashbackRate(int32_t productId, const rt::Decimal& deposit) const;

  bool CanShowBack_Personal_Cash(int32_t payBackId) const;
  static bool CanReceiveBack_Personal_Cash(const PersonalCashbackRef& cashback);
  bool CanReceiveBack_Personal_Cash(int32_t payBackId) const;
  std::unique_ptr<std::vector<PersonalCashbackRef>> GetCanReceiveBack_Personal_CashInfoList() const;
  static bool CanCollectBack_Personal_Cash(const PersonalCashbackRef& cashback);
  bool CanCollectBack_Personal_Cash(int32_t payBackId) const;
  std::unique_ptr<std::vector<PersonalCashbackRef>> GetCanCollectBack_Personal_CashInfoList() const;
  static bool CanChooseBonusBack_Personal_Cash(const PersonalCashbackRef& cashback);
  // The offer has ended with an amount to pay out and no installment planned yet.
  static bool CanRequestChooseBonusBack_Personal_Cash(const PersonalCashbackRef& cashback);

 protected:
  void OnChanged(const int32_t& key, const PersonalCashbackRef& previous,
                 const PersonalCashbackRef& current) override;
};

}  // namespace Corvel::Data
