/*
 * Shows a value as a fraction of its maximum on a slider, at once or through a tween, and leaves
 * the wording to callbacks. Slider and label are each optional: a missing slider skips the
 * movement, and a missing label reaches the callbacks as null.
 */
#include "ui/kit/popups/slider_ui_common.h"

#include "engine/text/label.h"
#include "engine/tween/tweener.h"
#include "engine/ui/slider.h"

namespace UI::Component {

// The slider gets the ratio, 0.25 for 30 of 120, while the callback gets the two raw values.
// maxValue must not be zero.
void Slider_UI_Common::SetSlider(float currentValue, float maxValue, const TextCallback& text) {
  if (eng::Slider* slider = _Slider.Get()) slider->SetValue(currentValue / maxValue);
  if (text) text(_SliderText.Get(), currentValue, maxValue);
}

void Slider_UI_Common::SetSlider(const rt::Decimal& currentValue, const rt::Decimal& maxValue,
                                 const DecimalTextCallback& text) {
  if (eng::Slider* slider = _Slider.Get())
    slider->SetValue(rt::Decimal::ToSingle(currentValue / maxValue));
  if (text) text(_SliderText.Get(), currentValue, maxValue);
}

std::shared_ptr<eng::Tween> Slider_UI_Common::Tween(float from, float to, float max,
                                                    const TextCallback& fromText,
                                                    UpdateTextCallback updateText, float duration) {
  // Written before the slider check, so the starting text appears even when null is returned.
  if (fromText) fromText(_SliderText.Get(), from, max);
  eng::Slider* slider = _Slider.Get();
  if (!slider) return nullptr;
  slider->SetValue(from / max);
  // The tween's callbacks hold handles instead of this component, and check them at each step
  // because the slider may go first.
  const eng::ObjPtr<eng::Slider> target(slider);
  const eng::ObjPtr<eng::Label> text(_SliderText.Get());
  auto tween = eng::Tweens::To<float>([target] { return target.Get() ? target->Value() : 0.0f; },
                                      [target](float v) {
                                        if (eng::Slider* s = target.Get()) s->SetValue(v);
                                      },
                                      to / max, duration);
  tween->SetLink(slider);
  tween->OnUpdate([target, text, updateText] {
    // Passes the ratio, not the raw value: a tween from 20 to 80 of 100 reports 0.2 up to 0.8.
    if (updateText && target.Get()) updateText(text.Get(), target->Value());
  });
  return tween;
}

void Slider_UI_Common::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(_SliderText);
  remap.Remap(_Slider);
}

}  // namespace UI::Component
