/*
 * Runs the moving parts of a knife-throwing round: it lays prize items around a fruit's rim, turns
 * the fruit, flies the knives and settles each landing. Both the fruit and the row need
 * Initialized first; the row is then filled by OnShooterInit and the fruit set going by
 * OnGameStart. A throw goes from the row's Shoot to the knife's own per-frame loop, whose trigger
 * callback records what was touched; the loop then hands the knife to AttachKnife, which reports
 * to the flow through ShootEnd. Coroutines are cancelled by number: each remembers the _routines
 * value it started with and quits once the counter has moved on. Tuning values are fetched through
 * Setting_Fruit_Slice_Game::Current wherever they are needed.
 */
#include "games/minigames/fruit_slice_playfield.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "appcore/scenes/scriptable_settings.h"
#include "appcore/scenes/settings_json.h"
#include "appcore/services/manager_haptic.h"
#include "engine/anim/animator.h"
#include "engine/assets/asset_registry.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/core/time.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/frame_waits.h"
#include "engine/text/label.h"
#include "engine/tween/shake_tween.h"
#include "engine/tween/tweener.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/core/manager_game_object_pool.h"
#include "foundation/util/extension_format.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/manager_sound.h"

namespace Corvel::MiniGame {

RT_JSON_DEFINE(Setting_Fruit_Slice_Game)

void Setting_Fruit_Slice_Game::Register() {
  using P = Setting_Fruit_Slice_Game;
  // The check makes repeated calls harmless, which matters because Current calls this each time it
  // is asked for the settings.
  if (!eng::AssetRegistry::Contains<P>(App::PackedResourcePath<P>()))
    App::RegisterScriptableSettings<P>();
}

// Returns a copy, so callers can keep it across a wait without depending on the asset's lifetime.
// Code that wants changed values must call this again, as OnRandomRotation does on each pass.
Setting_Fruit_Slice_Game Setting_Fruit_Slice_Game::Current() {
  Register();
  const auto settings = Instance();
  return settings ? *settings : Setting_Fruit_Slice_Game();
}

namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;
constexpr float kRadToDeg = 180.0f / 3.14159265358979f;

eng::Vector2 Flat(const eng::Vector3& v) {
  return {v.x, v.y};
}

void FruitSound(const char* code) {
  UIKit::Manager_Sound::Instance().PlaySound(code, 1.0f);
}

using Pool = ::Util::ObjectPool::Manager_Game_Object_Pool;

// The view may already be destroyed, in which case nothing happens. When the pool itself no longer
// exists, the scene object is destroyed instead of being left in the scene.
template <class T>
void GiveBackToPool(const eng::ObjPtr<T>& view) {
  if (!view) return;
  if (Pool::IsValidInstance()) {
    Pool::Instance()->Release(view.Get());
  } else {
    eng::Destroy(view->GetSceneObject());
  }
}

// The prize text fades out after its delay, then goes back to the pool; a text destroyed
// meanwhile (with the fruit) is left alone.
eng::task::Task<void> FadePrizeText(eng::ObjPtr<eng::Label> text, float delay, float duration) {
  // The text is used unchecked up to the first wait, so the caller must pass a live one. After the
  // wait it may be gone, which GiveBackToPool accepts.
  const eng::TweenPtr fade = eng::UiTweens::Fade(text.Get(), 0.0f, duration);
  fade->SetDelay(delay);
  fade->SetLink(text->GetSceneObject());
  co_await fade->AwaitCompletion();
  GiveBackToPool(text);
}

eng::task::Task<void> HoldEffect(eng::ObjPtr<eng::Transform> effect, double seconds) {
  co_await eng::task::Delay(seconds);
  GiveBackToPool(effect);
}

// A UI rectangle is placed by its anchored position (its layout would undo a plain local
// position); other transforms by their local position.
eng::Vector2 Local2D(eng::Transform* transform) {
  if (auto* rect = dynamic_cast<eng::LayoutRect*>(transform)) return rect->AnchoredPosition();
  return Flat(transform->LocalPosition());
}
// For a rectangle only x and y are written and z keeps its value; a plain transform gets z = 0.
void SetLocal2D(eng::Transform* transform, const eng::Vector2& value) {
  if (auto* rect = dynamic_cast<eng::LayoutRect*>(transform)) {
    rect->SetAnchoredPosition(value);
    return;
  }
  transform->SetLocalPosition({value.x, value.y, 0});
}

}  // namespace

