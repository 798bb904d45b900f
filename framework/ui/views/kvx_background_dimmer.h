// A full-screen graphic that fades between transparent and a dark colour behind a popup and
// reports clicks on it. KVXBackgroundDimmerShared keeps a list of the views that use it and
// stays one sibling below the topmost of them; the UI manager owns two of them.
//
//   dimmer->Dim(false, nullptr);     // fade in after 0.1 s
//   dimmer->Clear(false, [] { ... });
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/graphic.h"
#include "framework/ui/animation/kvx_color_tweeners.h"
#include "framework/ui/views/kvx_ui_view_contracts.h"

namespace KVX {

class KVXBackgroundDimmer;
using OnBackgroundDimmerClicked = std::function<void(KVXBackgroundDimmer*)>;

class KVXBackgroundDimmer : public eng::Cloneable<KVXBackgroundDimmer> {
 public:
  KVXBackgroundDimmer() = default;
  KVXBackgroundDimmer(const KVXBackgroundDimmer& other);
  using TweenEasing = KVXTweenerBase::TweenEasing;
  static constexpr eng::Color DEFAULT_GLOBAL_END_COLOR{0.0f, 0.0f, 0.0f, 0.75f};
  static constexpr float OVER_SIZE_DIM_SCALE = 2.0f;

  // Shows the graphic at the end colour: at once when instant (onComplete is then not run),
  // else faded in from transparent after 0.1 s.
  void Dim(bool instant, std::function<void()> onComplete);
  // Fades to transparent and disables the graphic; at once when asked or already transparent.
  void Clear(bool instant, std::function<void()> onComplete);
  bool isVisible() const;
  eng::Color GetEndColor() const {
    return useCustomEndColor ? customEndColor : DEFAULT_GLOBAL_END_COLOR;
  }
  eng::Color GetCustomEndColor() const { return customEndColor; }
  void SetCustomEndColor(const eng::Color& color);
  void ResetCustomEndColor();
  void SetupSafeAreaDim();
  void ResetToDefaultDarkening();
  // A rectangle in canvas units, origin at the canvas centre.
  void SetRect(const eng::Rect& rect);
  void SetCustomRect(const eng::Rect& rect);
  void ResetCustomRect();
  void SetOnTweenCompleteCallback(std::function<void()> action);
  void SetOnDimTweenStartedCallback(std::function<void(bool)> action);
  void SetOnClearTweenStartedCallback(std::function<void(bool)> action);
  virtual void OnEventTriggerClicked();

  OnBackgroundDimmerClicked onClicked;
  eng::ObjPtr<eng::Graphic> target;
  float tweenDuration = 0.2f;
  float tweenDelay = 0.0f;
  TweenEasing tweenEasingTypeIn = TweenEasing::IOSEaseOut;
  TweenEasing tweenEasingTypeOut = TweenEasing::IOSEaseOut;
  std::shared_ptr<Animations::KVXUIGraphicColorTweener> tweener;
  bool useCustomEndColor = false;
  eng::Color customEndColor = DEFAULT_GLOBAL_END_COLOR;
  std::function<void()> onTweenCompleteCallback;
  std::function<void(bool)> onDimTweenStartedCallback = [](bool) {};
  std::function<void(bool)> onClearTweenStartedCallback = [](bool) {};
  eng::Rect defaultRect;
  bool useCustomRect = false;

 protected:
  void OnCreate() override;
  void OnDisable() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void Wake();
  void Tween(const eng::Color& from, const eng::Color& to, bool isOutTween,
             std::function<void()> onComplete);
  void TweenFinished();
  // Ends the running fade at its end value without completions, and drops the callback.
  void EndFade();
  void DisableIfTransparent();

  bool woken_ = false;
  // The trigger this dimmer took clicks through (a copy's points at the copy's trigger).
  eng::ObjPtr<eng::EventTrigger> clickTrigger_;
};

class KVXBackgroundDimmerShared
    : public eng::Cloneable<KVXBackgroundDimmerShared, KVXBackgroundDimmer> {
 public:
  // A view dimmed for. A view that is a component is watched: once it is destroyed (without
  // being removed, as a screen torn down with its scene is) its record is dropped before the
  // dimmer next looks at its users.
  struct DimUser {
    KVXIDimmableView* user = nullptr;
    eng::ObjPtr<eng::Transform> userTransform;
    OnBackgroundDimmerClicked delOnTouch;
    eng::ObjPtr<eng::Component> component;
    bool isComponent = false;

    bool Gone() const { return isComponent && !component; }
  };

  void AddUser(KVXIDimmableView* user, OnBackgroundDimmerClicked delOnTouch);
  void RemoveUser(KVXIDimmableView* user);
  bool HasUsers() const {
    return std::any_of(users.begin(), users.end(), [](const DimUser& r) { return !r.Gone(); });
  }
  // Runs the top user's click action, when there is a user with one.
  void OnEventTriggerClicked() override;

  std::vector<DimUser> users;

 private:
  // Drops the records of views destroyed since they were added.
  void DropGoneUsers();
};

}  // namespace KVX
