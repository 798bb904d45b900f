// An item in a slot of the Rozed board, taken from the object pool: the icon of its type, a
// tap that reports it to the board (which hands a use log to the game), the end of its appear
// animation, and a close that gives it back through the board's callback.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "games/rules/rozed/rozed_events.h"

namespace eng {
class Animator;
class ParticleSystem;
}  // namespace eng

namespace Corvel::Game::Rozed::UI {

class Icon_UI_Item;

class UI_Item : public eng::Behaviour, public eng::IAnimationEventReceiver {
 public:
  class IListener {
   public:
    virtual ~IListener() = default;
    virtual void OnClick(UI_Item* item) = 0;
    virtual void OnEndAnim(int32_t slotIndex) = 0;
  };
  struct ItemIcon {
    GameLogic::Rozed::ItemType ItemType = GameLogic::Rozed::ItemType::None;
    eng::ObjPtr<Icon_UI_Item> Icon;
  };
  static constexpr const char* AppearState = "RozedItemAppear";
  // The event the appear clip sends at its end, with the clip's name.
  static constexpr const char* EndAnimEvent = "OnEndAnim";

  std::vector<ItemIcon> ItemIcons;
  // Plays the appear state when the item is opened.
  eng::ObjPtr<eng::Animator> Animator;
  // Switched off whenever the view is enabled and restarted when the item is shown; absent
  // when the asset has none.
  std::optional<std::vector<eng::ObjPtr<eng::ParticleSystem>>> ParticleSystems;

  const GameLogic::Rozed::OnGenItem& Item() const { return _item; }
  void Open(IListener* listener, const GameLogic::Rozed::OnGenItem& item);
  // Shows the icon of the item's type (the last one listed for it) and returns it.
  Icon_UI_Item* GetIcon(const GameLogic::Rozed::OnGenItem& item);
  void SetCloseCallback(std::function<void(UI_Item*)> callback) {
    _closeCallback = std::move(callback);
  }
  void OnClick();
  // The close callback runs once and is cleared.
  void Close();
  // Called by the appear animation at its end.
  void OnEndAnim(std::string_view clip);
  void OnAnimationEvent(const eng::AnimationEvent& event) override;
  Icon_UI_Item* CurrentIcon() const { return _currIcon.Get(); }
  // Every present effect switched on, then each stopped and started again.
  void PlayParticles();
  void SetActiveParticles(bool active);

 protected:
  void OnEnable() override { SetActiveParticles(false); }

 private:
  GameLogic::Rozed::OnGenItem _item;
  IListener* _listener = nullptr;
  std::function<void(UI_Item*)> _closeCallback;
  eng::ObjPtr<Icon_UI_Item> _currIcon;
};

}  // namespace Corvel::Game::Rozed::UI
