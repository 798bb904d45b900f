/*
 * Builds in code the object trees for the league spin screen, its reel and its symbol. They are
 * linked by guid rather than by pointer: the screen's slot stores the reel's guid and the reel
 * stores the symbol's. One table of reward types drives the reward and result displays, the
 * decorations and both looks of a symbol, so a type added there appears in all of them. The
 * builders return a root created without a parent.
 */
#include "lobby/spin_and_go_templates.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_builder.h"
#include "lobby/matching_windows.h"
#include "lobby/slot_spin_and_go.h"
#include "net/protocol/shared_values.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/template_buttons.h"

namespace Corvel::Lobby::Templates {

using eng::UiBuilder;

namespace spin_and_go_templates {

using Shared::REWARD_TYPE;

// The reward types a spin-and-go league pays in, each with the name its nodes carry.
const std::vector<std::pair<REWARD_TYPE, std::string>>& RewardTypes() {
  // Built on the first call and kept, so the returned reference stays valid. The name becomes part
  // of node names such as "RewardGem", "GemDeco" and "PlainGem".
  static const std::vector<std::pair<REWARD_TYPE, std::string>> types = {
      {REWARD_TYPE::GEM, "Gem"}, {REWARD_TYPE::CASH, "Cash"}};
  return types;
}

UIKit::Amount_UI_Currency* Amount(eng::SceneObject* parent, eng::Vector2 size) {
  eng::SceneObject* object = UiBuilder::Node(parent, "Amount", {0, 0}, size);
  auto* amount = object->AddComponent<UIKit::Amount_UI_Currency>();
  // For a width of 400 the icon sits at x = -200 + 40 = -160 and the text is 320 wide at x = 40.
  // Taken as centres, the icon ends at -125 and the text starts at -120, so the two do not
  // overlap. The offsets are fixed, so a much smaller width needs new ones.
  amount->Icon = UiBuilder::Child<eng::Image>(object, "Icon", {-size.x / 2 + 40, 0}, {70, 70});
  amount->Text = UiBuilder::Text(object, "Text", {40, 0}, {size.x - 80, size.y});
  return amount;
}

// One display per reward type, hidden until the screen shows its reward.
std::vector<Go_UI_League_Spin::RewardRoot> RewardDisplays(eng::SceneObject* parent,
                                                          const std::string& prefix,
                                                          eng::Vector2 at) {
  std::vector<Go_UI_League_Spin::RewardRoot> roots;
  for (const auto& [type, name] : RewardTypes()) {
    eng::SceneObject* node = UiBuilder::Node(parent, prefix + name, at, {400, 100});
    node->SetActive(false);
    roots.push_back({type, node, Amount(node, {400, 100})});
  }
  return roots;
}

// Takes the state names from the screen's own fields, so the controller's states carry the names
// the screen holds. The clips are created with a name only.
std::shared_ptr<eng::AnimatorController> ScreenStates(const Go_UI_League_Spin& screen) {
  auto controller = std::make_shared<eng::AnimatorController>(LeagueSpinScreenName);
  controller->AddState(LeagueSpinIdleState,
                       std::make_shared<eng::AnimationClip>(LeagueSpinIdleState), true);
  for (const std::string& state : {screen.Reeling, screen.HitHigh, screen.HitLow})
    controller->AddState(state, std::make_shared<eng::AnimationClip>(state), true);
  return controller;
}

}  // namespace spin_and_go_templates

namespace detail = spin_and_go_templates;

eng::SceneObject* LeagueSpinScreen(const std::string& reelGuid) {
  eng::SceneObject* root = UiBuilder::Stretched(nullptr, LeagueSpinScreenName);
  auto* animator = root->AddComponent<eng::Animator>();
  auto* screen = root->AddComponent<Go_UI_League_Spin>();
  UI::Templates::FixedText(root, "Text_Title", {0, 760}, {700, 100}, "Spin & Go");
  UI::Templates::FixedText(root, "Text_Reward_Caption", {0, 620}, {600, 70}, "Winner's prize");
  screen->RewardRoots = detail::RewardDisplays(root, "Reward", {0, 540});
  UI::Templates::FixedText(root, "Text_Result_Caption", {0, -440}, {600, 70}, "Your prize");
  screen->ResultRoots = detail::RewardDisplays(root, "Result", {0, -520});
  for (const auto& [type, name] : detail::RewardTypes()) {
    eng::SceneObject* deco = UiBuilder::Node(root, name + "Deco", {0, 0}, {1080, 1920});
    deco->SetActive(false);
    // The group is a list, here with a single node, so more nodes can be switched for the same
    // reward type.
    screen->Group_Active_Transforms.push_back({type, {deco}});
  }
  eng::SceneObject* slotObject = UiBuilder::Node(root, "Slot", {0, 40}, {400, 300});
  auto* slot = slotObject->AddComponent<Corvel::Slot::Render::Slot_Spin_And_Go>();
  slot->ReelPrefabGuid = reelGuid;
  slot->SlotData_.ReelCount = 1;
  // Three symbols at 100 make 300, the height of this slot node and of the reel root, and 100 is
  // also the height of the symbol root. Change these sizes together.
  slot->ReelData_.SymbolCount = 3;
  slot->ReelData_.PaddingCount = 1;
  slot->ReelData_.SymbolPadding = 100.0f;
  // Read as time and value pairs, the start curve goes from 0 to -1 in 0.25 and the end curve from
  // 1 back to 0 in 0.5.
  slot->ReelData_.StartCurve = eng::AnimationCurve::Linear(0.0f, 0.0f, 0.25f, -1.0f);
  slot->ReelData_.EndCurve = eng::AnimationCurve::Linear(0.0f, 1.0f, 0.5f, 0.0f);
  screen->Slot = slot;
  screen->SpinDelay = 0.5f;
  screen->ReelingDuration = 2.0f;
  screen->HitIdleDuration = 1.5f;
  // Comes after the screen component exists, because the states are named from its fields.
  // Changing Reeling, HitHigh or HitLow later would not rename the states already added.
  animator->SetRuntimeAnimatorController(detail::ScreenStates(*screen));
  return root;
}

eng::SceneObject* LeagueSpinReel(const std::string& symbolGuid) {
  eng::SceneObject* root = UiBuilder::Node(nullptr, LeagueSpinReelName, {0, 0}, {400, 300});
  auto* reel = root->AddComponent<Corvel::Slot::Render::Reel_Spin_And_Go>();
  // With this set, CreateSymbol puts its copies under "Symbols"; left empty, they would go
  // directly under the reel's object.
  reel->SymbolRoot = UiBuilder::Node(root, "Symbols", {0, 0}, {400, 300});
  reel->SymbolPrefabGuid = symbolGuid;
  return root;
}

eng::SceneObject* LeagueSpinSymbol() {
  namespace R = Corvel::Slot::Render;
  eng::SceneObject* root = UiBuilder::Node(nullptr, LeagueSpinSymbolName, {0, 0}, {400, 100});
  auto* symbol = root->AddComponent<R::Symbol_Spin_And_Go>();
  eng::SceneObject* detailObject = UiBuilder::Node(root, "Detail", {0, 0}, {400, 100});
  auto* render = detailObject->AddComponent<R::Render_Spin_And_Go_Symbol>();
  for (const auto& [type, name] : detail::RewardTypes()) {
    // The plain nodes are not hidden here, since the first SetSymbol goes through all InitRoots
    // and leaves only those of the matching type shown.
    eng::SceneObject* plain = UiBuilder::Node(root, "Plain" + name, {0, 0}, {100, 100});
    plain->AddComponent<eng::Image>();
    symbol->InitRoots.push_back({type, plain});
    eng::SceneObject* shown = UiBuilder::Node(detailObject, "Detail" + name, {0, 0}, {400, 100});
    // Must start hidden: before the first spin ShowLook touches only the plain roots, so an active
    // detail node would show along with them.
    shown->SetActive(false);
    render->SymbolRoots.push_back({type, shown, detail::Amount(shown, {400, 100})});
  }
  // The symbol reaches its detailed look only through this pointer. Without it the spin would hide
  // the plain look and show nothing in its place.
  symbol->Render_Spin_And_Go_Symbol = render;
  return root;
}

}  // namespace Corvel::Lobby::Templates
