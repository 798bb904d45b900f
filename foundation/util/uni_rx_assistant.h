// Small operators over the reactive streams of engine/rx.
//
//   UniRxAssistant::WhereTrue(isReady).Subscribe([](bool) { Show(); });
//   UniRxAssistant::ObserveChange(inventory, true).Subscribe([](eng::rx::Unit) { Refresh(); });
//   UniRxAssistant::SubscribeToSlider(progress, slider);
#pragma once

#include <memory>

#include "engine/core/object.h"
#include "engine/rx/observable.h"
#include "engine/rx/reactive_dictionary.h"
#include "engine/rx/subscription.h"
#include "engine/ui/slider.h"

class UniRxAssistant {
 public:
  UniRxAssistant() = delete;

  static eng::rx::Observable<bool> WhereTrue(const eng::rx::Observable<bool>& source) {
    return source.Where([](const bool& value) { return value; });
  }
  static eng::rx::Observable<bool> WhereFalse(const eng::rx::Observable<bool>& source) {
    return source.Where([](const bool& value) { return !value; });
  }
  // The values that are not null (pointers, shared pointers, handles).
  template <class T>
  static eng::rx::Observable<T> WhereNotNull(const eng::rx::Observable<T>& source) {
    return source.Where([](const T& value) { return static_cast<bool>(value); });
  }

  // One signal per frame in which the dictionary had entries added or replaced, was reset, or
  // changed its count (with notifyCurrent the count is sent at subscription too), delivered on
  // the frame loop after the frame's updates. Removals count through the count change.
  template <class K, class V>
  static eng::rx::Observable<eng::rx::Unit> ObserveChange(
      const eng::rx::ReactiveDictionary<K, V>& dictionary, bool notifyCurrent) {
    using eng::rx::Unit;
    auto toUnit = [](const auto&) { return Unit{}; };
    return eng::rx::Merge(dictionary.ObserveAdd().Select(toUnit),
                          dictionary.ObserveReplace().Select(toUnit), dictionary.ObserveReset(),
                          dictionary.ObserveCountChanged(notifyCurrent).Select(toUnit))
        .BatchFrame()
        .Select(toUnit);
  }

  // Writes each value to the slider; a slider destroyed meanwhile is skipped.
  static eng::rx::Subscription SubscribeToSlider(const eng::rx::Observable<float>& source,
                                                 eng::Slider* slider) {
    return source.Subscribe([target = eng::ObjPtr<eng::Slider>(slider)](const float& value) {
      if (eng::Slider* live = target.Get()) live->SetValue(value);
    });
  }
};