// --- Item_UI_Fruit_Slice ---

void Item_UI_Fruit_Slice::Initialized(Orange_UI_Fruit_Slice* fruit, float degree,
                                      const Shared::Component_Fruit_Slice& component) {
  // The view must already have its final parent, since the angle below is worked out from world
  // positions.
  const Setting_Fruit_Slice_Game settings = Setting_Fruit_Slice_Game::Current();
  auto* rect = dynamic_cast<eng::LayoutRect*>(GetTransform());
  if (rect) {
    // Degree 0 is to the right of the centre and angles grow counter-clockwise: with a range of
    // 360, degree 0 gives (360, 0) and degree 90 gives (0, 360).
    rect->SetAnchoredPosition({std::cos(degree * kDegToRad) * settings._orangeRange,
                               std::sin(degree * kDegToRad) * settings._orangeRange});
  }
  const eng::Vector2 towards =
      Flat(fruit->GetTransform()->Position()) - Flat(GetTransform()->Position());
  // Turns the view so that its foot points at the fruit's centre. An item at the top has towards =
  // (0, -1), atan2 gives -90, and -90 - 270 = -360, which is upright; an item at the right gets
  // 180 - 270 = -90. The direction is measured in the world but written as a local angle, so the
  // two agree while the parent is unrotated.
  GetTransform()->SetLocalEulerAngles(
      {0, 0, std::atan2(towards.y, towards.x) * kRadToDeg - 270.0f});
  _fruitSliceComponent = component;
  // A fade left from the view's last use would go on lowering the icon's alpha after it is set
  // back to opaque below.
  if (_fade) _fade->Kill(false);
  _fade = nullptr;
  if (UIKit::Amount_UI_Currency* amount = _currencyAmount.Get()) {
    if (!component.rewards.IsNull() && component.rewards.size() > 0)
      amount->Set(&component.rewards[0]);
    if (eng::Image* icon = amount->IconImage()) icon->SetColor(eng::Color(1, 1, 1, 1));
  }
  if (eng::Collider2D* area = _collider2D.Get()) area->SetEnabled(true);
  _currentDegree = degree;
}

// Comparing directions instead of subtracting degrees handles the wrap at 360: 355 and 5 come out
// 10 apart, so they collide at a spacing of 12.
bool Item_UI_Fruit_Slice::CollisionCheck(float degree) const {
  const eng::Vector2 a{std::cos(_currentDegree * kDegToRad), std::sin(_currentDegree * kDegToRad)};
  const eng::Vector2 b{std::cos(degree * kDegToRad), std::sin(degree * kDegToRad)};
  // Rounding can push the dot product of two unit vectors just past 1, where acos returns NaN; the
  // comparison below would then be false and two items at the same place would count as free. The
  // clamp prevents that.
  const float angle = std::acos(std::clamp(eng::Vector2::Dot(a, b), -1.0f, 1.0f)) * kRadToDeg;
  // A hair of tolerance, so that items placed exactly the spacing apart are allowed.
  return angle < Setting_Fruit_Slice_Game::Current()._termDegree - 1e-3f;
}

void Item_UI_Fruit_Slice::FadeOut() {
  // The trigger area goes off at once, before the icon has faded, so that no other knife can win
  // the item in the meantime. This happens even when there is no icon to fade.
  if (eng::Collider2D* area = _collider2D.Get()) area->SetEnabled(false);
  UIKit::Amount_UI_Currency* amount = _currencyAmount.Get();
  eng::Image* icon = amount ? amount->IconImage() : nullptr;
  if (!icon) return;
  icon->SetColor(eng::Color(1, 1, 1, 1));
  // The tween is kept in _fade so that Initialized can stop it when the view is reused early. The
  // duration comes from _FadeInDuration although the icon fades out here.
  _fade = eng::UiTweens::Fade(icon, 0.0f, Setting_Fruit_Slice_Game::Current()._FadeInDuration);
  _fade->SetLink(icon->GetSceneObject());
}

void Item_UI_Fruit_Slice::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(_currencyAmount);
  remap.Remap(_collider2D);
}

// --- Knife_UI_Fruit_Slice ---

eng::LayoutRect* Knife_UI_Fruit_Slice::Rect() const {
  return dynamic_cast<eng::LayoutRect*>(GetTransform());
}

