/*
 * Turns the build's game code into the scene component that runs the game. GameShellName is the
 * single place where the code becomes a shell name; AddGameShell compares that name to pick the
 * component, and ReportBuildGame logs it. An empty name is the signal for failure and leads to
 * UnknownGameScene, which goes back to the lobby. RegisterGameTemplates does not depend on the
 * game code and only adds templates to the registries.
 */
#include "app/root/game_shells.h"

#include "app/scenes/shells/game_scenes.h"
#include "appcore/settings/settings_game.h"
#include "engine/assets/asset_registry.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "games/session/game_impl/game_impl.h"
#include "games/session/solitaire/solitaire_templates.h"
#include "net/protocol/shared_values.h"
#include "ui/kit/popups/popup_ui_tool_tip.h"

namespace Corvel::App {

namespace game_shells_detail {

// The shell of a build whose game code names no game: it enters like any game shell, then
// leaves for the lobby through the failure road.
class UnknownGameScene final : public Base_Game_Scene {
 public:
  void OnEnter() override {
    Base_Game_Scene::OnEnter();
    // The base class enters first, so the shell is set up like any other before the failure road
    // takes it down.
    FailToLobby("the game code '" + BuildScript::Settings_Game::Instance()->Code +
                "' names no game");
  }
  void OnExit() override { ExitAndClear(); }
};

}  // namespace game_shells_detail

std::string GameShellName(const std::string& gameCode) {
  const auto type = Factory_Game_Impl::ParseGameType(gameCode);
  if (!type) return {};
  // Tested ahead of the switch because this type is the factory's own constant and has no case
  // among the Shared::GameType values below.
  if (*type == Factory_Game_Impl::YachtGameType) return "YachtScene";
  switch (static_cast<Shared::GameType>(*type)) {
    case Shared::GameType::ROZED:
      return "RozedScene";
    case Shared::GameType::SOLITAIRE:
      return "SolitaireScene";
    case Shared::GameType::BUBBLE:
      return "BubbleScene";
  }
  // A code that parses to a type without a case above ends here, so callers see the same empty
  // name as for a code that does not parse.
  return {};
}

void AddGameShell(eng::SceneObject& root) {
  const std::string shell = GameShellName(BuildScript::Settings_Game::Instance()->Code);
  // The literals must match those GameShellName returns. A new game needs a case there and a
  // branch here; with only the first, its name falls through to UnknownGameScene.
  if (shell == "RozedScene") {
    root.AddComponent<RozedScene>();
  } else if (shell == "SolitaireScene") {
    auto* scene = root.AddComponent<SolitaireScene>();
    // The board, result and rules windows by their GUIDs in the content's resource map.
    scene->gameBoardObject = "solitaire-board";
    scene->resultObject = "solitaire-result";
    scene->rulesObject = "solitaire-rules";
  } else if (shell == "BubbleScene") {
    root.AddComponent<BubbleScene>();
  } else if (shell == "YachtScene") {
    root.AddComponent<YachtScene>();
  } else {
    root.AddComponent<game_shells_detail::UnknownGameScene>();
  }
}

void RegisterGameTemplates(const std::string& contentFolder) {
  // The path is joined with its own leading slash, so the folder is given without a trailing one:
  // "content" becomes "content/Settings/Solitaire/Solitaire_Card_Sprites.json".
  Game::SolitaireTemplates::RegisterSolitaireTemplates(
      contentFolder + "/Settings/Solitaire/Solitaire_Card_Sprites.json");
  // The tool tip the game screens open over a button (the bubble shooter's pattern tip), which
  // the system resource paths name.
  eng::AssetRegistry::RegisterTemplate("ui/prefabs/tooltippopup", [] {
    eng::SceneObject* root = eng::SceneObject::Create("TooltipPopup");
    root->AddComponent<eng::LayoutRect>()->SetSizeDelta({400, 120});
    auto* tip = root->AddComponent<UI::Popup_UI_Tool_Tip>();
    tip->Desc = eng::SceneObject::Create("Desc", root)->AddComponent<eng::Label>();
    tip->_direction = eng::SceneObject::Create("Arrow", root)->AddComponent<eng::Image>();
    return root;
  });
}

void ReportBuildGame() {
  const std::string code = BuildScript::Settings_Game::Instance()->Code;
  const auto type = Factory_Game_Impl::ParseGameType(code);
  if (!type) {
    eng::Log::Warning(
        "client: the game code '" + code +
        "' names no game type; it keeps game type 0 (none), which no game implements");
    return;
  }
  // The five-dice type is named by hand, again because it is matched against the factory's
  // constant; the other types get their text from rt::ToString.
  const std::string name = *type == Factory_Game_Impl::YachtGameType
                               ? std::string("YACHT")
                               : std::string(rt::ToString(static_cast<Shared::GameType>(*type)));
  eng::Log::Info("client: the game code '" + code + "' plays game type " + name + " (" +
                 std::to_string(*type) + ") in its " + GameShellName(code));
}

}  // namespace Corvel::App
