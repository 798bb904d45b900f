// The nudge to use items lying unused in their slots, over the board's item slots: in a
// league-tutorial match a cursor marker at each slot whose item waited 0.5 s unused; in a
// normal match, once in the player's life on this device, a tooltip with an alarm when every
// slot holds such an item. Replays and the scripted tutorial show nothing.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/runtime/named_enum.h"
#include "games/rules/rozed/rozed_define.h"

namespace eng {
class SceneObject;
}

namespace Corvel::UIKit {
class Player_Sound;
}

namespace Corvel::Game::Rozed::UI {

RT_ENUM(RozedItemGuideType, int32_t, (None, 0)(Cursor, 1)(Tooltip, 2))

class UI_Rozed_ItemGuide : public eng::Behaviour {
 public:
  using eGuideType = RozedItemGuideType;
  // The board's sound controller: plays a code, giving the playing sound or empty.
  using SoundController =
      std::function<std::shared_ptr<UIKit::Player_Sound>(std::string_view code)>;

  static constexpr float Delay = 0.5f;
  static constexpr const char* kPrefKey = "UI_Rozed_ItemGuide_ToolTip";
  static constexpr const char* kAlarm = "S_ROZED_NOITEMALARM";

  class Transform_Guide {
   public:
    RozedItemGuideType eGuideType = RozedItemGuideType::None;
    eng::ObjPtr<eng::SceneObject> Root;
    std::vector<eng::ObjPtr<eng::SceneObject>> ItemSlot;
    eng::ObjPtr<eng::SceneObject> Extra;

    void Init(SoundController soundController);
    void On(int slotIndex, bool value);
    void OnChanged(int slotIndex, bool active);
    void SetActiveCallback(std::function<void(RozedItemGuideType)> callback) {
      _callback = std::move(callback);
    }
    void PlaySound();
    void ReleaseSound();
    void Release() { ReleaseSound(); }
    bool IsAlarmPlaying() const;

   private:
    void ShowAll(bool shown);

    SoundController _soundController;
    std::shared_ptr<UIKit::Player_Sound> _sound;
    std::map<int, bool> _flags;
    std::function<void(RozedItemGuideType)> _callback;
  };

  std::vector<Transform_Guide> Transform_Guides;

  static eGuideType GetGuideType(bool isReplay, bool isTutorial, bool isLeagueTutorial);
  void Init(bool isReplay, bool isTutorial, bool isLeagueTutorial, SoundController soundController);
  void OnGenItem(int slotIndex, GameLogic::Rozed::ItemType itemType);
  void OnUseItem(int slotIndex, GameLogic::Rozed::ItemType itemType);
  void OnUpdate(float deltaTime);
  void ActiveCallback(eGuideType type);
  bool IsValid() const { return _currentGuide != nullptr; }
  static bool hasActivated();
  eGuideType GuideType() const { return _guideType; }
  Transform_Guide* CurrentGuide() { return _currentGuide; }

 protected:
  void OnDestroy() override;

 private:
  struct SlotTimer {
    float due = 0;
    bool holds = false;
  };
  std::map<int, SlotTimer> _activeTimer;
  Transform_Guide* _currentGuide = nullptr;
  eGuideType _guideType = eGuideType::None;
};

}  // namespace Corvel::Game::Rozed::UI
