/*
 * Implements the tutorial steps that act on the lobby and registers each under the command name
 * that tutorial rows use. The manager builds a command from its factory, calls Start once, then
 * polls Update and IsEnd until the step reports its end. Steps with nothing to wait for report it
 * at once; the others have a flag turned on by a coroutine, a callback or a listener. Such work
 * can outlive its command, so it holds a shared flag or a link that can be cut, not the bare
 * command. Arguments are read by position from the row's value, with fallbacks.
 */
#include "games/session/tutorial/lobby_commands.h"

#include <memory>
#include <vector>

#include "appcore/scenes/activities.h"
#include "appcore/scenes/lobby_tab_type.h"
#include "appcore/scenes/path_outgame_prefab.h"
#include "appcore/scenes/path_system_resource.h"
#include "data/client/manager_client_info.h"
#include "data/info/league_containers.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/core/transform.h"
#include "engine/runtime/format.h"
#include "engine/runtime/number_parse.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/frame_waits.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "events/queue/quest_events.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/extension_layout.h"
#include "games/session/tutorial/base_command.h"
#include "games/session/tutorial/base_ui_tutorial.h"
#include "games/session/tutorial/detail/rect_fit.h"
#include "games/session/tutorial/manager_tutorial.h"
#include "games/session/tutorial/ui_cursor.h"
#include "games/session/tutorial/window_ui_tutorial.h"
#include "lobby/league_ui_lobby_tab.h"
#include "lobby/list_ui_lobby_league.h"
#include "lobby/lobby_menus.h"
#include "netclient/wrapper/wrapper_magic_onion_service.h"
#include "quests/quest/renewal_ui_quest_list.h"
#include "tournaments/league_popups/popup_ui_league_reward.h"
#include "ui/kit/scroll_ui_move.h"

