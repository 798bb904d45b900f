// A gauge drawn by a raw image whose material clips it from the right: a progress p shows the
// fraction p of the image from the left (the material's "_ClipUvRight" becomes 1 - p). It
// starts empty, and a progress-change signal of the layout can be bound to OnChangeProgress.
//
// The clip is a value of the image's own material: on first use the image is given a copy of
// the material it draws with (or a new one in place of the default material), so gauges made
// from one asset, which share their material, each show their own progress.
#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace eng {
class RawImage;
}

namespace Corvel::Game::Rozed::UI {

class Delegator_On_Change_Progress : public eng::Cloneable<Delegator_On_Change_Progress> {
 public:
  static constexpr std::string_view ClipUvRight = "_ClipUvRight";

  // Shows the fraction progress of the image from the left; nothing without a raw image.
  void SetValue(float progress);
  void OnChangeProgress(float progress) { SetValue(progress); }

 protected:
  void OnCreate() override { SetValue(0.0f); }
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  eng::RawImage* Renderer();

  eng::ObjPtr<eng::RawImage> _renderer;
};

}  // namespace Corvel::Game::Rozed::UI
