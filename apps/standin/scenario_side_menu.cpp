// The side menu's roads: the account road's guest (who may save the account and become a
// member) in a lobby that offers the rating (once rated it is not offered again), with an
// invitation code rewarding a friend's sign-up with 5.00 cash and the fan pages' addresses in
// the external links. The rating is thanked with 50 gems.
#include "apps/standin/standin_scenarios.h"
#include "net/protocol/account_records.h"
#include "net/protocol/lobby_records.h"
#include "net/protocol/reward_records.h"

namespace standin {

namespace scenario_side_menu {

namespace Sh = Corvel::Shared;

rt::Ref<Sh::InviteInfo> Invitation() {
  auto invite = rt::New<Sh::InviteInfo>();
  invite->myInviteCode = rt::NStr("FRIEND42");
  Sh::ItemTypeValue reward;
  reward.type = Sh::REWARD_TYPE::CASH;
  reward.value = rt::Decimal::Parse("5.00");
  invite->rewardsInvite = rt::NList<Sh::ItemTypeValue>{reward};
  invite->maxCodeCount = 10;
  invite->remainCodeCount = 10;
  return invite;
}

}  // namespace scenario_side_menu

AnswerSequences SideMenuScenario(AnswerSequences defaults) {
  using namespace scenario_side_menu;
  AnswerSequences sequences = AccountScenario(std::move(defaults));
  std::vector<std::vector<uint8_t>> entries;
  for (const auto& bytes : sequences["/ILobbyService/LobbyEnter"]) {
    auto lobby = eng::MessagePackSerializer::Deserialize<Sh::LobbyInfo>(bytes);
    lobby.isShowRateUs = true;
    lobby.inviteInfo = Invitation();
    entries.push_back(RecordBytes(lobby));
  }
  sequences["/ILobbyService/LobbyEnter"] = std::move(entries);

  Sh::Links_External links;
  links.links.Add(rt::NStr("facebook"), rt::NStr("https://www.facebook.com/corvelgames"));
  links.links.Add(rt::NStr("instagram"), rt::NStr("https://www.instagram.com/corvelgames"));
  sequences["/IAccountService/GetExtanalLinks"] = {RecordBytes(links)};

  // The rating is thanked with 50 gems.
  Sh::Reward_Rate rated;
  rated.rewards =
      rt::NList<Sh::ItemTypeValue>{Sh::ItemTypeValue(Sh::REWARD_TYPE::GEM, rt::Decimal(50))};
  rated.changedCurrency = rt::New<Sh::Currency_Info>();
  rated.changedCurrency->gem = 50;
  rated.changedCurrency->cash = rt::Decimal::Parse("1.00");
  rated.changedCurrency->cash_bonus = rt::Decimal::Parse("1.00");
  sequences["/ILobbyService/SetRateUs"] = {RecordBytes(rated)};
  return sequences;
}

}  // namespace standin
