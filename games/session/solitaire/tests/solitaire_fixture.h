// The shared set-up of the Solitaire screen tests: the window stack's root assets, the card
// sprites from the authored sprite table in content/, a card view template (image with its
// sprite table, waste shadow, animator whose flip clips swap the sprite halfway), the package
// GUID map and a frame driver with a fixed step.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "appcore/settings/sprite_settings.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "foundation/ui/transparent_input_bg.h"
#include "games/rules/solitaire/solitaire_board.h"
#include "games/session/solitaire/solitaire_assets.h"
#include "games/session/solitaire/solitaire_card.h"
#include "games/session/solitaire/solitaire_deck.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/meta_corvel_image.h"
#include "ui/kit/tests/sound_limits.h"
#include "ui/kit/tests/window_stack_fixture.h"

namespace solitaire_fixture {

using namespace window_stack_fixture;
namespace G = Corvel::Game;
namespace So = Corvel::GameLogic::Solitaire;

std::string ContentFile(const std::string& name);

// A card record of a code name ("H10", "SA"), face down or up, playable or not.
So::Card_Playing CardOf(const std::string& name, bool faceDown, bool playable = false);

std::shared_ptr<eng::AnimationClip> Clip(const std::string& name, const std::string& event);

// The card view: image with the sprite table, a shadow, and (withAnimator) an animator with
// the six states, 0.2 s each, the flips swapping the sprite at 0.1 s.
eng::SceneObject* BuildCard(std::shared_ptr<Corvel::Util::ISpritePathTable> table,
                            bool withAnimator);

// The Solitaire views any window-stack set-up needs: an input blocker whose image takes no
// clicks, the card sprites from the authored sprite table (their GUIDs into map), the card
// view templates "g-card" (animated) and "g-card-plain", and the Solitaire sounds. template_
// registers a built-in template under a GUID and a name. The sprite table, or null when
// the authored table cannot be read.
template <class AddTemplate>
std::shared_ptr<Corvel::App::Object_Sprite_Path_Scriptable> AddSolitaireViews(
    AddTemplate template_, AssetGUIDToPathMP& map) {
  // Here the blocker's image takes no clicks.
  template_("g-blocker", "TransparentInputBG", [] {
    eng::SceneObject* blocker = eng::SceneObject::Create("TransparentInputBG");
    blocker->AddComponent<eng::LayoutRect>();
    blocker->AddComponent<eng::Image>()->SetRaycastTarget(false);
    blocker->AddComponent<TransparentInputBG>();
    return blocker;
  });
  auto table = G::LoadSolitaireCardSpriteTable(ContentFile("Solitaire_Card_Sprites.json"));
  if (!table) return nullptr;
  for (const auto& [guid, path] : G::RegisterSolitaireCardSprites(*table)) {
    map.AddModify(guid, AssetDataMP{path, "", "", false});
  }
  template_("g-card", "SolitaireCard", [table] { return BuildCard(table, true); });
  template_("g-card-plain", "SolitaireCardPlain", [table] { return BuildCard(table, false); });
  auto& sounds = Corvel::UIKit::Manager_Sound::Instance();
  for (const char* sound :
       {"S_SOLI_FIN", "S_SOLI_MISS_1", "S_SOLI_CARD_PICK", "S_SOLI_CARD_ATTACH_1",
        "S_SOLI_CARD_ATTACH_2", "S_SOLI_CARD_OPEN", "S_SOLI_CARD_RESET", "S_SOLI_FINISH",
        "S_SOLI_CARD_STARTGAME", "S_SOLI_RESUME", "S_SOLI_START", "M_SOLI_MAIN"}) {
    sounds.AddSound(sound);
  }
  for (int i = 1; i <= 13; ++i) sounds.AddSound("S_SOLI_FIN_" + std::to_string(i));
  // Effects of earlier tests still sounding (their clips run on the audio clock) must not
  // take the voices this test's sounds need.
  sounds.Stop(false);
  sound_limits::Allow(256, 256);
  return table;
}

class SolitaireTest : public window_stack_fixture::WindowStackTest {
 protected:
  SolitaireTest();
  ~SolitaireTest() override;
  void SetUp() override;

  // A pile view of the kind, with the card template.
  G::SolitaireDeck* MakeDeck(G::DeckType type, const std::string& name,
                             eng::SceneObject* parent = nullptr,
                             const std::string& cardTemplate = "g-card");

  // A model pile of the named cards (face down unless listed in up), kept alive by itself.
  static std::shared_ptr<So::CardDeck> Pile(So::DeckPosition position,
                                            const std::vector<std::string>& names,
                                            const std::vector<bool>& faceDown = {}) {
    auto deck = std::make_shared<So::CardDeck>(position);
    for (std::size_t i = 0; i < names.size(); ++i) {
      const bool down = i < faceDown.size() ? faceDown[i] : false;
      deck->Cards.push_back(CardOf(names[i], down, !down));
    }
    return deck;
  }

  static std::string SpriteOf(const G::SolitaireCard* card);

  // The sound requests since mark, in order.
  static std::vector<std::string> SoundsSince(std::size_t mark);
  static std::size_t SoundMark();

  std::shared_ptr<Corvel::App::Object_Sprite_Path_Scriptable> table_;
};

}  // namespace solitaire_fixture
