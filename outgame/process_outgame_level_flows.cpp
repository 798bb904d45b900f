/*
 * Takes the player through a level-up: the server is asked whether a reward is due, a popup offers
 * it, the claim is sent, and the experience counter and selected tab then play their follow-up.
 * RunLevelUp repeats LevelUpOnce until no level is due, while LevelUpProcess shows one popup whose
 * buttons start a detached claim. The level record in Info_User_Level is shared by both paths and
 * is updated from the server's answers before the displays. Reward_Collect and
 * Exp_Collect_GameProcessAsync feed the chain after a reward or a game, then run the VIP step and
 * queue the item and VIP notices.
 */
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "appcore/scenes/path_outgame_prefab.h"
#include "data/client/info_user_currency.h"
#include "data/client/manager_client_info.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/frame_waits.h"
#include "events/queue/event_catalogue.h"
#include "events/queue/lobby_start_events.h"
#include "events/queue/manager_event.h"
#include "foundation/ui/ui_manager.h"
#include "lobby/lobby_menus.h"
#include "lobby/manager_lobby_event.h"
#include "net/protocol/reward_records.h"
#include "netclient/wrapper/wrapper_magic_onion_service.h"
#include "outgame/process_outgame.h"
#include "services/attribution_milestones.h"
#include "services/manager_analytics.h"
#include "ui/kit/currency_effect_target.h"
#include "ui/kit/currency_gauge_targets.h"
#include "ui/kit/currency_info.h"
#include "ui/kit/manager_indicator.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/popups/box_ui_message2.h"
#include "ui/kit/popups/collect_ui_currency.h"
#include "ui/kit/reward_data.h"
#include "ui/kit/target_ui_currency.h"
#include "ui/kit/ui_corvel.h"

