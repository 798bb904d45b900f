// The pile views: where each kind of pile lays its cards, the glides and the completion after
// the reload's wait, the turn-stock flips of the waste, the glow effects taken in turn, the
// win flight of the cards home, and a completion that takes its own pile down.
#include "games/session/solitaire/solitaire_deck.h"

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/fx/particle_system.h"
#include "games/session/solitaire/tests/solitaire_fixture.h"

namespace {

using namespace solitaire_fixture;
using eng::Vector3;

// Small pile views built from short card lists are checked over frames of 50 ms. A test makes a
// view with MakeDeck, fills it from a model Pile through CreateDeck, moves the cards away where a
// glide is wanted, then calls Reload and ticks driver_. Results are read back from the card views:
// positions, shadows, animator states and sprites. The win flight and the glow effects are asked
// for directly, without a Reload.
class SolitaireDeckTest : public SolitaireTest {
 protected:
  void SetUp() override {
    SolitaireTest::SetUp();
    Start();
  }
  static std::vector<Vector3> Places(const G::SolitaireDeck* deck) {
    std::vector<Vector3> places;
    for (G::SolitaireCard* card : deck->GetChildren())
      places.push_back(card->GetTransform()->LocalPosition());
    return places;
  }
  static std::vector<bool> Shadows(const G::SolitaireDeck* deck) {
    std::vector<bool> shadows;
    for (G::SolitaireCard* card : deck->GetChildren())
      shadows.push_back(card->shadowBetweenCardInWaste->ActiveSelf());
    return shadows;
  }
};

TEST_F(SolitaireDeckTest, ATableauStepsFaceDownAndFaceUpCardsApartAndTheWasteFansItsTopThree) {
  G::SolitaireDeck* tableau = MakeDeck(G::DeckType::Tableaus, "Tableau");
  // A card's step depends on the card below it: 35 after a face-down one, 50 after a face-up one.
  // So y runs 0, -35, -70 and then -70 - 50 = -120, because D4 is face up.
  tableau->CreateDeck(
      Pile(So::DeckPosition::Tableaus_1, {"H2", "S9", "D4", "C3"}, {true, true, false, false}));
  tableau->Reload();
  EXPECT_EQ(Places(tableau),
            (std::vector<Vector3>{{0, 0, 0}, {0, -35, 0}, {0, -70, 0}, {0, -120, 0}}));

  struct Case {
    std::vector<std::string> cards;
    std::vector<float> xs;
    std::vector<bool> shadows;
  };
  // With a padding of 40 the top three cards stand at 0, 40 and 80, and older ones stay at 0. Of
  // five cards H3, H4 and H5 share x 0; the shadow shows just on the cards moved off 0.
  const Case cases[] = {
      {{"H3"}, {0}, {false}},
      {{"H3", "H4"}, {0, 40}, {false, true}},
      {{"H3", "H4", "H5", "H6", "H7"}, {0, 0, 0, 40, 80}, {false, false, false, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cards.size());
    G::SolitaireDeck* waste = MakeDeck(G::DeckType::Waste, "Waste");
    waste->paddingWidth = 40;
    waste->CreateDeck(Pile(So::DeckPosition::Waste, c.cards));
    waste->Reload();
    std::vector<float> xs;
    for (const Vector3& p : Places(waste)) xs.push_back(p.x);
    EXPECT_EQ(xs, c.xs);
    EXPECT_EQ(Shadows(waste), c.shadows);
  }
}

TEST_F(SolitaireDeckTest, AReloadCallsItsCompletionOnceTheGlidesCanHaveEndedAndNeverWhenInstant) {
  struct Case {
    const char* name;
    float duration;
    int tickToBefore, tickToAfter;  // 50 ms frames
    bool called;
  };
  // Three cards start at 0, 0.1 and 0.2 s, so the last glide ends at 0.4 s, on frame 8. Frame 7
  // must come before the completion and frame 9 after it. The instant case waits a full second to
  // show that no late call comes.
  const Case cases[] = {
      {"0.2 s glides 0.1 s apart", 0.2f, 7, 9, true},
      {"instant", 0.0f, 7, 20, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    G::SolitaireDeck* tableau = MakeDeck(G::DeckType::Tableaus, c.name);
    tableau->CreateDeck(Pile(So::DeckPosition::Tableaus_2, {"S2", "S3", "S4"}));
    // Every card away from its place, so that each one glides.
    for (G::SolitaireCard* card : tableau->GetChildren())
      card->GetTransform()->SetLocalPosition({300, 300, 0});
    int calls = 0;
    G::Data_Card_Animation animation;
    animation.cardAnimation = G::CardAnimation::Move;
    animation.duration = c.duration;
    animation.delay = 0.1f;
    animation.complete = [&calls] { ++calls; };
    tableau->Reload(animation);
    // Read before the first frame: a timed reload is under way once Reload returns, one without
    // duration is already over.
    EXPECT_EQ(tableau->IsReloading(), c.duration > 0);
    driver_.Tick(c.tickToBefore);
    EXPECT_EQ(calls, 0);
    driver_.Tick(c.tickToAfter - c.tickToBefore);
    EXPECT_EQ(calls, c.called ? 1 : 0);
    EXPECT_FALSE(tableau->IsReloading());
    EXPECT_EQ(Places(tableau), (std::vector<Vector3>{{0, 0, 0}, {0, -50, 0}, {0, -100, 0}}));
  }
}

TEST_F(SolitaireDeckTest, ACardAlreadyInPlaceNeitherGlidesNorDelaysTheOthers) {
  G::SolitaireDeck* tableau = MakeDeck(G::DeckType::Tableaus, "Tableau");
  tableau->CreateDeck(Pile(So::DeckPosition::Tableaus_3, {"C5", "C6"}));
  std::vector<G::SolitaireCard*> cards = tableau->GetChildren();
  cards[0]->GetTransform()->SetLocalPosition({0, 0.01f, 0});  // within 0.05 of its place
  cards[1]->GetTransform()->SetLocalPosition({200, 0, 0});
  int calls = 0;
  G::Data_Card_Animation animation;
  animation.cardAnimation = G::CardAnimation::Move;
  animation.duration = 0.2f;
  // The long delay makes a miscount visible: if the card in place took a turn, the other would
  // start at 0.5 s and land at 0.7 s, far beyond the 0.25 s ticked below.
  animation.delay = 0.5f;
  animation.complete = [&calls] { ++calls; };
  tableau->Reload(animation);
  EXPECT_EQ(cards[0]->GetTransform()->LocalPosition(), Vector3(0, 0, 0)) << "placed at once";
  driver_.Tick(5);  // 0.25 s: the only glide had no delay
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(cards[1]->GetTransform()->LocalPosition(), Vector3(0, -50, 0));
}

TEST_F(SolitaireDeckTest, OnlyTheWastesTopCardsUpToStockToWasteCountFlipOnTheirWay) {
  for (int count : {1, 3}) {
    SCOPED_TRACE(count);
    G::SolitaireDeck* waste = MakeDeck(G::DeckType::Waste, "Waste");
    waste->paddingWidth = 30;
    waste->StockToWasteCount = count;
    waste->CreateDeck(Pile(So::DeckPosition::Waste, {"D2", "D3", "D4"}));
    for (G::SolitaireCard* card : waste->GetChildren())
      card->GetTransform()->SetLocalPosition({-300, 0, 0});
    G::Data_Card_Animation animation;
    animation.cardAnimation = G::CardAnimation::Move | G::CardAnimation::Flip;
    animation.duration = 0.2f;
    waste->Reload(animation);
    driver_.Tick(1);
    std::vector<std::string> states;
    for (G::SolitaireCard* card : waste->GetChildren()) states.push_back(card->CurrentAnimState());
    // The count runs from the top, the end of the list: with 1 just D4 flips while D2 and D3
    // report no state, with 3 the whole pile flips.
    const std::vector<std::string> expected =
        count == 1 ? std::vector<std::string>{"", "", "TurnStockFlip"}
                   : std::vector<std::string>{"TurnStockFlip", "TurnStockFlip", "TurnStockFlip"};
    EXPECT_EQ(states, expected);
    driver_.Tick(6);
    std::vector<float> xs;
    for (const Vector3& p : Places(waste)) xs.push_back(p.x);
    EXPECT_EQ(xs, (std::vector<float>{0, 30, 60}));
    // SpriteOf gives an empty string for a card without a sprite, which fails this 21-character
    // prefix check too.
    for (G::SolitaireCard* card : waste->GetChildren())
      EXPECT_EQ(SpriteOf(card).substr(0, 21), "Solitaire_Ingame_Card");
  }
}

TEST_F(SolitaireDeckTest, GlowEffectsAreTakenInTurn) {
  G::SolitaireDeck* foundation = MakeDeck(G::DeckType::Foundation, "Foundation");
  std::vector<eng::ParticleSystem*> effects;
  for (int i = 0; i < 3; ++i) {
    auto* effect =
        eng::SceneObject::Create("Glow" + std::to_string(i))->AddComponent<eng::ParticleSystem>();
    effects.push_back(effect);
    foundation->_glowEffects.emplace_back(effect);
  }
  std::vector<eng::ParticleSystem*> taken;
  // The index moves on before an effect is taken, so the first call gives effects[1]. The fourth
  // call shows the wrap: 1, 2, 0, 1.
  for (int i = 0; i < 4; ++i) taken.push_back(foundation->GetGlowEffect());
  EXPECT_EQ(taken,
            (std::vector<eng::ParticleSystem*>{effects[1], effects[2], effects[0], effects[1]}));
}

TEST_F(SolitaireDeckTest, TheWinFlightSendsTheAcesHomeFirstAndEndsWhenTheLastCardLands) {
  eng::SceneObject* board = eng::SceneObject::Create("Board");
  G::SolitaireDeck* homes[4];
  const char* names[] = {"Spades", "Clubs", "Diamonds", "Hearts"};
  for (int i = 0; i < 4; ++i) {
    homes[i] = MakeDeck(G::DeckType::Foundation, names[i], board);
    // Each home has its own x, from 100 to 400, so a card's world position tells which pile it
    // reached.
    homes[i]->GetTransform()->SetPosition({100.0f * static_cast<float>(i + 1), 900, 0});
  }
  G::SolitaireDeck* run = MakeDeck(G::DeckType::Stack, "Run", board);
  // Aces and twos are mixed, so flying the cards in plain pile order, from either end, would not
  // bring the four aces home first.
  run->CreateDeck(Pile(So::DeckPosition::Null, {"H2", "S2", "HA", "D2", "SA", "C2", "CA", "DA"}));
  const std::size_t mark = SoundMark();
  const float s = 0.25f;
  // The eight cards start 0.1 s apart and fly 0.15 s each: the last starts at s + 0.7 and lands at
  // s + 0.85, the returned time.
  EXPECT_FLOAT_EQ(run->FireGameWonEvent(homes[0], homes[1], homes[2], homes[3], s), s + 0.85f);
  // True when the named card lies exactly on one of the homes, whichever suit; the match of suit
  // and home is checked once all have landed.
  auto landed = [&](const std::string& name) {
    for (G::SolitaireCard* card : run->GetChildren()) {
      if (card->Card_Playing().ToString() != name) continue;
      const Vector3 at = card->GetTransform()->Position();
      for (G::SolitaireDeck* home : homes) {
        if (at == home->GetTransform()->Position()) return true;
      }
    }
    return false;
  };
  driver_.TickFor(s + 0.45 + 0.01);  // the fourth ace starts at s + 0.3 and lands at s + 0.45
  for (const char* ace : {"HA", "SA", "CA", "DA"}) EXPECT_TRUE(landed(ace)) << ace;
  for (const char* two : {"H2", "S2", "D2", "C2"}) EXPECT_FALSE(landed(two)) << two;
  driver_.TickFor(0.5);
  for (const char* two : {"H2", "S2", "D2", "C2"}) EXPECT_TRUE(landed(two)) << two;
  for (G::SolitaireCard* card : run->GetChildren()) {
    const So::CardSuit suit = card->Card_Playing().Suit();
    const int home = suit == So::CardSuit::Spades     ? 0
                     : suit == So::CardSuit::Clubs    ? 1
                     : suit == So::CardSuit::Diamonds ? 2
                                                      : 3;
    EXPECT_EQ(card->GetTransform()->Position(), homes[home]->GetTransform()->Position())
        << card->Card_Playing().ToString();
  }
  const auto sounds = SoundsSince(mark);
  // One continuing sound per card, its steps counting up while the cards follow each other.
  std::vector<std::string> plays;
  for (const std::string& sound : sounds) {
    // With position 0 rfind matches at the start only. The prefix's last underscore keeps
    // S_SOLI_FINISH out.
    if (sound.rfind("play S_SOLI_FIN_", 0) == 0) plays.push_back(sound);
  }
  ASSERT_EQ(plays.size(), 8u);
  EXPECT_EQ(plays.front(), "play S_SOLI_FIN_1");
  EXPECT_EQ(plays.back(), "play S_SOLI_FIN_8");
  G::SolitaireDeck* empty = MakeDeck(G::DeckType::Stack, "Empty", board);
  // With no card to fly the returned time is 0; the start delay s is not counted.
  EXPECT_EQ(empty->FireGameWonEvent(homes[0], homes[1], homes[2], homes[3], s), 0.0f);
}

// A completion may destroy the pile that called it.
TEST_F(SolitaireDeckTest, ACompletionThatDestroysItsOwnPileEndsTheReloadSafely) {
  // When the completion returns, DestroyImmediate has already removed the pile, while Destroy
  // leaves it until the frame ends. The reload has to cope with both.
  for (bool immediate : {true, false}) {
    SCOPED_TRACE(immediate ? "destroyed at once" : "destroyed at the end of the frame");
    G::SolitaireDeck* stock = MakeDeck(G::DeckType::Stock, "Stock");
    stock->CreateDeck(Pile(So::DeckPosition::Stock, {"H9", "H8"}, {true, true}));
    for (G::SolitaireCard* card : stock->GetChildren())
      card->GetTransform()->SetLocalPosition({0, 200, 0});
    // Turns false once the pile is destroyed; the raw stock pointer must not be followed after
    // that.
    const eng::ObjPtr<G::SolitaireDeck> alive(stock);
    int calls = 0;
    G::Data_Card_Animation animation;
    animation.cardAnimation = G::CardAnimation::Move | G::CardAnimation::Flip;
    animation.duration = 0.1f;
    animation.delay = 0.05f;
    animation.complete = [&calls, stock, immediate] {
      ++calls;
      if (immediate) {
        eng::DestroyImmediate(stock->GetSceneObject());
      } else {
        eng::Destroy(stock->GetSceneObject());
      }
    };
    stock->Reload(animation);
    // Two cards 0.05 s apart with 0.1 s glides end at 0.15 s, so 0.5 s covers the completion and
    // the later destruction.
    driver_.Tick(10);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(alive);
  }
}

// A pile destroyed while it waits never calls its completion.
TEST_F(SolitaireDeckTest, APileDestroyedDuringItsReloadNeverCallsTheCompletion) {
  G::SolitaireDeck* foundation = MakeDeck(G::DeckType::Foundation, "Foundation");
  foundation->CreateDeck(Pile(So::DeckPosition::Foundation_1, {"SA", "S2"}));
  for (G::SolitaireCard* card : foundation->GetChildren())
    card->GetTransform()->SetLocalPosition({0, 200, 0});
  int calls = 0;
  G::Data_Card_Animation animation;
  animation.cardAnimation = G::CardAnimation::Move;
  animation.duration = 0.3f;
  animation.complete = [&calls] { ++calls; };
  foundation->Reload(animation);
  // At 0.1 s of a 0.3 s glide the completion is still pending.
  driver_.Tick(2);
  eng::DestroyImmediate(foundation->GetSceneObject());
  // Another 0.5 s runs past the time the completion was due, so a wait that outlived its pile
  // would be counted.
  driver_.Tick(10);
  EXPECT_EQ(calls, 0);
}

}  // namespace
