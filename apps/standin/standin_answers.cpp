#include "apps/standin/standin_answers.h"

#include <cctype>
#include <map>
#include <optional>
#include <set>
#include <span>

#include "apps/standin/lobby_tour_scenario.h"
#include "apps/standin/scenarios.h"
#include "apps/standin/standin_scenarios.h"

#include "engine/net/message_pack_reader.h"
#include "engine/net/message_pack_serializer.h"
#include "engine/net/message_pack_writer.h"
#include "engine/runtime/date_time.h"
#include "net/protocol/account_records.h"
#include "net/protocol/base_response.h"
#include "net/protocol/event_records.h"
#include "net/protocol/game_room_records.h"
#include "net/protocol/lobby_records.h"
#include "net/protocol/reward_records.h"
#include "net/protocol/vip_records.h"

namespace standin {

namespace {

namespace Sh = Corvel::Shared;

// Serves for whole records and for single values alike: Refused encodes a lone int32_t with it and
// WithRedDots a vector, each then written as one element of a record's array.
template <class T>
std::vector<uint8_t> Bytes(const T& record) {
  return eng::MessagePackSerializer::Serialize(record);
}

// The plain leagues of the default lobby answers. The id doubles as the display order, so
// Leagues({2, 3}) lists league 2 before league 3; the game type, fees and prizes stay at the
// record's defaults.
rt::NList<Sh::League> Leagues(std::initializer_list<int32_t> ids) {
  rt::NList<Sh::League> leagues = rt::NList<Sh::League>::Empty();
  for (int32_t id : ids) {
    Sh::League league;
    league.Id = id;
    league.Category = Sh::LEAGUE_CATEGORY::BASIC;
    league.DisplayOrder = id;
    leagues.Add(league);
  }
  return leagues;
}

// The league game scenario's lobby: cash league 2 a free roll with one free play (the free
// group), cash league 3 a two-player versus league for one cash, unlocked from the start; mission
// event 11 "Spring" of the cash lobby ending three hours after the stand-in started.
Sh::League GameLeague(Sh::GameType game, int32_t id, Sh::LEAGUE_CATEGORY category,
                      int32_t capacity) {
  Sh::League league;
  league.Id = id;
  league.GameType = game;
  league.Category = category;
  league.DisplayOrder = id;
  league.Capacity = capacity;
  league.IsAvailableEntry = true;
  return league;
}

// The ids are the contract here: LeagueGame matches, starts, ends and lists its room in league 3
// with two seats, so the versus league must keep id 3 and capacity 2 for those answers to agree
// with the list.
rt::NList<Sh::League> ScenarioCashLeagues(Sh::GameType game) {
  Sh::League freeRoll = GameLeague(game, 2, Sh::LEAGUE_CATEGORY::FREE_ROLL, 5);
  freeRoll.PrizeCash = rt::Decimal(1);
  freeRoll.Info_Free_Roll = rt::New<Sh::Info_Free_Roll>();
  freeRoll.Info_Free_Roll->enablePlayCount = 1;
  Sh::League versus = GameLeague(game, 3, Sh::LEAGUE_CATEGORY::BASIC, 2);
  versus.EntryFeeCash = rt::Decimal(1);
  versus.DisplayEntryFeeCash = rt::Decimal(1);
  // Two entry fees of 1 make 2.00, of which the winner gets 1.80. LeagueGame's room result reports
  // the same 1.80 as its real cash prize, so the two figures change together.
  versus.PrizeCash = rt::Decimal::Parse("1.80");
  return rt::NList<Sh::League>{freeRoll, versus};
}

// Takes the time from the caller so that every answer built from one reading shows the same event.
// The window runs from one hour before now to three hours after it: at 12:00 the event has been
// open since 11:00 and closes at 15:00.
rt::Ref<Sh::LobbyEvent> ScenarioEvent(const rt::DateTime& now) {
  auto lobbyEvent = rt::New<Sh::LobbyEvent>();
  Sh::Mission_Event mission;
  mission.eventIndex = 11;
  mission.order = 1;
  mission.targetValue = 3;
  mission.eventStartTime = now.AddHours(-1);
  mission.eventEndTime = now.AddHours(3);
  mission.resourceName = rt::NStr("Spring");
  mission.classification = Sh::LOBBY_CLASSIFICATION_TYPE::CASH;
  lobbyEvent->eventList = rt::NList<Sh::Mission_Event>{mission};
  return lobbyEvent;
}

Sh::Profile_User Profile(const char* ulid, const char* nickname) {
  Sh::Profile_User profile;
  profile.accountUlid = rt::NStr(ulid);
  profile.nickname = rt::NStr(nickname);
  profile.level = 1;
  return profile;
}

// Appends one value to the text and consumes exactly that value from the reader, which is what
// lets the array and map cases call it once for each child. The separators and quotes matter
// beyond the log: scenario keys made with AnsweredWith are compared with this text, so a change of
// format stops those keys from matching.
void Describe(eng::MessagePackReader& reader, std::string& out, int depth) {
  // Bounds the recursion on deeply nested input. The value is still skipped as a whole, so the
  // reader stands at the next sibling and the rest of the text stays in step.
  if (depth > 32) {
    reader.Skip();
    out += "...";
    return;
  }
  switch (reader.PeekType()) {
    case eng::MessagePackType::Nil:
      reader.ReadNil();
      out += "nil";
      return;
    case eng::MessagePackType::Boolean:
      out += reader.ReadBool() ? "true" : "false";
      return;
    case eng::MessagePackType::Integer:
      out += std::to_string(reader.ReadInt64());
      return;
    case eng::MessagePackType::Float:
      // std::to_string prints a fixed six decimals, so 0.5 shows as 0.500000 and anything smaller
      // than that is rounded away.
      out += std::to_string(reader.ReadFloat64());
      return;
    case eng::MessagePackType::String:
      out += "\"" + reader.ReadString() + "\"";
      return;
    case eng::MessagePackType::Binary:
      out += "<" + std::to_string(reader.ReadBinary().size()) + " bytes>";
      return;
    case eng::MessagePackType::Array: {
      const uint32_t count = reader.ReadArrayHeader();
      out += "[";
      for (uint32_t i = 0; i < count; ++i) {
        if (i) out += ", ";
        Describe(reader, out, depth + 1);
      }
      out += "]";
      return;
    }
    case eng::MessagePackType::Map: {
      // A map header counts pairs, not values: a count of 2 means four values to read, key and
      // value in turn, hence the two calls in each round.
      const uint32_t count = reader.ReadMapHeader();
      out += "{";
      for (uint32_t i = 0; i < count; ++i) {
        if (i) out += ", ";
        Describe(reader, out, depth + 1);
        out += ": ";
        Describe(reader, out, depth + 1);
      }
      out += "}";
      return;
    }
    case eng::MessagePackType::Extension: {
      // A time is shown as the date and time (UTC) it names; other extensions by kind only.
      eng::MessagePackReader peek = reader;
      // The header is read from a copy because reading it moves the reader on, while ReadTimestamp
      // and Skip below both need the original still standing at the header. Type -1 is the one
      // MessagePack reserves for timestamps.
      if (peek.ReadExtensionHeader().type == -1) {
        int64_t seconds = 0;
        uint32_t nanoseconds = 0;
        reader.ReadTimestamp(seconds, nanoseconds);
        // The nanoseconds are read because the call returns them, but the text stops at whole
        // seconds.
        out += rt::DateTime::FromUnixTimeSeconds(seconds).ToString("yyyy-MM-dd HH:mm:ss") + "Z";
        return;
      }
      reader.Skip();
      out += "<ext>";
      return;
    }
  }
}

}  // namespace

// Each entry is a complete encoded record, so a scenario that wants a different value replaces the
// whole answer. The values refer to each other across methods: the login key "K" and the account
// "A" have to stay the same wherever they appear, LeagueGame's room and profiles included.
std::map<std::string, std::vector<uint8_t>> DefaultAnswers() {
  std::map<std::string, std::vector<uint8_t>> answers;

  Sh::Response_Item_Base items;
  items.itemBaseVersion = 7;
  items.metadataItemBase = rt::NList<Sh::Base_Metadata_Item>::Empty();
  // Ids and display order count up together from 1, so the five slots in the list below give items
  // 1 to 5, each the default and active item of its slot.
  int32_t id = 1;
  for (Sh::INVENTORY slot :
       {Sh::INVENTORY::AVATAR, Sh::INVENTORY::BACKGROUND, Sh::INVENTORY::BORDER,
        Sh::INVENTORY::CEREMONY, Sh::INVENTORY::CEREMONY_SPECIAL}) {
    Sh::Base_Metadata_Item item;
    item.item_id = id;
    item.item_type = Sh::ITEM_TYPE::EQUIPMENT;
    item.inventory_slot = slot;
    item.default_item = 1;
    item.is_active = 1;
    item.display_order = id;
    item.get_loc = rt::NStr("");
    items.metadataItemBase.Add(item);
    ++id;
  }
  answers["/IAccountService/GetBase_Metadata_Item"] = Bytes(items);

  Sh::Back_Welcome welcome;
  welcome.errorCode = Sh::ErrorCode::WELCOME_BACK;
  welcome.lastLoginType = Sh::LOGIN_PLATFORM_TYPE::GUEST;
  welcome.lastLoginKey = rt::NStr("K");
  answers["/IAccountService/CheckBack_Welcome"] = Bytes(welcome);

  Sh::Response_Login login;
  login.sessionKey = rt::NStr(kIssuedSessionKey);
  login.currentTutorialStep = Sh::TutorialStep::MISSION_TAB_TUTORIAL;
  login.TOUVersion = 0;
  login.PPVersion = 0;
  auto account = rt::New<Sh::Info_Account>();
  // The first entry repeats the key the welcome answer above gives as lastLoginKey; the two name
  // the same guest login and change together.
  account->loginStatus = rt::NList<rt::NStr>{rt::NStr("K"), rt::NStr(""), rt::NStr(""),
                                             rt::NStr(""),  rt::NStr(""), rt::NStr("")};
  account->accountUlid = rt::NStr("A");
  login.accountInfo = account;
  answers["/IAccountService/SigninLastDevice"] = Bytes(login);

  Sh::Response_TOU_And_PP terms;
  terms.TOU = rt::New<Sh::Policy>();
  terms.PP = rt::New<Sh::Policy>();
  answers["/IAccountService/GetTOUNPP"] = Bytes(terms);

  answers["/IAccountService/GetExtanalLinks"] = Bytes(Sh::Links_External{});
  answers["/ILobbyService/VipInfo"] = Bytes(Sh::VipInfo{});
  answers["/ILobbyService/GetInfo_Exchange"] = Bytes(Sh::Info_Exchange{});
  answers["/ILobbyService/GetGame_In_Progress"] = Bytes(Sh::Game_In_Progress{});
  Sh::LobbyInfo lobby;
  lobby.listLeagues = Leagues({2, 3});
  answers["/ILobbyService/LobbyEnter"] = Bytes(lobby);
  answers["/ILobbyService/GetMyWallet"] = Bytes(Sh::MyWallet{});
  Sh::Lite_Lobby_Info lite;
  lite.listLeagues = Leagues({1, 2});
  answers["/ILobbyService/LobbyEnter_Lite"] = Bytes(lite);
  return answers;
}

// Names are tried in order and the first match returns. The scenarios called by name below take
// the sequences by move and return the finished set, which is why each of them sits directly in a
// return: the moved-from map is not touched again. Those in the table at the end change the map in
// place instead.
std::optional<AnswerSequences> ScenarioAnswers(const std::string& name) {
  AnswerSequences sequences;
  // Each default becomes a sequence of one answer, and since calls beyond the last answer get the
  // last one, a method no scenario touches answers the same bytes however often it is called.
  for (auto& [method, bytes] : DefaultAnswers()) sequences[method] = {std::move(bytes)};
  if (name.empty()) return sequences;
  if (name == "lobby-tour") return LobbyTourAnswers(std::move(sequences));
  if (name == "account") return AccountScenario(std::move(sequences));
  if (name == "phone-sign-in") return PhoneSignInScenario(std::move(sequences));
  if (name == "guest-on-device") return GuestOnDeviceScenario(std::move(sequences));
  if (name == "welcome-back-guest") return WelcomeBackGuestScenario(std::move(sequences));
  if (name == "cash-out") return CashOutScenario(std::move(sequences));
  if (name == "cash-out-processing") return CashOutProcessingScenario(std::move(sequences));
  if (name == "cash-missions") return CashMissionsScenario(std::move(sequences));
  if (name == "vip") return VipScenario(std::move(sequences));
  if (name == "vip-unlock") return VipUnlockScenario(std::move(sequences));
  if (name == "vip-keep") return VipKeepScenario(std::move(sequences));
  if (name == "minigames") return MiniGamesScenario(std::move(sequences));
  if (name == "compensation") return CompensationScenario(std::move(sequences));
  if (name == "cashback") return CashbackScenario(std::move(sequences));
  if (name == "cashback-offer") return CashbackOfferScenario(std::move(sequences));
  if (name == "cashback-installments") return CashbackInstallmentsScenario(std::move(sequences));
  if (name == "cashback-round") return CashbackRoundScenario(std::move(sequences));
  if (name == "ceremony") return CeremonyScenario(std::move(sequences));
  if (name == "shop") return ShopScenario(std::move(sequences));
  if (name == "shop-rank-up") return ShopRankUpScenario(std::move(sequences));
  if (name == "event-roulette") return EventRouletteScenario(std::move(sequences));
  if (name == "event-roulette-vip-unlock")
    return EventRouletteVipUnlockScenario(std::move(sequences));
  if (name == "prizes-ranking") return PrizesRankingScenario(std::move(sequences));
  if (name == "prizes-ranking-no-prize") return PrizesRankingNoPrizeScenario(std::move(sequences));
  if (name == "prizes-ranking-running") return PrizesRankingRunningScenario(std::move(sequences));
  if (name == "level-up-event") return LevelUpEventScenario(std::move(sequences));
  if (name == "repeat-event") return RepeatEventScenario(std::move(sequences));
  if (name == "multi-event") return MultiEventScenario(std::move(sequences), "GoldenKey");
  // rfind with position 0 can match only at the start, so this is a prefix test. The bare
  // "multi-event" has already returned above with its own theme, and whatever follows the prefix
  // is passed on as a theme without being checked here.
  if (name.rfind("multi-event-", 0) == 0) {
    // "multi-event-kingdom-quest" plays the "KingdomQuest" theme.
    std::string theme;
    bool upper = true;
    // Turns dashed words into one capitalised name: in "golden-key" the g is raised, the dash is
    // dropped and marks the next letter, and the k is raised, giving "GoldenKey", the very theme
    // plain "multi-event" plays. Letters that do not begin a word keep their case.
    for (const char c : name.substr(std::string("multi-event-").size())) {
      if (c == '-') {
        upper = true;
        continue;
      }
      // std::toupper is undefined for negative values other than EOF, and a plain char may be
      // negative, hence the cast to unsigned char before the call.
      theme += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
      upper = false;
    }
    return MultiEventScenario(std::move(sequences), theme);
  }
  if (name == "dice-tutorial") return DiceTutorialScenario(std::move(sequences));
  if (name == "solitaire-tutorial") return SolitaireTutorialScenario(std::move(sequences));
  if (name == "rozed-tutorial") return RozedTutorialScenario(std::move(sequences));
  if (name == "level-up") return LevelUpScenario(std::move(sequences));
  if (name == "daily-reward") return DailyRewardScenario(std::move(sequences));
  if (name == "side-menu") return SideMenuScenario(std::move(sequences));
  if (name == "terms") return TermsScenario(std::move(sequences));
  if (name == "verify-email") return VerifyEmailScenario(std::move(sequences));
  if (name == "level-up-ads") return LevelUpAdsScenario(std::move(sequences));
  if (name == "web-pay") return WebPayScenario(std::move(sequences));
  // One line a scenario, each in a file of its own.
  static const std::map<std::string, void (*)(AnswerSequences&)> scenarios{
      {"league-game", &RozedLeagueGame},
      {"league-game-prize", &RozedLeagueGamePrize},
      {"league-game-level-5", &RozedLeagueGameLevelFive},
      {"league-game-short", &RozedLeagueGameShortOfCash},
      {"league-game-short-gems", &RozedLeagueGameShortOfGems},
      {"solitaire-game", &SolitaireLeagueGame},
      {"bubble-game", &BubbleLeagueGame},
      {"dice-game", &DiceLeagueGame},
      {"league-popups", &LeaguePopups},
      {"bubble-game-timeup", &BubbleLeagueGameTimeUp},
      {"friend-rooms", &FriendRooms},
      {"winners-tip", &WinnersTip},
      {"practice-league", &PracticeLeague},
      {"catalogue-unchanged", &CatalogueUnchanged},
      {"special-offer", &SpecialOffer},
      {"league-game-short-offer", &ShortOfCashWithAnOffer},
      {"bundle-offer", &BundleOffer},
      {"piggy-bank", &PiggyBank},
      {"seasonal-quest", &SeasonalQuest},
      {"cash-mine-banner", &CashMineBanner},
      {"promo-code", &PromoCode},
      {"sequential-offer", &SequentialOffer},
      {"spin-and-go", &SpinAndGoGame},
      {"league-tutorial", &LeagueTutorial},
      {"rozed-league-tutorial", &RozedLeagueTutorial},
      {"broadcast", &BroadcastTicker},
  };
  // Last stop for a name: one that is missing from the table too is unknown and yields nullopt,
  // whereas the empty name was answered with the defaults near the top.
  const auto found = scenarios.find(name);
  if (found == scenarios.end()) return std::nullopt;
  found->second(sequences);
  return sequences;
}

// Lays one consistent league game over the sequences: league 3, room "R7" and player "A" recur in
// the match, start, end and result answers, so an id changed in one must be changed in all.
// Assigning by key replaces a method's earlier answers entirely. The game type is cast without a
// range check, so callers pass the number of a GameType value.
void LeagueGame(AnswerSequences& sequences, int32_t gameType) {
  const Sh::GameType game = static_cast<Sh::GameType>(gameType);
  // Read once, so the server time, the event window and the room's dates agree with each other.
  // They are fixed when the answers are built and do not move on with later calls.
  const rt::DateTime now = rt::DateTime::UtcNow();
  Sh::MyWallet wallet;
  wallet.level = 1;
  wallet.gem = 1010;
  // Covers the versus league's entry fee of 1 with 4.50 to spare.
  wallet.realCash = rt::Decimal::Parse("5.50");
  sequences["/ILobbyService/GetMyWallet"] = {Bytes(wallet)};

  Sh::LobbyInfo lobby;
  lobby.serverTimeUTC = now;
  lobby.listLeagues = ScenarioCashLeagues(game);
  lobby.lobbyEvent = ScenarioEvent(now);
  // After the game: room R7 listed with the player first.
  Sh::LobbyInfo after = lobby;
  // Set on the copy alone, so the first lobby answer goes out without this room and the second
  // carries it.
  after.roomResults = rt::New<Sh::List_Game_Room_Result_Info>();
  Sh::Info_Game_Room_Result result;
  result.room_id = rt::NStr("R7");
  result.game_type = gameType;
  result.league_id = 3;
  result.category = static_cast<int32_t>(Sh::LEAGUE_CATEGORY::BASIC);
  result.capacity = 2;
  result.account_ulid = rt::NStr("A");
  result.rank = 1;
  result.prize_real_cash = rt::Decimal::Parse("1.80");
  result.gameRoomStatus = Sh::GameRoomStatus::COLLECT;
  result.completed_at = now;
  result.ended_at = now;
  result.entry_fee_real_cash = rt::Decimal(1);
  result.memberCount = 2;
  after.roomResults->gameRoomResultInfoList = rt::NList<Sh::Info_Game_Room_Result>{result};
  after.roomResults->maxCount = 1;
  // The first entry to the lobby gets the answer without the result, the second and all later ones
  // the answer with it. The switch goes by the number of calls, not by whether the game was
  // played.
  sequences["/ILobbyService/LobbyEnter"] = {Bytes(lobby), Bytes(after)};
  // The results list asked for on its own once the game has ended holds the same room.
  sequences[std::string("/ILobbyService/Result_Game_Room") + AnsweredAfter +
            "/ILobbyService/GameEnd"] = {Bytes(*after.roomResults)};

  Sh::Lite_Lobby_Info lite;
  lite.serverTimeUTC = now;
  lite.listLeagues = ScenarioCashLeagues(game);
  lite.lobbyEvent = ScenarioEvent(now);
  sequences["/ILobbyService/LobbyEnter_Lite"] = {Bytes(lite)};
  // The league list's own refresh: the same cash leagues.
  Sh::ListLeague list;
  list.listLeagues = ScenarioCashLeagues(game);
  sequences["/ILobbyService/GetLeagueList"] = {Bytes(list)};

  Sh::MatchInfo match;
  match.gameType = game;
  match.leagueId = 3;
  match.roomId = rt::NStr("R7");
  sequences["/ILobbyService/Match"] = {Bytes(match)};

  Sh::GameStart start;
  start.gameType = game;
  start.leagueId = 3;
  start.category = static_cast<int32_t>(Sh::LEAGUE_CATEGORY::BASIC);
  start.roomId = rt::NStr("R7");
  start.currentTutorialStep = Sh::TutorialStep::MISSION_TAB_TUTORIAL;
  // One hour from the building of the answers, not from the GameStart call: a run that idles in
  // the lobby first has that much less left.
  start.expireDate = now.AddHours(1);
  // The player comes first under the login answer's account id "A", then the opponent.
  start.userProfileLists = rt::NList<Sh::Profile_User>{Profile("A", ""), Profile("R", "Rival")};
  start.maxRoomUser = 2;
  start.nowRoomUser = 1;
  sequences["/ILobbyService/GameStart"] = {Bytes(start)};

  Sh::GameEnd end;
  end.gameType = game;
  end.roomId = rt::NStr("R7");
  end.roomCapacity = 2;
  end.leagueId = 3;
  end.category = static_cast<int32_t>(Sh::LEAGUE_CATEGORY::BASIC);
  end.currentTutorialStep = Sh::TutorialStep::MISSION_TAB_TUTORIAL;
  Sh::Alarm_Ingame win;
  win.id = 1;
  win.alarmType = Sh::NoticeType::GAME_WIN;
  win.startTime = now;
  win.data = rt::New<Sh::AlarmData>();
  end.alarms.push_back(win);
  sequences["/ILobbyService/GameEnd"] = {Bytes(end)};
}

std::vector<uint8_t> DefaultSuccess() {
  return Bytes(Sh::Base_Response{});
}

// The value-initialised code is only a place for TryParse to write to; it is read after a
// successful parse alone, because || stops at the first true operand.
std::optional<int32_t> ErrorCodeNamed(const std::string& errorCodeName) {
  Sh::ErrorCode code{};
  if (!rt::TryParse(errorCodeName, code) || code == Sh::ErrorCode::SUCCESS) return std::nullopt;
  return static_cast<int32_t>(code);
}

namespace standin_answers {

// The answer record with one element of its base response replaced by the value's bytes;
// nullopt for an answer that is no response record.
std::optional<std::vector<uint8_t>> WithBaseElement(const std::vector<uint8_t>& usual, uint32_t at,
                                                    const std::vector<uint8_t>& value) {
  // Rebuilds the array under the same element count, copying the raw bytes of every element but
  // one. Nothing is decoded into a record type, so this works for any method's answer without
  // knowing its type, and the untouched elements stay byte for byte what they were.
  try {
    eng::MessagePackReader reader(usual);
    if (reader.PeekType() != eng::MessagePackType::Array) return std::nullopt;
    const uint32_t count = reader.ReadArrayHeader();
    // Indexes run from 0 to count - 1, so replacing element 100 needs an array of at least 101
    // elements; a shorter one is taken for something other than a response record.
    if (count <= at) return std::nullopt;
    eng::MessagePackWriter writer;
    writer.WriteArrayHeader(count);
    for (uint32_t i = 0; i < count; ++i) {
      // Read even when the element is about to be replaced, since reading is what moves the reader
      // on to the next one.
      const std::span<const uint8_t> element = reader.ReadRaw();
      if (i == at) {
        writer.WriteRaw(value);
      } else {
        writer.WriteRaw(element);
      }
    }
    // Bytes left over after the array mean the answer was not a single record, and the rebuilt
    // copy is then dropped. That case and a read that throws both end at the nullopt below.
    if (reader.End()) return writer.TakeBytes();
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

}  // namespace standin_answers

std::vector<uint8_t> Refused(const std::vector<uint8_t>& usual, int32_t errorCode) {
  // Where the base response keeps its code in every answer record's array.
  constexpr uint32_t kCodeAt = 100;
  // Bytes(errorCode) is one complete MessagePack integer, which is what allows it to stand in as a
  // single array element.
  if (auto refused = standin_answers::WithBaseElement(usual, kCodeAt, Bytes(errorCode)))
    return *std::move(refused);
  // No answer record to refuse with (a bare value, or no record at all): the base response alone.
  Sh::Base_Response refusal;
  refusal.errorCode = static_cast<Sh::ErrorCode>(errorCode);
  return Bytes(refusal);
}

std::vector<uint8_t> WithRedDots(const std::vector<uint8_t>& usual,
                                 const std::vector<Sh::RedDotInfo>& redDots) {
  // Where the base response keeps its red dots in every answer record's array.
  constexpr uint32_t kRedDotsAt = 102;
  auto marked = standin_answers::WithBaseElement(usual, kRedDotsAt, Bytes(redDots));
  // Unlike Refused, a failed replacement falls back to the answer as given, so a bare value still
  // reaches the caller, without marks.
  return marked ? *std::move(marked) : usual;
}

namespace standin_answers {

// What a secret argument is, for how the log names it.
enum class Secret { Password, CardNumber, Expiry, SecurityCode, Token };

// The positions of the secrets among each method's arguments: the passwords (a change of
// password sends the old one and the new one) and a card deposit's card, expiry, security code
// and saved-card token.
const std::map<uint32_t, Secret>* SecretArguments(const std::string& method) {
  // Positions count from 0, matching the loop index in DescribeArguments: position 3 is the fourth
  // argument. A method that gains an argument ahead of a secret needs its numbers moved here. The
  // table is static and never modified, so the pointer returned stays valid for the whole run.
  static const std::map<std::string, std::map<uint32_t, Secret>> positions = {
      {"/IAccountService/Signin", {{3, Secret::Password}}},
      {"/IAccountService/Signup", {{3, Secret::Password}}},
      {"/IAccountService/Platform_Add", {{3, Secret::Password}}},
      {"/IAccountService/EmailPasswordChange", {{3, Secret::Password}, {4, Secret::Password}}},
      {"/ICashService/CardPurchase",
       {{1, Secret::CardNumber},
        {2, Secret::Expiry},
        {3, Secret::SecurityCode},
        {4, Secret::Token}}}};
  const auto found = positions.find(method);
  return found == positions.end() ? nullptr : &found->second;
}

// A secret as the log shows it: never its value. A card number by its last four digits and its
// length, the others by their length alone; an empty one (nothing sent) as "".
std::string Hidden(eng::MessagePackReader& reader, Secret secret) {
  // Skipped without being decoded, whatever its type, and shown without a length. Like the other
  // paths it consumes exactly one value, which keeps the caller's argument index in step with the
  // reader.
  if (secret == Secret::Password) {
    reader.Skip();
    return "<password hidden>";
  }
  if (reader.PeekType() != eng::MessagePackType::String) {
    std::string shown;
    Describe(reader, shown, 1);
    return shown;
  }
  const std::string text = reader.ReadString();
  if (text.empty()) return "\"\"";
  const std::string length = std::to_string(text.size());
  switch (secret) {
    case Secret::CardNumber:
      // Sixteen digits ending in 1234 show as "<card number ending 1234, 16 digits>". With four or
      // fewer the ending would be the entire text, so it is left blank and the length alone is
      // given.
      return "<card number ending " + (text.size() > 4 ? text.substr(text.size() - 4) : "") + ", " +
             length + " digits>";
    case Secret::Expiry:
      return "<expiry hidden, " + length + " characters>";
    case Secret::SecurityCode:
      return "<security code hidden, " + length + " digits>";
    default:
      return "<token hidden, " + length + " characters>";
  }
}

}  // namespace standin_answers

// Asks the same table DescribeArguments uses, so adding a method there covers both the argument
// text and the decision not to print the body.
bool HasSecretArguments(const std::string& method) {
  return standin_answers::SecretArguments(method) != nullptr;
}

// Methods without secrets take the plain path. For the others the array is opened here rather than
// in Describe, because the position of each argument decides how it is shown; one that is no array
// is reported by its size alone.
std::string DescribeArguments(const std::string& method, const std::vector<uint8_t>& bytes) {
  const std::map<uint32_t, standin_answers::Secret>* secrets =
      standin_answers::SecretArguments(method);
  if (!secrets) return DescribeMessagePack(bytes);
  std::string out;
  try {
    eng::MessagePackReader reader(bytes);
    if (reader.PeekType() != eng::MessagePackType::Array)
      return "<" + std::to_string(bytes.size()) + " bytes>";
    const uint32_t count = reader.ReadArrayHeader();
    out += "[";
    for (uint32_t i = 0; i < count; ++i) {
      if (i) out += ", ";
      const auto secret = secrets->find(i);
      if (secret != secrets->end()) {
        out += standin_answers::Hidden(reader, secret->second);
      } else {
        // Starts at depth 1 because the argument array itself is level 0, so nesting is cut off at
        // the same level as in DescribeMessagePack.
        Describe(reader, out, 1);
      }
    }
    out += "]";
  } catch (const std::exception&) {
    // Never the raw bytes: they hold the secrets.
    return "<" + std::to_string(bytes.size()) + " bytes, not MessagePack>";
  }
  return out;
}

std::string DescribeMessagePack(const std::vector<uint8_t>& bytes) {
  std::string out;
  try {
    eng::MessagePackReader reader(bytes);
    // Reads values until the bytes run out, so several in a row are joined by spaces and an empty
    // body gives an empty text.
    while (!reader.End()) {
      if (!out.empty()) out += " ";
      Describe(reader, out, 0);
    }
  } catch (const std::exception&) {
    // Appended to what was already decoded, so the log shows how far the reading got.
    // DescribeArguments instead discards its partial text on a failure.
    out += " <" + std::to_string(bytes.size()) + " bytes, not MessagePack>";
  }
  return out;
}

}  // namespace standin