void Knife_UI_Fruit_Slice::Initialized(IFruitSliceFlow*, Orange_UI_Fruit_Slice* fruit,
                                       Shooter_UI_Fruit_Slice_Knife* row, int32_t index) {
  _orange = fruit;
  _shooter = row;
  _idx = index;
  // (0, 0) stands for "nothing touched yet"; OnTriggerEnter2D fills it on the first contact.
  _childVector = {0, 0};
  // Waiting knives have no active trigger area; it is switched on only for the flight.
  if (eng::Collider2D* area = _collider2D.Get()) area->SetEnabled(false);
  _isOrangeCollision = false;
  _item = nullptr;
  EndSequence();
  // Ends a flight still running from an earlier throw, because its run number no longer matches.
  ++_routines;
}

void Knife_UI_Fruit_Slice::EndSequence() {
  if (_sequence) _sequence->Kill(false);
  _sequence = nullptr;
}

// Slides the knife to its new slot while resizing it. The old slide is dropped first, so throws in
// quick succession start the new slide from wherever the knife is now.
void Knife_UI_Fruit_Slice::OnMoveIdx(const eng::Vector2& position, const eng::Vector2& size) {
  EndSequence();
  eng::LayoutRect* rect = Rect();
  if (!rect) return;
  _sequence = eng::Sequence::Create();
  _sequence->Append(eng::UiTweens::AnchorPos(rect, position, 0.5f));
  _sequence->Join(eng::UiTweens::SizeDelta(rect, size, 0.5f));
  _sequence->SetLink(GetSceneObject());
}

void Knife_UI_Fruit_Slice::OnShoot() {
  if (_sequence) {
    EndSequence();
    // A knife thrown in the middle of its slide may still be between the small and the full size;
    // the slide that would have finished the growth has just been ended, so the full size is set
    // directly.
    if (_shooter) Rect()->SetSizeDelta(_shooter->FullSize());
  }
  FruitSound("S_MINIGAME_ORANGE_PICK");
  // The counter is raised before the call, so this flight owns the newest number and any earlier
  // loop of the same knife stops.
  eng::task::Forget(Shoot(eng::ObjPtr<Knife_UI_Fruit_Slice>(this), ++_routines));
}

// The loop holds the knife through an ObjPtr and tests it on each pass, because the knife can be
// destroyed between frames. A flight ends by touching the fruit, by a newer run number or by the
// knife's destruction.
eng::task::Task<void> Knife_UI_Fruit_Slice::Shoot(eng::ObjPtr<Knife_UI_Fruit_Slice> self,
                                                  uint64_t run) {
  if (eng::Collider2D* area = self->_collider2D.Get()) area->SetEnabled(true);
  self->_isOrangeCollision = false;
  const float step = Setting_Fruit_Slice_Game::Current()._knifeMoveSpeed;
  while (self && self->_routines == run) {
    if (self->_isOrangeCollision) {
      // Switched off before attaching, so that a knife already stuck takes no further touches.
      if (eng::Collider2D* area = self->_collider2D.Get()) area->SetEnabled(false);
      if (self->_orange) self->_orange->AttachKnife(self.Get());
      co_return;
    }
    eng::Vector2 at = Local2D(self->GetTransform());
    // The speed is in units per frame, not per second: at 50 the knife rises 100 units in two
    // frames.
    at.y += step;
    SetLocal2D(self->GetTransform(), at);
    co_await eng::task::NextFrame(eng::FramePhase::PostLateUpdate);
  }
}

void Knife_UI_Fruit_Slice::OnTriggerEnter2D(eng::Collider2D* other) {
  if (!other || !_orange) return;
  // The stick point is fixed by the first contact of the flight, whether that is an item or the
  // fruit; later contacts leave it alone.
  if (_childVector.x == 0 && _childVector.y == 0) {
    eng::CanvasGroup* holderGroup = _orange->_KnifeAttachParent.Get();
    eng::Transform* holder = holderGroup ? holderGroup->GetTransform() : _orange->GetTransform();
    const eng::Vector2 p = other->ClosestPoint(Flat(GetTransform()->Position()));
    const eng::Vector2 centre = Flat(holder->Position());
    // u points from the touched point to the centre. If the two practically coincide it becomes
    // zero instead of being divided by a tiny length, and the stick point is then the centre
    // itself.
    eng::Vector2 u = centre - p;
    u = u.Magnitude() < 0.00001f ? eng::Vector2(0, 0) : u.Normalized();
    // Converts the knife distance from the holder's units to a world length, so that a scaled
    // fruit still gets the right depth.
    const float e =
        holder->TransformVector({Setting_Fruit_Slice_Game::Current()._KnifeDistance, 0, 0})
            .Magnitude();
    // Steps back from the centre towards the touched side. With the centre at (0, 0), a touch at
    // (0, -300) and a distance of 280 at scale 1, u is (0, 1) and the knife sticks at (0, -280).
    const eng::Vector2 stick = centre - u * e;
    // Stored in the holder's space, so the point turns with the fruit during the frames between
    // the first contact and the landing.
    _childVector = Flat(holder->InverseTransformPoint({stick.x, stick.y, 0}));
  }
  const std::string& name = other->GetSceneObject()->Name();
  // Objects are told apart by name: OnRandom names the item views "FruitItem". Once _item is set,
  // further items on the way are neither won nor faded.
  if (name == "FruitItem" && !_item) {
    if (auto* item = other->GetSceneObject()->GetComponent<Item_UI_Fruit_Slice>()) {
      _item = item;
      item->FadeOut();
    }
  } else if (name == "Orange") {
    // Only a flag is raised here; the flight loop does the attaching on its next pass.
    _isOrangeCollision = true;
  }
}