namespace Corvel::Data::Tutorial {

namespace lobby_commands {

// What a command's background work shares with it: the work may outlive the command.
struct Progress {
  // Goes from false to true and is not set back here. A coroutine that is given this object must
  // set it on its early exits too, or the manager would poll IsEnd without end.
  bool finished = false;
};

// Base for commands whose whole work is done in Start. The manager asks IsEnd in the same update
// that started the command, so such a step does not hold the tutorial for a further frame.
class Instant_Command : public Base_Command {
 public:
  bool IsEnd() override { return true; }
};

// The order of the lobby tab names.
Lobby::eLobbyTabType ParseTab(const std::optional<std::string>& value,
                              Lobby::eLobbyTabType fallback) {
  if (!value) return fallback;
  static const std::pair<const char*, Lobby::eLobbyTabType> names[] = {
      {"shop", Lobby::eLobbyTabType::Shop},
      {"result", Lobby::eLobbyTabType::Result},
      {"league", Lobby::eLobbyTabType::League},
      {"quest", Lobby::eLobbyTabType::Quest},
      {"max", Lobby::eLobbyTabType::Max}};
  std::string lower = *value;
  // The cast to unsigned char is needed: std::tolower is undefined for negative values, which
  // non-ASCII bytes give where char is signed.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const auto& [name, tab] : names) {
    if (lower == name) return tab;
  }
  // Reached when no name matched. "3" is cast to the tab with value 3, while "7" or "abc" ends at
  // the fallback; the range test keeps the cast to the values 0 to 4.
  int32_t number = 0;
  if (rt::TryParse(*value, rt::NumberStyles::Integer, rt::Culture::Invariant(), number) &&
      number >= 0 && number <= 4) {
    return static_cast<Lobby::eLobbyTabType>(number);
  }
  return fallback;
}

// Waits in two phases: it looks for a quest list every 100 ms until one exists, then hangs a
// callback on it and waits frame by frame for the flag.
eng::task::Task<void> WaitForQuestList(std::shared_ptr<Progress> progress) {
  Quest::Renewal_UI_Quest_List* found = nullptr;
  while (!(found = eng::FindFirstObjectByType<Quest::Renewal_UI_Quest_List>()))
    co_await eng::task::DelayMs(100);
  // The list may be destroyed during the frames awaited below. The handle notices this, so the
  // callback is cleared at the end only on a list that still exists.
  eng::ObjPtr<Quest::Renewal_UI_Quest_List> list(found);
  list->InitializeCallback = [progress] { progress->finished = true; };
  while (!progress->finished) co_await eng::task::NextFrame();
  if (list) list->InitializeCallback = {};
}

// Plays the row's completion animation, asks the server to collect the step, applies the answer to
// the client data and then runs the reward and gauge events. Each early exit sets the flag first,
// so a step that cannot be collected lets the tutorial go on.
eng::task::Task<void> CollectQuestStep(eng::ObjPtr<Quest::Renewal_UI_Quest_Sub_Component> row,
                                       std::shared_ptr<Progress> progress) {
  // This shared pointer keeps the step's data alive over the awaits below, even when the row is
  // destroyed meanwhile.
  std::shared_ptr<Shared::IMission_QuestSubInfo> info = row ? row->subInfo : nullptr;
  if (!info) {
    eng::Log::Error(
        rt::Format("not found sub mission info ({0})", row ? row->Name() : std::string()));
    progress->finished = true;
    co_return;
  }
  // Nothing to collect when the step is already finished or below its target: a value of 2 with a
  // target of 3 ends here without a request, 3 of 3 goes on.
  if (info->IsFinished() || info->CurrentValue() < info->TargetValue()) {
    progress->finished = true;
    co_return;
  }
  co_await row->PlayCompleteAnim();
  const int32_t questIndex = info->QuestIndex();
  auto* wrapper = Client::Network::Wrapper_Magic_Onion_Service::Instance();
  if (!wrapper) {
    progress->finished = true;
    co_return;
  }
  const rt::Ref<Shared::Complete_Lobby_Quest> result =
      co_await wrapper->Complete_Lobby_Quest(questIndex, info->SubIndex(), false);
  // A failed collection changes nothing: only a successful answer is applied.
  if (!result || !result->IsSuccess()) {
    eng::Log::Error(rt::Format("result.IsSuccess() == false ({0})", questIndex));
    progress->finished = true;
    co_return;
  }
  // Applied before the events are handled, so their handlers run with the client data already
  // updated.
  Manager_Client_Info::Instance().Apply(result);
  auto reward = std::make_shared<Outgame::Event::Reward_Collect>();
  reward->Data = UIKit::RewardData::Create(*result, std::nullopt, false, true);
  auto gauge = std::make_shared<Outgame::Event::Gauge_Increase_Normal_Quest>();
  gauge->QuestMainIndex = questIndex;
  const std::vector<std::shared_ptr<Outgame::Event::IEvent>> events = {reward, gauge};
  // The events run strictly one after the other: the gauge is handled only when the reward reports
  // that it is complete. An event without a handler is skipped, as nobody here would complete it
  // and the wait below could last for ever; without a manager the remaining events are dropped.
  for (const auto& event : events) {
    auto* manager = Outgame::Event::Manager_Event::Instance();
    if (!manager) break;
    std::shared_ptr<Outgame::Event::IHandler> handler = manager->CreateHandler(event);
    if (!handler) continue;
    handler->HandleEvent(event);
    while (!event->IsComplete()) co_await eng::task::NextFrame();
  }
  progress->finished = true;
}

eng::task::Task<void> ScrollQuestRow(eng::ObjPtr<eng::ScrollView> view,
                                     eng::ObjPtr<eng::LayoutRect> row, float duration, float top,
                                     float bottom, std::shared_ptr<Progress> progress) {
  try {
    if (view && row && view->Content()) {
      co_await Util::Extension::ScrollToChildAsync(view.Get(), row.Get(), duration, top, bottom);
    }
  } catch (const rt::NullReferenceException&) {
    // The quest page or the row went while scrolling: nothing is left to scroll.
  }
  // Stands after the try block so that it is reached when the scroll ran, when there was nothing
  // to scroll and when the objects went midway.
  progress->finished = true;
}

}  // namespace lobby_commands

// A missing or unknown tab in argument 0 leads to the league tab.
class Tab_Change_Lobby : public lobby_commands::Instant_Command {
 public:
  void Start() override {
    Lobby::Bottom_Common_Menu::MoveTo(
        lobby_commands::ParseTab(GetValue(0), Lobby::eLobbyTabType::League));
  }
};

