// Every lobby event the server has sent since sign-in, keyed by event index: the running
// top-level events of a goal kind for a lobby, the rounds of a multi-round event, and the
// events that show a lobby banner. Ended events stay held; the time tests leave them out.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/info/container_base_info.h"
#include "data/info/lobby_event_banner.h"
#include "net/protocol/event_records.h"

namespace Corvel::Data {

class Info_Lobby_Event_Mission : public Shared::Mission_Event,
                                 public ILobbyEventBannerInfo,
                                 public IDataKey<int32_t> {
 public:
  Info_Lobby_Event_Mission() = default;
  explicit Info_Lobby_Event_Mission(const Shared::Mission_Event& record)
      : Shared::Mission_Event(record) {}

  int32_t Key() const { return eventIndex; }
  int32_t DataKey() const override { return eventIndex; }
  int32_t Index() const override { return eventIndex; }
  Shared::LOBBY_CLASSIFICATION_TYPE LobbyClassificationType() const override {
    return classification;
  }
  int32_t Order() const override { return order; }
  rt::DateTime StartTime() const override { return eventStartTime; }
  rt::DateTime EndTime() const override { return eventEndTime; }
  LobbyEventBannerType EventBannerType() const override {
    return LobbyEventBannerType::Mission_Event;
  }
  std::string ResourceName() const override { return resourceName; }
  // The goal is reached.
  bool IsComplete() const override { return currentValue >= targetValue; }
  bool ShowBannerAfterExpired() const override { return false; }
  bool HideBannerAfterComplete() const override { return hideCompletion == 1; }
};

using LobbyEventMissionRef = std::shared_ptr<Info_Lobby_Event_Mission>;
using LobbyEventMissionList = std::vector<LobbyEventMissionRef>;

extern template class Container_Base_Data<int32_t, Info_Lobby_Event_Mission>;
extern template class Container_Base_Info<int32_t, Info_Lobby_Event_Mission>;

class Container_Lobby_Event_Mission_Info
    : public Container_Base_Info<int32_t, Info_Lobby_Event_Mission>,
      public ILobbyEventBannerInfoContainer {
 public:
  using Container_Base_Info::Apply;

  // Each event in order, merged by index (events not in the list stay); stops when an
  // observer let the container go. An absent list does nothing.
  void Apply(const rt::NList<Shared::Mission_Event>* events);
  // A copy of the event, replacing the entry of its index. Observers hear top-level events;
  // rounds of multi-round events are stored without a word.
  void Apply(const Shared::Mission_Event& event);

  // The running top-level events of that goal kind (_NONE: every kind) for that lobby,
  // larger order first, then earlier start; none when there is none.
  std::unique_ptr<LobbyEventMissionList> GetMasterEventList(
      Shared::EVENT_GOAL_TYPE eventType, Shared::LOBBY_CLASSIFICATION_TYPE classification) const;
  // Every held event whose master is that index, in store order, ended ones too; none when
  // there is none. 0 gives every top-level event.
  std::unique_ptr<LobbyEventMissionList> GetSubEventList(int32_t masterEventIndex) const;
  // The running top-level events of that lobby with a banner: multi-round masters have none,
  // and an event that hides on completion loses it once its reward is collected.
  std::unique_ptr<BannerList> GetEventBannerInfoList(
      Shared::LOBBY_CLASSIFICATION_TYPE classification) override;

 protected:
  void OnChanged(const int32_t& key, const LobbyEventMissionRef& previous,
                 const LobbyEventMissionRef& current) override;
};

}  // namespace Corvel::Data
