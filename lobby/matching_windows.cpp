#include "lobby/matching_windows.h"

#include <exception>

#include "app/services/debug_log.h"
#include "app/services/manager_localize.h"
#include "data/client/manager_client_info.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/format.h"
#include "engine/tasks/frame_waits.h"
#include "engine/tasks/routine.h"
#include "engine/text/label.h"
#include "foundation/resources/resources_loader.h"
#include "games/session/common/context_game.h"
#include "services/plugins_provider.h"
#include "ui/kit/manager_sound.h"

namespace Corvel::Lobby {

namespace matching_windows {

std::string Localized(const std::string& key) { return Manager_Localize::Instance().GetString(key); }

std::string OwnUlid() {
  const auto& account = Data::Manager_Client_Info::Instance().Info_User_Account();
  return account ? account->accountUlid : std::string();
}

}  // namespace matching_windows

// ---- List_Common_Matching

void List_Common_Matching::Init(bool isMe, const Shared::Profile_User& profile) {
  _isMe = isMe;
  if (eng::SceneObject* bg = Bg.Get()) bg->SetActive(isMe);
  SetText(profile.nickname.Value());
}

void List_Common_Matching::InitSearching() {
  _isMe = false;
  if (eng::SceneObject* bg = Bg.Get()) bg->SetActive(false);
  SetText("");
}

void List_Common_Matching::SetText(const std::string& name) {
  _name = name;
  if (eng::Label* text = NameText.Get()) {
    text->GetSceneObject()->SetActive(!name.empty());
    text->SetText(name);
  }
  if (eng::Label* searching = SeerchingText.Get()) searching->GetSceneObject()->SetActive(name.empty());
}

void List_Common_Matching::RemapReferences(const eng::ObjectRemap& remap) {
  Component::RemapReferences(remap);
  remap.Remap(Bg);
  remap.Remap(NameText);
  remap.Remap(SeerchingText);
}

// ---- Matching_UI_Common

void Matching_UI_Common::OnEnter() {
  UICorvelPopup::OnEnter();
  _data = GetParam<std::shared_ptr<EnterData>>(PARAM_EnterData);
  if (!_data) _data = std::make_shared<EnterData>();
  _currCount = _data->Curr;
  _maxCount = _data->Max;
  SetTarget(_maxCount);
  Init(1, _maxCount);
  if (Game::Context_Game::IsValidInstance() && Game::Context_Game::Instance().IsTutorialLeague()) {
    if (auto* plugins = Plugins::PluginsProvider::Instance()) plugins->AddEvent("second_tutorialgame_Matching", "", "");
  }
  CreateAvatar(Mine.Get(), GetPlayer(), true);
}

void Matching_UI_Common::OnExit() {
  eng::Log::Info("onExit");
  UICorvelPopup::OnExit();
}

void Matching_UI_Common::StartLoading() {
  _loading = true;
  const int32_t curr = _currCount;
  const int32_t max = _maxCount;
  // Bound to the window: removed (pooled or destroyed), it never resumes and writes nothing.
  eng::task::StartRoutine(this, [this, curr, max] { return Loading(curr, max); });
}

eng::task::Task<void> Matching_UI_Common::Loading(int32_t curr, int32_t max) {
  eng::task::StartRoutine(this, [this] { return Searching(5000, 10); });
  co_await eng::task::Delay(1.0);
  SetAvatars();
  if (eng::Label* timer = Timer.Get()) timer->SetText("3");
  eng::task::StartRoutine(this, [this, curr, max] { return Counting(2000, curr, max); });
  co_await eng::task::Delay(1.0);
  if (eng::Label* timer = Timer.Get()) timer->SetText("2");
  co_await eng::task::Delay(1.0);
  if (eng::Label* timer = Timer.Get()) timer->SetText("1");
  co_await eng::task::Delay(1.0);
  UIKit::Manager_Sound::Instance().PlaySound("S_LOADING_FIN", 1.0f);
}

eng::task::Task<void> Matching_UI_Common::Searching(int durationMs, int steps) {
  const std::string text = matching_windows::Localized(LocalKeyDesc);
  static constexpr const char* Dots[] = {".", "..", "..."};
  for (int i = 0; i < steps; ++i) {
    if (eng::Label* desc = Desc.Get()) desc->SetText(text + Dots[i % 3]);
    co_await eng::task::Delay(static_cast<double>(durationMs / steps) / 1000.0);
  }
}

eng::task::Task<void> Matching_UI_Common::Counting(int durationMs, int steps, int32_t total) {
  if (steps <= 0) co_return;
  for (int i = 1; i <= steps; ++i) {
    if (eng::Label* player = Player.Get()) {
      player->SetText(Manager_Localize::Instance().GetStringFormat(LocalKeyPlayer, i, total));
    }
    co_await eng::task::Delay(static_cast<double>(durationMs / steps) / 1000.0);
  }
}

void Matching_UI_Common::Init(int32_t curr, int32_t max) {
  if (eng::Label* desc = Desc.Get()) desc->SetText(matching_windows::Localized(LocalKeyDesc));
  if (eng::Label* player = Player.Get()) {
    player->SetText(Manager_Localize::Instance().GetStringFormat(LocalKeyPlayer, curr, max));
  }
}

void Matching_UI_Common::SetTarget(int32_t total) {
  _targetRoot = nullptr;
  if (TargetTranforms.empty()) return;
  for (const Transform_Target& entry : TargetTranforms) {
    if (entry.Count == total) {
      _targetRoot = entry.Target;
      return;
    }
  }
  _targetRoot = total < TargetTranforms.front().Count ? TargetTranforms.front().Target : TargetTranforms.back().Target;
}

const Shared::Profile_User* Matching_UI_Common::GetPlayer() const {
  if (!_data) return nullptr;
  const std::string me = matching_windows::OwnUlid();
  for (const Shared::Profile_User& profile : _data->Profile_UserLists) {
    if (profile.accountUlid.Value() == me) return &profile;
  }
  return nullptr;
}

std::vector<Shared::Profile_User> Matching_UI_Common::GetUserList() const {
  std::vector<Shared::Profile_User> users;
  if (!_data) return users;
  const std::string me = matching_windows::OwnUlid();
  for (const Shared::Profile_User& profile : _data->Profile_UserLists) {
    if (profile.accountUlid.Value() != me) users.push_back(profile);
  }
  return users;
}

List_Common_Matching* Matching_UI_Common::CreateAvatar(eng::SceneObject* parent, const Shared::Profile_User* profile,
                                                       bool isMine) {
  ResourcesLoader* loader = ResourcesLoader::IsValidInstance() ? ResourcesLoader::Instance() : nullptr;
  if (!loader || !parent) return nullptr;
  List_Common_Matching* card = nullptr;
  try {
    card = loader->InstantiateByPath<List_Common_Matching>(List_Common_Matching::PrefabPath, parent);
  } catch (const std::exception& failure) {
    DebugLog::LogError(failure.what());
  }
  if (!card) return nullptr;
  if (profile) {
    card->Init(isMine, *profile);
  } else {
    card->InitSearching();
  }
  return card;
}

void Matching_UI_Common::SetAvatars() {
  eng::SceneObject* root = _targetRoot.Get();
  if (!root) return;
  const std::vector<Shared::Profile_User> users = GetUserList();
  const std::vector<eng::SceneObject*> slots = root->Children();
  for (size_t i = 0; i < slots.size(); ++i) {
    CreateAvatar(slots[i], i < users.size() ? &users[i] : nullptr, false);
  }
}

void Matching_UI_Common::RemapReferences(const eng::ObjectRemap& remap) {
  UICorvelPopup::RemapReferences(remap);
  for (Transform_Target& entry : TargetTranforms) remap.Remap(entry.Target);
  remap.Remap(Timer);
  remap.Remap(Desc);
  remap.Remap(Player);
  remap.Remap(Mine);
  _targetRoot = nullptr;
}

eng::task::Task<void> Go_UI_League_Spin::AwaitAnim() {
  return eng::task::Delay(static_cast<double>(AnimSeconds), eng::task::GetCancellationTokenOnDestroy(this));
}

}  // namespace Corvel::Lobby