// Puts the screen whose path is argument 0 on the base layer and goes on without waiting for it;
// UI_Wait_Close is the step that holds the tutorial until its screen exits.
class AddUI : public lobby_commands::Instant_Command {
 public:
  void Start() override {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    ui->Add<UIBase>(ResourcesLoader::Instance()->GetPathToGUID(GetValueString(0, "")),
                    eUILayer::BASE, nullptr);
  }
};

// Argument 0 is the path of the screen to open; argument 1 may name a child of it that gets a
// cursor. When the screen cannot be added the step ends at once, since no exit callback would ever
// come.
class UI_Wait_Close : public Base_Command {
 public:
  void Start() override {
    UIManager* ui = UIManager::Instance();
    auto* screen = ui ? ui->Add<Base_UI_Tutorial>(
                            ResourcesLoader::Instance()->GetPathToGUID(GetValueString(0, "")),
                            eUILayer::BASE, nullptr)
                      : nullptr;
    if (!screen) {
      _progress->finished = true;
      return;
    }
    const std::string child = GetValueString(1, "");
    eng::SceneObject* target = child.empty() ? nullptr : screen->GetSceneObject()->Find(child);
    auto* window = TutorialWindow();
    if (target && window) {
      if (UICursor* cursor = window->AddCursor(eng::LayoutRect::Of(target)))
        _cursor = eng::ObjPtr<UICursor>(cursor);
    }
    // The screen may exit after this command has gone, so the callback owns a share of the flag
    // and does not capture the command.
    auto progress = _progress;
    screen->OnExitCallback = [progress] { progress->finished = true; };
  }
  bool IsEnd() override { return _progress->finished; }
  void End() override {
    Base_Command::End();
    // The cursor was added through the tutorial window, not the opened screen, so it is removed
    // separately here. The handle is empty when no cursor was made or it has already been
    // destroyed.
    if (_cursor) eng::Destroy(_cursor->GetSceneObject());
  }

 private:
  std::shared_ptr<lobby_commands::Progress> _progress =
      std::make_shared<lobby_commands::Progress>();
  eng::ObjPtr<UICursor> _cursor;
};

// Argument 0 is the number the copy is kept under in the tutorial window, 1 the path of the object
// to copy, and 2 an optional world object whose position the copy takes. That position is read
// once; this step does not make the copy follow the anchor later.
class Object_Create_Game : public lobby_commands::Instant_Command {
 public:
  void Start() override {
    auto* window = TutorialWindow();
    if (!window || !window->GetUIRoot()) return;
    const std::string guid = ResourcesLoader::Instance()->GetPathToGUID(GetValueString(1, ""));
    eng::SceneObject* copy =
        guid.empty()
            ? nullptr
            : ResourcesLoader::Instance()->Instantiate<eng::SceneObject>(guid, window->GetUIRoot());
    if (!copy) return;
    const std::string anchorName = GetValueString(2, "");
    if (eng::SceneObject* anchor =
            anchorName.empty() ? nullptr : eng::SceneObject::FindInWorld(anchorName)) {
      copy->GetTransform()->SetPosition(anchor->GetTransform()->Position());
    }
    window->AddUITransform(GetValueInt(0, 0), copy);
  }
};

// Removes what Object_Create_Game stored under the same number. Both steps fall back to 0, so rows
// that leave the number out mean the same entry.
class Object_Destory_Game : public lobby_commands::Instant_Command {
 public:
  void Start() override {
    if (auto* window = TutorialWindow()) window->DestoryUITransform(GetValueInt(0, 0));
  }
};

// Complete_Mission and Scroll_Mission_Tab do not wait for their object: if it is absent when they
// start, they log an error and end. This step can hold the tutorial before them until the quest
// list has initialized.
class Initialize_Wait_For_Mission : public Base_Command {
 public:
  void Start() override { eng::task::Forget(lobby_commands::WaitForQuestList(_progress)); }
  bool IsEnd() override { return _progress->finished; }

 private:
  std::shared_ptr<lobby_commands::Progress> _progress =
      std::make_shared<lobby_commands::Progress>();
};