// The fruit, row and item references are not remapped, since Initialized sets or clears them.
void Knife_UI_Fruit_Slice::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(_collider2D);
}

// --- Shooter_UI_Fruit_Slice_Knife ---

void Shooter_UI_Fruit_Slice_Knife::Collect() {
  _knife.clear();
  for (Knife_UI_Fruit_Slice* knife :
       GetSceneObject()->GetComponentsInChildren<Knife_UI_Fruit_Slice>(true)) {
    _knife.emplace_back(knife);
  }
  if (!_knife.empty() && _knife[0]->Rect()) _sizeDelta = _knife[0]->Rect()->SizeDelta();
}

void Shooter_UI_Fruit_Slice_Knife::Initialized(IFruitSliceFlow* flow,
                                               Orange_UI_Fruit_Slice* fruit) {
  _flow = flow;
  _orange = fruit;
  // Collected once only. Later on, knives may hang under the fruit and so be missed by a search of
  // the row's children, and the first one's size is the reference for all slots.
  if (_knife.empty()) Collect();
}

void Shooter_UI_Fruit_Slice_Knife::OnShooterInit() {
  _knifeQueue.clear();
  for (std::size_t i = 0; i < _knife.size(); ++i) {
    Knife_UI_Fruit_Slice* knife = _knife[i].Get();
    if (!knife) continue;
    // Brings back knives that AttachKnife moved under the fruit, and below clears the tilt they
    // were given there.
    knife->GetTransform()->SetParent(GetTransform(), false);
    knife->GetTransform()->SetLocalEulerAngles({0, 0, 0});
    if (eng::LayoutRect* rect = knife->Rect()) {
      // Slots are one full knife width apart even though the waiting knives are drawn smaller:
      // with a width of 100 they stand at 0, 100 and 200, the first at full size and the others at
      // sizeScale.
      rect->SetAnchoredPosition({_sizeDelta.x * static_cast<float>(i), 0});
      rect->SetSizeDelta(i == 0 ? _sizeDelta : _sizeDelta * sizeScale);
    }
    knife->Initialized(_flow, _orange.Get(), this, static_cast<int32_t>(i));
    _knifeQueue.push_back(knife);
  }
}

void Shooter_UI_Fruit_Slice_Knife::Shoot() {
  if (_knifeQueue.empty()) return;
  eng::ObjPtr<Knife_UI_Fruit_Slice> first = _knifeQueue.front();
  // Removed before the loop below, so that each remaining knife's index is already its new slot:
  // the one waiting at slot 1 moves to 0 and grows to full size.
  _knifeQueue.erase(_knifeQueue.begin());
  if (first) first->OnShoot();
  for (std::size_t i = 0; i < _knifeQueue.size(); ++i) {
    if (!_knifeQueue[i]) continue;
    _knifeQueue[i]->OnMoveIdx({_sizeDelta.x * static_cast<float>(i), 0},
                              i == 0 ? _sizeDelta : _sizeDelta * sizeScale);
  }
}

void Shooter_UI_Fruit_Slice_Knife::RemapReferences(const eng::ObjectRemap& remap) {
  for (auto& knife : _knife) remap.Remap(knife);
  for (auto& knife : _knifeQueue) remap.Remap(knife);
}

// --- Orange_UI_Fruit_Slice ---

