#include "games/session/tutorial/lobby_commands.h"

#include <memory>
#include <vector>

#include "data/client/manager_client_info.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/core/transform.h"
#include "engine/runtime/format.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/frame_waits.h"
#include "engine/ui/layout_rect.h"
#include "events/queue/quest_events.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/ui/ui_manager.h"
#include "games/session/tutorial/base_command.h"
#include "games/session/tutorial/base_ui_tutorial.h"
#include "games/session/tutorial/manager_tutorial.h"
#include "games/session/tutorial/ui_cursor.h"
#include "games/session/tutorial/window_ui_tutorial.h"
#include "lobby/lobby_menus.h"
#include "lobby/lobby_tab_type.h"
#include "net/wrapper/wrapper_magic_onion_service.h"
#include "quests/quest/renewal_ui_quest_list.h"

namespace Corvel::Data::Tutorial {

namespace lobby_commands {

// What a command's background work shares with it: the work may outlive the command.
struct Progress {
  bool finished = false;
};

class Instant_Command : public Base_Command {
 public:
  bool IsEnd() override { return true; }
};

// The order of the lobby tab names.
Lobby::eLobbyTabType ParseTab(const std::optional<std::string>& value, Lobby::eLobbyTabType fallback) {
  if (!value) return fallback;
  static const std::pair<const char*, Lobby::eLobbyTabType> names[] = {{"shop", Lobby::eLobbyTabType::Shop},
                                                                       {"result", Lobby::eLobbyTabType::Result},
                                                                       {"league", Lobby::eLobbyTabType::League},
                                                                       {"quest", Lobby::eLobbyTabType::Quest},
                                                                       {"max", Lobby::eLobbyTabType::Max}};
  std::string lower = *value;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const auto& [name, tab] : names) {
    if (lower == name) return tab;
  }
  int32_t number = 0;
  if (rt::TryParse(*value, rt::NumberStyles::Integer, rt::Culture::Invariant(), number) && number >= 0 && number <= 4) {
    return static_cast<Lobby::eLobbyTabType>(number);
  }
  return fallback;
}

eng::task::Task<void> WaitForQuestList(std::shared_ptr<Progress> progress) {
  Quest::Renewal_UI_Quest_List* found = nullptr;
  while (!(found = eng::FindFirstObjectByType<Quest::Renewal_UI_Quest_List>())) co_await eng::task::DelayMs(100);
  eng::ObjPtr<Quest::Renewal_UI_Quest_List> list(found);
  list->InitializeCallback = [progress] { progress->finished = true; };
  while (!progress->finished) co_await eng::task::NextFrame();
  if (list) list->InitializeCallback = {};
}

eng::task::Task<void> CollectQuestStep(eng::ObjPtr<Quest::Renewal_UI_Quest_Sub_Component> row,
                                       std::shared_ptr<Progress> progress) {

  std::shared_ptr<Shared::IMission_QuestSubInfo> info = row ? row->subInfo : nullptr;
  if (!info) {
    eng::Log::Error(rt::Format("not found sub mission info ({0})", row ? row->Name() : std::string()));
    progress->finished = true;
    co_return;
  }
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
  Manager_Client_Info::Instance().Apply(result);
  auto reward = std::make_shared<Outgame::Event::Reward_Collect>();
  reward->Data = UIKit::RewardData::Create(*result, std::nullopt, false, true);
  auto gauge = std::make_shared<Outgame::Event::Gauge_Increase_Normal_Quest>();
  gauge->QuestMainIndex = questIndex;
  const std::vector<std::shared_ptr<Outgame::Event::IEvent>> events = {reward, gauge};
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

}  // namespace lobby_commands




class Tab_Change_Lobby : public lobby_commands::Instant_Command {
 public:
  void Start() override {
    const auto tab = lobby_commands::ParseTab(GetValue(0), Lobby::eLobbyTabType::League);
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    if (auto* menu = ui->GetUIBase<Lobby::Bottom_Common_Menu>(eUILayer::BASE)) menu->SelectTab(tab);
  }
};

class AddUI : public lobby_commands::Instant_Command {
 public:
  void Start() override {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    ui->Add<UIBase>(ResourcesLoader::Instance()->GetPathToGUID(GetValueString(0, "")), eUILayer::BASE, nullptr);
  }
};

class UI_Wait_Close : public Base_Command {
 public:
  void Start() override {
    UIManager* ui = UIManager::Instance();
    auto* screen = ui ? ui->Add<Base_UI_Tutorial>(ResourcesLoader::Instance()->GetPathToGUID(GetValueString(0, "")),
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
      if (UICursor* cursor = window->AddCursor(eng::LayoutRect::Of(target))) _cursor = eng::ObjPtr<UICursor>(cursor);
    }
    auto progress = _progress;
    screen->OnExitCallback = [progress] { progress->finished = true; };
  }
  bool IsEnd() override { return _progress->finished; }
  void End() override {
    Base_Command::End();
    if (_cursor) eng::Destroy(_cursor->GetSceneObject());
  }