// Argument 0 is the world name of the object that carries the quest row component. The outcome is
// not passed on: a collected step, one that is not ready and a refused request all end the command
// in the same way.
class Complete_Mission : public Base_Command {
 public:
  void Start() override {
    const std::string name = GetValueString(0, "");
    eng::SceneObject* object = name.empty() ? nullptr : eng::SceneObject::FindInWorld(name);
    if (!object) {
      eng::Log::Error("[Complete_Mission] not found object (" + name + ")");
      _progress->finished = true;
      return;
    }
    auto* row = object->GetComponent<Quest::Renewal_UI_Quest_Sub_Component>();
    if (!row) {
      eng::Log::Error(rt::Format("not found Renewal_UI_Quest_Sub_Component ({0})", name));
      _progress->finished = true;
      return;
    }
    eng::task::Forget(lobby_commands::CollectQuestStep(
        eng::ObjPtr<Quest::Renewal_UI_Quest_Sub_Component>(row), _progress));
  }
  bool IsEnd() override { return _progress->finished; }

 private:
  std::shared_ptr<lobby_commands::Progress> _progress =
      std::make_shared<lobby_commands::Progress>();
};

// Acts on the league tab that exists at this moment and does not wait for one; without it the step
// has no effect. The type falls back to Cash.
class Tab_Change_League : public lobby_commands::Instant_Command {
 public:
  void Start() override {
    const auto type = GetValueEnum<LeagueType>(0, LeagueType::Cash);
    if (auto* tab = eng::FindFirstObjectByType<Lobby::League_UI_Lobby_Tab>())
      tab->SetLeagueType(type);
  }
};

class Activity_Run : public lobby_commands::Instant_Command {
 public:
  void Start() override {
    App::Manager_Activity::Instance()->Run(GetValueString(0, ""), GetValueString(1, ""));
  }
};

// Scrolls the league list to a group once the lobby's league lists are loaded; a drag that
// cancels the scroll starts it again, and only a completed scroll ends the command.
class Group_Find_League : public Base_Command {
 public:
  // Needed because the manager's reset can drop a command without calling End. Listeners left on
  // the mover would otherwise still point at this object.
  ~Group_Find_League() override { StopListening(); }
  void Start() override {
    _tab = eng::ObjPtr<Lobby::League_UI_Lobby_Tab>(
        eng::FindFirstObjectByType<Lobby::League_UI_Lobby_Tab>());
    _lookedUp = false;
    _finished = false;
  }
  void Update() override {
    // The lookup runs once: without _lookedUp every frame of the scroll would add the listeners
    // again and restart the movement.
    if (_lookedUp || _finished) return;
    const auto& leagues = Manager_Client_Info::Instance().LeagueContainer();
    if (!leagues || !leagues->IsLoadedCurrentLobby()) return;
    _lookedUp = true;
    LookUp();
  }
  bool IsEnd() override { return _finished; }
  void End() override {
    StopListening();
    Base_Command::End();
  }
  void Reset() override {
    StopListening();
    Base_Command::Reset();
  }

