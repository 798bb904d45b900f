// The friend battles of the Rozed league game: the gem lobby lists one friends league (7, 50 gems
// a player, rooms can be made now) and nothing else, the cash lobby the game's free roll and
// versus league; the player's own invitation code is "ROZ7QK"; a room made for the count the
// host picks is room "F7", the host alone in it so far, and the room joined by a friend's code is
// room "F9", Maya's, whose second seat the guest takes. The league list shows a lobby's friends
// group only when it is the lobby's one group: beside the free and versus groups it is left out.
//
// "practice-league" is the same with a practice league (8, free, one player) alone in the gem
// lobby in place of the friends league, its start answered with room "P8".
#include <cstdint>
#include <utility>
#include <vector>

#include "apps/standin/scenarios.h"
#include "apps/standin/standin_scenarios.h"
#include "net/protocol/game_room_records.h"
#include "net/protocol/lobby_records.h"

namespace standin {

namespace scenario_friend_rooms {

namespace Sh = Corvel::Shared;

constexpr int32_t kFriendsLeague = 7;
constexpr int32_t kPracticeLeague = 8;

Sh::League FriendsLeague() {
  Sh::League friends;
  friends.Id = kFriendsLeague;
  friends.GameType = static_cast<Sh::GameType>(1);
  friends.Category = Sh::LEAGUE_CATEGORY::FRIENDS;
  friends.DisplayOrder = kFriendsLeague;
  friends.Capacity = 4;
  friends.IsAvailableEntry = true;
  friends.EntryFeeGem = 50;
  friends.DisplayEntryFeeGem = 50;
  // A room closing time already past: rooms can be made now.
  friends.FriendLeagueTimer = -1;
  return friends;
}

Sh::League PracticeLeague() {
  Sh::League practice;
  practice.Id = kPracticeLeague;
  practice.GameType = static_cast<Sh::GameType>(1);
  practice.Category = Sh::LEAGUE_CATEGORY::PRACTICE;
  practice.DisplayOrder = kPracticeLeague;
  practice.Capacity = 1;
  practice.IsAvailableEntry = true;
  return practice;
}

// Each answer of the method, its league list the gem lobby's: the one league.
template <class Record>
void ListGemLeague(AnswerSequences& sequences, const char* method, const Sh::League& league) {
  for (std::vector<uint8_t>& bytes : sequences[method]) {
    auto record = eng::MessagePackSerializer::Deserialize<Record>(bytes);
    record.listLeagues = rt::NList<Sh::League>{league};
    bytes = RecordBytes(record);
  }
}

// The lobby's other classification (gem) and the list's refresh on switching to it.
void ListGemLobby(AnswerSequences& sequences, const Sh::League& league) {
  ListGemLeague<Sh::Lite_Lobby_Info>(sequences, "/ILobbyService/LobbyEnter_Lite", league);
  ListGemLeague<Sh::ListLeague>(sequences, "/ILobbyService/GetLeagueList", league);
}

// Each lobby entry's answer, with the player's invitation code.
void AddInviteCode(AnswerSequences& sequences) {
  for (std::vector<uint8_t>& bytes : sequences["/ILobbyService/LobbyEnter"]) {
    auto lobby = eng::MessagePackSerializer::Deserialize<Sh::LobbyInfo>(bytes);
    auto invite = rt::New<Sh::InviteInfo>();
    invite->myInviteCode = rt::NStr("ROZ7QK");
    invite->rewardsInvite = rt::NList<Sh::ItemTypeValue>::Empty();
    invite->rewardsReferral = rt::NList<Sh::ItemTypeValue>::Empty();
    lobby.inviteInfo = invite;
    bytes = RecordBytes(lobby);
  }
}

Sh::Profile_User Player(const char* ulid, const char* nickname) {
  Sh::Profile_User profile;
  profile.accountUlid = rt::NStr(ulid);
  profile.nickname = rt::NStr(nickname);
  profile.level = 1;
  return profile;
}

// A room's start in the league, from the versus league's (its game and dealt values).
Sh::GameStart RoomStart(Sh::GameStart start, const Sh::League& league, const char* room,
                        int32_t seats, rt::NList<Sh::Profile_User> players) {
  start.leagueId = league.Id;
  start.category = static_cast<int32_t>(league.Category);
  start.roomId = rt::NStr(room);
  start.maxRoomUser = seats;
  start.nowRoomUser = static_cast<int32_t>(players.Count());
  start.userProfileLists = std::move(players);
  return start;
}

}  // namespace scenario_friend_rooms

void FriendRooms(AnswerSequences& sequences) {
  namespace detail = scenario_friend_rooms;
  namespace Sh = Corvel::Shared;
  RozedLeagueGame(sequences);
  detail::AddInviteCode(sequences);
  const Sh::League friends = detail::FriendsLeague();
  detail::ListGemLobby(sequences, friends);
  const auto& starts = sequences["/ILobbyService/GameStart"];
  if (starts.empty()) return;
  const auto versus = eng::MessagePackSerializer::Deserialize<Sh::GameStart>(starts.front());
  sequences["/ILobbyService/FriendGameStart"] = {RecordBytes(detail::RoomStart(
      versus, friends, "F7", 3, rt::NList<Sh::Profile_User>{detail::Player("A", "")}))};
  sequences["/ILobbyService/FriendGameJoin"] = {RecordBytes(detail::RoomStart(
      versus, friends, "F9", 2,
      rt::NList<Sh::Profile_User>{detail::Player("M", "Maya"), detail::Player("A", "")}))};
}

void PracticeLeague(AnswerSequences& sequences) {
  namespace detail = scenario_friend_rooms;
  namespace Sh = Corvel::Shared;
  RozedLeagueGame(sequences);
  const Sh::League practice = detail::PracticeLeague();
  detail::ListGemLobby(sequences, practice);
  const auto& starts = sequences["/ILobbyService/GameStart"];
  if (starts.empty()) return;
  const auto versus = eng::MessagePackSerializer::Deserialize<Sh::GameStart>(starts.front());
  sequences["/ILobbyService/PracticeGameStart"] = {RecordBytes(detail::RoomStart(
      versus, practice, "P8", 1, rt::NList<Sh::Profile_User>{detail::Player("A", "")}))};
}

}  // namespace standin
