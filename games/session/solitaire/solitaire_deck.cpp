/*
 * Builds the card views of one pile and glides them to the places its deckType prescribes.
 * CreateDeck clears the pile and makes a child per card; the sibling order of the children is the
 * order of the pile. Reload starts DeckReload as a routine, and RunReload then places the cards or
 * starts their tweens and, for a timed reload, waits for the last one before calling complete.
 * While that runs, _Reloading makes the pile ignore clicks. Tween callbacks hold object pointers
 * and test them before use, because cards and piles can go away in mid-glide.
 */
#include "games/session/solitaire/solitaire_deck.h"

#include <algorithm>
#include <string>

#include "appcore/services/manager_haptic.h"
#include "engine/assets/object_template.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/fx/particle_system.h"
#include "engine/runtime/format.h"
#include "engine/tasks/frame_waits.h"
#include "engine/tasks/routine.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweener.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/foundation_ports.h"
#include "games/session/common/game_settings.h"
#include "games/session/solitaire/solitaire_render.h"
#include "ui/kit/manager_sound.h"

namespace Corvel::Game {

namespace solitaire_deck_detail {

using eng::Vector3;

eng::AnimationCurve CurveOr(const std::optional<eng::AnimationCurve>& curve) {
  return curve ? *curve : eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
}

std::string MoveTweenId() {
  return std::to_string(SolitaireGameSetting::InstanceOrDefaults()->MOVE_CARD_TWEEN_ID);
}

// A glide of the object's local position (world position when world is set), carrying the
// card-move id. Not registered for playing when it goes into a sequence.
std::shared_ptr<eng::Tweener<Vector3>> Glide(eng::SceneObject* object, const Vector3& target,
                                             float duration, const eng::AnimationCurve& curve,
                                             bool world = false) {
  // Cards can be destroyed while they glide, so the callbacks hold this pointer and test it
  // instead of the raw one; object itself must not be null when Glide is called.
  const eng::ObjPtr<eng::SceneObject> weak(object);
  auto tween = eng::Tweens::To<Vector3>(
      [weak, world] {
        eng::SceneObject* o = weak.Get();
        if (!o) return Vector3();
        return world ? o->GetTransform()->Position() : o->GetTransform()->LocalPosition();
      },
      [weak, world](const Vector3& value) {
        eng::SceneObject* o = weak.Get();
        if (!o) return;
        if (world) {
          o->GetTransform()->SetPosition(value);
        } else {
          o->GetTransform()->SetLocalPosition(value);
        }
      },
      target, duration);
  tween->SetEase(curve);
  tween->SetId(MoveTweenId());
  tween->SetTarget(object->GetTransform());
  tween->SetLink(object);
  return tween;
}

Vector3 Midpoint(const Vector3& a, const Vector3& b, float lift) {
  // From (0, 0) to (100, 0) with a lift of 30 the way leads over (50, 30), so two glides through
  // it make an arc.
  Vector3 mid = (a + b) * 0.5f;
  mid.y += lift;
  return mid;
}

}  // namespace solitaire_deck_detail

using solitaire_deck_detail::Vector3;

int32_t SolitaireDeck::ChildCount() const {
  return GetTransform()->ChildCount();
}

void SolitaireDeck::CreateDeck(std::shared_ptr<const Deck> deck) {
  // The clearing has to come before the new deck is stored, since Clear also resets _cardDeck.
  eng::task::Forget(AsynClear());
  _cardDeck = std::move(deck);
  if (_cardDeck) CreateCard(*_cardDeck);
}

eng::task::Task<void> SolitaireDeck::AsynClear() {
  Clear();
  const eng::task::CancellationToken token = eng::task::GetCancellationTokenOnDestroy(this);
  co_await eng::task::NextFrame(eng::FramePhase::TaskUpdate, token);
}

void SolitaireDeck::Clear() {
  _cardDeck.reset();
  eng::Transform* transform = GetTransform();
  // Out of the pile at once (the engine removes them at the end of the frame), so that cards
  // made now are the pile's only children.
  for (int i = transform->ChildCount() - 1; i >= 0; --i) {
    eng::SceneObject* child = transform->GetChild(i)->GetSceneObject();
    child->SetActive(false);
    child->GetTransform()->SetParent(nullptr, true);
    eng::Destroy(child);
  }
}

void SolitaireDeck::CreateCard(const Deck& deck) {
  for (const Card& card : deck.Cards) {
    if (!CreateCard(card)) return;
  }
}

SolitaireCard* SolitaireDeck::CreateCard(const Card& card) {
  if (cardObject.empty()) return nullptr;
  ResourcesLoader* loader = ResourcesLoader::Instance();
  if (!loader || !loader->Load<eng::ObjectTemplate>(cardObject)) return nullptr;
  SolitaireCard* view = loader->Instantiate<SolitaireCard>(cardObject, GetSceneObject());
  if (!view) return nullptr;
  view->Set(card, false);
  return view;
}

void SolitaireDeck::AddChild(SolitaireCard* card) {
  if (!card) return;
  // true keeps the world position, so the card stays where it was on screen and a following Reload
  // can glide it from there.
  card->GetTransform()->SetParent(GetTransform(), true);
  card->GetTransform()->SetAsLastSibling();
}

std::vector<SolitaireCard*> SolitaireDeck::GetChildren() const {
  std::vector<SolitaireCard*> cards;
  eng::Transform* transform = GetTransform();
  for (int i = 0; i < transform->ChildCount(); ++i) {
    eng::SceneObject* child = transform->GetChild(i)->GetSceneObject();
    // Children without a card are left out, so an index into this list need not match the child
    // index used by IsOpenCard and ReloadCard_v2.
    if (auto* card = child->GetComponent<SolitaireCard>()) cards.push_back(card);
  }
  return cards;
}

SolitaireCard* SolitaireDeck::GetChild(GameLogic::Solitaire::CardType type) const {
  for (SolitaireCard* card : GetChildren()) {
    if (card->HasCard() && card->Card_Playing().Type() == type) return card;
  }
  return nullptr;
}

bool SolitaireDeck::IsOpenCard(int32_t index) const {
  eng::Transform* transform = GetTransform();
  if (index < 0 || index >= transform->ChildCount()) return false;
  auto* card = transform->GetChild(index)->GetSceneObject()->GetComponent<SolitaireCard>();
  return card && card->HasCard() && !card->Card_Playing().IsFaceDown();
}

bool SolitaireDeck::CheckMoveable(const Vector3& a, const Vector3& b) {
  // Nearer than this a card counts as in place and is set down without a tween; a distance equal
  // to MoveableDistance still glides.
  return Vector3::Distance(a, b) >= MoveableDistance;
}

void SolitaireDeck::SetEndValue(eng::SceneObject* child, const Vector3& position, bool refresh,
                                bool shadow) {
  if (!child) return;
  child->GetTransform()->SetLocalPosition(position);
  if (auto* card = child->GetComponent<SolitaireCard>()) {
    if (refresh) card->SetFaceDownBg();
    card->SetShadow(shadow);
  }
}

void SolitaireDeck::Reload(std::optional<Data_Card_Animation> animation) {
  eng::task::StartRoutine(this, [this, animation = std::move(animation)]() mutable {
    return DeckReload(std::move(animation));
  });
}

eng::task::Task<void> SolitaireDeck::DeckReload(std::optional<Data_Card_Animation> animation) {
  const bool hasAnimation = animation.has_value();
  // A missing request turns into the default one, whose duration 0 lays the pile out at once.
  return RunReload(hasAnimation ? std::move(*animation) : Data_Card_Animation{}, hasAnimation);
}

// Each pile type sets its targets and starts its tweens in its own case, leaving in w the start
// delay of the last card that glides; the common end then waits for d + w. The request is taken by
// value, so it lives in the coroutine across that wait. With a duration of 0 or less nothing is
// tweened and the routine ends without waiting.
eng::task::Task<void> SolitaireDeck::RunReload(Data_Card_Animation a, bool /*hasAnimation*/) {
  using solitaire_deck_detail::Glide;
  using solitaire_deck_detail::Midpoint;
  _Reloading = true;
  eng::Transform* transform = GetTransform();
  const int n = transform->ChildCount();
  if (n == 0) {
    _Reloading = false;
    co_return;
  }
  const auto settings = SolitaireGameSetting::InstanceOrDefaults();
  const float d = a.duration;
  const float e = a.delay;
  const bool move = HasFlag(a.cardAnimation, CardAnimation::Move);
  const bool flip = HasFlag(a.cardAnimation, CardAnimation::Flip);
  const bool refresh = a.forceFaceDown;
  const bool instant = d <= 0.0f;
  const eng::AnimationCurve curve = solitaire_deck_detail::CurveOr(a.moveCurve);
  // With d 0.25, e 0.125 and three gliding cards the starts are 0, 0.125 and 0.25, so w ends at
  // 0.25 and the reload waits 0.5 seconds.
  float w = 0.0f;

  // The children as they stand now (glides that start change the sibling order).
  std::vector<eng::ObjPtr<eng::SceneObject>> children;
  for (int i = 0; i < n; ++i) children.emplace_back(transform->GetChild(i)->GetSceneObject());
  const eng::ObjPtr<SolitaireDeck> self(this);

  switch (deckType) {
    case DeckType::Foundation: {
      for (const auto& entry : children) {
        eng::SceneObject* child = entry.Get();
        if (!child) continue;
        const Vector3 target;
        // Foundation cards all lie on one spot and glide together without start delays, so w stays
        // 0.
        if (!instant && move && CheckMoveable(child->GetTransform()->LocalPosition(), target)) {
          Glide(child, target, d, curve)->OnComplete([self, entry, target, refresh] {
            if (SolitaireDeck* deck = self.Get())
              deck->SetEndValue(entry.Get(), target, refresh, false);
          });
        } else {
          SetEndValue(child, target, refresh, false);
        }
      }
      if (a.isGlowEffect) PlayGlow(GetGlowEffect());
      w = 0.0f;
      break;
    }
    case DeckType::Tableaus: {
      float y = 0.0f;
      int32_t c = 0;
      for (std::size_t i = 0; i < children.size(); ++i) {
        if (i > 0) {
          auto* below = children[i - 1].Get() ? children[i - 1].Get()->GetComponent<SolitaireCard>()
                                              : nullptr;
          // The gap depends on the card beneath: with paddingFaceDownHeight 20 and paddingHeight
          // 50, two face-down cards followed by two open ones lie at 0, 20, 40 and 90 below the
          // top.
          y += (below && below->HasCard() && below->Card_Playing().IsFaceDown())
                   ? paddingFaceDownHeight
                   : paddingHeight;
        }
        eng::SceneObject* child = children[i].Get();
        if (!child) continue;
        const Vector3 target(0.0f, -y, 0.0f);
        if (instant) {
          SetEndValue(child, target, refresh, false);
        } else if (move && CheckMoveable(child->GetTransform()->LocalPosition(), target)) {
          // c advances only for cards that glide, so cards already in place add no pause.
          const float startDelay = e * static_cast<float>(c++);
          w = startDelay;
          const eng::ObjPtr<eng::SceneObject> entry = children[i];
          auto tween = Glide(child, target, d, curve);
          tween->SetDelay(startDelay);
          tween->OnStart([entry] {
            // Raised when its own glide starts, so it passes over the resting cards; with a delay
            // per card the moved ones keep their order among themselves.
            if (eng::SceneObject* o = entry.Get()) o->GetTransform()->SetAsLastSibling();
          });
          tween->OnComplete([self, entry, target, flip, refresh] {
            SolitaireDeck* deck = self.Get();
            eng::SceneObject* o = entry.Get();
            if (!deck || !o) return;
            auto* card = o->GetComponent<SolitaireCard>();
            // An open card that turns over here is not refreshed by SetEndValue: its sprite is
            // left to the flip and its animation event. Every other card that glided shows the
            // side of its record, whatever forceFaceDown says.
            if (card && card->HasCard() && !card->Card_Playing().IsFaceDown() && flip) {
              card->Flip();
              deck->SetEndValue(o, target, false, false);
            } else {
              deck->SetEndValue(o, target, true, false);
            }
            (void)refresh;
          });
        } else {
          SetEndValue(child, target, refresh, false);
        }
      }
      break;
    }
    case DeckType::Stock: {
      int32_t b = 0;
      // From the last child to the first, so the top card leaves first.
      for (auto it = children.rbegin(); it != children.rend(); ++it) {
        eng::SceneObject* child = it->Get();
        if (!child) continue;
        const Vector3 target;
        auto* card = child->GetComponent<SolitaireCard>();
        if (d > 0.0f && move && CheckMoveable(child->GetTransform()->LocalPosition(), target)) {
          const float startDelay = e * static_cast<float>(b++);
          w = startDelay;
          const eng::ObjPtr<eng::SceneObject> entry = *it;
          const eng::ObjPtr<SolitaireCard> cardPtr(card);
          const Vector3 mid = Midpoint(child->GetTransform()->LocalPosition(), target,
                                       flip ? settings->CenterPositionY : 0.0f);
          auto sequence = eng::Sequence::Create();
          sequence->AppendCallback([cardPtr] {
            if (SolitaireCard* c = cardPtr.Get()) {
              // The card starts with its face, since the reverse flip's event is what puts the
              // back on it.
              c->SetFrontCard();
              c->ReverseFlip();
            }
          });
          sequence->Append(Glide(child, mid, d * 0.5f, curve));
          sequence->Append(Glide(child, target, d * 0.5f, curve));
          sequence->SetDelay(startDelay);
          sequence->SetId(solitaire_deck_detail::MoveTweenId());
          sequence->SetLink(child);
          sequence->OnComplete([self, entry, cardPtr, target] {
            SolitaireDeck* deck = self.Get();
            if (!deck) return;
            deck->SetEndValue(entry.Get(), target, true, false);
            // The stock shows backs whatever the record says, so the back is set after the
            // refresh, not before it.
            if (SolitaireCard* c = cardPtr.Get()) c->SetBackCard();
          });
          // A sequence of its own raises the card part of the way through the glide: with
          // startDelay 0.2, d 0.4 and a timing of 0.5 that is at 0.4 seconds. Raised one after
          // another in this reversed order, children A, B, C end up as C, B, A.
          auto sibling = eng::Sequence::Create();
          sibling->SetDelay(startDelay + d * settings->ReturnStock_SiblingCardTiming);
          sibling->SetLink(child);
          sibling->OnComplete([entry] {
            if (eng::SceneObject* o = entry.Get()) o->GetTransform()->SetAsLastSibling();
          });
        } else {
          SetEndValue(child, target, refresh, false);
          if (card) card->SetBackCard();
        }
      }
      break;
    }
    case DeckType::Waste: {
      std::vector<Vector3> targets(children.size());
      std::vector<int> fanned(children.size(), 0);  // k of a fanned child, 0 otherwise
      // k counts from the top. With three or more cards and paddingWidth 30 the top card lies at x
      // 60, the next at 30 and the third at 0; two cards lie at 30 and 0, and a single card at 0.
      // Older cards keep the default target under the fan.
      for (int k = 1; k <= 3; ++k) {
        const int index = n - k;
        if (index < 0) continue;
        float x = 0.0f;
        if (n >= 3) {
          x = paddingWidth * static_cast<float>(3 - k);
        } else if (n == 2) {
          x = paddingWidth * static_cast<float>(2 - k);
        }
        targets[static_cast<std::size_t>(index)] = Vector3(x, 0.0f, 0.0f);
        fanned[static_cast<std::size_t>(index)] = k;
      }
      if (move && d > 0.0f) {
        int32_t c = 0;
        for (std::size_t i = 0; i < children.size(); ++i) {
          eng::SceneObject* child = children[i].Get();
          if (!child) continue;
          const Vector3 target = targets[i];
          const eng::ObjPtr<eng::SceneObject> entry = children[i];
          // Fanned cards run the sequence even when already in place, unlike the cards below them,
          // so each takes a turn in the delays.
          if (fanned[i] > 0) {
            // Only the top StockToWasteCount cards of the fan turn over; those beneath just slide
            // to their new place.
            const bool mayFlip = flip && fanned[i] <= StockToWasteCount;
            const float startDelay = e * static_cast<float>(c++);
            w = startDelay;
            auto* card = child->GetComponent<SolitaireCard>();
            const eng::ObjPtr<SolitaireCard> cardPtr(card);
            const Vector3 mid = Midpoint(child->GetTransform()->LocalPosition(), target,
                                         mayFlip ? settings->CenterPositionY : 0.0f);
            auto sequence = eng::Sequence::Create();
            sequence->AppendCallback([cardPtr, mayFlip] {
              SolitaireCard* c = cardPtr.Get();
              if (c && mayFlip) {
                c->SetBackCard();
                c->TurnStockFlip();
              }
            });
            sequence->Append(Glide(child, mid, d * 0.5f, curve));
            sequence->Append(Glide(child, target, d * 0.5f, curve));
            sequence->SetDelay(startDelay);
            sequence->SetId(solitaire_deck_detail::MoveTweenId());
            sequence->SetLink(child);
            sequence->OnComplete([self, entry, cardPtr, target] {
              SolitaireDeck* deck = self.Get();
              if (!deck) return;
              // Cards shifted to the right lie over a neighbour and get the shadow; the one at x 0
              // does not.
              deck->SetEndValue(entry.Get(), target, true, target.x > 0.0f);
              if (SolitaireCard* c = cardPtr.Get()) c->SetFrontCard();
            });
          } else if (CheckMoveable(child->GetTransform()->LocalPosition(), Vector3())) {
            Glide(child, Vector3(), d, curve)->OnComplete([self, entry, refresh] {
              if (SolitaireDeck* deck = self.Get())
                deck->SetEndValue(entry.Get(), Vector3(), refresh, false);
            });
          } else {
            SetEndValue(child, Vector3(), refresh, false);
          }
        }
      } else {
        for (std::size_t i = 0; i < children.size(); ++i) {
          SetEndValue(children[i].Get(), targets[i], refresh, fanned[i] > 0 && targets[i].x > 0.0f);
        }
      }
      break;
    }
    case DeckType::Stack: {
      int32_t b = 0;
      for (std::size_t i = 0; i < children.size(); ++i) {
        eng::SceneObject* child = children[i].Get();
        if (!child) continue;
        // With stackOffset.y 10 and paddingHeight 40 the third card (i = 2) lies at y -70; the gap
        // does not depend on the side of the card beneath, as it does in a tableau.
        const Vector3 target(stackOffset.x, stackOffset.y - static_cast<float>(i) * paddingHeight,
                             stackOffset.z);
        if (instant) {
          SetEndValue(child, target, refresh, false);
        } else if (move && CheckMoveable(child->GetTransform()->LocalPosition(), target)) {
          const float startDelay = e * static_cast<float>(b++);
          w = startDelay;
          const eng::ObjPtr<eng::SceneObject> entry = children[i];
          auto tween = Glide(child, target, d, curve);
          tween->SetDelay(startDelay);
          tween->OnComplete([self, entry, target, refresh] {
            if (SolitaireDeck* deck = self.Get())
              deck->SetEndValue(entry.Get(), target, refresh, false);
          });
        } else {
          SetEndValue(child, target, refresh, false);
        }
      }
      break;
    }
  }

  if (d > 0.0f) {
    // The wait is computed, not taken from the tweens, so an animation added to a case above has
    // to fit into d + w. The fraction of a millisecond is cut off.
    const int ms = static_cast<int>((d + w) * 1000.0f);
    eng::Log::Info(rt::Format("# {0}, {1}ms", static_cast<int32_t>(deckType), (d + w) * 1000.0f));
    co_await eng::task::DelayMs(ms, eng::task::DelayType::DeltaTime,
                                eng::task::GetCancellationTokenOnDestroy(this));
    // The completion may take this pile down: nothing of it is touched afterwards.
    _Reloading = false;
    // The flag is already down and is not written again, so complete may start another reload of
    // this pile.
    if (a.complete) {
      std::function<void()> complete = std::move(a.complete);
      complete();
    }
    co_return;
  }
  _Reloading = false;
}

// Glides a single card, given by its child index, and returns without waiting for it. It does not
// raise _Reloading, so clicks on the pile are not held back meanwhile. An index out of range is
// ignored.
void SolitaireDeck::ReloadCard_v2(int32_t index, float duration, float delay,
                                  std::optional<eng::AnimationCurve> curve, bool isLastSibling) {
  eng::Transform* transform = GetTransform();
  if (index < 0 || index >= transform->ChildCount()) return;
  eng::SceneObject* child = transform->GetChild(index)->GetSceneObject();
  child->SetActive(true);
  float y = 0.0f;
  if (index > 0) {
    auto* below = transform->GetChild(index - 1)->GetSceneObject()->GetComponent<SolitaireCard>();
    const bool faceDown = below && below->HasCard() && below->Card_Playing().IsFaceDown();
    y = static_cast<float>(index) * (faceDown ? paddingFaceDownHeight : paddingHeight);
  }
  const Vector3 target(0.0f, -y, 0.0f);
  if (!CheckMoveable(child->GetTransform()->LocalPosition(), target)) {
    SetEndValue(child, target, true, false);
    return;
  }
  const eng::ObjPtr<eng::SceneObject> entry(child);
  const eng::ObjPtr<SolitaireDeck> self(this);
  auto tween =
      solitaire_deck_detail::Glide(child, target, duration, solitaire_deck_detail::CurveOr(curve));
  tween->SetDelay(delay);
  tween->OnStart([entry, isLastSibling] {
    // Raising the card changes the child indices, so an index for a later call has to be taken
    // anew.
    if (eng::SceneObject* o = entry.Get(); o && isLastSibling)
      o->GetTransform()->SetAsLastSibling();
  });
  tween->OnComplete([self, entry, target] {
    if (SolitaireDeck* deck = self.Get()) deck->SetEndValue(entry.Get(), target, false, false);
  });
}

// Sends the cards of this pile to the four suit piles and returns the time in seconds at which the
// last one lands, or 0 when there are no cards. The cards stay children of this pile; only their
// positions change.
float SolitaireDeck::FireGameWonEvent(SolitaireDeck* spades, SolitaireDeck* clubs,
                                      SolitaireDeck* diamonds, SolitaireDeck* hearts, float delay) {
  using GameLogic::Solitaire::CardSuit;
  std::vector<SolitaireCard*> cards = GetChildren();
  // Low values fly first, and equal values keep their order in the pile.
  std::stable_sort(cards.begin(), cards.end(), [](SolitaireCard* x, SolitaireCard* y) {
    return x->Card_Playing().Value() < y->Card_Playing().Value();
  });
  float end = 0.0f;
  for (std::size_t a = 0; a < cards.size(); ++a) {
    SolitaireCard* card = cards[a];
    SolitaireDeck* pile = nullptr;
    switch (card->Card_Playing().Suit()) {
      case CardSuit::Spades:
        pile = spades;
        break;
      case CardSuit::Clubs:
        pile = clubs;
        break;
      case CardSuit::Diamonds:
        pile = diamonds;
        break;
      case CardSuit::Hearts:
        pile = hearts;
        break;
    }
    // Three cards with delay 0.5 start at 0.5, 0.6 and 0.7, and the returned end is 0.85.
    const float startDelay = static_cast<float>(a) * 0.1f + delay;
    end = startDelay + 0.15f;
    // A card without a pile stays put but keeps its slot in the timing.
    if (!pile) continue;
    // World position, because the card and the target pile have different parents.
    const Vector3 target = pile->GetTransform()->Position();
    const eng::ObjPtr<eng::SceneObject> entry(card->GetSceneObject());
    const eng::ObjPtr<SolitaireDeck> home(pile);
    auto tween =
        solitaire_deck_detail::Glide(card->GetSceneObject(), target, 0.15f,
                                     eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f), true);
    tween->SetDelay(startDelay);
    tween->OnStart([entry] {
      UIKit::Manager_Sound::Instance().ContinuePlaySound("S_SOLI_FIN", 13, 1.0f);
      if (eng::SceneObject* o = entry.Get()) o->GetTransform()->SetAsLastSibling();
    });
    tween->OnComplete([entry, home, target] {
      ::Game::Manager_Haptic::Instance().PlayPreset(
          ::Game::HapticPatterns::PresetType::HeavyImpact);
      if (SolitaireDeck* deck = home.Get()) deck->PlayGlow(deck->GetFinishGlowEffect());
      if (eng::SceneObject* o = entry.Get()) o->GetTransform()->SetPosition(target);
    });
  }
  return end;
}

