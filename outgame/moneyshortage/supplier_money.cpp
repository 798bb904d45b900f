/*
 * Builds the suppliers behind the charge popup's rows, lets them pick what to offer, and runs
 * their action when pressed. Keys are resolved through a registry of factories, and each new
 * supplier gets its table record before use. Preload stores the league that could not be entered,
 * then runs the kind's own search, which for offers leaves the chosen banner that the prefab path,
 * log values and action read later. A press is logged, tries the record's shortcut, and falls back
 * on the kind's action only if no shortcut ran. Actions that wait run as detached coroutines
 * holding their arguments by value and report through the completion callback; a few early exits
 * return without calling it.
 */
#include "outgame/moneyshortage/supplier_money.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <random>
#include <utility>

#include "appcore/scenes/activities.h"
#include "appcore/scenes/path_outgame_prefab.h"
#include "appcore/services/manager_time.h"
#include "data/client/info_user_currency.h"
#include "data/client/info_user_lobby.h"
#include "data/client/info_user_local.h"
#include "data/client/info_user_vip.h"
#include "data/client/info_user_withdraw.h"
#include "data/client/manager_client_info.h"
#include "data/info/helper_league_info.h"
#include "data/info/league_containers.h"
#include "data/info/league_info.h"
#include "data/info/notice_red_dot_containers.h"
#include "data/info/product_offer_containers.h"
#include "data/info/quest_containers.h"
#include "data/tables/manager_table_data.h"
#include "data/vip/vip_benefits.h"
#include "engine/core/log.h"
#include "engine/runtime/exception.h"
#include "engine/runtime/named_enum.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/frame_waits.h"
#include "events/popups/offer_popup_port.h"
#include "events/queue/event_catalogue.h"
#include "events/queue/manager_event.h"
#include "events/queue/quest_events.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/extension_format.h"
#include "lobby/helper_lobby_event_resource.h"
#include "net/protocol/cash_records.h"
#include "net/protocol/vip_records.h"
#include "netclient/weblog/wrapper_web_request.h"
#include "outgame/process_outgame.h"
#include "services/manager_advertisement.h"
#include "ui/kit/ui_corvel.h"

