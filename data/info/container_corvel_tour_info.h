// The tours the server sent, keyed by tour id: which tour each lobby shows now, in the tour
// notice popup and as its lobby banner.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/info/container_base_info.h"
#include "data/info/lobby_event_banner.h"

namespace Corvel::Data {

extern template class Container_Base_Data<int32_t, Info_Corvel_Tour>;
extern template class Container_Base_Info<int32_t, Info_Corvel_Tour>;

class Container_Corvel_Tour_Info : public Container_Base_Info<int32_t, Info_Corvel_Tour>,
                                   public ILobbyEventBannerInfoContainer {
 public:
  using TourRef = std::shared_ptr<Info_Corvel_Tour>;
  using Container_Base_Info::Apply;

  // Replaces the whole content with these tours (each told to the observers); an absent list
  // leaves the container empty.
  void Apply(const rt::NList<Shared::dashboard_corvel_tour>* tours);
  // A copy of the tour, stored under its id.
  void Apply(const Shared::dashboard_corvel_tour& tour);

  // The started gem tour and the started cash tour with the smallest ids, gem first; none
  // when neither lobby has a started tour.
  std::unique_ptr<std::vector<TourRef>> GetInfo_Corvel_TourList() const;
  // The started tour of that lobby with the smallest id; an ended one only while the player
  // holds a rank in it. The lobby is matched with the tour's entry fee kind by number.
  std::unique_ptr<BannerList> GetEventBannerInfoList(
      Shared::LOBBY_CLASSIFICATION_TYPE classification) override;

 protected:
  void OnChanged(const int32_t& key, const TourRef& previous, const TourRef& current) override;
};

}  // namespace Corvel::Data
