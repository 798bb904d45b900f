/*
 * Looks up a face's sprite by comparing symbol lists with the definition entries, and its colour
 * by suit alone. Both lookups fall back to a default when nothing fits.
 */
#include "games/dice/model/definitions_roll_mere_face.h"

#include <algorithm>

namespace Rollmere {

std::shared_ptr<eng::Sprite> Definitions_Roll_Mere_Face::GetSpriteForFace(
    const Face_Yacht_Die* face) const {
  if (face == nullptr || face->values.empty()) return defaultSprite;
  for (const Definition_Face_Sprite& definition : faceSpriteDefinitions) {
    // Equal length plus containment ignores order: a face 5|2 matches an entry of Two and Five,
    // while a plain 2 fails on size.
    if (definition.faceSymbols.size() != face->values.size()) continue;
    const bool all = std::all_of(face->values.begin(), face->values.end(), [&](DieSymbolEnum s) {
      return std::find(definition.faceSymbols.begin(), definition.faceSymbols.end(), s) !=
             definition.faceSymbols.end();
    });
    if (all) return definition.sprite;
  }
  return defaultSprite;
}

eng::Color Definitions_Roll_Mere_Face::GetColorForFace(const Face_Yacht_Die* face) const {
  return face == nullptr ? defaultColor : GetColorForSuit(face->suit);
}

eng::Color Definitions_Roll_Mere_Face::GetColorForSuit(RollmereSuit suit) const {
  if (suit == RollmereSuit::Red) return redSuitColor;
  if (suit == RollmereSuit::Black) return blackSuitColor;
  return defaultColor;
}

}  // namespace Rollmere