namespace Corvel::Outgame::MoneyShortage {

namespace supplier_detail {

using Lobby = Shared::LOBBY_CLASSIFICATION_TYPE;

Data::Manager_Client_Info& Info() {
  return Data::Manager_Client_Info::Instance();
}

bool Locked(const char* key) {
  return Info().IsDashBoardLock(key);
}

// Callers treat a result below 1 as "the time has come", so a timer with 0 seconds left counts as
// elapsed.
int32_t SecondsLeft(const rt::DateTime& time) {
  return Util::Extension::GetTimerRemainSeconds(time, true);
}

// Returns a list of its own, so callers may append to it. A missing league container gives an
// empty list, which the searches treat as no match.
std::vector<LeagueRef> Leagues(Lobby type) {
  const auto& leagues = Info().LeagueContainer();
  return leagues ? leagues->GetLeagueList(type) : std::vector<LeagueRef>{};
}

// The list the free kinds search: the player's current lobby kind.
std::vector<LeagueRef> CurrentLobbyLeagues() {
  return Leagues(Info().Info_User_Local().LobbyClassificationType());
}

// The order matters on ties: League::Highest returns the last of equal leagues, so a gem-lobby
// league wins over a cash-lobby league with the same value.
std::vector<LeagueRef> CashThenGemLeagues() {
  std::vector<LeagueRef> leagues = Leagues(Lobby::CASH);
  const std::vector<LeagueRef> gem = Leagues(Lobby::GEM);
  leagues.insert(leagues.end(), gem.begin(), gem.end());
  return leagues;
}

// False means the activity did not run, either because there is no activity manager or because Run
// refused. Callers rely on this to fall back to another action or to report a different result.
bool RunActivity(std::string_view type, std::string_view value) {
  if (!App::Manager_Activity::IsValidInstance() && !App::Manager_Activity::Instance()) return false;
  auto* activities = App::Manager_Activity::Instance();
  return activities && activities->Run(type, value);
}

// With no event manager this answers true, so that a wait on it ends at once instead of polling
// forever for an event that cannot be queued.
bool NoRewardCollect() {
  auto* events = Event::Manager_Event::Instance();
  return !events || !events->IsEventReservedOrProcess<Event::Reward_Collect>();
}

// Registers a factory, not an instance: each call makes a fresh T, so two rows of one kind never
// share the league or product they picked.
template <class T>
void Attach(const char* name) {
  Supplier_MoneyFieldAttribute::AttachFactory(name, [] { return std::make_shared<T>(); });
}

}  // namespace supplier_detail

namespace sd = supplier_detail;

// --- Factory ---

void Supplier_Money::RegisterSuppliers() {
  {
    // Each name given here is the one its class is registered under. A class left out keeps no
    // factory, and creating a supplier for its keys then throws.
    sd::Attach<League_Cash_Free>("League_Cash_Free");
    sd::Attach<League_Gem_Free>("League_Gem_Free");
    sd::Attach<CashLeague>("CashLeague");
    sd::Attach<GemLeague>("GemLeague");
    sd::Attach<CashOffer>("CashOffer");
    sd::Attach<GemOffer>("GemOffer");
    sd::Attach<Product_Cash_Shop>("Product_Cash_Shop");
    sd::Attach<Product_Gem_Shop>("Product_Gem_Shop");
    sd::Attach<PiggyBank>("PiggyBank");
    sd::Attach<Mission>("Mission");
    sd::Attach<Exchange>("Exchange");
    sd::Attach<MiniGame>("MiniGame");
    sd::Attach<Invite>("Invite");
    sd::Attach<TimeGift>("TimeGift");
    sd::Attach<WatchAds>("WatchAds");
  }
}

namespace supplier_money_detail {

// The registry forgets its factories when the statics are reset; they are attached again.
void AttachFactories(const Supplier_MoneyClass* type) {
  // One missing factory attaches the whole set again. The callers go on to test Create through the
  // same type pointer, so they depend on the attachment filling that very record.
  if (type && !type->Create) Supplier_Money::RegisterSuppliers();
}

}  // namespace supplier_money_detail

// Throws TypeAccessException for an unknown key, and for a known class that still has no factory
// after the attachment. The list overload below turns that exception into a skipped row.
std::shared_ptr<ISupplier_Money> Supplier_Money::Create(const std::string& key) {
  const Supplier_MoneyClass* type = Supplier_MoneyFieldAttribute::GetType(key);
  supplier_money_detail::AttachFactories(type);
  if (!type || !type->Create)
    throw TypeAccessException("No money-shortage supplier serves the key " + key);
  return Make(*type, key);
}

// Key and type are set before the record is attached. If the table or the key's row is missing the
// supplier is still returned, only without data: it has no texts, icon, condition values or
// shortcut, and the kind's defaults apply.
std::shared_ptr<ISupplier_Money> Supplier_Money::Make(const Supplier_MoneyClass& type,
                                                      const std::string& key) {
  std::shared_ptr<Supplier_Money> supplier = type.Create ? type.Create() : nullptr;
  if (!supplier)
    throw TypeAccessException("The money-shortage supplier of " + key + " cannot be made");
  supplier->Init(key, type.Declaration.Type);
  if (Data::Manager_Table_Data::IsValidInstance()) {
    const auto& table = Data::Manager_Table_Data::Instance().Container_Money_Shortage_Data();
    supplier->SetData(table ? table->GetData(key) : nullptr);
  }
  return supplier;
}

// Keeps the order of the keys, which is their priority. Skipped keys leave no gap, so an index in
// the result need not match the index in keys. Only TypeAccessException is absorbed; other
// exceptions reach the caller.
std::vector<std::shared_ptr<ISupplier_Money>> Supplier_Money::Create(
    const std::vector<std::string>& keys) {
  std::vector<std::shared_ptr<ISupplier_Money>> suppliers;
  suppliers.reserve(keys.size());
  for (const std::string& key : keys) {
    // A key the template names but no supplier serves costs its row, not the popup.
    try {
      suppliers.push_back(Create(key));
    } catch (const TypeAccessException& failure) {
      eng::Log::Error(std::string("Supplier_Money: row skipped: ") + failure.what());
    }
  }
  return suppliers;
}

// Makes one supplier per key the class declares. Unlike the overload for key lists, a class that
// cannot be made throws here instead of being skipped. A null type or a class without keys gives
// an empty list.
std::vector<std::shared_ptr<ISupplier_Money>> Supplier_Money::Create(
    const Supplier_MoneyClass* type) {
  std::vector<std::shared_ptr<ISupplier_Money>> suppliers;
  if (!type || type->Declaration.Keys.empty()) return suppliers;
  supplier_money_detail::AttachFactories(type);
  if (!type->Create)
    throw TypeAccessException("The money-shortage supplier " + type->Name + " cannot be made");
  // Each of the class's own keys, even one an earlier class also declares.
  for (const std::string& key : type->Declaration.Keys) suppliers.push_back(Make(*type, key));
  return suppliers;
}

// --- Base ---

void Supplier_Money::Init(std::string key, Supplier_MoneyType type) {
  Key = std::move(key);
  _type = type;
}

// Replaces the record and the values split from it together, so values of an earlier record never
// survive. With no record ConditionValues stays unset; with one it holds at least one part, which
// may be empty. For example "2,,5" gives "2", "" and "5".
void Supplier_Money::SetData(std::shared_ptr<const Data::Data_Money_Shortage> record) {
  Data = std::move(record);
  ConditionValues.reset();
  if (!Data) return;
  // Every "," splits, empty parts included.
  std::vector<std::string> values;
  std::string part;
  for (const char c : Data->ConditionValue) {
    if (c == ',') {
      values.push_back(part);
      part.clear();
    } else {
      part.push_back(c);
    }
  }
  // The last part has no comma after it, so it must be added here. This is also why "3" gives one
  // part and "3," gives two.
  values.push_back(part);
  ConditionValues = std::move(values);
}

std::optional<std::string> Supplier_Money::LocalizeKey() const {
  return Data ? std::optional<std::string>(Data->LocalizeKey) : std::nullopt;
}
std::optional<std::string> Supplier_Money::ButtonLocalizeKey() const {
  return Data ? std::optional<std::string>(Data->ButtonLocalizeKey) : std::nullopt;
}
std::optional<std::string> Supplier_Money::IconName() const {
  return Data ? std::optional<std::string>(Data->Icon) : std::nullopt;
}

// The league has to be stored before PreloadKind runs, because the searches read it: offers
// compare deposits with its cash fee, and league searches leave that league out. It may be null.
void Supplier_Money::Preload(LeagueRef triedLeagueInfo) {
  TriedLeagueInfo = std::move(triedLeagueInfo);
  PreloadKind();
}

// An empty result means there is nothing to build the row from: the kind has no prefab path, as
// with an offer that found no banner, or the resource loader is missing.
std::string Supplier_Money::GetPrefabGuid() {
  const std::string path = PrefabPath();
  if (path.empty() || !::ResourcesLoader::Instance()) return {};
  return ::ResourcesLoader::Instance()->GetPathToGUID(path);
}

// The press is logged before anything runs, so it is recorded even if the action then fails. Data
// can be read in the shortcut branch without a check, because RunShortcut returns false when there
// is no record. That branch calls back before returning, while many kind actions call back later.
void Supplier_Money::DoButtonAction(ButtonActionComplete onComplete) {
  SendDoActionLog();
  if (RunShortcut()) {
    if (onComplete) onComplete(Data->ShortcutAction);
    return;
  }
  DoKindButtonAction(std::move(onComplete));
}

// Values the kind does not supply are sent as null strings, not as empty text, and the positions
// stay fixed, so a missing value1 does not shift value2.
void Supplier_Money::SendDoActionLog() const {
  const LogValues values = GetDoActionLogValue();
  auto text = [](const std::optional<std::string>& value) {
    return value ? rt::NStr(*value) : rt::NStr();
  };
  if (auto* web = Client::Network::Wrapper_Web_Request::Instance()) {
    web->RequestEventLog("moneyshortage_do_action", rt::NStr(Key), text(values.value1),
                         text(values.value2), text(values.value3));
  }
}

void Supplier_Money::SendPurchaseLog(int32_t productId) const {
  if (auto* web = Client::Network::Wrapper_Web_Request::Instance()) {
    web->RequestEventLog("moneyshortage_purchase", rt::NStr(Key),
                         rt::NStr(std::to_string(productId)));
  }
}

// Returns true only if the activity really ran. No record, no shortcut key, an unknown key and a
// refused activity all give false, and the press then goes on to the kind's own action.
bool Supplier_Money::RunShortcut() const {
  if (!Data || Data->ShortcutKey.empty()) return false;
  const auto& table = Data::Manager_Table_Data::Instance().Container_Shortcut_Data();
  const auto shortcut = table ? table->GetData(Data->ShortcutKey) : nullptr;
  if (!shortcut) return false;
  return sd::RunActivity(shortcut->ActivityType, shortcut->ActivityValue);
}

// --- Leagues ---

std::any League::ExtraData() const {
  return _leagueInfo;
}

// The tests shared by the four league searches; fee and balance are checked by each search itself.
// The league just tried is excluded by id, so the popup does not offer the entry that failed. The
// player's level may equal the unlock level, and a prize of some cash or at least 1 gem is
// required.
bool League::IsAvailableLeague(const Data::LeagueInfo& league) const {
  if (!Data::Helper_League_Info::CanShowLeagueInfo(&league)) return false;
  if (TriedLeagueInfo && league.Id() == TriedLeagueInfo->Id()) return false;
  if (league.Category() == Shared::LEAGUE_CATEGORY::LEAGUE_TUTORIAL ||
      league.Category() == Shared::LEAGUE_CATEGORY::FREE_ROLL) {
    return false;
  }
  if (sd::Info().GetUserLevel() < league.UnlockLevel()) return false;
  if (!(league.PrizeCash() > rt::Decimal(0) || league.PrizeGem() >= 1)) return false;
  if (league.IsEnd() || !league.IsAvailableEntry() || league.IsMaintenance()) return false;
  // A league of this category is passed over while at least one second remains until that time,
  // and accepted once less than a second is left.
  if (league.Category() == Shared::LEAGUE_CATEGORY::TIME_GUARANTEED &&
      sd::SecondsLeft(league.FriendLeagueEndTimeUtc) >= 1) {
    return false;
  }
  return true;
}

// Leagues outside the FREE_ENTRY category pass untouched. Otherwise an unused daily entry is
// enough; failing that, entries by ad are tried, and only these also wait for the ad timer. Both
// ad counts are added up before the comparison: with 2 of 2 daily entries used, counts 1 + 0
// against limits 1 + 1 still leave an entry if the timer has run out.
bool League::HasFreeEntryLeft(const Data::LeagueInfo& league) {
  if (league.Category() != Shared::LEAGUE_CATEGORY::FREE_ENTRY) return true;
  const auto& entry = league.Info_Free_Entry();
  if (!entry) return false;
  if (entry->userFreeEntryCount < entry->freeEntryDaily) return true;
  return entry->userAdsEntryCount + entry->userVipAdsEntryDaily <
             entry->adsEntryDaily + entry->vipAdsEntryDaily &&
         sd::SecondsLeft(entry->nextAvilableAdsTime) < 1;
}

// Sorts a copy in ascending order and takes the last element. The sort is stable, so among equals
// the later one in the input wins: values 5, 10, 10 give the second 10. The list must hold no null
// entries, since the comparison dereferences them. An empty list gives null.
LeagueRef League::Highest(const std::vector<LeagueRef>& leagues,
                          const std::function<rt::Decimal(const Data::LeagueInfo&)>& value) {
  std::vector<LeagueRef> sorted = leagues;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [&](const LeagueRef& a, const LeagueRef& b) { return value(*a) < value(*b); });
  return sorted.empty() ? nullptr : sorted.back();
}