eng::ParticleSystem* SolitaireDeck::GetGlowEffect() {
  if (_glowEffects.empty()) return nullptr;
  // Advances before use and wraps: with three effects index 2 goes to 3 and back to 0. The counter
  // is shared with GetFinishGlowEffect, whose list may be longer, so the test is >= and not ==.
  _currentGlowIndex += 1;
  if (_currentGlowIndex >= static_cast<int32_t>(_glowEffects.size())) _currentGlowIndex = 0;
  return _glowEffects[static_cast<std::size_t>(_currentGlowIndex)].Get();
}

eng::ParticleSystem* SolitaireDeck::GetFinishGlowEffect() {
  if (_finishGlowEffects.empty()) return nullptr;
  _currentGlowIndex += 1;
  if (_currentGlowIndex >= static_cast<int32_t>(_finishGlowEffects.size())) _currentGlowIndex = 0;
  return _finishGlowEffects[static_cast<std::size_t>(_currentGlowIndex)].Get();
}

void SolitaireDeck::PlayGlow(eng::ParticleSystem* effect) {
  if (!effect) return;
  // A local position is copied, which puts the effect on the pile as long as both sit under the
  // same parent.
  effect->GetTransform()->SetLocalPosition(GetTransform()->LocalPosition());
  effect->Stop();
  effect->Play();
}

void SolitaireDeck::OnDrop(eng::PointerEventData& data) {
  if (SolitaireRender* board = SolitaireCard::GetBoard()) board->OnDrop(this, data);
}

void SolitaireDeck::OnPointerClick(eng::PointerEventData& /*data*/) {
  SolitaireRender* board = SolitaireCard::GetBoard();
  if (!board) return;
  // Clicks are dropped, not kept for later, while this pile or its linked one reloads.
  if (IsReloading()) return;
  if (SolitaireDeck* linked = _linkedDeck.Get(); linked && linked->IsReloading()) return;
  board->OnPointerClick(this);
}

}  // namespace Corvel::Game