namespace Corvel::Outgame {

namespace level_flows {

using Wrapper = Client::Network::Wrapper_Magic_Onion_Service;
using PopupCallback = std::function<void(UIKit::UICorvelPopup*)>;

// A lost answer is null and counts as no success, so callers that treat a loss unlike a refusal
// must test for null themselves.
bool IsSuccess(const rt::Ref<Shared::Reward_Level_Up>& answer) {
  return answer && answer->errorCode == Shared::ErrorCode::SUCCESS;
}
// These two refusals still come with a level record worth keeping. After any other refusal, the
// claim steps leave the held level as it was.
bool KeepsLevel(Shared::ErrorCode code) {
  return code == Shared::ErrorCode::LEVELUP_NOT_YET || code == Shared::ErrorCode::LEVELUP_MAX;
}

// What the level-up popup answered; shared with its callbacks, which may outlive the wait.
struct Choice {
  // Kept apart from doubled, because doubled being false means either the plain button or no
  // button yet.
  bool chosen = false;
  bool doubled = false;
};

}  // namespace level_flows

using level_flows::Wrapper;

// Every level reaches the general level-up event, but only 3, 5, 7 and 10 are also sent as
// attribution milestones. Level 5 sends the text 5 to both milestone calls and then the event;
// level 6 sends the event alone.
void Process_Outgame::SendLevelUpLog(const Shared::InfoLevel* infoLevel) {
  if (!infoLevel) return;
  const int32_t level = infoLevel->level;
  if (level == 3 || level == 5 || level == 7 || level == 10) {
    const std::string text = std::to_string(level);
    Plugins::Manager_Analytics::LogAttributionEvent("af_level_up", {{"af_param_1", text}});
    eng::task::Forget(Data::Manager_Client_Info::Instance().AFEventSet("af_level_up", text));
  }
  Plugins::Manager_Analytics::LogEvent_LevelUp(level);
}

// Answers true only when the doubling button was pressed. The plain button, a popup that did not
// open and one that vanished without a choice all give false.
eng::task::Task<bool> Process_Outgame::OpenLevelUpPopupAsync(
    rt::Ref<Shared::InfoLevel> infoLevel, rt::Ref<Shared::Reward_Level_Up> reward) {
  // Both callbacks hold a share of this object, so a press that comes after the coroutine has
  // ended still writes to live memory.
  auto choice = std::make_shared<level_flows::Choice>();
  const auto prefabs = App::Path_Outgame_Prefab::Instance();
  const std::string guid = prefabs ? prefabs->UILevelUpPopup : std::string();
  level_flows::PopupCallback normal = [choice](UIKit::UICorvelPopup*) {
    choice->chosen = true;
    choice->doubled = false;
  };
  level_flows::PopupCallback doubled = [choice](UIKit::UICorvelPopup*) {
    choice->chosen = true;
    choice->doubled = true;
  };
  auto* opened = UIManager::Instance()->AddWithParam<UIKit::UICorvelPopup>(
      guid,
      [&](UIParams& params) {
        params.Set("CollectCallback", rt::Box(normal));
        params.Set("CollectCallbackDouble", rt::Box(doubled));
        params.Set("LevelInfo", rt::Box(infoLevel));
        params.Set("Reward", rt::Box(reward));
      },
      eUILayer::BASE);
  // A popup that cannot open answers at once.
  if (!opened) co_return false;
  // The handle is tested on each frame instead of the raw pointer, because the popup may be
  // destroyed while this coroutine is suspended.
  const eng::ObjPtr<UIKit::UICorvelPopup> popup(opened);
  // Until a choice, or until the popup has gone (a cleared stack): then no choice was made.
  while (!choice->chosen && popup && popup->IsOpened()) co_await eng::task::NextFrame();
  if (!choice->chosen) co_return false;
  co_await eng::task::Delay(0.001);
  // The popup is tested again because it may have closed during the delay.
  if (popup && popup->IsOpened()) {
    // The wait is taken before Remove, while the popup is surely there to be asked; after it the
    // handle may be empty.
    auto closed = popup->Await();
    popup->Remove();
    co_await std::move(closed);
  }
  co_return choice->doubled;
}

namespace level_flows {

// The experience counter plays its own level-up presentation; any other target has none.
eng::task::Task<void> IncreaseExpAction(UIKit::ICurrencyEffectTarget* target) {
  auto* exp = dynamic_cast<UIKit::Exp_UI_Currency_Target*>(target);
  if (!exp) co_return;
  co_await Outgame::RunUp_Post_LevelProcess(exp);
}

// The level record travels with the value, so the counter can read the rest of the level's fields
// and not just the number.
void ShowExp(const rt::Ref<Shared::InfoLevel>& level, int32_t exp) {
  UIKit::Target_UI_Currency::NotifySetValue(App::CurrencyEffectType::Exp, rt::Decimal(exp),
                                            rt::Box(level));
}

}  // namespace level_flows

// Gives the selected lobby tab if it takes part in the after-level step. The answer is null
// without a UI, a tab container or a selected tab, and for a tab that does not implement the
// interface.
IUp_Post_LevelProcess* Process_Outgame::FindUnlockTarget() {
  UIManager* ui = UIManager::IsValidInstance() ? UIManager::Instance() : nullptr;
  auto* tabs = ui ? ui->GetUIBase<Lobby::Container_UI_Lobby_Tab>(eUILayer::BASE) : nullptr;
  return tabs ? dynamic_cast<IUp_Post_LevelProcess*>(tabs->CurSelectedTab()) : nullptr;
}

// Brings the experience counter to the new level, then lets the selected tab react. At the maximum
// level, or with no experience or usable counter, the value is set directly. Otherwise, a level
// with 40 experience is first shown as 0 and the counter's own action does the rest. A null level
// does nothing.
eng::task::Task<void> Process_Outgame::Up_Post_Level(rt::Ref<Shared::InfoLevel> infoLevel) {
  if (!infoLevel) co_return;
  using App::CurrencyEffectType;
  if (Data::Info_User_Level::IsMaxLevel(infoLevel)) {
    level_flows::ShowExp(infoLevel, infoLevel->curExp);
  } else if (infoLevel->curExp != 0 &&
             UIKit::Target_UI_Currency::FindUsable(CurrencyEffectType::Exp)) {
    // The counter starts from nothing and fills up to the new level's experience.
    level_flows::ShowExp(infoLevel, 0);
    co_await UIKit::Collect_UI_Currency::AddAction(CurrencyEffectType::Exp,
                                                   level_flows::IncreaseExpAction);
  } else {
    level_flows::ShowExp(infoLevel, infoLevel->curExp);
  }
  // Runs after the counter's action has finished, so the two presentations do not overlap.
  co_await RunUp_Post_LevelProcess(FindUnlockTarget());
}

namespace level_flows {

// The claim behind a level-up popup's button. The popup is reached through its handle only: it
// may be gone by the time the answer comes.
eng::task::Task<void> CollectLevelUp(eng::ObjPtr<UIKit::UICorvel> popup,
                                     rt::Ref<Shared::Reward_Level_Up> checked, bool byGameExp,
                                     bool watchedAds) {
  // The rewards are copied into a list of their own because the check below takes it over. Without
  // a checked answer the list is empty.
  std::vector<Shared::ItemTypeValue> offered;
  if (checked) offered.assign(checked->rewards.begin(), checked->rewards.end());
  const bool canGet = co_await Process_Outgame::Instance().CanGetRewardProcess(std::move(offered));
  rt::Ref<Shared::Reward_Level_Up> answer;
  {
    UIKit::Block_Indicator indicator("OnReward_Collect_Level_Up");
    // The claim is sent even when the rewards cannot be received; the negated answer tells the
    // server so.
    answer = co_await Wrapper::Instance()->GetReward_Level_Up(!canGet, watchedAds);
  }
  Data::Manager_Client_Info& info = Data::Manager_Client_Info::Instance();
  Event::Manager_Event* events = Event::Manager_Event::Instance();
  if (IsSuccess(answer)) {
    // The new level is stored before the events are raised, so whatever they start reads the new
    // one.
    if (answer->changedLevel) info.Info_User_Level().Apply(answer->changedLevel);
    Plugins::AFEventLog::SendLevel(answer->changedLevel.get());
    // Raised last, the after-level step runs before the level-up event's completion.
    events->RaiseEventFirst(std::make_shared<Event::Complete_Lobby_Level_Up_Event>());
    events->RaiseEventFirst(std::make_shared<Event::Up_Post_Level>());
    // When the rewards could not be received, neither the currency record nor the collect effect
    // is touched, though the level itself still counts.
    if (canGet) {
      if (answer->changedCurrency) info.Info_User_Currency().Apply(answer->changedCurrency);
      Process_Outgame::ReserveCollectCurrencyProcess(
          std::vector<Shared::ItemTypeValue>(answer->rewards.begin(), answer->rewards.end()),
          answer->changedCurrency, nullptr, answer->chagedItem, {});
    }
    // The flag is captured by value because the callback may run after this coroutine has ended.
    LobbyEvent::Manager_Lobby_Event::Instance().Refresh(false, [byGameExp] {
      if (byGameExp) Process_Outgame::Popup_Reserve_Special_ProductOpenAfterEvent_End_Game();
    });
    Process_Outgame::Instance().OnLevelUpComplete.Invoke();
  } else if (answer) {
    if (KeepsLevel(answer->errorCode) && answer->changedLevel)
      info.Info_User_Level().Apply(answer->changedLevel);
    auto* box = UIKit::Manager_UI_Popup::GetErrorMessageBox_OK(answer->errorCode, eUILayer::SYSTEM,
                                                               {}, {}, true);
    if (box) co_await box->GetResultAsync();
    // A refusal still queues the after-level step, once the player has closed the error box, so
    // the lobby's flow goes on.
    Event::Manager_Event::Instance()->RaiseEventFirst(std::make_shared<Event::Up_Post_Level>());
    Process_Outgame::Instance().OnLevelUpComplete.Invoke();
  }
  // No answer: the popup closes without a word (the network layer has reported it).
  if (UIKit::UICorvel* shown = popup.Get()) shown->Remove();
}

// A level-up popup button that starts the claim, doubled after an advert or not.
PopupCallback ClaimButton(rt::Ref<Shared::Reward_Level_Up> checked, bool byGameExp,
                          bool watchedAds) {
  // The button keeps its own reference to the checked answer, so the rewards offered are there
  // whenever it is pressed.
  return [checked = std::move(checked), byGameExp, watchedAds](UIKit::UICorvelPopup* popup) {
    Process_Outgame::OnReward_Collect_Level_Up(popup, checked, byGameExp, watchedAds);
  };
}

}  // namespace level_flows

// Returns at once and leaves the claim running on its own. The raw pointer is turned into a handle
// before the coroutine starts, so the claim can tell whether the popup is still there.
void Process_Outgame::OnReward_Collect_Level_Up(UIKit::UICorvel* uiBase,
                                                rt::Ref<Shared::Reward_Level_Up> checkedReward,
                                                bool levelUpByGameExp, bool watchedAds) {
  eng::task::Forget(level_flows::CollectLevelUp(eng::ObjPtr<UIKit::UICorvel>(uiBase),
                                                std::move(checkedReward), levelUpByGameExp,
                                                watchedAds));
}

// Shows one level-up popup and waits until it closes. The claim is started by its buttons and not
// here; CollectLevelUp removes the popup when the answer has been dealt with, which ends the wait.
// A null level or one that is not due sends nothing.
eng::task::Task<void> Process_Outgame::LevelUpProcess(rt::Ref<Shared::InfoLevel> infoLevel,
                                                      bool levelUpByGameExp) {
  if (!infoLevel || !Data::Info_User_Level::IsLevelUpCondition(infoLevel)) co_return;
  rt::Ref<Shared::Reward_Level_Up> check;
  {
    UIKit::Block_Indicator indicator("LevelUpProcess");
    check = co_await Wrapper::Instance()->CheckReward_Level_Up();
  }
  if (!check) co_return;
  Data::Manager_Client_Info& info = Data::Manager_Client_Info::Instance();
  // The check's answer is stored before its code is tested, so a refused check is recorded as
  // well, unlike in LevelUpOnce.
  info.Info_User_Level().ApplyReward_Level_Up(check);
  if (!level_flows::IsSuccess(check)) {
    if (level_flows::KeepsLevel(check->errorCode) && check->changedLevel)
      info.Info_User_Level().Apply(check->changedLevel);
    Instance().OnLevelUpComplete.Invoke();
    Event::Manager_Event::Instance()->RaiseEventFirst(std::make_shared<Event::Up_Post_Level>());
    co_return;
  }
  const auto prefabs = App::Path_Outgame_Prefab::Instance();
  const std::string guid = prefabs ? prefabs->UILevelUpPopup : std::string();
  auto* opened = UIManager::Instance()->AddWithParam<UIKit::UICorvelPopup>(
      guid,
      [&](UIParams& params) {
        // The two buttons differ only in the last flag, which reaches the server as watchedAds.
        params.Set("CollectCallback",
                   rt::Box(level_flows::ClaimButton(check, levelUpByGameExp, false)));
        params.Set("CollectCallbackDouble",
                   rt::Box(level_flows::ClaimButton(check, levelUpByGameExp, true)));
        params.Set("LevelInfo", rt::Box(info.Info_User_Level().Get()));
        params.Set("Reward", rt::Box(check));
      },
      eUILayer::BASE);
  if (opened) co_await opened->Await();
  // Runs even when the popup could not be opened.
  Complete_Achieve();
}

// Performs one pass: check, popup, claim, effects and after-level step. It returns null only when
// an answer was lost; otherwise it returns the latest known level, which may equal the one passed
// in if the server refused. OnLevelUpComplete is invoked once on each of these ways out.
eng::task::Task<rt::Ref<Shared::InfoLevel>> Process_Outgame::LevelUpOnce(
    rt::Ref<Shared::InfoLevel> infoLevel, bool fromGameExp) {
  Data::Manager_Client_Info& info = Data::Manager_Client_Info::Instance();
  rt::Ref<Shared::Reward_Level_Up> check;
  {
    UIKit::Block_Indicator indicator("LevelUpOnce");
    check = co_await Wrapper::Instance()->CheckReward_Level_Up();
  }
  if (!check) {
    Instance().OnLevelUpComplete.Invoke();
    co_return nullptr;
  }
  // Holds the answer that has the final word on the level: the check's if it was refused,
  // otherwise the claim's, whether accepted or not.
  rt::Ref<Shared::Reward_Level_Up> last = check;
  if (level_flows::IsSuccess(check)) {
    info.Info_User_Level().ApplyReward_Level_Up(check);
    SendLevelUpLog(check->changedLevel.get());
    // A popup closed without a choice does not stop the pass: the reward is still claimed, without
    // doubling.
    const bool watchedAds = co_await Instance().OpenLevelUpPopupAsync(infoLevel, check);
    const bool canGet = co_await Instance().CanGetRewardProcess(
        std::vector<Shared::ItemTypeValue>(check->rewards.begin(), check->rewards.end()));
    rt::Ref<Shared::Reward_Level_Up> claimed;
    {
      UIKit::Block_Indicator indicator("LevelUpOnce");
      claimed = co_await Wrapper::Instance()->GetReward_Level_Up(!canGet, watchedAds);
    }
    if (!claimed) {
      Instance().OnLevelUpComplete.Invoke();
      co_return nullptr;
    }
    last = claimed;
    if (level_flows::IsSuccess(claimed)) {
      // Cleared already here because a later pass that loses its answer leaves RunLevelUp before
      // the clearing at its end, and the same experience would still be held.
      if (fromGameExp) info.Info_User_Level().ClearLastGameExp();
      if (claimed->changedLevel) {
        info.Info_User_Level().Apply(claimed->changedLevel);
        infoLevel = claimed->changedLevel;
        if (claimed->changedLevel->level == 2) {
          Plugins::Manager_Analytics::LogEvent(
              "complete_guide", {{"guide_step", std::string("claim_upgrade_reward")}});
        }
        // Below the maximum the counter is emptied now, so that Up_Post_Level can start from 0
        // after the rewards have been collected. At the maximum it shows the experience as it
        // stands.
        const bool max = Data::Info_User_Level::IsMaxLevel(claimed->changedLevel);
        UIKit::Target_UI_Currency::NotifySetValue(
            App::CurrencyEffectType::Exp, rt::Decimal(max ? claimed->changedLevel->curExp : 0),
            rt::Box(claimed->changedLevel));
      }
      co_await UIKit::Collect_UI_Currency::Add(
          UIKit::RewardData::Create(*claimed, nullptr, false, true));
    } else {
      if (level_flows::KeepsLevel(claimed->errorCode) && claimed->changedLevel) {
        info.Info_User_Level().Apply(claimed->changedLevel);
      }
      auto* box = UIKit::Manager_UI_Popup::GetErrorMessageBox_OK(claimed->errorCode,
                                                                 eUILayer::SYSTEM, {}, {}, true);
      if (box) co_await box->GetResultAsync();
    }
  } else if (level_flows::KeepsLevel(check->errorCode) && check->changedLevel) {
    // A refused check asks for no reward: the player never saw one. Its level still holds.
    info.Info_User_Level().Apply(check->changedLevel);
  }
  // An answer without a level leaves the level passed in, which makes RunLevelUp see no gain and
  // stop.
  if (last->changedLevel) infoLevel = last->changedLevel;
  Instance().OnLevelUpComplete.Invoke();
  {
    UIKit::Block_Indicator indicator(UIKit::IndicatorOption::Clean(), "LevelUpOnce");
    co_await Instance().Up_Post_Level(last->changedLevel);
  }
  co_return infoLevel;
}

// Repeats passes while the level is due, so one large gain can raise several levels. The answer is
// false only when a pass lost its server answer; a level that was not due at all also gives true.
eng::task::Task<bool> Process_Outgame::RunLevelUp(rt::Ref<Shared::InfoLevel> infoLevel,
                                                  bool byGameExp) {
  bool leveled = false;
  while (infoLevel && Data::Info_User_Level::IsLevelUpCondition(infoLevel)) {
    leveled = true;
    // The number is taken before the pass for the comparison below. From level 4, a pass that
    // returns 5 goes on if level 5 is due too, and one that returns 4 ends the loop.
    const int32_t before = infoLevel->level;
    auto reached = co_await Instance().LevelUpOnce(infoLevel, byGameExp);
    // No answer: the chain ends here.
    if (!reached) co_return false;
    infoLevel = reached;
    // A pass that gained no level (a refused check or claim) is not tried again.
    if (infoLevel->level <= before) break;
  }
  // Reached also when no level was due, so a game's experience is not kept for the next round.
  if (byGameExp) Data::Manager_Client_Info::Instance().Info_User_Level().ClearLastGameExp();
  if (!leveled) co_return true;
  co_await Instance().Complete_Lobby_Level_Up_EventProcess();
  Complete_Achieve();
  // The flag is shared because the wait below may be skipped, and the refresh may then answer
  // after this coroutine has ended.
  auto refreshed = std::make_shared<bool>(false);
  LobbyEvent::Manager_Lobby_Event::Instance().Refresh(false, [refreshed, byGameExp] {
    if (byGameExp) Popup_Reserve_Special_ProductOpenAfterEvent_End_Game();
    *refreshed = true;
  });
  // Waits for the refresh only when default events can be raised and no popup is open; otherwise
  // it finishes and lets the refresh complete by itself.
  if (Event::Manager_Event::Instance()->CanRaiseEvent(Event::EventType::Default) &&
      !IsOpenedPopup()) {
    while (!*refreshed) co_await eng::task::NextFrame();
  }
  co_return true;
}

// Drops the result of RunLevelUp, so the caller continues in the same way after a lost answer.
eng::task::Task<void> Process_Outgame::LevelUp(rt::Ref<Shared::InfoLevel> infoLevel,
                                               bool byGameExp) {
  co_await Instance().RunLevelUp(std::move(infoLevel), byGameExp);
}

// Answers from the held list when it has entries and asks the server only when it is empty. No
// value means that the answer was lost or refused; a level that is not due yet is no failure and
// gives the list as it stands after the answer is applied, which may be empty.
eng::task::Task<std::optional<std::vector<Shared::ItemTypeValue>>>
Process_Outgame::CheckReward_Level_Up() {
  Data::Info_User_Level& level = Data::Manager_Client_Info::Instance().Info_User_Level();
  if (!level.Reward_Level_Up.empty()) co_return level.Reward_Level_Up;
  auto answer = co_await Wrapper::Instance()->CheckReward_Level_Up();
  if (!answer || (answer->errorCode != Shared::ErrorCode::SUCCESS &&
                  answer->errorCode != Shared::ErrorCode::LEVELUP_NOT_YET)) {
    co_return std::nullopt;
  }
  level.ApplyReward_Level_Up(answer);
  co_return level.Reward_Level_Up;
}

// Not a coroutine itself: it moves the data on and returns the collect task for the caller to
// await.
eng::task::Task<void> Process_Outgame::CollectCurrency(UIKit::RewardData data) {
  return UIKit::Collect_UI_Currency::Add(std::move(data));
}

eng::task::Task<void> Process_Outgame::CollectCurrency(UIKit::CurrencyInfo info) {
  return UIKit::Collect_UI_Currency::Add(std::move(info));
}

eng::task::Task<void> Process_Outgame::ForceCollectCurrency(UIKit::RewardData data) {
  return UIKit::Collect_UI_Currency::AddForce(std::move(data));
}

eng::task::Task<void> Process_Outgame::ForceCollectCurrency(UIKit::CurrencyInfo info) {
  return UIKit::Collect_UI_Currency::AddForce(std::move(info));
}

eng::task::Task<void> Process_Outgame::AddItem() {
  return OpenAchievementUnlockPopup();
}

// The order matters: the reward is collected first, the level chain follows, and then come the VIP
// step and the notices, so the level-up popup does not cut into the collect effect.
eng::task::Task<void> Process_Outgame::Reward_Collect(UIKit::RewardData data) {
  const rt::Ref<Shared::InfoLevel> level = data.InfoLevel;
  // Tells the level chain that a game's experience is being spent, which makes it clear the held
  // amount and reserve the special product popup after its refresh.
  const bool fromGameExp = data.HasReward(App::CurrencyEffectType::GameExp);
  co_await CollectCurrency(data);
  // A lost level call ends only the level chain: the VIP step and the items' check still run.
  co_await Instance().LevelUp(level, fromGameExp);
  const bool unlocked = co_await Instance().IncreaseVip();
  auto* events = Event::Manager_Event::Instance();
  events->RaiseEvent(std::make_shared<Event::AddItems>());
  if (unlocked) {
    // Notices still waiting are cancelled first, so an unlock leaves a single one queued.
    events->CancelAllTypeOf<Event::VIPNotice>();
    events->RaiseEvent(std::make_shared<Event::VIPNotice>());
  }
}

// Shows the experience won in a game as a reward and passes it to Reward_Collect, after bringing
// the held level in line with the game's end. Both the game's record and the held one may be null.
eng::task::Task<void> Process_Outgame::Exp_Collect_GameProcessAsync(
    std::shared_ptr<Shared::InfoLevel> gameEndInfoLevel) {
  Data::Info_User_Level& levels = Data::Manager_Client_Info::Instance().Info_User_Level();
  // Copied before any Apply, so the steps below work with the amount held on entry.
  const int32_t lastGameExp = levels.LastGameExp;
  rt::Ref<Shared::InfoLevel> current = levels.Get();
  if (gameEndInfoLevel && current) {
    const bool ahead = gameEndInfoLevel->level > current->level ||
                       (gameEndInfoLevel->level == current->level &&
                        gameEndInfoLevel->curExp >= current->curExp + lastGameExp);
    if (ahead) {
      levels.Apply(gameEndInfoLevel);
      current = levels.Get();
    }
  } else if (gameEndInfoLevel && !current) {
    levels.Apply(gameEndInfoLevel);
    current = levels.Get();
  }
  if (current) {
    UIKit::Target_UI_Currency::NotifySetValue(App::CurrencyEffectType::GameExp,
                                              rt::Decimal(current->curExp), rt::Box(current));
  }
  // Without a level record there is no bar to fill: with game experience to show the flow
  // ends here, before the VIP step.
  if (!current && lastGameExp > 0) co_return;
  // There is nothing to fill at the maximum level or without gained experience, so only the
  // closing steps of Reward_Collect are run.
  if (!current || Data::Info_User_Level::IsMaxLevel(current) || lastGameExp <= 0) {
    const bool unlocked = co_await Instance().IncreaseVip();
    auto* events = Event::Manager_Event::Instance();
    events->RaiseEvent(std::make_shared<Event::AddItems>());
    if (unlocked) {
      events->CancelAllTypeOf<Event::VIPNotice>();
      events->RaiseEvent(std::make_shared<Event::VIPNotice>());
    }
    co_return;
  }
  // A fresh record carries the expected total, so the held level is not altered by the effect's
  // numbers. With 50 held and 30 won, the collect shows 30 arriving at 80. The sum is not capped
  // at maxExp.
  auto next = rt::New<Shared::InfoLevel>();
  next->level = current->level;
  next->curExp = current->curExp + lastGameExp;
  next->maxExp = current->maxExp;
  UIKit::CurrencyInfo info = UIKit::CurrencyInfo::Create(
      App::CurrencyEffectType::GameExp, rt::Decimal(lastGameExp), rt::Decimal(next->curExp),
      rt::Box(next), Shared::REWARD_TYPE::EXP);
  // Reward_Collect runs the VIP step and queues the notices itself, which is why this path does
  // not repeat them.
  co_await Instance().Reward_Collect(UIKit::RewardData::Create(info, nullptr, next, nullptr));
}

}  // namespace Corvel::Outgame
