// Roulette events of the lobby, keyed by event index; each shows as a lobby banner until it
// ends. Applying tells nobody; ended events stay held and only leave the banner list.
#pragma once

#include <cstdint>
#include <memory>

#include "data/info/container_base_info.h"
#include "data/info/info_base.h"
#include "data/info/league_containers.h"
#include "data/info/lobby_event_banner.h"
#include "net/protocol/event_records.h"

namespace Corvel::Data {

class Info_Event_Roulette
    : public InfoBase<int32_t, Shared::Roulette_Event_Mission, Info_Event_Roulette>,
      public ILobbyEventBannerInfo {
 public:
  int32_t Key() const override { return Value()->eventIndex; }
  int32_t Index() const override { return Value()->eventIndex; }
  Shared::LOBBY_CLASSIFICATION_TYPE LobbyClassificationType() const override {
    return Value()->classification;
  }
  int32_t Order() const override { return Value()->order; }
  rt::DateTime StartTime() const override { return Value()->eventStartTime; }
  rt::DateTime EndTime() const override { return Value()->eventEndTime; }
  LobbyEventBannerType EventBannerType() const override {
    return LobbyEventBannerType::EventRoulette;
  }
  std::string ResourceName() const override { return Value()->resourceName; }
  // The server clock has reached the event's end.
  bool IsComplete() const override;
  bool ShowBannerAfterExpired() const override { return false; }
  bool HideBannerAfterComplete() const override { return true; }
};

extern template class Container_Base_Data<int32_t, Info_Event_Roulette>;
extern template class Container_Base_Info<int32_t, Info_Event_Roulette>;

class Container_Event_Roulette_Info : public Container_Base_Info<int32_t, Info_Event_Roulette>,
                                      public ILobbyEventBannerInfoContainer {
 public:
  using Container_Base_Info::Apply;
  // Each event of the list, shared with the response, replaces the entry of its index;
  // events missing from the list stay. An absent response or list does nothing.
  template <class TResponse>
  void Apply(const rt::Ref<TResponse>& response,
             rt::NList<Shared::Roulette_Event_Mission>& events) {
    const auto shared = ShareRecords(response, events);
    ApplyList(shared.get(), [](const rt::Ref<Shared::Roulette_Event_Mission>& event) {
      return Info_Event_Roulette::Create(event);
    });
  }

  // Every held event not yet complete, in store order, of every lobby; an empty list when
  // there is none. The lobby asked for is not used.
  std::unique_ptr<BannerList> GetEventBannerInfoList(
      Shared::LOBBY_CLASSIFICATION_TYPE classification) override;
};

}  // namespace Corvel::Data
