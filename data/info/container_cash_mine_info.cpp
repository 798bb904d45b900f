/*
 * Keeps shared copies of the server's cash mines and picks the one unreceived mine that the popup
 * or a lobby banner gets. A list goes through the single-mine Apply, whose hook tells the
 * observers of each mine before the next one is stored. Both getters rest on FirstUnreceived and
 * differ in the lobby filter and the list type.
 */
#include "data/info/container_cash_mine_info.h"

namespace Corvel::Data {

void Container_Cash_Mine_Info::Apply(const rt::NList<Shared::Info_Cash_Mine>* mines) {
  Reset();
  if (!mines) return;
  const std::shared_ptr<bool> alive = AliveToken();
  for (const Shared::Info_Cash_Mine& mine : *mines) {
    Apply(mine);
    // An observer may have destroyed the container; the token is a local copy, so it can still be
    // read then.
    if (!*alive) return;
  }
}

void Container_Cash_Mine_Info::Apply(const Shared::Info_Cash_Mine& mine) {
  Container_Base_Info::Apply(std::make_shared<Info_Cash_Mine_Event>(mine));
}

void Container_Cash_Mine_Info::OnChanged(const int32_t&, const MineRef&, const MineRef& current) {
  if (current) AnnounceToObservers(current);
}

Container_Cash_Mine_Info::MineRef Container_Cash_Mine_Info::FirstUnreceived(
    const Shared::LOBBY_CLASSIFICATION_TYPE* classification) const {
  MineRef found;
  for (const MineRef& mine : GetValueList()) {
    if (mine->isReceived) continue;
    if (classification &&
        static_cast<int32_t>(mine->entryFeeType) != static_cast<int32_t>(*classification))
      continue;
    // The store's order does not matter: for indices 7, 3, 5 found becomes 7, then 3, and 5 does
    // not replace it.
    if (!found || mine->mineIdx < found->mineIdx) found = mine;
  }
  return found;
}

std::unique_ptr<std::vector<Container_Cash_Mine_Info::MineRef>>
Container_Cash_Mine_Info::GetInfo_Cash_MineList() const {
  const MineRef mine = FirstUnreceived(nullptr);
  if (!mine) return nullptr;
  return std::make_unique<std::vector<MineRef>>(1, mine);
}

std::unique_ptr<BannerList> Container_Cash_Mine_Info::GetEventBannerInfoList(
    Shared::LOBBY_CLASSIFICATION_TYPE classification) {
  const MineRef mine = FirstUnreceived(&classification);
  if (!mine) return nullptr;
  auto list = std::make_unique<BannerList>();
  list->push_back(mine);
  return list;
}

// The containers' template members, compiled here once for every user.
template class Container_Base_Data<int32_t, Info_Cash_Mine_Event>;
template class Container_Base_Info<int32_t, Info_Cash_Mine_Event>;

}  // namespace Corvel::Data
