// One player's score box on the results and checkpoint screens: the totals, the avatar group,
// the winner's gleam and the league points with their reveal clip.
#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace eng {
class Animation;
class CanvasGroup;
class Image;
class Label;
class SceneObject;
}  // namespace eng

namespace Rollmere {

enum class Box_Results_ScoreState : int32_t { RoundResults = 0, GameResults = 1 };

class Box_Results_Score : public eng::Cloneable<Box_Results_Score, eng::Behaviour> {
 public:
  // Everything hidden first; the game results show the avatars and the total, the round
  // results the round score too.
  void SetScoreBoxState(Box_Results_ScoreState state);
  void SetCurrentRoundScoreText(const std::string& text);
  void SetTotalScoreText(const std::string& text);
  void SetLeaguesPointsText(const std::string& text);
  void SetGleamVisible(bool visible);
  // Shows the league points and plays their clip; its length in seconds (0 without one).
  float PlayLeaguesPointsAnimation();
  // A playing clip jumps to its end and stops; the league points show and the total hides.
  void SetLeaguesPointsAnimationEnd();

  eng::ObjPtr<eng::Label> currentRoundScoreText;
  eng::ObjPtr<eng::Label> totalScoreText;
  eng::ObjPtr<eng::CanvasGroup> avatarsCanvasGroup;
  eng::ObjPtr<eng::Image> avatar;
  eng::ObjPtr<eng::Label> countEffectText;
  eng::ObjPtr<eng::Image> gleamEffectImage;
  eng::ObjPtr<eng::SceneObject> leaguesPointsContainer;
  eng::ObjPtr<eng::Image> leaguesPointsBadge;
  eng::ObjPtr<eng::Label> leaguesPointsLabel;
  eng::ObjPtr<eng::Animation> leaguesPointsAnimation;
  float smallScoreMaxFontSize = 100.0f;
  float largeScoreMaxFontSize = 150.0f;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

// The pictures of a game's two sides: the user's chosen avatar (none without an avatar
// manager), the current leagues opponent's and the one of the bot with this unique id (none
// when the id has no participant definition or its picture is not loaded).
eng::SpritePtr UsersAvatarSprite();
eng::SpritePtr OpponentAvatarSprite();
eng::SpritePtr BotAvatarSprite(int32_t uniqueBotId);

}  // namespace Rollmere
