// The Rozed game's screens as object templates: the board with its effects, guides, bottom
// bar, gauge and five columns; the card cell, the called ball, the history entry, the score
// popup, the notice, the clock warning, the item views, the choice window, the result popup, the
// pattern guide, the item guide (the board's item tooltip) and the bingo button (the board's
// own, and the copy a tutorial step lays over it).
// Each is registered by a builder name; the content's Rozed prefab bundle ships one ".prefab"
// file a screen under the screen's asset path, holding that name. The board and the choice
// window name the pieces they instantiate by the keys the resource loader gives those paths.
#pragma once

#include <string>
#include <vector>

namespace eng {
class Label;
class LayoutRect;
class SceneObject;
}  // namespace eng

namespace Corvel::Game::Rozed::Templates {

// One screen: a short key ("board", "result", ...), its asset path and its builder's name.
struct Entry {
  std::string key;
  std::string path;
  std::string builder;
};

// Every screen, the board first.
std::vector<Entry> Entries();

// The asset keys of the pieces the board and the choice window instantiate.
struct PieceGuids {
  std::string result, cell, ball, history, score, choice, notice, item, time, itemGuide;
};
// The pieces' keys as the resource loader gives them for their asset paths ("" for one it
// does not know).
PieceGuids PieceGuidsOfPaths();

// The start button of the board's first-tutorial panel.
inline constexpr const char* WithDrawStartName = "Button_WithDraw_Start";

// The object's rectangle, stretched over its parent.
eng::LayoutRect* Stretch(eng::SceneObject* object);
// A label on a new child object in the parent's top-left corner.
eng::Label* LabelUnder(eng::SceneObject* parent, const std::string& name);

// The board with its effects, guides, bottom bar, gauge and five columns.
eng::SceneObject* Board(const PieceGuids& pieces);
// The bingo button: its default and can-bingo looks; a tap tells its listener.
eng::SceneObject* RozedButton();
// A card cell: a tappable rectangle with one look per state.
eng::SceneObject* Cell();
eng::SceneObject* Ball();
eng::SceneObject* History();
eng::SceneObject* Score();
eng::SceneObject* Notice();
eng::SceneObject* Time();
eng::SceneObject* Item();
eng::SceneObject* ChoiceBall(const std::string& ballGuid);
// The result popup, its OK under "Button_Rozed_Result_OK". Every row has an "Icon" image: a
// statistics row shows the icon of the statistic it is opened with, the total row its own.
eng::SceneObject* Result();
// The content's resource-map ids of the result rows' icons, one a statistics type in the types'
// order (daubs, bingos, multi-bingos, double score, full house, its time bonus, penalties), and
// the total row's.
inline constexpr const char* ResultIconIds[] = {
    "rozed-result-icon-daubs",       "rozed-result-icon-bingos",
    "rozed-result-icon-multibingos", "rozed-result-icon-doublescore",
    "rozed-result-icon-fullhouse",   "rozed-result-icon-fullhousetimebonus",
    "rozed-result-icon-penalties"};
inline constexpr const char* ResultTotalIconId = "rozed-result-icon-total";

// Registers every builder under its name (the board and the choice window resolve their pieces
// when built) and the result rows' icons where the content's resource map points their ids;
// registering again replaces them.
void RegisterRozedTemplates();

}  // namespace Corvel::Game::Rozed::Templates