 private:
  // Argument 0 picks the group, Rumble by default. A missing tab, mover or group ends the step
  // before any listener is added.
  void LookUp() {
    UI::Component::Scroll_UI_Move* mover = _tab ? _tab->MoveScrollView.Get() : nullptr;
    eng::LayoutRect* category =
        mover ? _tab->FindGroupCategory(GetValueEnum<LeagueGroup>(0, LeagueGroup::Rumble))
              : nullptr;
    if (!category) {
      _finished = true;
      return;
    }
    _mover = eng::ObjPtr<UI::Component::Scroll_UI_Move>(mover);
    _target = eng::ObjPtr<eng::LayoutRect>(category);
    // The listeners must be in place before Move: a scroll that completes inside MoveToRect is
    // then still noticed, and Move sees _finished already set.
    MakeListeners();
    mover->OnCompleteMove().AddListener(OnCompleteDelegate());
    mover->OnCancelMove().AddListener(OnCancelDelegate());
    _listening = true;
    Move();
  }
  void Move() {
    // Move runs again after each cancelled scroll, so both handles are tested anew; either object
    // may have been destroyed since the last attempt.
    if (!_mover || !_target) {
      Finish();
      return;
    }
    _mover->MoveToRect(_target.Get(), UI::Component::Scroll_UI_Move::MoveAnchor::Top, true);
    // A category the mover cannot reach (outside its content) would be waited on for ever.
    if (_mover && !_mover->IsMoving() && !_finished) Finish();
  }
  void OnComplete() { Finish(); }
  void OnCancel() { Move(); }
  void Finish() {
    StopListening();
    _finished = true;
  }
  // Finish, End, Reset and the destructor all come through here, so repeated calls are normal and
  // _listening lets only the first one touch the mover. The link is cut before either early
  // return, so the listeners lose the command even when the mover has gone.
  void StopListening() {
    if (_link) _link->owner = nullptr;
    if (!_listening) return;
    _listening = false;
    if (!_mover) return;
    _mover->OnCompleteMove().RemoveListener(OnCompleteDelegate());
    _mover->OnCancelMove().RemoveListener(OnCancelDelegate());
  }
  // The mover's listeners reach the command through this link, cut when the command stops
  // listening or goes, so a listener called after that does nothing.
  struct Link {
    Group_Find_League* owner = nullptr;
  };
  void MakeListeners() {
    _link = std::make_shared<Link>();
    _link->owner = this;
    std::shared_ptr<Link> link = _link;
    // The delegates are kept in members because RemoveListener must be given the ones AddListener
    // got; building new lambdas at removal would not name the same listeners.
    _onComplete = [link] {
      if (link->owner) link->owner->OnComplete();
    };
    _onCancel = [link] {
      if (link->owner) link->owner->OnCancel();
    };
  }
  rt::Delegate<void()> OnCompleteDelegate() { return _onComplete; }
  rt::Delegate<void()> OnCancelDelegate() { return _onCancel; }

  std::shared_ptr<Link> _link;
  rt::Delegate<void()> _onComplete;
  rt::Delegate<void()> _onCancel;
  eng::ObjPtr<Lobby::League_UI_Lobby_Tab> _tab;
  eng::ObjPtr<UI::Component::Scroll_UI_Move> _mover;
  eng::ObjPtr<eng::LayoutRect> _target;
  bool _lookedUp = false;
  bool _finished = false;
  bool _listening = false;
};

// Declared ahead because the relay points at the command and the command owns a relay. The relay's
// forwarding bodies therefore stand below the full definition of the command.
class Banner_Create_League;

namespace lobby_commands {

// What the banner copy and the league popup report to: forwards to the command while it is
// there, and to nobody once the command has ended or gone.
class BannerRelay final : public Lobby::LeagueList::IEventListener,
                          public IObserverGeneric<LeagueInfoRef> {
 public:
  // Set in the command's Start and nulled in its Detach. The relay is handed out as a shared
  // pointer and can outlive the command, so each forwarding method tests this first.
  Banner_Create_League* owner = nullptr;
  // Set by a change notification and taken back in the command's next Update. Several changes
  // within one frame thus cost one search for the banner, and none happens inside the
  // notification.
  bool leaguesChanged = false;

  void OnStartRemove(const LeagueInfoRef&) override {}
  void OnRemove(const LeagueInfoRef&) override;
  void OnClicked_EnterGame(const LeagueInfoRef&) override;
  void OnClicked_OpenLeaguePopup(const LeagueInfoRef& league) override;
  void OnUnlock(const LeagueInfoRef&) override {}
  void OnClicked_CreateRoom(const LeagueInfoRef&) override {}
  void OnClicked_JoinRoom(const LeagueInfoRef&) override {}
  void OnChanged(const LeagueInfoRef&) override { leaguesChanged = true; }
};

}  // namespace lobby_commands

