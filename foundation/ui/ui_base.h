// The base of every window of the window stack (see ui_manager.h): its opening parameters,
// its layer, the life-cycle operations the stack calls, typed parameter reads and the
// binding of child elements to fields by name.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/core/component.h"
#include "engine/core/member_table.h"
#include "engine/runtime/box.h"
#include "engine/runtime/dictionary.h"

namespace eng {
class CanvasGroup;
}

enum class eUILayer : int32_t { BASE = 0, DEPTH_1 = 1, DEPTH_2 = 2, SYSTEM = 100, MAX = 101 };

using UIParams = rt::Dictionary<std::string, rt::Box>;

class UIBase : public eng::Behaviour, public eng::IDescribedMembers {
 public:
  // The parameters of the last open that gave any; none until then.
  std::optional<UIParams> Params;
  eUILayer Layer = eUILayer::BASE;

  // A popup gets the shaded blocker behind it and takes the back key alone.
  virtual bool IsPopup() const { return false; }
  virtual bool IsBackButton() const { return false; }
  // True keeps the shared input blocker away from this window.
  virtual bool IgnoreTransparentBack() const { return false; }
  // Once per open, after parameters and layout, before the window is pushed.
  virtual void OnEnter() = 0;
  virtual void OnUpdate(float /*deltaTime*/) {}
  // Once per close, before the window leaves its stack.
  virtual void OnExit() = 0;
  // On the window left on top after another was removed.
  virtual void OnRemoveCallback() {}
  virtual void OnRefresh() {}
  // The stack does not use the result.
  virtual bool OnBackButton() { return false; }
  // The window closing itself: UIManager::Remove(this, false).
  virtual void Remove();

  // The canvas group of the window's element, added when there is none.
  eng::CanvasGroup* CG();

  // The parameter under key when it is a T (for T = std::shared_ptr<U>, any class derived
  // from U too), else T's default.
  template <class T>
  T GetParam(const std::string& key) const {
    T result{};
    TryGetParam(key, result);
    return result;
  }

  // The same read, telling whether it found one: true with result set to the parameter
  // under key when it is a T; false with result set to T's default for no parameters, a
  // missing key, a null value or a value of another type.
  template <class T>
  bool TryGetParam(const std::string& key, T& result) const {
    result = T{};
    if (!Params) return false;
    const rt::Box* value = Params->Find(key);
    if (!value) return false;
    if constexpr (IsShared<T>::value) {
      result = value->template TryGetShared<typename T::element_type>();
      return result != nullptr;
    } else {
      const T* typed = value->template TryGet<T>();
      if (!typed) return false;
      result = *typed;
      return true;
    }
  }

  // For every non-public field of the member table whose name begins with "_": the first
  // component of the field's type, on the window's element or below it (inactive ones
  // included), whose element is named exactly as the field. Fields without a match keep
  // their value.
  void AutoLink();

 private:
  template <class T>
  struct IsShared : std::false_type {};
  template <class U>
  struct IsShared<std::shared_ptr<U>> : std::true_type {};

  eng::ObjPtr<eng::CanvasGroup> _CG;
};
