// The handlers that turn a wish to play into a started game: a chosen league (a league row,
// play again, the money-shortage popup, the lobby tutorial, an invitation), the lobby's quick
// matching into a picked room (its outcome told back so the matching can try its next room),
// and the invitation link that becomes an entry into the friends league.
#pragma once

#include <memory>
#include <string>

#include "app/event_handlers/game/base_handler_enter_game.h"
#include "engine/tasks/task.h"
#include "events/queue/event_base.h"
#include "events/queue/event_catalogue.h"
#include "events/queue/lobby_start_events.h"

namespace Corvel::Outgame::Event {

// Registers the three handler classes by their names.
void RegisterEnterGameHandlers();

class Handler_Event_Enter_Game : public Base_Handler_Enter_Game_Handler<Event_Enter_Game> {
 protected:
  void Handle(const std::shared_ptr<Event_Enter_Game>& target) override;

 private:
  static eng::task::Task<void> HandleAsync(std::shared_ptr<Handler_Event_Enter_Game> self,
                                           std::shared_ptr<Event_Enter_Game> target);
};

class Handler_Game_Quick_Start : public Base_Handler_Enter_Game_Handler<Game_Quick_Start> {
 public:
  using HandleResult = Game_Quick_Start::HandleResult;
  struct HandleCommonResult {
    bool Result = false;
    int64_t AdsId = 0;
    Game_Quick_Start::HandleResult HandleResult = Game_Quick_Start::HandleResult::None;
  };

  // 602, 606 and 621 silently (the matching tries its next room); 624 the matching guide box.
  eng::task::Task<Shared::ErrorCode> HandleGameStartError(
      LeagueRef leagueInfo, rt::Ref<Shared::GameStart> gameStart) override;
  // Completes the event, then tells its callback.
  void HandleComplate(const std::shared_ptr<Game_Quick_Start>& target, HandleResult success,
                      Shared::ErrorCode errorCode, int64_t adsId);

 protected:
  void Handle(const std::shared_ptr<Game_Quick_Start>& target) override;

 private:
  static eng::task::Task<HandleCommonResult> HandleCommon(LeagueRef leagueInfo,
                                                          std::shared_ptr<Game_Quick_Start> target);
  static eng::task::Task<void> HandleAsync(std::shared_ptr<Handler_Game_Quick_Start> self,
                                           std::shared_ptr<Game_Quick_Start> target);
};

class Handler_Room_Enter_Invited : public Base_Handler<Room_Enter_Invited> {
 public:
  // False for an empty code and for the player's own.
  static bool IsValidInviteCode(const std::string& inviteCode, const std::string& myInviteCode);
  // The box a refused link shows (the link's fields are checked as it is read: see
  // InviteGameLink).
  static constexpr const char* InvalidLinkCodeTextKey = "error_popup_nopromocode_text";

 protected:
  void Handle(const std::shared_ptr<Room_Enter_Invited>& target) override;

 private:
  static eng::task::Task<void> HandleAsync(std::shared_ptr<Handler_Room_Enter_Invited> self,
                                           std::shared_ptr<Room_Enter_Invited> target);
};

}  // namespace Corvel::Outgame::Event