// Lays a live copy of the current lobby's tutorial league banner over the real one and keeps
// it there while the lobby scrolls; ends when the player starts the league from the copy, the
// copy is removed, or the real banner is gone.
class Banner_Create_League : public Base_Command {
 public:
  ~Banner_Create_League() override { Detach(); }
  void Start() override {
    _relay = std::make_shared<lobby_commands::BannerRelay>();
    _relay->owner = this;
    auto& client = Manager_Client_Info::Instance();
    const auto& leagues = client.LeagueContainer();
    LeagueInfoRef league = leagues ? leagues->GetCurrentLobbyTutorialLeagueInfo() : nullptr;
    if (!league) return Finish();
    // With "Banner" as argument 0 and a league id of 12 the name is "Banner_12". It is kept
    // because Update searches for it again after a league change.
    _bannerName = rt::Format("{0}_{1}", GetValueString(0, ""), league->Id());
    eng::SceneObject* real = eng::SceneObject::FindInWorld(_bannerName);
    eng::LayoutRect* target = real ? eng::LayoutRect::Of(real) : nullptr;
    if (!target) return Finish();
    _target = eng::ObjPtr<eng::LayoutRect>(target);
    Window_UI_Tutorial* window = TutorialWindow();
    auto paths = App::Path_System_Resource::Instance();
    eng::SceneObject* copy = nullptr;
    if (window && window->GetUIRoot() && paths && !paths->List_UI_Lobby_League.empty()) {
      copy = ResourcesLoader::Instance()->Instantiate<eng::SceneObject>(paths->List_UI_Lobby_League,
                                                                        window->GetUIRoot());
    }
    auto* banner = copy ? copy->GetComponent<Lobby::List_UI_Lobby_League>() : nullptr;
    if (banner) {
      banner->SetData(league, _relay, client.GetUserLevel());
      // The copy's name leaves out the league id. A copy bearing the full name could be found by
      // the search in Update in place of the real banner.
      copy->SetName(Lobby::List_UI_Lobby_League::NamePrefix);
      copy->SetActive(true);
      _copy = eng::ObjPtr<eng::LayoutRect>(eng::LayoutRect::Of(copy));
      Fit();
    }
    // Reached even when no copy could be made: the command then still follows the real banner and
    // ends when it goes. The container cannot be null here, since without it there is no league
    // and Start has returned above.
    leagues->AddObserver(_relay);
    _observed = leagues;
    const std::string key = GetValueString(1, "");
    if (!key.empty() && window) {
      window->SetCommonLocaleText(true, _bannerName, GetValueFloat(2, 0), GetValueFloat(3, 0), key,
                                  GetValueEnum<ArrowDir>(4, ArrowDir::None));
    }
  }
  void Update() override {
    if (_finished) return;
    // After a change the banner may stand in the lobby as a new object, so it is searched by name
    // again instead of trusting the old handle.
    if (_relay->leaguesChanged) {
      _relay->leaguesChanged = false;
      eng::SceneObject* real = eng::SceneObject::FindInWorld(_bannerName);
      eng::LayoutRect* target = real ? eng::LayoutRect::Of(real) : nullptr;
      if (!target) return Finish();
      _target = eng::ObjPtr<eng::LayoutRect>(target);
    }
    if (!_target) return Finish();
    // The copy sits under the tutorial window and does not move with the lobby's content, so it is
    // fitted again on each update.
    Fit();
  }
  bool IsEnd() override { return _finished; }
  void End() override {
    Detach();
    Base_Command::End();
  }
  void Reset() override {
    Detach();
    Base_Command::Reset();
  }

  // Only marks the end; the observer is removed later, when the manager sees IsEnd and calls End.
  // The relay can therefore call this from inside a league notification without changing the
  // observers during it.
  void Finish() { _finished = true; }
  // The popup gets the same relay as the banner copy, so entering the game from the popup ends the
  // step too. Opening the popup alone does not end it.
  void OpenLeaguePopup(const LeagueInfoRef& league) {
    auto paths = App::Path_Outgame_Prefab::Instance();
    UIManager* ui = UIManager::Instance();
    if (!paths || !ui || paths->Popup_UI_League_Reward.empty()) return;
    UIParams params;
    params.Set(UI::Popup_UI_League_Reward::ParamKey(UI::Popup_UI_League_Reward::Param::Data),
               rt::Box(league));
    params.Set(
        UI::Popup_UI_League_Reward::ParamKey(UI::Popup_UI_League_Reward::Param::OnClickListener),
        rt::Box(std::shared_ptr<Lobby::LeagueList::IEventListener>(_relay)));
    ui->Add<UIBase>(paths->Popup_UI_League_Reward, eUILayer::BASE, &params);
  }
  eng::LayoutRect* Copy() const { return _copy.Get(); }

