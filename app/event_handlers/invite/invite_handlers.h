// The handlers of the invitation programme and of a few lobby notices: the invitee's reward
// for the code that brought them in, the inviter's rewards for the friends who joined, the
// after-sign-up flow of a guest who became a member, the notification recommendation and
// the start of the lobby's notice banners.
#pragma once

#include <memory>
#include <string>

#include "engine/tasks/task.h"
#include "events/queue/event_base.h"
#include "events/queue/event_catalogue.h"
#include "events/queue/event_records.h"
#include "events/queue/lobby_start_events.h"
#include "net/protocol/shared_values.h"

namespace Corvel::Shared {
struct InviteInfo;
}

namespace Corvel::Account {
class Popup_UI_Invite_Reward;
}

namespace Corvel::Outgame::Event {

// Registers every handler class of this file by its name.
void RegisterInviteHandlers();

class Handler_Reward_Invitee : public Base_Handler<Reward_Invitee> {
 public:
  // Not empty and not the player's own code.
  static bool IsValidInviteCode(const std::string& code, const Shared::InviteInfo& inviteInfo);

 protected:
  void Handle(const std::shared_ptr<Reward_Invitee>& target) override;

 private:
  static eng::task::Task<void> HandleAsync(std::shared_ptr<Handler_Reward_Invitee> self,
                                           std::shared_ptr<Reward_Invitee> target);
  // The server's check of the code; a refusal shows its error box first.
  static eng::task::Task<bool> CheckUsableInviteCode(std::string code);

  bool _isMember = false;
};

class Handler_Reward_Inviter : public Base_Handler<Reward_Inviter> {
 protected:
  void Handle(const std::shared_ptr<Reward_Inviter>& target) override;

 private:
  static eng::task::Task<void> HandleAsync(std::shared_ptr<Handler_Reward_Inviter> self,
                                           std::shared_ptr<Reward_Inviter> target);

  bool _isMember = false;
};

class Handler_Account_Post_Save : public Base_Handler<Account_Post_Save> {
 protected:
  void Handle(const std::shared_ptr<Account_Post_Save>& target) override;

 private:
  static eng::task::Task<void> HandleAsync(std::shared_ptr<Handler_Account_Post_Save> self,
                                           std::shared_ptr<Account_Post_Save> target);
};

class Handler_Popup_Reserve_Recommend_Push : public Base_Handler<Popup_Reserve_Recommend_Push> {
 protected:
  void Handle(const std::shared_ptr<Popup_Reserve_Recommend_Push>& target) override;

 private:
  static eng::task::Task<void> HandleAsync(
      std::shared_ptr<Handler_Popup_Reserve_Recommend_Push> self,
      std::shared_ptr<Popup_Reserve_Recommend_Push> target);
};

// Starts the notice banners and completes at once.
class Handler_Pooling_Start_In_Game_Notice : public Base_Handler<Pooling_Start_In_Game_Notice> {
 protected:
  void Handle(const std::shared_ptr<Pooling_Start_In_Game_Notice>& target) override;
};

}  // namespace Corvel::Outgame::Event
