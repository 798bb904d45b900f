// The matching screen shown between the lobby and a game, and the spin-and-go roulette shown
// over it. Both stand on the system layer and survive the scene change from the lobby to the
// matching scene and the game scene, where the game shell takes them down.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/tasks/task.h"
#include "net/protocol/lobby_records.h"
#include "net/protocol/shared_values.h"
#include "ui/kit/ui_corvel.h"

namespace eng {
class Label;
class SceneObject;
}  // namespace eng

namespace Corvel::Lobby {

// One player card of the matching screen: the player's own (highlighted), an opponent, or a
// searching card without a name.
class List_Common_Matching : public eng::Cloneable<List_Common_Matching> {
 public:
  static constexpr const char* PrefabPath = "Assets/Bundles/Common/Prefab_Bundle/List_Common_Matching";

  // Set in the template.
  eng::ObjPtr<eng::SceneObject> Bg;
  eng::ObjPtr<eng::Label> NameText;
  eng::ObjPtr<eng::Label> SeerchingText;

  void Init(bool isMe, const Shared::Profile_User& profile);
  void InitSearching();
  void SetText(const std::string& name);
  // The nickname shown, or "" for a searching card.
  const std::string& ShownName() const { return _name; }
  bool IsMe() const { return _isMe; }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  std::string _name;
  bool _isMe = false;
};

class Matching_UI_Common : public eng::Cloneable<Matching_UI_Common, UIKit::UICorvelPopup> {
 public:
  static constexpr const char* PARAM_EnterData = "EnterData";
  static constexpr const char* PrefabPath = "Assets/Bundles/Common/Prefab_Bundle/Matching_UI_Common";

  // The window's parameter "EnterData".
  struct EnterData {
    int32_t Curr = 0;
    int32_t Max = 0;
    rt::NList<Shared::Profile_User> Profile_UserLists;
  };
  // One slot set: the room size it is for and the object holding one slot per opponent.
  struct Transform_Target {
    int32_t Count = 0;
    eng::ObjPtr<eng::SceneObject> Target;
  };

  // Set in the asset: how long the matching screen shows before the game, in seconds.
  float Delay = 3.0f;
  std::vector<Transform_Target> TargetTranforms;
  eng::ObjPtr<eng::Label> Timer;
  eng::ObjPtr<eng::Label> Desc;
  eng::ObjPtr<eng::Label> Player;
  eng::ObjPtr<eng::SceneObject> Mine;
  std::string LocalKeyDesc = "matching_find_text_Pentroll";
  std::string LocalKeyPlayer = "matching_players_text";

  void OnEnter() override;
  void OnExit() override;
  // Starts the loading sequence bound to the window: it stops with the window's removal.
  void StartLoading();
  bool IsLoading() const { return _loading; }
  const std::shared_ptr<EnterData>& Data() const { return _data; }

  void Init(int32_t curr, int32_t max);
  void SetTarget(int32_t total);
  eng::SceneObject* TargetRoot() const { return _targetRoot.Get(); }
  const Shared::Profile_User* GetPlayer() const;
  std::vector<Shared::Profile_User> GetUserList() const;
  List_Common_Matching* CreateAvatar(eng::SceneObject* parent, const Shared::Profile_User* profile, bool isMine);
  void SetAvatars();

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  eng::task::Task<void> Loading(int32_t curr, int32_t max);
  eng::task::Task<void> Searching(int durationMs, int steps);
  eng::task::Task<void> Counting(int durationMs, int steps, int32_t total);

  std::shared_ptr<EnterData> _data;
  eng::ObjPtr<eng::SceneObject> _targetRoot;
  int32_t _currCount = 0;
  int32_t _maxCount = 0;
  bool _loading = false;
};

class Go_UI_League_Spin : public UIKit::UICorvelPopup {
 public:
  // Set in the asset: the length of the roulette animation, in seconds.
  float AnimSeconds = 2.0f;

  void Init(std::shared_ptr<Shared::Result_Res_Spin_And_Go> result) { _result = std::move(result); }
  const std::shared_ptr<Shared::Result_Res_Spin_And_Go>& Result() const { return _result; }
  // Ends when the roulette animation has played (game time); canceled with the window.
  eng::task::Task<void> AwaitAnim();

 private:
  std::shared_ptr<Shared::Result_Res_Spin_And_Go> _result;
};

}  // namespace Corvel::Lobby