// If both tabs share a state, that state is the answer. With just one tab locked, the lobby lists
// holding the league decide: in both lists it is open, since one way in remains; in neither it is
// locked; in one list it follows that list's tab. With the gem tab locked, a gem-only league is
// locked and a cash-only league is open. Without a league the answer is false.
bool League::IsLocked() const {
  if (!_leagueInfo) return false;
  const bool g = sd::Locked("GEM_LEAGUE_TAB");
  const bool c = sd::Locked("CASH_LEAGUE_TAB");
  if (g == c) return g;
  const auto& leagues = sd::Info().LeagueContainer();
  const bool inGem = leagues && leagues->Contains(sd::Lobby::GEM, _leagueInfo->Id());
  const bool inCash = leagues && leagues->Contains(sd::Lobby::CASH, _leagueInfo->Id());
  if (inGem == inCash) return !inGem;
  return (g && inGem) || (c && inCash);
}

Supplier_Money::LogValues League::GetDoActionLogValue() const {
  LogValues values;
  if (_leagueInfo) values.value1 = std::to_string(_leagueInfo->Id());
  return values;
}

// The coroutine takes the id and callback as parameters instead of captures. The lambda object
// dies when this method returns, while the coroutine may still be waiting, and captures would die
// with the lambda. The callback runs after the raised event has been awaited, or at once if there
// is no event manager.
void League::DoKindButtonAction(ButtonActionComplete onComplete) {
  auto body = [](int32_t leagueId, ButtonActionComplete done) -> eng::task::Task<void> {
    auto enter = std::make_shared<Event::Event_Enter_Game>();
    enter->LeagueId = leagueId;
    enter->Entry = Event::Event_Enter_Game::EntryPoint::MoneyShortage;
    if (auto* events = Event::Manager_Event::Instance())
      co_await events->RaiseEventFirstWithAwaiter(enter);
    if (done) done(MoneyShortageShortcutAction::None);
  };
  eng::task::Forget(body(_leagueInfo ? _leagueInfo->Id() : 0, std::move(onComplete)));
}

