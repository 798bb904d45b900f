// The cash mines the server sent, keyed by mine index: the mine the event popup offers and
// the mine of each lobby's banner.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/info/container_base_info.h"
#include "data/info/lobby_event_banner.h"

namespace Corvel::Data {

extern template class Container_Base_Data<int32_t, Info_Cash_Mine_Event>;
extern template class Container_Base_Info<int32_t, Info_Cash_Mine_Event>;

class Container_Cash_Mine_Info : public Container_Base_Info<int32_t, Info_Cash_Mine_Event>,
                                 public ILobbyEventBannerInfoContainer {
 public:
  using MineRef = std::shared_ptr<Info_Cash_Mine_Event>;
  using Container_Base_Info::Apply;

  // Replaces the whole content with these mines (each told to the observers); an absent list
  // leaves the container empty.
  void Apply(const rt::NList<Shared::Info_Cash_Mine>* mines);
  // A copy of the mine, replacing the mine of the same index.
  void Apply(const Shared::Info_Cash_Mine& mine);

  // The mine not yet received with the smallest index; none when there is none.
  std::unique_ptr<std::vector<MineRef>> GetInfo_Cash_MineList() const;
  // The same choice among the mines of that lobby (matched with the entry fee kind by number).
  std::unique_ptr<BannerList> GetEventBannerInfoList(
      Shared::LOBBY_CLASSIFICATION_TYPE classification) override;

 protected:
  void OnChanged(const int32_t& key, const MineRef& previous, const MineRef& current) override;

 private:
  MineRef FirstUnreceived(const Shared::LOBBY_CLASSIFICATION_TYPE* classification) const;
};

}  // namespace Corvel::Data