float Orange_UI_Fruit_Slice::Angle() const {
  return _OrangeParent ? _OrangeParent->LocalEulerAngles().z : 0.0f;
}

void Orange_UI_Fruit_Slice::Initialized(IFruitSliceFlow* flow, Shooter_UI_Fruit_Slice_Knife* row) {
  const Setting_Fruit_Slice_Game settings = Setting_Fruit_Slice_Game::Current();
  _flow = flow;
  // A flow that is also an engine object is watched through _flowOwner, so Flow() returns null
  // after it is destroyed. Any other flow is kept as a bare pointer and must outlive its use here.
  auto* owner = dynamic_cast<eng::Object*>(flow);
  _flowOwner = owner;
  _flowIsObject = owner != nullptr;
  _knifeShooter = row;
  _rotate = false;
  if (_OrangeParent) _OrangeParent->SetLocalEulerAngles({0, 0, 0});
  _randomSpeed =
      eng::Random::Range(settings._OrangeRotationSpeedMin, settings._OrangeRotationSpeedMax);
  _orangeMaxSpeed = eng::Random::Range(settings._OrangeMinSpeed, settings._OrangeMaxSpeed);
  StopRoutines();
}

void Orange_UI_Fruit_Slice::ClearItems() {
  // The list is emptied before the views are released, so it no longer refers to views on their
  // way back to the pool.
  const std::vector<eng::ObjPtr<Item_UI_Fruit_Slice>> items = std::move(_fruitSliceItems);
  _fruitSliceItems.clear();
  if (Pool::IsValidInstance() && !FruitSlice_Item.empty()) {
    Pool::Instance()->ReleaseAll<Item_UI_Fruit_Slice>(FruitSlice_Item);
    return;
  }
  for (const auto& item : items) GiveBackToPool(item);
}

template <class T>
T* Orange_UI_Fruit_Slice::TakeAtKnife(const std::string& key, Knife_UI_Fruit_Slice* knife) {
  if (key.empty() || knife == nullptr) return nullptr;
  T* view = Pool::Instance()->Get<T>(key);
  if (view == nullptr) return nullptr;
  // Parented first, because the position below is expressed in this transform's space.
  view->GetTransform()->SetParent(GetTransform(), false);
  SetLocal2D(view->GetTransform(),
             Flat(GetTransform()->InverseTransformPoint(knife->GetTransform()->Position())));
  return view;
}

// The setup runs during the call itself and only the fade is waited for. The prize is read right
// away, so the knife and the item need not survive until the fade ends.
eng::task::Task<void> Orange_UI_Fruit_Slice::CreatePoint(Knife_UI_Fruit_Slice* knife) {
  const Setting_Fruit_Slice_Game settings = Setting_Fruit_Slice_Game::Current();
  Item_UI_Fruit_Slice* item = knife != nullptr ? knife->Item() : nullptr;
  if (item == nullptr || item->Component().rewards.IsNull() ||
      item->Component().rewards.size() == 0) {
    return eng::task::CompletedTask();
  }
  eng::Label* text = TakeAtKnife<eng::Label>(settings.CurrencyCount, knife);
  if (text == nullptr) return eng::task::CompletedTask();
  eng::Transform* transform = text->GetTransform();
  SetLocal2D(transform, Local2D(transform) + settings.CurrencyOffset);
  // SetLocal2D leaves a rectangle's z as the pool or the reparenting left it, so it is cleared
  // separately.
  eng::Vector3 local = transform->LocalPosition();
  local.z = 0;
  transform->SetLocalPosition(local);
  const Shared::ItemTypeValue& prize = item->Component().rewards[0];
  text->SetText(Util::Extension::ToText_Currency(prize.value, prize.type, true, false));
  // A pooled text comes back fully transparent after its previous fade.
  text->SetAlpha(1);
  return FadePrizeText(eng::ObjPtr<eng::Label>(text), settings.CurrencyDelay,
                       settings.CurrencyDuration);
}

eng::task::Task<void> Orange_UI_Fruit_Slice::CreateParticle(Knife_UI_Fruit_Slice* knife) {
  eng::Transform* effect =
      TakeAtKnife<eng::Transform>(Setting_Fruit_Slice_Game::Current()._knifeEffect, knife);
  if (effect == nullptr) return eng::task::CompletedTask();
  return HoldEffect(eng::ObjPtr<eng::Transform>(effect), 1.0);
}