// Looks only in the player's current lobby kind for leagues with no entry fee, a cash prize and a
// free entry left, and takes the one with the largest cash prize.
LeagueRef League_Cash_Free::FindLeagueInfo() {
  std::vector<LeagueRef> found;
  for (const LeagueRef& league : sd::CurrentLobbyLeagues()) {
    if (league && IsAvailableLeague(*league) && !league->HasEntryFee() && league->IsPrizeCash() &&
        HasFreeEntryLeft(*league)) {
      found.push_back(league);
    }
  }
  return Highest(found, [](const Data::LeagueInfo& l) { return l.PrizeCash(); });
}

// Splits the free leagues by prize and looks at cash prizes only when no league is left in the gem
// group. A league paying 1 gem is therefore chosen over one paying a large cash prize.
LeagueRef League_Gem_Free::FindLeagueInfo() {
  std::vector<LeagueRef> gemPrize;
  std::vector<LeagueRef> cashPrize;
  for (const LeagueRef& league : sd::CurrentLobbyLeagues()) {
    if (!league || !IsAvailableLeague(*league) || league->HasEntryFee() ||
        !HasFreeEntryLeft(*league))
      continue;
    (league->IsPrizeCash() ? cashPrize : gemPrize).push_back(league);
  }
  if (!gemPrize.empty())
    return Highest(gemPrize, [](const Data::LeagueInfo& l) { return rt::Decimal(l.PrizeGem()); });
  return Highest(cashPrize, [](const Data::LeagueInfo& l) { return l.PrizeCash(); });
}

// Picks the dearest cash-fee league the balance still covers, from both lobby lists. With 50 in
// cash and fees of 20, 50 and 80 the result is the 50 league, because a fee equal to the balance
// is affordable.
LeagueRef CashLeague::FindLeagueInfo() {
  const rt::Decimal cash = sd::Info().Info_User_Currency().Cash();
  std::vector<LeagueRef> found;
  for (const LeagueRef& league : sd::CashThenGemLeagues()) {
    if (league && IsAvailableLeague(*league) && league->IsEntryFeeCash() &&
        league->EntryFeeCash() <= cash) {
      found.push_back(league);
    }
  }
  return Highest(found, [](const Data::LeagueInfo& l) { return l.EntryFeeCash(); });
}

// The gem counterpart of the cash search: the highest gem fee not above the gem balance. The
// integer fee is turned into a Decimal only because Highest compares Decimals.
LeagueRef GemLeague::FindLeagueInfo() {
  const int64_t gem = sd::Info().Info_User_Currency().Gem();
  std::vector<LeagueRef> found;
  for (const LeagueRef& league : sd::CashThenGemLeagues()) {
    if (league && IsAvailableLeague(*league) && league->IsEntryFeeGem() &&
        gem >= league->EntryFeeGem()) {
      found.push_back(league);
    }
  }
  return Highest(found, [](const Data::LeagueInfo& l) { return rt::Decimal(l.EntryFeeGem()); });
}

// --- Special offers ---

