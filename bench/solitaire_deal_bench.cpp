// One frame of the Solitaire deal: a pile of 52 card views gliding to their places (each
// glide a tween carrying the card-move id), with the frame's tween, routine and layout work.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/screen_size.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "foundation/util/foundation_ports.h"
#include "games/rules/solitaire/solitaire_board.h"
#include "games/session/solitaire/solitaire_card.h"
#include "games/session/solitaire/solitaire_deck.h"
#include "ui/kit/meta_corvel_image.h"

namespace solitaire_deal_bench {

namespace G = Corvel::Game;
namespace So = Corvel::GameLogic::Solitaire;

// Names no sprite: the card faces stay as they are (the loading is not what is timed).
class NoSprites final : public Corvel::Util::ISpritePathTable {
 public:
  std::string GetGUID(std::string_view) const override { return ""; }
};

G::SolitaireDeck* BuildPile(const std::shared_ptr<Corvel::Util::ISpritePathTable>& table) {
  eng::ScreenSize::Set(1080, 1920);
  auto* root = eng::SceneObject::Create("Canvas");
  root->AddComponent<eng::LayoutRect>();
  root->AddComponent<eng::Canvas>();
  auto* pileObject = eng::SceneObject::Create("Pile", root);
  pileObject->AddComponent<eng::LayoutRect>();
  auto* pile = pileObject->AddComponent<G::SolitaireDeck>();
  pile->deckType = G::DeckType::Stack;
  pile->paddingHeight = 10;
  const So::CardDeck deck = So::BuildFullDeck();
  for (const So::Card_Playing& record : deck.Cards) {
    auto* object = eng::SceneObject::Create("Card", pileObject);
    object->AddComponent<eng::LayoutRect>()->SetSizeDelta({142, 200});
    auto* image = object->AddComponent<eng::Image>();
    object->AddComponent<Corvel::UIKit::Meta_Corvel_Image>()->scriptableObject = table;
    auto* card = object->AddComponent<G::SolitaireCard>();
    card->imgCard = image;
    card->Set(record, false);
  }
  return pile;
}

void BM_SolitaireDealFrame(benchmark::State& state) {
  eng::Engine::ResetWorld();
  const double dt = 1.0 / 60.0;
  auto table = std::make_shared<NoSprites>();
  G::SolitaireDeck* pile = BuildPile(table);
  std::vector<G::SolitaireCard*> cards = pile->GetChildren();
  G::Data_Card_Animation animation;
  animation.cardAnimation = G::CardAnimation::Move;
  animation.duration = 1.0e6f;  // longer than any run: every frame timed has 52 glides going
  eng::Engine::Tick(dt);
  for (G::SolitaireCard* card : cards) card->GetTransform()->SetLocalPosition({900, 1700, 0});
  pile->Reload(animation);
  eng::Engine::Tick(dt);
  for (auto _ : state) {
    eng::Engine::Tick(dt);
    benchmark::DoNotOptimize(cards.front()->GetTransform()->LocalPosition());
  }
  state.counters["gliding_views"] = static_cast<double>(cards.size());
  eng::Engine::ResetWorld();
}
BENCHMARK(BM_SolitaireDealFrame)->Unit(benchmark::kMicrosecond);

}  // namespace solitaire_deal_bench
