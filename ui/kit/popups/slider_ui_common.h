// A slider with its text: set at once from a current and a maximum value, or tweened from one
// value to another, the text written by the caller's callbacks.
//
//   gauge->Tween(20, 80, 100,
//                [](eng::Label* t, float from, float max) { ... },
//                [](eng::Label* t, float value) { t->SetText(Percent(value)); }, 0.5f);
#pragma once

#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/runtime/decimal.h"

namespace eng {
class Label;
class Slider;
class Tween;
}  // namespace eng

namespace UI::Component {

class Slider_UI_Common : public eng::Cloneable<Slider_UI_Common, eng::Behaviour> {
 public:
  using TextCallback = std::function<void(eng::Label* text, float current, float max)>;
  using DecimalTextCallback =
      std::function<void(eng::Label* text, const rt::Decimal& current, const rt::Decimal& max)>;
  using UpdateTextCallback = std::function<void(eng::Label* text, float value)>;

  eng::ObjPtr<eng::Label> _SliderText;
  eng::ObjPtr<eng::Slider> _Slider;

  eng::Slider* Slider() const { return _Slider.Get(); }

  void SetSlider(float currentValue, float maxValue, const TextCallback& text);
  void SetSlider(const rt::Decimal& currentValue, const rt::Decimal& maxValue,
                 const DecimalTextCallback& text);
  // The text from fromText, the value from ÷ max, then a tween to to ÷ max over duration
  // seconds calling updateText with the slider's value at each step.
  std::shared_ptr<eng::Tween> Tween(float from, float to, float max, const TextCallback& fromText,
                                    UpdateTextCallback updateText, float duration);

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

}  // namespace UI::Component
