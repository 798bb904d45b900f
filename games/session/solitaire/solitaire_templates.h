// The Solitaire screens as object templates for the client: the card view, the board with its
// piles, labels, undo, rules and exit buttons and drop area, the result popup with its OK and
// the rules window with its pages. Each is
// registered under its resource path below "games/solitaire/prefabs/"; the Solitaire game scene
// names them by the GUIDs that the content's resource map gives these paths. And the popup that
// closes the tutorial game, which the tutorial's script opens by its asset path in the
// content's Solitaire prefab bundle.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace eng {
class SceneObject;
}
namespace Corvel::Util {
class ISpritePathTable;
}

namespace Corvel::Game::SolitaireTemplates {

// The resource paths of the templates (without "assets/resources/"), the board first.
inline constexpr const char* BoardPath = "games/solitaire/prefabs/solitaireboard";
inline constexpr const char* CardPath = "games/solitaire/prefabs/solitairecard";
inline constexpr const char* ResultPath = "games/solitaire/prefabs/solitaireresult";
inline constexpr const char* RulesPath = "games/solitaire/prefabs/solitairerules";
// The rules pages' pictures: RulesPicturePath + the page number, 1 to 5.
inline constexpr const char* RulesPicturePath = "games/solitaire/rules/solitairerulespage";
// The localisation keys of a rules page: prefix + the page number + "_title" or "_desc".
inline constexpr const char* RulesKeyPrefix = "solitaire_rules_page_";
// The tutorial's finish popup's asset path (also its builder's name), its OK button's object
// name and its texts' keys.
inline constexpr const char* TutorialFinishPath =
    "Assets/Bundles/Solitaire/Ingame_Bundle/Prefab/UI_Solitaire_TutorialFinish";
inline constexpr const char* TutorialFinishOkName = "Button_TutorialFinish_OK";
inline constexpr const char* TutorialFinishTitleKey = "Tutorial_Solitaire_Finish_Title";
inline constexpr const char* TutorialFinishTextKey = "Tutorial_Solitaire_Finish_Text";

// The card view: image with the sprite table, a shadow, and (withAnimator) an animator with
// the six states, 0.2 s each, the flips swapping the sprite at 0.1 s.
eng::SceneObject* Card(std::shared_ptr<Util::ISpritePathTable> table, bool withAnimator);
// The board: piles at fixed screen points (cards of the template cardGuid), labels, buttons and
// the drop area under them; taps on the stock land on "StockTap", drawn above its cards.
eng::SceneObject* Board(const std::string& cardGuid);
// The result popup: its three score labels and an "OK" button bound to its OK.
eng::SceneObject* Result();
// The rules window: the shown page's title, picture and text, the five pages' indicators,
// "Next" (pages 1 to 4) and "Continue" (page 5), which closes the window. Each page names its
// texts by localisation keys and its picture by the GUID of the content's resource map.
eng::SceneObject* Rules();

// The tutorial's finish popup: its title and text over an OK button that closes it.
eng::SceneObject* TutorialFinish();

// Registers the four templates and the rules pages' pictures; the board's cards are the template
// the resource loader knows under CardPath, their faces the sprites of the table in spriteTableFile
// (registered here; a missing table leaves the cards without faces). Registering again replaces
// them.
void RegisterSolitaireTemplates(const std::string& spriteTableFile);

}  // namespace Corvel::Game::SolitaireTemplates
