// The league list's popups: the Rozed league game's lobby with a gem spin-and-go league (6) and a
// gem versus league on sale (7) added to its free roll (2) and versus league (3), so a tap on each
// card opens its spin-and-go, free-roll or reward popup.
#include <cstdint>
#include <vector>

#include "apps/standin/scenarios.h"
#include "apps/standin/standin_scenarios.h"
#include "net/protocol/lobby_records.h"

namespace standin {

namespace scenario_league_popups {

namespace Sh = Corvel::Shared;

Sh::League Added(int32_t id, Sh::LEAGUE_CATEGORY category, int32_t capacity) {
  Sh::League league;
  league.Id = id;
  league.GameType = static_cast<Sh::GameType>(1);
  league.Category = category;
  league.DisplayOrder = id;
  league.Capacity = capacity;
  league.IsAvailableEntry = true;
  league.FriendLeagueTimer = -1;
  return league;
}

void AddLeagues(rt::NList<Sh::League>& leagues) {
  Sh::League spin = Added(6, Sh::LEAGUE_CATEGORY::SPIN_N_GO, 3);
  // A gem spin-and-go shows where the device's location is unknown, as a stand-in run's is.
  spin.EntryFeeGem = 10;
  spin.DisplayEntryFeeGem = 10;
  spin.PrizeGem = 30;
  leagues.Add(spin);
  // A gem versus league whose entry is on sale: its reward popup shows the fee and the tag.
  Sh::League sale = Added(7, Sh::LEAGUE_CATEGORY::BASIC, 2);
  sale.EntryFeeGem = 20;
  sale.DisplayEntryFeeGem = 20;
  sale.EntryFeeSale = 30;
  sale.PrizeGem = 36;
  // Four ranks: the popup's prize table shows once it holds more than three.
  sale.RankRewards.emplace();
  int32_t rank = 0;
  for (int32_t gems : {36, 20, 10, 5}) {
    sale.RankRewards->Add(++rank, rt::NList<Sh::ItemTypeValue>{
                                      Sh::ItemTypeValue(Sh::REWARD_TYPE::GEM, rt::Decimal(gems))});
  }
  leagues.Add(sale);
}

// Each answer of the method, its league list extended.
template <class Record>
void Extend(AnswerSequences& sequences, const char* method) {
  for (std::vector<uint8_t>& bytes : sequences[method]) {
    auto record = eng::MessagePackSerializer::Deserialize<Record>(bytes);
    AddLeagues(record.listLeagues);
    bytes = RecordBytes(record);
  }
}

}  // namespace scenario_league_popups

void LeaguePopups(AnswerSequences& sequences) {
  namespace detail = scenario_league_popups;
  RozedLeagueGame(sequences);
  detail::Extend<Corvel::Shared::LobbyInfo>(sequences, "/ILobbyService/LobbyEnter");
  detail::Extend<Corvel::Shared::Lite_Lobby_Info>(sequences, "/ILobbyService/LobbyEnter_Lite");
  detail::Extend<Corvel::Shared::ListLeague>(sequences, "/ILobbyService/GetLeagueList");
}

}  // namespace standin
