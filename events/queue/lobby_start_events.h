// The events the lobby raises when it is entered and when it is opened through a link. Each
// carries only what its handler reads (a personal cash-back reward is the one of the cash
// records); handlers are registered by class name, and an event
// whose handler class is not registered completes at once.
#pragma once

#include <cstdint>
#include <string>

#include "events/queue/event_records.h"
#include "events/queue/manager_event.h"

namespace Corvel::Outgame::Event {

// "Corvel.Outgame.Event.<name>".
std::string LobbyEventClassName(const std::string& name);

class Lobby_Start_Event : public IEvent {
 public:
  explicit Lobby_Start_Event(std::string name) : name_(std::move(name)) {}
  std::string ClassName() const override { return LobbyEventClassName(name_); }
  const std::string& Name() const { return name_; }

 private:
  std::string name_;
};

#define CORVEL_LOBBY_EVENT(Name)                          \
  class Name : public Lobby_Start_Event {                 \
   public:                                                \
    Name() : Lobby_Start_Event(#Name) {}                  \
  };
CORVEL_LOBBY_EVENT(Event_Enter_Lobby)
CORVEL_LOBBY_EVENT(Event_Level_Up)
CORVEL_LOBBY_EVENT(Reward_Invitee)
CORVEL_LOBBY_EVENT(Reward_Fan_Page)
CORVEL_LOBBY_EVENT(Reward_Inviter)
CORVEL_LOBBY_EVENT(Room_Enter_Invited)
CORVEL_LOBBY_EVENT(Pooling_Start_In_Game_Notice)
CORVEL_LOBBY_EVENT(Complete_Achieve)
CORVEL_LOBBY_EVENT(Start_Rolling)
CORVEL_LOBBY_EVENT(VIPNotice)
#undef CORVEL_LOBBY_EVENT

class Reward_Attendance : public Lobby_Start_Event {
 public:
  Reward_Attendance() : Lobby_Start_Event("Reward_Attendance") {}
  bool TodayReceiveCheck = false;
};

class Compancation : public Lobby_Start_Event {
 public:
  Compancation() : Lobby_Start_Event("Compancation") {}
  int32_t payIdx = 0;
};

}  // namespace Corvel::Outgame::Event