// Places items one by one at random angles, each at least the spacing from those already there.
// Earlier items are never moved, so unlucky gaps can leave fewer items than components; those left
// over are not shown.
void Orange_UI_Fruit_Slice::OnRandom(const rt::NList<Shared::Component_Fruit_Slice>& components) {
  ClearItems();
  if (components.IsNull()) return;
  const float term = Setting_Fruit_Slice_Game::Current()._termDegree;
  // At most as many items as fit on the rim at the spacing.
  const std::size_t fit = term > 0 ? static_cast<std::size_t>(360.0f / term) : components.size();
  // With a spacing of 12, 360 / 12 = 30 items fit, so of 40 components at most the first 30 are
  // used.
  const std::size_t count = std::min(components.size(), fit);
  auto taken = [this](float degree) {
    return std::any_of(_fruitSliceItems.begin(), _fruitSliceItems.end(),
                       [degree](const auto& item) { return item && item->CollisionCheck(degree); });
  };
  while (_fruitSliceItems.size() < count) {
    float degree = 0;
    bool found = false;
    // With a spacing of zero or less CollisionCheck is never true, so the first draw is accepted
    // and the slot loop, which could not advance then, is not entered.
    for (int draw = 0; draw < 1000 && !found; ++draw) {
      degree = eng::Random::Range(0.0f, 360.0f);
      found = !taken(degree);
    }
    // The rim is crowded: the first free slot at the spacing.
    for (int slot = 0; !found && slot * term < 360.0f; ++slot) {
      degree = slot * term;
      found = !taken(degree);
    }
    if (!found) break;
    Item_UI_Fruit_Slice* item = FruitSlice_Item.empty()
                                    ? nullptr
                                    : Pool::Instance()->Get<Item_UI_Fruit_Slice>(FruitSlice_Item);
    if (!item) {
      eng::Log::Error("[Orange_UI_Fruit_Slice] no item view " + FruitSlice_Item);
      // Leaving is necessary: without a new view the list never grows and the outer loop would not
      // end.
      break;
    }
    item->GetTransform()->SetParent(_itemParent ? _itemParent->GetTransform() : GetTransform(),
                                    false);
    item->GetSceneObject()->SetName("FruitItem");
    // The list's current size is the index of the next component, so the view must be added only
    // after this call.
    item->Initialized(this, degree, components[_fruitSliceItems.size()]);
    _fruitSliceItems.emplace_back(item);
  }
}

void Orange_UI_Fruit_Slice::OnGameStart(
    const rt::NList<Shared::Component_Fruit_Slice>& components) {
  OnRandom(components);
  _rotate = true;
  _idx = 0;
  if (_OrangeAnimator) _OrangeAnimator->SetBool("GameEnd", false);
  if (_orange) _orange->SetActive(true);
  // The last hit stage fades both groups out, so a new round has to make them visible again.
  if (_itemParent) _itemParent->SetAlpha(1);
  if (_KnifeAttachParent) _KnifeAttachParent->SetAlpha(1);
  // Ends the earlier rotation routine before starting another, so two of them never set the
  // direction and speed in turn.
  StopRoutines();
  eng::task::Forget(OnRandomRotation(eng::ObjPtr<Orange_UI_Fruit_Slice>(this), _routines));
}

eng::task::Task<void> Orange_UI_Fruit_Slice::OnRandomRotation(
    eng::ObjPtr<Orange_UI_Fruit_Slice> self, uint64_t run) {
  while (self && self->_routines == run) {
    const Setting_Fruit_Slice_Game settings = Setting_Fruit_Slice_Game::Current();
    // Draws from 0 to 50 turn one way and higher ones the other, so the positive direction is
    // slightly more likely.
    self->_dir = eng::Random::Range(0, 100) < 51 ? 1.0f : -1.0f;
    const float term = eng::Random::Range(settings._OrangeRotationRandomTermMin,
                                          settings._OrangeRotationRandomTermMax);
    self->_randomSpeed =
        eng::Random::Range(settings._OrangeRotationSpeedMin, settings._OrangeRotationSpeedMax);
    self->_orangeMaxSpeed = eng::Random::Range(settings._OrangeMinSpeed, settings._OrangeMaxSpeed);
    // A cancelled routine wakes up once more after this delay, finds its number outdated and
    // leaves without touching the motion.
    co_await eng::task::Delay(term);
  }
}

