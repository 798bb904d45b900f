// The card view: the face and back sprites by name from the authored sprite table, pointer
// input following the playable flag, the flip of a tableau card turning over halfway through
// its animation, every animation starting from the rest pose, and the animation calls of a view
// with and without an animator.
#include "games/session/solitaire/solitaire_card.h"

#include <gtest/gtest.h>

#include "games/session/solitaire/tests/solitaire_fixture.h"

namespace {

using namespace solitaire_fixture;

class SolitaireCardTest : public SolitaireTest {
 protected:
  void SetUp() override {
    SolitaireTest::SetUp();
    Start();
  }
  // Only records a missing view, as a function with a return value cannot use ASSERT; the tests
  // assert the pointer again before they use it.
  G::SolitaireCard* NewCard(G::SolitaireDeck* deck, const So::Card_Playing& card) {
    G::SolitaireCard* view = deck->CreateCard(card);
    EXPECT_NE(view, nullptr);
    return view;
  }
};

TEST_F(SolitaireCardTest, ACardShowsItsFaceByNameOrItsBackAndTakesInputOnlyWhenPlayable) {
  G::SolitaireDeck* foundation = MakeDeck(G::DeckType::Foundation, "Foundation");
  struct Case {
    const char* card;
    bool faceDown, playable;
    const char* sprite;
    bool takesInput;
  };
  // The face name ends in the suit letter and the rank as a number, so A becomes 1, Q 12 and K 13.
  // CQ is face up but not playable, which shows that input follows the flag and not the visible
  // face.
  const Case cases[] = {
      {"H10", false, true, "Solitaire_Ingame_Card_H_10", true},
      {"SA", false, true, "Solitaire_Ingame_Card_S_1", true},
      {"CQ", false, false, "Solitaire_Ingame_Card_C_12", false},
      {"DK", false, true, "Solitaire_Ingame_Card_D_13", true},
      {"H2", true, false, "Back_Solitaire_Ingame_Card", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.card);
    G::SolitaireCard* view = NewCard(foundation, CardOf(c.card, c.faceDown, c.playable));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(SpriteOf(view), c.sprite);
    EXPECT_EQ(view->imgCard->RaycastTarget(), c.takesInput);
    // The prefix is 22 characters long. The record passed here is face up in all cases, so H2 has
    // its face name checked too although its view shows the back.
    EXPECT_EQ(G::SolitaireCard::FaceSpriteName(CardOf(c.card, false)).substr(0, 22),
              "Solitaire_Ingame_Card_");
  }
}

TEST_F(SolitaireCardTest, AFaceDownTableauCardBoundFaceUpWithFlipTurnsOverHalfwayThroughTheFlip) {
  struct Case {
    const char* name;
    G::DeckType pile;
    bool flip;
    const char* spriteAtOnce;
    const char* state;
  };
  // The pile type and the flip argument are varied separately: only a tableau card bound with flip
  // enters the Flip state, while the waste ignores the argument.
  const Case cases[] = {
      {"tableau with flip", G::DeckType::Tableaus, true, "Solitaire_Ingame_Card_H_5", "Flip"},
      {"tableau without flip", G::DeckType::Tableaus, false, "Solitaire_Ingame_Card_H_5", ""},
      {"waste with flip", G::DeckType::Waste, true, "Solitaire_Ingame_Card_H_5", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    G::SolitaireDeck* deck = MakeDeck(c.pile, c.name);
    // Starts face down, so that the binding below really changes the side.
    G::SolitaireCard* view = NewCard(deck, CardOf("H5", true));
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(SpriteOf(view), "Back_Solitaire_Ingame_Card");
    view->Set(CardOf("H5", false, true), c.flip);
    EXPECT_EQ(SpriteOf(view), c.spriteAtOnce);
    EXPECT_EQ(view->CurrentAnimState(), c.state);
    EXPECT_EQ(view->IsFliping(), std::string(c.state) == "Flip");
    // Five frames of 50 ms make 0.25 s, just past the 0.2 s a flip lasts.
    driver_.Tick(5);
    EXPECT_EQ(SpriteOf(view), "Solitaire_Ingame_Card_H_5");
    EXPECT_FALSE(view->IsFliping()) << "a flip played to its end has put the card down";
    // The reverse flip shows the back from its middle on.
    view->ReverseFlip();
    // Unlike the flip asked for through Set, ReverseFlip does not depend on the pile type; the
    // expectation asks only whether the view has an animator.
    EXPECT_EQ(view->IsFliping(), view->_animator.Get() != nullptr);
    // The sprite swaps 0.1 s into the animation. One frame, 50 ms, is still before it; the two
    // further frames below reach 150 ms and are past it.
    driver_.Tick(1);
    EXPECT_EQ(SpriteOf(view), "Solitaire_Ingame_Card_H_5");
    driver_.Tick(2);
    EXPECT_EQ(SpriteOf(view), "Back_Solitaire_Ingame_Card");
  }
}

TEST_F(SolitaireCardTest, DefaultDoesNotRestartItselfAndAViewWithoutAnAnimatorIgnoresAnimations) {
  G::SolitaireDeck* deck = MakeDeck(G::DeckType::Tableaus, "Tableau");
  G::SolitaireCard* view = NewCard(deck, CardOf("S7", false, true));
  ASSERT_NE(view, nullptr);
  view->Default();
  driver_.Tick(2);
  // Remembers how far the Default state has played. A second Default call that restarted the state
  // would throw this back to zero, so the equality below proves it was left running.
  const float played = view->_animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
  EXPECT_GT(played, 0.0f);
  view->Default();
  EXPECT_FLOAT_EQ(view->_animator->GetCurrentAnimatorStateInfo(0).normalizedTime, played);
  view->Rise();
  EXPECT_EQ(view->_animator->GetCurrentAnimatorStateInfo(0).name, "Rise");
  // From another state the same call does switch, so the guard applies only when Default is
  // already playing.
  view->Default();
  EXPECT_EQ(view->_animator->GetCurrentAnimatorStateInfo(0).name, "Default");

  // This template's card has no animator, so the animation calls below have nothing to play on.
  G::SolitaireDeck* plainDeck = MakeDeck(G::DeckType::Tableaus, "Plain", nullptr, "g-card-plain");
  G::SolitaireCard* plain = NewCard(plainDeck, CardOf("S8", true));
  ASSERT_NE(plain, nullptr);
  // Marks the sound record before any call on the plain card, so that sounds from the set-up above
  // do not count.
  const std::size_t mark = SoundMark();
  plain->Set(CardOf("S8", false, true), true);
  plain->Flip();
  plain->Rise();
  plain->Shake();
  EXPECT_EQ(plain->CurrentAnimState(), "");
  EXPECT_FALSE(plain->IsFliping());
  EXPECT_EQ(SpriteOf(plain), "Solitaire_Ingame_Card_S_8")
      << "without a flip to wait for, the face shows at once";
  EXPECT_TRUE(SoundsSince(mark).empty());
  view->Shake();
  // Still measured from the same mark: exactly one entry means that the animated card's shake
  // played its sound and the plain card's added none.
  EXPECT_EQ(SoundsSince(mark), std::vector<std::string>{"play S_SOLI_MISS_1"});
  EXPECT_EQ(view->CurrentAnimState(), "Shake");
}

// A card whose shake widens it and whose flip touches only its depth: what the shake left
// behind must not survive into the flip.
TEST_F(SolitaireCardTest, EachAnimationStartsFromTheDefaultPoseNotFromWhereTheLastOneStopped) {
  G::SolitaireDeck* deck = MakeDeck(G::DeckType::Tableaus, "Tableau");
  G::SolitaireCard* view = NewCard(deck, CardOf("D9", false, true));
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->_animator.Get(), nullptr);
  // Each clip drives a single property, and the empty path addresses the animator's own object,
  // here the card.
  auto clip = [](const std::string& name, eng::AnimatedProperty property,
                 eng::AnimationCurve curve) {
    auto c = std::make_shared<eng::AnimationClip>(name);
    c->SetCurve("", property, std::move(curve));
    return c;
  };
  auto controller = std::make_shared<eng::AnimatorController>("WideShake");
  // Default holds the x scale at 1, which makes 1 the rest value the flips and the rise must start
  // from.
  controller->AddState("Default", clip("Default", eng::AnimatedProperty::LocalScaleX,
                                       eng::AnimationCurve::Constant(0.0f, 0.2f, 1.0f)));
  // Widens the card from 1 to 3 over a full second, long enough to be interrupted while x is far
  // from its rest value.
  controller->AddState("Shake", clip("Shake", eng::AnimatedProperty::LocalScaleX,
                                     eng::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 3.0f)));
  // These states write only the z scale. None of them would bring x back to 1 by itself, so a
  // correct x below can come only from a return to the default pose.
  for (const char* state : {"Flip", "ReverseFlip", "TurnStockFlip", "Rise"}) {
    controller->AddState(state, clip(state, eng::AnimatedProperty::LocalScaleZ,
                                     eng::AnimationCurve::Constant(0.0f, 0.2f, 1.0f)));
  }
  view->_animator->SetRuntimeAnimatorController(controller);
  eng::Transform* transform = view->GetSceneObject()->GetTransform();

  struct Case {
    const char* name;
    void (G::SolitaireCard::*play)();
  };
  // Shake is left out because it is the animation that disturbs the pose before each case.
  const Case cases[] = {{"Flip", &G::SolitaireCard::Flip},
                        {"ReverseFlip", &G::SolitaireCard::ReverseFlip},
                        {"TurnStockFlip", &G::SolitaireCard::TurnStockFlip},
                        {"Rise", &G::SolitaireCard::Rise}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    view->Shake();
    // Six frames of 50 ms are 0.3 s, where the shake's curve stands near 1.6; the limit of 1.2
    // leaves room for a frame's difference.
    driver_.Tick(6);
    ASSERT_GT(transform->LocalScale().x, 1.2f) << "the shake has widened the card";
    (view->*c.play)();
    // One frame lets the animator apply the new state. The state name is checked as well, so that
    // a card merely put back to Default would not pass.
    driver_.Tick(1);
    EXPECT_EQ(view->CurrentAnimState(), c.name);
    EXPECT_FLOAT_EQ(transform->LocalScale().x, 1.0f);
  }
}

}  // namespace
