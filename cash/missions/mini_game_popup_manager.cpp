/*
 * Decides when the mini-game offer is due and runs the popup that makes it. Neither Trigger nor
 * OpenMinGamePopup clears the game count, so the caller has to use ResetCurrentBattleCount or the
 * offer stays due while tickets last. On entry the popup draws a type, and SetBanner turns it into
 * a banner and a prize text through the manager's table lookup. The claim passes the same type to
 * one opener shared by all popups. The daily ad counters are independent of this and follow the
 * server clock's date.
 */
#include "cash/missions/mini_game_popup_manager.h"

#include <string>
#include <utility>

#include "appcore/scenes/path_outgame_prefab.h"
#include "appcore/services/manager_time.h"
#include "data/client/info_user_currency.h"
#include "data/client/info_user_local.h"
#include "data/client/manager_client_info.h"
#include "data/tables/manager_table_data.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/decimal.h"
#include "engine/runtime/static_reset.h"
#include "engine/text/label.h"
#include "events/queue/manager_event.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/foundation_ports.h"
#include "net/protocol/minigame_records.h"

namespace Corvel {

void Mini_Game_Popup_Manager::AddCurrentBattleCount() {
  ++currentBattleCount;
  eng::Log::Info("Mini Game Popup Manager AddCurrentBattleCount_CurrentBattleCount:" +
                 std::to_string(currentBattleCount));
}

void Mini_Game_Popup_Manager::ResetCurrentBattleCount() {
  currentBattleCount = 0;
  eng::Log::Info("Mini Game Popup Manager ResetCurrentBattleCount_CurrentBattleCount:0");
}

bool Mini_Game_Popup_Manager::Trigger() {
  eng::Log::Info(std::string("Mini Game Popup Manager Trigger:") +
                 (currentBattleCount == MiniGamePopupTriggerConfig ? "True" : "False"));
  // Without client info the tickets count as 0, so no offer is due. With the default setting of 3,
  // a count of 3 and one ticket is enough, while a count of 5 without tickets is not.
  const int32_t tickets = Data::Manager_Client_Info::IsValidInstance()
                              ? Data::Manager_Client_Info::Instance().Info_User_Currency().Ticket()
                              : 0;
  return currentBattleCount >= MiniGamePopupTriggerConfig && tickets > 0;
}

void Mini_Game_Popup_Manager::OpenMinGamePopup() {
  auto paths = App::Path_Outgame_Prefab::Instance();
  if (!paths || !UIManager::IsValidInstance()) return;
  UIManager::Instance()->Add<Mini_Game_Popup>(paths->Popup_UI_MiniGamePopup, eUILayer::BASE);
}

std::string Mini_Game_Popup_Manager::MaxRewardKey(MiniGameType type) {
  using Shared::MINIGAME_ID;
  switch (type) {
    case MiniGameType::Undersea:
      // This is the one key with a suffix after the id's text; the others are the id alone.
      return rt::ToString(MINIGAME_ID::BUMBLEBEE_7_19) + "_2";
    case MiniGameType::Turntable:
      return rt::ToString(MINIGAME_ID::ROULETTE_SILVER);
    case MiniGameType::FlipCard:
      return rt::ToString(MINIGAME_ID::LUCKYCARD9);
    case MiniGameType::CutFruit:
      return rt::ToString(MINIGAME_ID::FRUIT_SLICE);
    default:
      return "";
  }
}

float Mini_Game_Popup_Manager::GetMaxCashNum(MiniGameType type) {
  const auto& table = Data::Manager_Table_Data::Instance().Container_MiniGame_MaxRewards();
  if (!table) return 0;
  const auto record = table->GetData(MaxRewardKey(type));
  // A missing record gives 0 just like a missing table, and SetBanner then shows a prize of zero.
  return record ? record->MaxRewards : 0.0f;
}

bool Mini_Game_Popup_Manager::IsNextDayZeroPoint(const rt::DateTime& time) {
  // Compares whole dates, not elapsed time: 23:59 is already a day before 00:01, while two times
  // on one date give false.
  return time.Date() < ::Game::Manager_Time::Instance().GetCurrentTime().Date();
}

void Mini_Game_Popup_Manager::SetMiniGameWatchADCache() {
  Data::Info_User_Local& local = Data::Manager_Client_Info::Instance().Info_User_Local();
  if (!IsNextDayZeroPoint(local.MiniGameWatchAdUTCTimer())) return;
  using Game = Data::Info_User_Local::MiniGame;
  // There are five counters for four offered games because the silver and gold turntables are
  // counted apart.
  for (Game game : {Game::Undersea, Game::SilverTurntable, Game::GoldTurntable, Game::FlipCard,
                    Game::CutFruit}) {
    local.SetMiniGameWatchAdCount(game, 0);
  }
  // Storing today's date makes later calls on the same date return at the check above; without it
  // each call would clear the counts again.
  local.SetMiniGameWatchAdUTCTimer(::Game::Manager_Time::Instance().GetCurrentTime().Date());
}

// ---- the offer popup ----------------------------------------------------------------------

namespace mini_game_popup_detail {
Mini_Game_Popup::Opener& TheOpener() {
  static Mini_Game_Popup::Opener opener;
  // A static initializer runs once, so the reset that empties the opener is registered only on
  // first use.
  static const bool registered = rt::StaticReset::Register([] { opener = nullptr; });
  (void)registered;
  return opener;
}
}  // namespace mini_game_popup_detail

void Mini_Game_Popup::SetMiniGameOpener(Opener opener) {
  mini_game_popup_detail::TheOpener() = std::move(opener);
}

MiniGameType Mini_Game_Popup::RandomAccessGameType() {
  // The types with a banner are numbered 0 to 3. This relies on Range leaving out its upper bound,
  // as 4 is Attendance, which has no banner.
  return static_cast<MiniGameType>(eng::Random::Range(0, 4));
}

void Mini_Game_Popup::OnEnter() {
  UIKit::UICorvelPopup::OnEnter();
  _currentMiniGameType = RandomAccessGameType();
  SetBanner(_currentMiniGameType);
}

void Mini_Game_Popup::SetBanner(MiniGameType type) {
  // Stored here as well as in OnEnter, so a direct call also keeps the claimed game equal to the
  // banner shown.
  _currentMiniGameType = type;
  const auto show = [](const eng::ObjPtr<eng::SceneObject>& banner, bool on) {
    if (eng::SceneObject* object = banner.Get()) object->SetActive(on);
  };
  show(UnderseaBanner, type == MiniGameType::Undersea);
  show(TurntableBanner, type == MiniGameType::Turntable);
  show(FlipCardBanner, type == MiniGameType::FlipCard);
  show(CutFruitBanner, type == MiniGameType::CutFruit);
  if (eng::Label* label = MaxRewardCount.Get()) {
    // The table's largest prize is a float: it becomes a decimal once, for the text.
    const std::string prize = Corvel::Util::FoundationPorts::MonetarySymbol() +
                              rt::Decimal(Mini_Game_Popup_Manager::GetMaxCashNum(type)).ToString();
    label->SetText(
        Corvel::Util::FoundationPorts::GetStringFormat("Main_Mini_Game_Max_Title_01", prize));
  }
}

void Mini_Game_Popup::OnClickedClaim() {
  if (Outgame::Event::Manager_Event::IsValidInstance())
    Outgame::Event::Manager_Event::Instance()->CancelAll();
  // The callback captures a copy of the type instead of the popup, so it does not depend on the
  // popup still existing once removed.
  const MiniGameType type = _currentMiniGameType;
  Remove([type] {
    // Called through a copy, so the running function stays whole even if the mini-game it opens
    // replaces the shared opener. With no opener set, the claim just closes the popup.
    const Opener opener = mini_game_popup_detail::TheOpener();
    if (opener) opener(type);
  });
}

void Mini_Game_Popup::RemapReferences(const eng::ObjectRemap& remap) {
  // Object references added to the popup need a line here too, or a clone would keep pointing at
  // the source's objects.
  UIKit::UICorvelPopup::RemapReferences(remap);
  remap.Remap(UnderseaBanner);
  remap.Remap(TurntableBanner);
  remap.Remap(FlipCardBanner);
  remap.Remap(CutFruitBanner);
  remap.Remap(MaxRewardCount);
}

}  // namespace Corvel