// The acceleration is added once per call and only the angle is scaled by dt. From rest with an
// acceleration of 5 and a cap of 100 the speed goes 5, 10, 15 and so on, then stays at 100; when
// _dir flips it is worked down through zero the same way.
void Orange_UI_Fruit_Slice::Turn(float dt) {
  const float a = _currentSpeed + _dir * _randomSpeed;
  _currentSpeed = std::fabs(a) < _orangeMaxSpeed ? a : _dir * _orangeMaxSpeed;
  if (_OrangeParent) {
    eng::Vector3 euler = _OrangeParent->LocalEulerAngles();
    euler.z += _currentSpeed * dt;
    _OrangeParent->SetLocalEulerAngles(euler);
  }
}

void Orange_UI_Fruit_Slice::Update() {
  if (_rotate) Turn(eng::Time::DeltaTime());
}

void Orange_UI_Fruit_Slice::AttachKnife(Knife_UI_Fruit_Slice* knife) {
  const Setting_Fruit_Slice_Game settings = Setting_Fruit_Slice_Game::Current();
  eng::ObjPtr<Orange_UI_Fruit_Slice> self(this);
  eng::ObjPtr<Knife_UI_Fruit_Slice> stuck(knife);
  eng::Transform* holder = _KnifeAttachParent ? _KnifeAttachParent->GetTransform() : GetTransform();
  // The reparenting keeps the world placement; the next line then moves the knife from where the
  // flight stopped to the point recorded at first contact.
  knife->GetTransform()->SetParent(holder, true);
  SetLocal2D(knife->GetTransform(), knife->StickPoint());
  eng::Vector2 towards = Flat(holder->Position()) - Flat(knife->GetTransform()->Position());
  towards = towards.Magnitude() < 0.00001f ? eng::Vector2(0, 0) : towards.Normalized();
  // Makes the knife's own up direction point at the centre: below the centre towards is (0, 1),
  // atan2 gives 90, and 90 - 90 = 0 leaves it upright.
  knife->GetTransform()->SetEulerAngles(
      {0, 0, std::atan2(towards.y, towards.x) * kRadToDeg - 90.0f});
  if (knife->Item()) {
    // Must come before ShootEnd, since the flow may react by clearing the items and the prize is
    // read from the item.
    eng::task::Forget(CreatePoint(knife));
    FruitSound("S_MINIGAME_ORANGE_HIT");
  }
  ::Game::Manager_Haptic::Instance().PlayHapticData("OutGame_Orange_Knife");
  eng::task::Forget(CreateParticle(knife));
  if (IFruitSliceFlow* flow = Flow()) flow->ShootEnd(knife);
  // ShootEnd runs the flow's code, which may have destroyed this fruit or the flow, so both are
  // tested again before going on.
  if (!self || !Flow()) return;
  for (const eng::ObjPtr<eng::LayoutRect>& target : Flow()->ShakeTargets()) {
    eng::LayoutRect* rect = target.Get();
    if (!rect) continue;
    // The shake outlives this call, so its callbacks hold the rectangle by ObjPtr and do nothing
    // once it is gone.
    eng::ObjPtr<eng::LayoutRect> shaken(rect);
    auto shake = eng::ShakeTween::Make(
        [shaken] { return shaken ? shaken->AnchoredPosition() : eng::Vector2(); },
        [shaken](eng::Vector2 v) {
          if (shaken) shaken->SetAnchoredPosition(v);
        },
        settings._knifeShakeDuration, static_cast<float>(settings._knifeShakeStrength), 10, 90.0f,
        true, static_cast<uint32_t>(eng::Random::NextUInt()));
    shake->SetTarget(rect).SetLink(rect->GetSceneObject());
    shake->OnComplete([shaken] {
      // Shaken rectangles are expected to rest at (0, 0). Ending there explicitly also removes any
      // offset picked up when a second knife lands during a shake.
      if (shaken) shaken->SetAnchoredPosition({0, 0});
    });
  }
}