 private:
  void Fit() {
    if (_copy && _target) FitOnto(*_target, *_copy, {0, 0});
  }
  // Called from End, Reset and the destructor; a second call finds _observed empty and does
  // nothing more. The pointer is weak, so the command does not keep the league container alive and
  // has nothing to unregister once it has gone.
  void Detach() {
    if (_relay) _relay->owner = nullptr;
    if (auto observed = _observed.lock()) {
      if (_relay) observed->RemoveObserver(_relay);
    }
    _observed.reset();
  }

  std::shared_ptr<lobby_commands::BannerRelay> _relay;
  std::weak_ptr<Container_League_Info> _observed;
  std::string _bannerName;
  eng::ObjPtr<eng::LayoutRect> _target;
  eng::ObjPtr<eng::LayoutRect> _copy;
  bool _finished = false;
};

namespace lobby_commands {

void BannerRelay::OnRemove(const LeagueInfoRef&) {
  if (owner) owner->Finish();
}
void BannerRelay::OnClicked_EnterGame(const LeagueInfoRef&) {
  if (owner) owner->Finish();
}
void BannerRelay::OnClicked_OpenLeaguePopup(const LeagueInfoRef& league) {
  if (owner) owner->OpenLeaguePopup(league);
}

}  // namespace lobby_commands

// Argument 0 names the object to scroll to, 1 is the duration (0.5 by default), and 2 and 3 are
// the top and bottom values for the scroll (0 and 100). A missing object or rectangle is logged; a
// missing quest page ends the step without a log.
class Scroll_Mission_Tab : public Base_Command {
 public:
  void Start() override {
    const std::string name = GetValueString(0, "");
    eng::SceneObject* object = name.empty() ? nullptr : eng::SceneObject::FindInWorld(name);
    if (!object) {
      eng::Log::Error(rt::Format("[Scroll_Mission_Tab] not found object ({0})", name));
      _progress->finished = true;
      return;
    }
    eng::LayoutRect* rect = eng::LayoutRect::Of(object);
    if (!rect) {
      eng::Log::Error(rt::Format("[Scroll_Mission_Tab] not found RectTransform ({0})", name));
      _progress->finished = true;
      return;
    }
    auto* page = eng::FindFirstObjectByType<Quest::Page_UI_Quest_Normal_Tab>();
    if (!page || !page->ScrollView) {
      _progress->finished = true;
      return;
    }
    eng::task::Forget(lobby_commands::ScrollQuestRow(
        page->ScrollView, eng::ObjPtr<eng::LayoutRect>(rect), GetValueFloat(1, 0.5f),
        GetValueFloat(2, 0.0f), GetValueFloat(3, 100.0f), _progress));
  }
  bool IsEnd() override { return _progress->finished; }

 private:
  std::shared_ptr<lobby_commands::Progress> _progress =
      std::make_shared<lobby_commands::Progress>();
};

// Returns a factory that builds a new T at each call, so two rows with the same command name get
// separate objects and separate flags.
template <class T>
Manager_Tutorial::CommandFactory MakeLobby() {
  return [] { return std::make_shared<T>(); };
}

// The manager compares these names without regard to case, and a row whose name is not registered
// yields no command. The order of the calls does not matter for the listing, as each of these
// names has a fixed place in the manager's own list.
void RegisterLobbyCommands(Manager_Tutorial& manager) {
  manager.Register("Tab_Change_Lobby", MakeLobby<Tab_Change_Lobby>());
  manager.Register("Tab_Change_League", MakeLobby<Tab_Change_League>());
  manager.Register("Object_Create_Game", MakeLobby<Object_Create_Game>());
  manager.Register("Object_Destory_Game", MakeLobby<Object_Destory_Game>());
  manager.Register("AddUI", MakeLobby<AddUI>());
  manager.Register("UI_Wait_Close", MakeLobby<UI_Wait_Close>());
  manager.Register("Activity_Run", MakeLobby<Activity_Run>());
  manager.Register("Initialize_Wait_For_Mission", MakeLobby<Initialize_Wait_For_Mission>());
  manager.Register("Scroll_Mission_Tab", MakeLobby<Scroll_Mission_Tab>());
  manager.Register("Complete_Mission", MakeLobby<Complete_Mission>());
  manager.Register("Banner_Create_League", MakeLobby<Banner_Create_League>());
  manager.Register("Group_Find_League", MakeLobby<Group_Find_League>());
}

}  // namespace Corvel::Data::Tutorial
