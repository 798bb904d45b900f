// The hint banner over the game board: shows one text, fades it in, keeps it for the display
// time, fades it out and then calls back; a negative fade-out time keeps it up until it is
// cancelled or shown again. CancelHintUI hides it at once without the callback.
//
// The banner's view is optional: its layouts (Elements_ZVM_Hints_Banner, each a strip and a
// label), the canvas group faded in and out and the object shown and hidden. With a fade
// target the fades are tweens of its alpha (iOS ease-in-out) and the callback comes with the
// end of the fade-out; without one the same times run on a countdown. The banner's state
// (isShowing, the text) and its calls are also reported to an optional recorder as
// "ShowBannerWithText(text)" and "CancelHintUI".
//
// The fade-out callback may destroy the banner's owner: nothing of the banner is touched after.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/vector2.h"
#include "engine/runtime/life_token.h"
#include "framework/ui/views/kvx_layout.h"
#include "framework/ui/views/kvx_multi_layout_ui.h"

namespace eng {
class CanvasGroup;
class Image;
class Label;
class SceneObject;
}  // namespace eng

namespace KVX {
class KVXTimerBase;
class KVXTweenerBase;
}  // namespace KVX

namespace ZVM::Shell {

// One layout of the banner: the strip and its text.
class Elements_ZVM_Hints_Banner
    : public eng::Cloneable<Elements_ZVM_Hints_Banner, KVX::KVXMultiLayoutElementBase> {
 public:
  eng::ObjPtr<eng::Image> hintBanner;
  eng::ObjPtr<eng::Label> hintLabel;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

// The banner's view as a template makes it: its layouts under one object, which the standard UI
// manager instantiates from its hint banner template and a banner attaches to.
class View_ZVM_Hints_Banner
    : public eng::Cloneable<View_ZVM_Hints_Banner,
                            KVX::KVXMultiLayoutUI<Elements_ZVM_Hints_Banner>> {};

class Controller_ZVM_Hints_Banner {
 public:
  Controller_ZVM_Hints_Banner() = default;
  ~Controller_ZVM_Hints_Banner();
  Controller_ZVM_Hints_Banner(const Controller_ZVM_Hints_Banner&) = delete;
  Controller_ZVM_Hints_Banner& operator=(const Controller_ZVM_Hints_Banner&) = delete;

  // A text shown while another shows replaces it; the replaced one's callback does not run.
  void ShowBannerWithText(const std::string& text, float fadeInSeconds, float displaySeconds,
                          float fadeOutSeconds, std::function<void()> onFadeOutComplete);
  void CancelHintUI();
  // Every layout's label.
  void SetHintText(const std::string& text);
  // Shows its texts on the view's layouts from now on: the view's object is shown and hidden
  // and its canvas group (when it has one) faded. A missing view leaves the banner without one.
  void AttachView(View_ZVM_Hints_Banner* view);
  // Every layout's anchored position.
  void SetCanvasPosition(const eng::Vector2& position);
  // The anchored position of the layout on screen (the first made one while none is on
  // screen); the origin without one.
  eng::Vector2 GetCanvasPosition() const;
  // The strip of the layout on screen takes the width and keeps its height.
  void SetWidth(float width);
  // The height of the strip on screen; 0 without one.
  float GetHeight() const;

  bool isShowing() const { return isShowing_; }
  const std::string& text() const { return text_; }
  std::function<void(const std::string&)> recorder;

  // The view, all optional.
  std::vector<eng::ObjPtr<Elements_ZVM_Hints_Banner>> layouts;
  eng::ObjPtr<Elements_ZVM_Hints_Banner> displayedLayout;
  eng::ObjPtr<eng::CanvasGroup> hintFadeTarget;
  eng::ObjPtr<eng::SceneObject> bannerObject;
  std::shared_ptr<KVX::KVXTweenerBase> fadeInTweener;
  std::shared_ptr<KVX::KVXTweenerBase> fadeOutTweener;

 private:
  void Stop();
  void FadedOut(const std::function<void()>& done);
  Elements_ZVM_Hints_Banner* Displayed() const;

  bool isShowing_ = false;
  std::string text_;
  std::shared_ptr<KVX::KVXTimerBase> timer_;
  rt::LifeToken life_;
};

}  // namespace ZVM::Shell