void Orange_UI_Fruit_Slice::OrangeSuccess(std::function<void()> completion) {
  // The stage counts the calls since OnGameStart: 0 is the first hit, 1 the second, and any later
  // one takes the final branch.
  const int32_t stage = _idx++;
  auto stateAt = [this](int32_t i) {
    // A list with too few states yields an empty name, and the animation is then skipped.
    return i < static_cast<int32_t>(_OrangeState.size()) ? _OrangeState[static_cast<std::size_t>(i)]
                                                         : std::string();
  };
  auto clip = [this](const std::string& state) {
    return _OrangeAnimator ? _OrangeAnimator->ClipLength(state) : 0.0f;
  };
  if (stage == 0) {
    // At the first stage the completion runs inside this call, so the caller must be ready for it
    // before OrangeSuccess returns.
    if (completion) completion();
    FruitSound("S_MINIGAME_ORANGE_PEELHIT");
    return;
  }
  if (stage == 1) {
    FruitSound("S_MINIGAME_ORANGE_BALL");
    const std::string state = stateAt(1);
    if (_OrangeAnimator && !state.empty()) _OrangeAnimator->Play(state, 0, 0.0f);
    // The completion is dropped, not delayed, if the routines are stopped before the clip ends;
    // OnStopRotation, OnGameStart, OnGameEnd and Initialized all do that.
    eng::task::Forget(WaitAndRun(eng::ObjPtr<Orange_UI_Fruit_Slice>(this), _routines, clip(state),
                                 std::move(completion)));
    return;
  }
  if (_itemParent)
    eng::UiTweens::Fade(_itemParent.Get(), 0.0f, 0.3f)->SetLink(_itemParent->GetSceneObject());
  if (_KnifeAttachParent)
    eng::UiTweens::Fade(_KnifeAttachParent.Get(), 0.0f, 0.3f)
        ->SetLink(_KnifeAttachParent->GetSceneObject());
  FruitSound("S_MINIGAME_ORANGE_SQUASH");
  const std::string state = stateAt(2);
  if (_OrangeAnimator && !state.empty()) _OrangeAnimator->Play(state, 0, 0.0f);
  eng::task::Forget(WaitAndRun(eng::ObjPtr<Orange_UI_Fruit_Slice>(this), _routines, clip(state),
                               std::move(completion)));
}

eng::task::Task<void> Orange_UI_Fruit_Slice::WaitAndRun(eng::ObjPtr<Orange_UI_Fruit_Slice> self,
                                                        uint64_t run, float seconds,
                                                        std::function<void()> completion) {
  co_await eng::task::Delay(seconds);
  if (!self || self->_routines != run) co_return;
  if (completion) completion();
}

// Slows the fruit to a halt over one second. _rotate stays true until the tween completes, because
// Turn must keep applying the falling speed to the angle.
void Orange_UI_Fruit_Slice::OnStopRotation() {
  eng::ObjPtr<Orange_UI_Fruit_Slice> self(this);
  auto stop =
      std::make_shared<eng::Tweener<float>>([self] { return self ? self->_currentSpeed : 0.0f; },
                                            [self](float v) {
                                              if (self) self->_currentSpeed = v;
                                            },
                                            0.0f, 1.0f);
  stop->SetLink(GetSceneObject());
  stop->OnComplete([self] {
    if (self) self->_rotate = false;
  });
  eng::TweenManager::Add(stop);
  _stop = stop;
  // No more rotation changes while it slows down: the routine stops, and the acceleration
  // no longer pushes against the tween.
  StopRoutines();
  _randomSpeed = 0;
  // The cap has to go as well: with it in place, a speed at the limit would be set back to _dir
  // times the cap on each step, undoing the tween. With no acceleration and this cap, Turn leaves
  // the speed as it is.
  _orangeMaxSpeed = std::numeric_limits<float>::max();
}

void Orange_UI_Fruit_Slice::OnGameEnd() {
  // Stops Turn first, so it does not write the angle while the tween below turns the fruit back to
  // zero.
  _rotate = false;
  eng::UiTweens::LocalPosition(GetTransform(), {0, 0, 0}, 0.2f)->SetLink(GetSceneObject());
  if (_OrangeParent)
    eng::UiTweens::LocalRotate(_OrangeParent.Get(), {0, 0, 0}, 0.2f)
        ->SetLink(_OrangeParent->GetSceneObject());
  ClearItems();
  if (_OrangeAnimator) _OrangeAnimator->SetBool("GameEnd", true);
  if (_orange) _orange->SetActive(true);
  StopRoutines();
}

// Only the items are given back; the rotation and any running routine carry on.
void Orange_UI_Fruit_Slice::Remove() {
  ClearItems();
}

// The flow is not remapped; a copy gets its own through Initialized.
void Orange_UI_Fruit_Slice::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(_OrangeParent);
  remap.Remap(_itemParent);
  remap.Remap(_KnifeAttachParent);
  remap.Remap(_OrangeAnimator);
  remap.Remap(_orange);
  for (auto& item : _fruitSliceItems) remap.Remap(item);
  remap.Remap(_knifeShooter);
}

}  // namespace Corvel::MiniGame
