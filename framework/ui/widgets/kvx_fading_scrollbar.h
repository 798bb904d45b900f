// A scroll bar picture that fades in while its scroll area moves fast and fades out
// hideWaitDuration seconds after the last fast move, on unscaled time.
#pragma once

#include <cstdint>

#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"

namespace KVX {

class KVXFadingScrollbar : public eng::Cloneable<KVXFadingScrollbar> {
 public:
  enum class State : int32_t { Showing = 0, Hiding = 1 };

  eng::ObjPtr<eng::ScrollView> targetScrollingArea;
  eng::ObjPtr<eng::Image> targetImage;
  eng::Color colorVisible = eng::Color::White();
  bool showOnEnable = false;
  float hideWaitDuration = 0.5f;
  float fadeInSpeed = 3.0f;
  float fadeOutSpeed = 1.0f;

  State curState() const { return curState_; }
  const eng::Color& curColor() const { return curColor_; }

  void HandleScrollRectScrolled(eng::Vector2 position);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  State curState_ = State::Hiding;
  eng::Color curColor_;
  float timeUntilHide_ = 0.0f;
  bool hasSubscribed_ = false;
};

}  // namespace KVX
