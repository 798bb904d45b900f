/*
 * Lets the tutorial steer the open bubble screen without holding on to it. Each port call looks
 * the screen up afresh, then goes on to its board or launcher, so the port can be registered
 * before any screen exists. With no active screen the pointer getters give null, SetLock does
 * nothing and the outline calls return false.
 */
#include "games/session/bubble/screen/bubble_tutorial_port.h"

#include <memory>
#include <string>

#include "engine/core/scene_object.h"
#include "engine/runtime/named_enum.h"
#include "engine/ui/layout_rect.h"
#include "games/rules/bubble/bubble_map.h"
#include "games/session/bubble/screen/bubble.h"
#include "games/session/bubble/screen/bubble_map.h"
#include "games/session/bubble/screen/bubble_shooter.h"
#include "games/session/bubble/screen/ui_bubble_main_game.h"
#include "games/session/tutorial/in_game_ports.h"

namespace Game::Bubble {

namespace bubble_tutorial_port {

namespace BbData = Corvel::GameLogic::Bubble::Data;

// The open game screen; none while it is not open.
UIBubbleMainGame* Screen() {
  UIBubbleMainGame* screen = eng::FindFirstObjectByType<UIBubbleMainGame>();
  return screen && screen->IsActiveAndEnabled() ? screen : nullptr;
}

BubbleMap* Map() {
  UIBubbleMainGame* screen = Screen();
  return screen ? screen->bubbleMap.Get() : nullptr;
}

class Port final : public Corvel::Data::Tutorial::IBubbleTutorialPort {
 public:
  Corvel::GameLogic::Router_Game_Event* Router() override {
    UIBubbleMainGame* screen = Screen();
    // The raw pointer does not keep the router alive, so a caller should use it at once and fetch
    // it again later.
    return screen ? screen->BubbleEventRouter().get() : nullptr;
  }
  void SetLock(int32_t flags) override {
    if (UIBubbleMainGame* screen = Screen()) screen->SetLock(flags);
  }
  eng::LayoutRect* ShooterRect() override {
    UIBubbleMainGame* screen = Screen();
    BubbleShooter* shooter = screen ? screen->bubbleShooter.Get() : nullptr;
    return shooter ? eng::LayoutRect::Of(shooter->GetSceneObject()) : nullptr;
  }
  bool OutlineRow(int32_t row, bool enable) override {
    BubbleMap* map = Map();
    if (map) map->SetBubbleOutline(eBubbleOutLineType::Line, row, enable);
    // Tells whether there was a board to ask, not whether the row held a bubble.
    return map != nullptr;
  }
  bool OutlineColor(const std::string& colorName, bool enable) override {
    BubbleMap* map = Map();
    if (!map) return false;
    BbData::eBubbleType color{};
    // A name that does not parse, an undefined value or Max outlines nothing, yet the answer is
    // true because the board exists.
    if (!rt::TryParse(colorName, color, false) || !rt::IsDefined(color) ||
        color == BbData::eBubbleType::Max) {
      return true;
    }
    map->SetBubbleOutline(eBubbleOutLineType::Color, color, enable);
    return true;
  }
  bool OutlinePos(int32_t x, int32_t y, bool enable) override {
    BubbleMap* map = Map();
    if (map) map->SetBubbleOutline(eBubbleOutLineType::Pos, BbData::Position{x, y}, enable);
    return map != nullptr;
  }
  bool OutlineShooter(bool enable) override {
    UIBubbleMainGame* screen = Screen();
    BubbleShooter* shooter = screen ? screen->bubbleShooter.Get() : nullptr;
    if (!shooter) return false;
    // With no current ball there is nothing to mark, and the result is still true.
    if (Bubble* current = shooter->CurrentBubble()) current->SetEnableOutline(enable);
    return true;
  }
  bool OutlineAll(bool enable) override {
    UIBubbleMainGame* screen = Screen();
    if (!screen) return false;
    // Searches from the screen's object rather than the map, so a Bubble anywhere below it is
    // reached; the true argument takes in inactive ones.
    for (Bubble* bubble : screen->GetSceneObject()->GetComponentsInChildren<Bubble>(true)) {
      bubble->SetEnableOutline(enable);
    }
    return true;
  }
};

}  // namespace bubble_tutorial_port

void RegisterBubbleTutorialPort() {
  Corvel::Data::Tutorial::SetBubbleTutorialPort(std::make_shared<bubble_tutorial_port::Port>());
}

}  // namespace Game::Bubble