namespace supplier_detail {

// A function-local static, so the slot exists on first use whatever the order of static
// initialisation. It is shared by all offers.
Offer::RandomSource& RandomSourceSlot() {
  static Offer::RandomSource source;
  return source;
}

// An installed source takes precedence, which makes the choice among equal offers repeatable.
// Otherwise one engine, seeded from the clock on first use, yields values from 0 up to but not
// including 1.
double Draw() {
  if (const auto& source = RandomSourceSlot()) return source();
  static std::mt19937_64 engine(
      static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  return std::uniform_real_distribution<double>(0.0, 1.0)(engine);
}

int Compare(const rt::Decimal& a, const rt::Decimal& b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

}  // namespace supplier_detail

// Affects draws made after the call; choices already made stay. Passing an empty function restores
// the built-in engine.
void Offer::SetRandomSource(RandomSource source) {
  sd::RandomSourceSlot() = std::move(source);
}

// The bonus as a whole percentage of the deposit, rounded down: a bonus of 5 on a deposit of 15
// gives 33. Rounding makes near-equal bonuses tie, so the next sort criterion decides. The deposit
// test also prevents a division by zero.
rt::Decimal Offer::GetSaleValue(const Shared::dashboard_product* product) {
  if (!product || !(product->deposit > rt::Decimal(0))) return rt::Decimal(0);
  return rt::Decimal::Floor(product->bonus_cash / product->deposit * rt::Decimal(100));
}

// A banner whose end time equals the current time still passes. The prefab lookup comes last and
// ensures that a chosen banner can actually be built as a row.
bool Offer::IsAvailableBannerInfo(const Data::ILobbyEventBannerInfo* record) {
  if (!record) return false;
  if (record->EndTime() < App::Manager_Time::Instance().GetCurrentTime()) return false;
  if (record->IsComplete()) return false;
  using LobbyEvent::Helper_Lobby_Event_Resource;
  return !Helper_Lobby_Event_Resource::GetEventPrefabGuid(
              Helper_Lobby_Event_Resource::GetBannerPrefabName(record->EventBannerType(),
                                                               record->ResourceName()))
              .empty();
}

// Without a tried league the fee is 0, so the deposit comparisons in CashOffer then exclude no
// product with a deposit of 0 or more.
rt::Decimal Offer::TriedCashFee() const {
  return TriedLeagueInfo ? TriedLeagueInfo->EntryFeeCash() : rt::Decimal(0);
}

// The purchase limit applies only to SPECIAL_OFFER products, and a limit of 0 or less means no
// limit. With a limit of 3, the third purchase makes the product unavailable.
bool Offer::IsAvailableProduct(const Data::Info_Special_Product& product) const {
  if (!IsAvailableBannerInfo(&product)) return false;
  if (product.product_type == static_cast<int32_t>(Shared::PRODUCT_TYPE::SPECIAL_OFFER)) {
    if (product.purchase_limit_count > 0 && product.purchase_count >= product.purchase_limit_count)
      return false;
  }
  return true;
}

// Finds the bundle offer that contains the product. The first element with a matching product id
// settles the answer: if it is not purchasable now, or its offer is unavailable, the search ends
// with false and no further offers are tried. The output is cleared first and set only when this
// method returns true.
bool Offer::IsAvailableBundleProduct(
    const Data::Info_Special_Product& product,
    std::shared_ptr<Data::Info_Special_Bundle_Offer>& bundle) const {
  bundle = nullptr;
  const auto& offers = sd::Info().Container_Special_Bundle_Offer_Info();
  if (!offers) return false;
  for (const auto& offer : offers->GetValueList()) {
    if (!offer || offer->bundleElement.IsNull() || offer->bundleElement.Items().empty()) continue;
    for (const Shared::bundle_element& element : offer->bundleElement.Items()) {
      if (element.product_id != product.product_id) continue;
      if (element.sequential_status != Shared::PURCHASE_STATUS::PURCHASABLE) return false;
      if (!IsAvailableBannerInfo(offer.get())) return false;
      bundle = offer;
      return true;
    }
  }
  return false;
}

// Pools single and bundled products, sorts them from worst to best by the kind's SortProduct, and
// keeps the best one that passes the kind's availability test. The old choice is cleared first, so
// a search without a match leaves no outdated banner behind.
void Offer::PreloadKind() {
  _bannerInfo = nullptr;
  std::vector<std::shared_ptr<Data::Info_Special_Product>> products;
  if (const auto& special = sd::Info().Container_Special_Product_Info())
    products = special->GetValueList();
  if (const auto& bundled = sd::Info().Container_Special_Bundle_Product_Info()) {
    const auto more = bundled->GetValueList();
    products.insert(products.end(), more.begin(), more.end());
  }
  products.erase(std::remove(products.begin(), products.end(), nullptr), products.end());
  // One draw per product keeps the order of equals consistent within the sort.
  std::vector<std::pair<std::shared_ptr<Data::Info_Special_Product>, double>> keyed;
  for (auto& product : products) keyed.emplace_back(product, sd::Draw());
  // SortProduct decides first and the draw only breaks ties. As the list is read from the back,
  // the higher draw wins: of two equal products with draws 0.2 and 0.7, the second is tried first.
  std::stable_sort(keyed.begin(), keyed.end(), [this](const auto& a, const auto& b) {
    const int order = SortProduct(*a.first, *b.first);
    return order != 0 ? order < 0 : a.second < b.second;
  });
  for (auto it = keyed.rbegin(); it != keyed.rend(); ++it) {
    const Data::Info_Special_Product& product = *it->first;
    // For a bundle product the offer that contains it becomes the banner, not the product itself.
    // The local bundle pointer is used only after a true result, since an overriding check can
    // fail after the base check has already filled it.
    if (product.product_type == static_cast<int32_t>(Shared::PRODUCT_TYPE::BUNDLE)) {
      std::shared_ptr<Data::Info_Special_Bundle_Offer> bundle;
      if (IsAvailableBundleProduct(product, bundle)) {
        _bannerInfo = bundle;
        return;
      }
    } else if (IsAvailableProduct(product)) {
      _bannerInfo = it->first;
      return;
    }
  }
}

std::string Offer::PrefabPath() const {
  if (!_bannerInfo) return {};
  using LobbyEvent::Helper_Lobby_Event_Resource;
  return Helper_Lobby_Event_Resource::GetEventPrefabPath(
      Helper_Lobby_Event_Resource::GetBannerPrefabName(_bannerInfo->EventBannerType(),
                                                       _bannerInfo->ResourceName()));
}

Supplier_Money::LogValues Offer::GetDoActionLogValue() const {
  LogValues values;
  if (!_bannerInfo) return values;
  values.value1 = std::to_string(_bannerInfo->Index());
  values.value2 = rt::ToString(_bannerInfo->EventBannerType());
  return values;
}

// Polls once a frame until no reward collection is queued or running.
eng::task::Task<void> WaitForRewardCollect() {
  return eng::task::WaitUntil(sd::NoRewardCollect);
}

// Opens the banner's popup and reports how it ended. The callback is not called when the banner or
// port is missing, or when no popup opened, so callers must not count on it. logPurchase controls
// two things: the purchase log entry and the wait for reward collection before completion is
// reported.
void Supplier_Money::OpenBannerAndAwaitPurchase(std::shared_ptr<Data::ILobbyEventBannerInfo> banner,
                                                bool logPurchase, ButtonActionComplete onComplete) {
  IOfferPopupPort* port = OfferPopupPort::Get();
  if (!banner || !port) {
    if (!port) eng::Log::Error("[" + Key + "] no event popup can be opened from the charge popup");
    return;
  }
  // The supplier is held weakly because its row may be gone before the purchase ends. In that case
  // only the log entry is dropped; the callback still runs.
  auto body = [](IOfferPopupPort* offers, std::weak_ptr<Supplier_Money> supplier,
                 std::shared_ptr<Data::ILobbyEventBannerInfo> record, bool log,
                 ButtonActionComplete done) -> eng::task::Task<void> {
    std::optional<OfferPopupOutcome> outcome =
        co_await offers->OpenAndAwaitPurchase(std::move(record));
    // No event popup opened: the row stays as it is.
    if (!outcome) co_return;
    if (!outcome->purchased) {
      if (done) done(MoneyShortageShortcutAction::None);
      co_return;
    }
    if (log) {
      auto self = supplier.lock();
      if (self && outcome->product) self->SendPurchaseLog(outcome->product->ProductID());
      // Completion is reported only after reward collection has ended, so the caller's reaction to
      // it does not overlap with the collection.
      co_await WaitForRewardCollect();
    }
    if (done) done(MoneyShortageShortcutAction::Complete);
  };
  eng::task::Forget(
      body(port, weak_from_this(), std::move(banner), logPurchase, std::move(onComplete)));
}

void Offer::DoKindButtonAction(ButtonActionComplete onComplete) {
  OpenBannerAndAwaitPurchase(_bannerInfo, true, std::move(onComplete));
}

// Adds two conditions to the shared ones: no GEM_SHORTAGE products, and a deposit at least as high
// as the failed league's cash fee. For a fee of 10, a deposit of 10 qualifies and 9.99 does not.
bool CashOffer::IsAvailableProduct(const Data::Info_Special_Product& product) const {
  return Offer::IsAvailableProduct(product) &&
         product.product_type != static_cast<int32_t>(Shared::PRODUCT_TYPE::GEM_SHORTAGE) &&
         product.deposit >= TriedCashFee();
}
bool CashOffer::IsAvailableBundleProduct(
    const Data::Info_Special_Product& product,
    std::shared_ptr<Data::Info_Special_Bundle_Offer>& bundle) const {
  return Offer::IsAvailableBundleProduct(product, bundle) && product.deposit >= TriedCashFee();
}
// The larger bonus percentage ranks higher, and on equal percentages the larger deposit. Full ties
// are left to the random draw in PreloadKind.
int CashOffer::SortProduct(const Shared::dashboard_product& x,
                           const Shared::dashboard_product& y) const {
  const int bySale = sd::Compare(GetSaleValue(&x), GetSaleValue(&y));
  return bySale != 0 ? bySale : sd::Compare(x.deposit, y.deposit);
}

bool GemOffer::IsAvailableProduct(const Data::Info_Special_Product& product) const {
  return Offer::IsAvailableProduct(product) && product.bonus_reward_gem > 0;
}
bool GemOffer::IsAvailableBundleProduct(
    const Data::Info_Special_Product& product,
    std::shared_ptr<Data::Info_Special_Bundle_Offer>& bundle) const {
  return Offer::IsAvailableBundleProduct(product, bundle) && product.bonus_reward_gem > 0;
}
// The gem bonus ranks first and the cash bonus percentage only breaks ties: 200 gems with 0
// percent beats 100 gems with 50 percent.
int GemOffer::SortProduct(const Shared::dashboard_product& x,
                          const Shared::dashboard_product& y) const {
  if (x.bonus_reward_gem != y.bonus_reward_gem)
    return x.bonus_reward_gem < y.bonus_reward_gem ? -1 : 1;
  return sd::Compare(GetSaleValue(&x), GetSaleValue(&y));
}

// --- Shop products ---

std::any Product_Shop::ExtraData() const {
  return _productInfo;
}

bool Product_Shop::IsLocked() const {
  return sd::Locked("SHOP_TAB");
}

Supplier_Money::LogValues Product_Shop::GetDoActionLogValue() const {
  LogValues values;
  if (_productInfo) values.value1 = std::to_string(_productInfo->product_id);
  return values;
}

// Returns without calling back if no product was found. The payment callback holds the supplier
// weakly, so a purchase that outlasts the row is still reported, only without its log entry. A
// missing answer or an error code other than SUCCESS is reported as None and is not logged as a
// purchase.
void Product_Shop::DoKindButtonAction(ButtonActionComplete onComplete) {
  if (!_productInfo) return;
  const std::weak_ptr<Supplier_Money> weak = weak_from_this();
  const int32_t productId = _productInfo->product_id;
  std::shared_ptr<const Shared::IProductInfo> product = _productInfo;
  Process_Outgame::Instance().OpenSpecialProductPaymentPopup(
      product, 0, true,
      [weak, productId,
       onComplete = std::move(onComplete)](rt::Ref<Shared::Reward_Product> response) {
        auto after = [](std::weak_ptr<Supplier_Money> supplier, int32_t id,
                        rt::Ref<Shared::Reward_Product> answer,
                        ButtonActionComplete done) -> eng::task::Task<void> {
          if (!answer || answer->errorCode != Shared::ErrorCode::SUCCESS) {
            if (done) done(MoneyShortageShortcutAction::None);
            co_return;
          }
          // The cast is valid because the weak pointer was taken from this Product_Shop.
          if (auto self = supplier.lock())
            static_cast<Product_Shop*>(self.get())->SendPurchaseLog(id);
          co_await WaitForRewardCollect();
          if (done) done(MoneyShortageShortcutAction::Complete);
        };
        eng::task::Forget(after(weak, productId, std::move(response), onComplete));
      });
}

// Picks the cheapest product whose deposit covers the failed league's cash fee times the
// multiplier in the first condition value. For a fee of 10 and "1.5" the target is 15, so deposits
// of 5, 10, 20 and 50 give 20. If none reaches the target, the largest deposit is returned. A
// missing or unreadable multiplier counts as 1.
std::shared_ptr<Data::Info_Shop_Product> Product_Cash_Shop::FindProduct_Shop() {
  rt::Decimal multiplier(1);
  if (ConditionValues && !ConditionValues->empty()) {
    rt::Decimal parsed;
    if (rt::Decimal::TryParse((*ConditionValues)[0], parsed)) multiplier = parsed;
  }
  const auto& shop = sd::Info().Container_Shop_Product_Info();
  if (!shop) return nullptr;
  std::vector<std::shared_ptr<Data::Info_Shop_Product>> products = shop->GetValueList();
  if (products.empty()) return nullptr;
  std::stable_sort(products.begin(), products.end(),
                   [](const auto& a, const auto& b) { return a->deposit < b->deposit; });
  const rt::Decimal target =
      (TriedLeagueInfo ? TriedLeagueInfo->EntryFeeCash() : rt::Decimal(0)) * multiplier;
  for (const auto& product : products) {
    if (product->deposit >= target) return product;
  }
  return products.back();
}

// Returns the first product, in container order, whose banner type matches the first condition
// value, or 1 if there is no usable value. If no product matches, the one with the most bonus gems
// is taken.
std::shared_ptr<Data::Info_Shop_Product> Product_Gem_Shop::FindProduct_Shop() {
  int32_t bannerType = 1;
  if (ConditionValues && !ConditionValues->empty()) {
    try {
      std::size_t used = 0;
      const std::string& text = (*ConditionValues)[0];
      const int value = std::stoi(text, &used);
      // Accepts the number only if the whole text was consumed, so "2x" keeps the default of 1.
      // Text without a number, or with one too large for int, makes stoi throw and keeps the
      // default as well.
      if (used == text.size()) bannerType = value;
    } catch (const std::exception&) {
    }
  }
  const auto& shop = sd::Info().Container_Shop_Product_Info();
  if (!shop) return nullptr;
  std::vector<std::shared_ptr<Data::Info_Shop_Product>> products = shop->GetValueList();
  for (const auto& product : products) {
    if (product->banner_type == bannerType) return product;
  }
  std::stable_sort(products.begin(), products.end(), [](const auto& a, const auto& b) {
    return a->bonus_reward_gem < b->bonus_reward_gem;
  });
  return products.empty() ? nullptr : products.back();
}

// --- Rewards ---

bool Mission::IsLocked() const {
  return sd::Locked("MISSIONS_TAB");
}
bool Mission::IsActiveConditionOfKind() {
  const auto& missions = sd::Info().Container_Quest_Mission_Info();
  return missions && missions->GetTotalCompleteCount() > 0;
}
// Reports None if the tab could not be opened, so the popup stays as it is. MiniGame makes the
// same move but asks for a refresh on failure.
void Mission::DoKindButtonAction(ButtonActionComplete onComplete) {
  const bool moved = sd::RunActivity("MoveTab", "Quest");
  if (onComplete)
    onComplete(moved ? MoneyShortageShortcutAction::Complete : MoneyShortageShortcutAction::None);
}

// The lowest price in the exchange list, for example 100 for prices 300, 100 and 200. With no
// record or an empty list it returns 0, because the int32 maximum used as the starting value must
// not escape as a price.
int32_t Exchange::MinimumExchangePrice() {
  const auto& exchange = sd::Info().Info_User_Exchange();
  const auto record = exchange ? exchange->Get() : nullptr;
  if (!record || record->exchangeList.IsNull() || record->exchangeList.Items().empty()) return 0;
  int32_t lowest = std::numeric_limits<int32_t>::max();
  for (const auto& [cash, price] : record->exchangeList.Items()) lowest = std::min(lowest, price);
  return lowest;
}
bool Exchange::IsLocked() const {
  return sd::Locked("VIP_LOUNGE");
}
// Needs the VIP benefit, at least one exchange left and enough gems for the cheapest exchange. The
// record is checked before the price is compared, so the 0 returned for a missing record never
// makes the row active.
bool Exchange::IsActiveConditionOfKind() {
  if (!sd::Info().Info_User_Vip().IsEnabledBenefit(VIP::VIPBenefitType::ExchangeCount))
    return false;
  const auto& exchange = sd::Info().Info_User_Exchange();
  const auto record = exchange ? exchange->Get() : nullptr;
  if (!record || record->enableExchangeCount <= 0) return false;
  return sd::Info().Info_User_Currency().Gem() >= MinimumExchangePrice();
}
// Waits on the exchange popup and then asks for a refresh, since an exchange may have changed the
// balance and the remaining count. The refresh is also requested when the popup could not be
// opened.
void Exchange::DoKindButtonAction(ButtonActionComplete onComplete) {
  auto body = [](ButtonActionComplete done) -> eng::task::Task<void> {
    const auto prefabs = App::Path_Outgame_Prefab::Instance();
    const auto& exchange = sd::Info().Info_User_Exchange();
    rt::Ref<Shared::Info_Exchange> record = exchange ? exchange->Get() : nullptr;
    if (prefabs && UIManager::IsValidInstance()) {
      auto* popup = UIManager::Instance()->AddWithParam<UIKit::UICorvelPopup>(
          prefabs->m_VIP.Popup_UIVIP_Exchange,
          [record](UIParams& params) { params.Set("Info_Exchange", rt::Box(record)); },
          eUILayer::BASE);
      if (popup) co_await popup->Await();
    }
    if (done) done(MoneyShortageShortcutAction::Refresh);
  };
  eng::task::Forget(body(std::move(onComplete)));
}

// Without any games the result is the int32 maximum, a threshold meant to be out of reach, so the
// ticket test below fails instead of passing on missing data.
int32_t MiniGame::MinimumTicketCount() {
  const auto& games = sd::Info().Container_Mini_Game_Info();
  int32_t lowest = std::numeric_limits<int32_t>::max();
  if (!games) return lowest;
  for (const auto& game : games->GetValueList()) {
    if (game && game->Value()) lowest = std::min(lowest, game->Value()->minTicket);
  }
  return lowest;
}
bool MiniGame::IsLocked() const {
  return sd::Locked("MISSIONS_TAB");
}
bool MiniGame::IsActiveConditionOfKind() {
  return sd::Info().Info_User_Currency().Ticket() >= MinimumTicketCount();
}
void MiniGame::DoKindButtonAction(ButtonActionComplete onComplete) {
  const bool moved = sd::RunActivity("MoveTab", "Quest");
  if (onComplete)
    onComplete(moved ? MoneyShortageShortcutAction::Complete
                     : MoneyShortageShortcutAction::Refresh);
}

bool Invite::IsLocked() const {
  return sd::Locked("SHOP_TAB");
}
bool Invite::IsActiveConditionOfKind() {
  const auto lobby = sd::Info().Info_User_Lobby().Get();
  return lobby && lobby->inviteInfo && lobby->inviteInfo->remainCodeCount > 0;
}
// The invite popup is started but not awaited, so None is reported right away, while that popup
// may still be open.
void Invite::DoKindButtonAction(ButtonActionComplete onComplete) {
  eng::task::Forget(Process_Outgame::Instance().OpenInvitePopup());
  if (onComplete) onComplete(MoneyShortageShortcutAction::None);
}

// Active only once the accumulated amount has reached its maximum; a missing product counts as
// inactive.
bool PiggyBank::IsActiveConditionOfKind() {
  const auto& rakeback = sd::Info().Info_User_Rakeback();
  const auto& product = rakeback ? rakeback->GetValue() : nullptr;
  return product && product->accum_cur >= product->accum_max;
}
// Shares the banner purchase path with the offers, but passes false: no purchase is logged, and
// completion is reported without waiting for reward collection.
void PiggyBank::DoKindButtonAction(ButtonActionComplete onComplete) {
  const auto& rakeback = sd::Info().Info_User_Rakeback();
  if (!rakeback || !rakeback->GetValue()) return;
  OpenBannerAndAwaitPurchase(rakeback, false, std::move(onComplete));
}

bool TimeGift::IsLocked() const {
  return sd::Locked("SHOP_TAB");
}
bool TimeGift::IsActiveConditionOfKind() {
  return sd::SecondsLeft(sd::Info().Info_User_Daily_Reward().ResetTimeUtc) < 1;
}
// The refresh comes after the collection has been awaited, so the row is rebuilt from the state
// the collection left behind.
void TimeGift::DoKindButtonAction(ButtonActionComplete onComplete) {
  auto body = [](ButtonActionComplete done) -> eng::task::Task<void> {
    co_await Process_Outgame::Instance().CollectTimeBonus();
    if (done) done(MoneyShortageShortcutAction::Refresh);
  };
  eng::task::Forget(body(std::move(onComplete)));
}

bool WatchAds::IsLocked() const {
  return sd::Locked("SHOP_TAB");
}
// Needs both a remaining view and an elapsed timer; views left during the waiting time do not make
// the row active.
bool WatchAds::IsActiveConditionOfKind() {
  const Data::Info_User_Ad_View_Reward& ads = sd::Info().Info_User_Ad_View_Reward();
  return ads.RemainCount >= 1 && sd::SecondsLeft(ads.ResetTimeUtc) < 1;
}
// Tries a rewarded video directly and falls back on the waiting popup if that was not watched. The
// reward is collected only if one of the two reports success.
eng::task::Task<void> WatchAds::ShowVideoAndReward_Collect() {
  bool watched = co_await Plugins::Manager_Advertisement::instance().ShowRewardedVideoAsync(
      Plugins::RewardedPlacement::etc);
  if (!watched) {
    // The flag is shared with both callbacks, so it stays valid even if the popup keeps them after
    // this coroutine has ended. It starts as false, so a popup that closes without calling either
    // one counts as not watched.
    auto result = std::make_shared<bool>(false);
    std::function<void()> onSuccess = [result] { *result = true; };
    std::function<void()> onFailed = [result] { *result = false; };
    co_await Process_Outgame::Instance().ShowWaitingAdPopup(
        static_cast<int32_t>(Plugins::RewardedPlacement::etc), std::move(onSuccess),
        std::move(onFailed));
    watched = *result;
  }
  if (watched) co_await Process_Outgame::Instance().CollectAdReward();
}
// Asks for a refresh whether or not the ad was watched, as the method it awaits does not return
// the outcome.
void WatchAds::DoKindButtonAction(ButtonActionComplete onComplete) {
  auto body = [](ButtonActionComplete done) -> eng::task::Task<void> {
    co_await ShowVideoAndReward_Collect();
    if (done) done(MoneyShortageShortcutAction::Refresh);
  };
  eng::task::Forget(body(std::move(onComplete)));
}

}  // namespace Corvel::Outgame::MoneyShortage
