// The matching screen shown between the lobby and a game, and the spin-and-go roulette shown
// over it. Both stand on the system layer and survive the scene change from the lobby to the
// matching scene and the game scene, where the game shell takes them down.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/tasks/task.h"
#include "lobby/slot_spin_and_go.h"
#include "net/protocol/lobby_records.h"
#include "net/protocol/shared_values.h"
#include "ui/kit/ui_corvel.h"

namespace eng {
class Animator;
class Behaviour;
class Label;
class SceneObject;
}  // namespace eng

namespace Corvel::UIKit {
class Amount_UI_Currency;
}

namespace Corvel::Account {
class UIAvatar;
}

namespace Corvel::Lobby {

// One player card of the matching screen: the player's own (highlighted), an opponent, or a
// searching card without a name.
class List_Common_Matching : public eng::Cloneable<List_Common_Matching> {
 public:
  static constexpr const char* PrefabPath =
      "Assets/Bundles/Common/Prefab_Bundle/List_Common_Matching";

  // Set in the template.
  eng::ObjPtr<eng::SceneObject> Bg;
  eng::ObjPtr<Account::UIAvatar> UIAvatar;
  eng::ObjPtr<eng::Label> NameText;
  eng::ObjPtr<eng::Label> SeerchingText;

  void Init(bool isMe, const Shared::Profile_User& profile);
  void InitSearching();
  // The avatar without its custom photo and tap listener, then the signed-in player's own
  // profile when isMe, else the given one (none for a searching card).
  void SetAvatar(bool isMe, const Shared::Profile_User* profile);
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
  static constexpr const char* PrefabPath =
      "Assets/Bundles/Common/Prefab_Bundle/Matching_UI_Common";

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

  // Starts one turn of the countdown ring. The ring's class belongs to the game screens above
  // the lobby: the start-up fills this; without it the ring stays still.
  using FxTimerStarter = std::function<void(eng::Behaviour& fxTimer)>;
  static void SetFxTimerStarter(FxTimerStarter starter);

  // Set in the asset: how long the matching screen shows before the game, in seconds.
  float Delay = 3.0f;
  // The countdown ring, started at each count, and the animator that plays the state named
  // like the chosen slot set once the slots are filled; each may be absent.
  eng::ObjPtr<eng::Behaviour> FxTimer;
  eng::ObjPtr<eng::Animator> Animator;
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
  List_Common_Matching* CreateAvatar(eng::SceneObject* parent, const Shared::Profile_User* profile,
                                     bool isMine);
  void SetAvatars();

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  eng::task::Task<void> Loading(int32_t curr, int32_t max);
  eng::task::Task<void> Searching(int durationMs, int steps);
  eng::task::Task<void> Counting(int durationMs, int steps, int32_t total);
  void StartFxTimer();

  std::shared_ptr<EnterData> _data;
  eng::ObjPtr<eng::SceneObject> _targetRoot;
  int32_t _currCount = 0;
  int32_t _maxCount = 0;
  bool _loading = false;
};

// The prize spin before a spin-and-go game: a one-reel slot lands on the component the
// server picked and the winner reward and the resulting prize are shown. Two chains run
// beside the slot's own state machines, both as routines of the screen (dropped with it):
// from Init the spin countdown and the spin start, from the opened hook the reeling
// animation, the result, the hit and the idle time, after which AwaitAnim ends.
class Go_UI_League_Spin : public eng::Cloneable<Go_UI_League_Spin, UIKit::UICorvelPopup> {
 public:
  struct RewardRoot {
    Shared::REWARD_TYPE Type = Shared::REWARD_TYPE::_UNKNOWN;
    eng::ObjPtr<eng::SceneObject> Root;
    eng::ObjPtr<UIKit::Amount_UI_Currency> Amount;

    void Set(const Shared::ItemTypeValue& reward) const;
  };
  // Scene nodes shown only for one reward type.
  struct Group_Active_Transform {
    Shared::REWARD_TYPE Type = Shared::REWARD_TYPE::_UNKNOWN;
    std::vector<eng::ObjPtr<eng::SceneObject>> Trs;

    void SetActive(bool active) const;
  };
  // The same strip for every reel.
  class Provider_Symbol
      : public Corvel::Slot::Render::IProvider_Symbol<Shared::Component_Spin_And_Go_Roulette> {
   public:
    explicit Provider_Symbol(std::vector<Shared::Component_Spin_And_Go_Roulette> components)
        : _components(std::move(components)) {}
    std::vector<Shared::Component_Spin_And_Go_Roulette> GetSymbols(int /*reelIndex*/) override {
      return _components;
    }

   private:
    std::vector<Shared::Component_Spin_And_Go_Roulette> _components;
  };

  // Set in the asset.
  std::vector<RewardRoot> RewardRoots;
  std::vector<RewardRoot> ResultRoots;
  std::vector<Group_Active_Transform> Group_Active_Transforms;
  eng::ObjPtr<Corvel::Slot::Render::Slot_Spin_And_Go> Slot;
  // Seconds from Init to the spin start.
  float SpinDelay = 0.5f;
  // Animation state played once the screen has opened.
  std::string Reeling = "Reeling";
  // Seconds from that animation to the result.
  float ReelingDuration = 2.0f;
  std::string HitHigh = "HitHigh";
  std::string HitLow = "HitLow";
  // Seconds from the hit animation to the end of the sequence.
  float HitIdleDuration = 1.5f;

  void OnEnter() override;
  void OnOpen() override;
  // Called once by the opener right after the screen is added.
  void Init(std::shared_ptr<Shared::Result_Res_Spin_And_Go> result);
  const std::shared_ptr<Shared::Result_Res_Spin_And_Go>& Result() const { return _result; }
  // Ends on the first frame the sequence has ended (game time); canceled with the window.
  eng::task::Task<void> AwaitAnim();

  bool IsHighReward() const { return _isHighReward; }
  void SetRewardAnim(bool isSpecial) { _isHighReward = isSpecial; }
  void PlayHaptic(const std::string& key);

  // The shuffled strip the reel shows, and the picked component's place in it (-1: none).
  const std::vector<Shared::Component_Spin_And_Go_Roulette>& Strip() const { return _strip; }
  int StopIndex() const { return _stopIndex; }
  bool IsEndAnim() const { return _isEndAnim; }
  // The shuffle's seed for the next Init; without one each Init draws a fresh seed.
  void SetShuffleSeed(int32_t seed) { _shuffleSeed = seed; }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  eng::task::Task<void> SpinPlay();
  void StartSpin();
  eng::task::Task<void> Play();
  eng::task::Task<void> PlaySlot();
  void InitStopIndex(int32_t pickIdx);
  static void InitRoots(const std::vector<RewardRoot>& roots, const Shared::ItemTypeValue* reward);
  void InitReward(const Shared::ItemTypeValue* reward);
  void InitResult(const Shared::ItemTypeValue* reward);
  // The picked component of the result's own list, or none.
  const Shared::Component_Spin_And_Go_Roulette* RewardInfo(
      const Shared::Result_Spin_And_Go& result);
  void SetTransform(Shared::REWARD_TYPE type);
  void PlayState(const std::string& stateName);

  std::shared_ptr<Shared::Result_Res_Spin_And_Go> _result;
  std::vector<Shared::Component_Spin_And_Go_Roulette> _strip;
  std::optional<int32_t> _shuffleSeed;
  bool _isEndAnim = false;
  int _stopIndex = -1;
  bool _isHighReward = false;
};

}  // namespace Corvel::Lobby
