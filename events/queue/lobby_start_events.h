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
  explicit Lobby_Start_Event(std::string name, bool unique = false)
      : name_(std::move(name)), unique_(unique) {}
  std::string ClassName() const override { return LobbyEventClassName(name_); }
  bool IsUnique() const override { return unique_; }
  const std::string& Name() const { return name_; }

 private:
  std::string name_;
  bool unique_;
};

// A unique one is refused while one of its class is stored or in process.
#define CORVEL_LOBBY_EVENT(Name, Unique)                                     \
  class Name : public Lobby_Start_Event {                                    \
   public:                                                                   \
    static constexpr const char* kClassName = "Corvel.Outgame.Event." #Name; \
    Name() : Lobby_Start_Event(#Name, Unique) {}                             \
  };
CORVEL_LOBBY_EVENT(Event_Enter_Lobby, false)
CORVEL_LOBBY_EVENT(Reward_Invitee, false)
CORVEL_LOBBY_EVENT(Reward_Fan_Page, true)
CORVEL_LOBBY_EVENT(Reward_Inviter, false)
CORVEL_LOBBY_EVENT(Room_Enter_Invited, true)
CORVEL_LOBBY_EVENT(Pooling_Start_In_Game_Notice, false)
CORVEL_LOBBY_EVENT(Complete_Achieve, true)
CORVEL_LOBBY_EVENT(Start_Rolling, true)
CORVEL_LOBBY_EVENT(VIPNotice, true)
#undef CORVEL_LOBBY_EVENT

class Event_Level_Up : public Lobby_Start_Event {
 public:
  static constexpr const char* kClassName = "Corvel.Outgame.Event.Event_Level_Up";
  Event_Level_Up() : Lobby_Start_Event("Event_Level_Up") {}
  bool LevelUpByGameExp = false;
};

class Reward_Attendance : public Lobby_Start_Event {
 public:
  static constexpr const char* kClassName = "Corvel.Outgame.Event.Reward_Attendance";
  Reward_Attendance() : Lobby_Start_Event("Reward_Attendance") {}
  bool TodayReceiveCheck = false;
};

class Compancation : public Lobby_Start_Event {
 public:
  static constexpr const char* kClassName = "Corvel.Outgame.Event.Compancation";
  Compancation() : Lobby_Start_Event("Compancation") {}
  int32_t payIdx = 0;
};

}  // namespace Corvel::Outgame::Event