 private:
  std::shared_ptr<lobby_commands::Progress> _progress = std::make_shared<lobby_commands::Progress>();
  eng::ObjPtr<UICursor> _cursor;
};

class Object_Create_Game : public lobby_commands::Instant_Command {
 public:
  void Start() override {
    auto* window = TutorialWindow();
    if (!window || !window->GetUIRoot()) return;
    const std::string guid = ResourcesLoader::Instance()->GetPathToGUID(GetValueString(1, ""));
    eng::SceneObject* copy = guid.empty() ? nullptr : ResourcesLoader::Instance()->Instantiate<eng::SceneObject>(guid, window->GetUIRoot());
    if (!copy) return;
    const std::string anchorName = GetValueString(2, "");
    if (eng::SceneObject* anchor = anchorName.empty() ? nullptr : eng::SceneObject::FindInWorld(anchorName)) {
      copy->GetTransform()->SetPosition(anchor->GetTransform()->Position());
    }
    window->AddUITransform(GetValueInt(0, 0), copy);
  }
};

class Object_Destory_Game : public lobby_commands::Instant_Command {
 public:
  void Start() override {
    if (auto* window = TutorialWindow()) window->DestoryUITransform(GetValueInt(0, 0));
  }
};

class Initialize_Wait_For_Mission : public Base_Command {
 public:
  void Start() override { eng::task::Forget(lobby_commands::WaitForQuestList(_progress)); }
  bool IsEnd() override { return _progress->finished; }

 private:
  std::shared_ptr<lobby_commands::Progress> _progress = std::make_shared<lobby_commands::Progress>();
};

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
    eng::task::Forget(lobby_commands::CollectQuestStep(eng::ObjPtr<Quest::Renewal_UI_Quest_Sub_Component>(row), _progress));
  }
  bool IsEnd() override { return _progress->finished; }

 private:
  std::shared_ptr<lobby_commands::Progress> _progress = std::make_shared<lobby_commands::Progress>();
};

template <class T>
Manager_Tutorial::CommandFactory MakeLobby() {
  return [] { return std::make_shared<T>(); };
}

void RegisterLobbyCommands(Manager_Tutorial& manager) {
  manager.Register("Tab_Change_Lobby", MakeLobby<Tab_Change_Lobby>());
  manager.Register("Object_Create_Game", MakeLobby<Object_Create_Game>());
  manager.Register("Object_Destory_Game", MakeLobby<Object_Destory_Game>());
  manager.Register("AddUI", MakeLobby<AddUI>());
  manager.Register("UI_Wait_Close", MakeLobby<UI_Wait_Close>());
  manager.Register("Initialize_Wait_For_Mission", MakeLobby<Initialize_Wait_For_Mission>());
  manager.Register("Complete_Mission", MakeLobby<Complete_Mission>());
}

}  // namespace Corvel::Data::Tutorial
