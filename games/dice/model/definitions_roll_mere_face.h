// The face art of the dice screens: which sprite and colour a face shows. A settings asset,
// read-only at run time.
#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/material.h"
#include "engine/graphics/sprite.h"
#include "engine/math/color.h"
#include "games/dice/model/face_yacht_die.h"

namespace Rollmere {

struct Definition_Face_Sprite {
  std::vector<DieSymbolEnum> faceSymbols;
  std::shared_ptr<eng::Sprite> sprite;
};

class Definitions_Roll_Mere_Face {
 public:
  // defaultSprite for a missing or empty face; else the sprite of the first entry whose
  // symbols are as many as the face's and hold every symbol of it (in any order); else
  // defaultSprite.
  std::shared_ptr<eng::Sprite> GetSpriteForFace(const Face_Yacht_Die* face) const;
  // redSuitColor, blackSuitColor, or defaultColor for a missing face or another suit.
  eng::Color GetColorForFace(const Face_Yacht_Die* face) const;
  eng::Color GetColorForSuit(RollmereSuit suit) const;

  std::shared_ptr<eng::Material> material;
  std::shared_ptr<eng::Material> wildBackingMaterial;
  std::shared_ptr<eng::Material> baseBackingMaterial;
  std::shared_ptr<eng::Sprite> defaultSprite;
  std::vector<Definition_Face_Sprite> faceSpriteDefinitions;
  eng::Color defaultColor{1.0f, 0.0f, 1.0f, 1.0f};
  eng::Color blackSuitColor{0.0f, 0.0f, 0.0f, 1.0f};
  eng::Color redSuitColor{1.0f, 0.0f, 0.0f, 1.0f};
};

}  // namespace Rollmere
