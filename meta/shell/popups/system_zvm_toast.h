// Toasts: short notices that slide in over the game, stay a while and slide out, one at a
// time, from a queue of toast records. Each record type is shown by the toast view registered
// for it (AddToastSupport); several types may share one view. The host (the game's UI
// manager) says whether a record may be queued, whether a toast may start now and whether a
// shown toast's time runs down this frame.
//
// States: Done → AnimateIn (slide in; the tween time plus three smoothed frames) → Showing →
// AnimateOut (the same time) → Done. A shown toast leaves when its time is up, or through
// DismissCurrentToast / DismissToastsOfType. A record's showing callback runs as it starts; its
// dismissed callback, then its UnloadResources, when it has gone.
//
// Every record callback may destroy the toast system (or its views): nothing of it is touched
// after a call-out that did. Main thread only.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/runtime/type_name.h"
#include "framework/core/base/kvx_time_vals.h"
#include "framework/core/kvx_interfaces.h"
#include "framework/core/storage/kvx_storage_interfaces.h"
#include "meta/leagues/events/config_zvm_toast_base.h"
#include "meta/shell/popups/controller_zvm_toast.h"

namespace KVX {
class KVXTimerBase;
}

namespace ZVM::Shell {

class System_ZVM_Toast : public eng::Cloneable<System_ZVM_Toast>,
                         public virtual KVX::KVXIUpdatable {
 public:
  enum class ToastState : int32_t { Done = 0, AnimateIn = 1, Showing = 2, AnimateOut = 3 };

  // Declared for the game; nothing uses it.
  struct Info_Toast_Display {
    Info_Toast_Display(Config_ZVM_Toast_Base::IconHandle argAssetIcon,
                       Config_ZVM_Toast_Ptr argConfig)
        : assetIcon(std::move(argAssetIcon)), config(std::move(argConfig)) {}
    Config_ZVM_Toast_Base::IconHandle assetIcon;
    Config_ZVM_Toast_Ptr config;
  };

  System_ZVM_Toast() = default;
  System_ZVM_Toast(const System_ZVM_Toast& other);
  ~System_ZVM_Toast() override;

  void Init(ZVMIGameToastBehavior* argHost) { toastGameProvider = argHost; }

  // Registers the view that shows records of exactly type T: an instance of the template's
  // type made before is reused, else one is made from it under this system, initialised for
  // the UI manager's layouts and hidden.
  template <class T>
  void AddToastSupport(const Controller_ZVM_Toast* argTemplate) {
    AddToastSupport(std::type_index(typeid(T)), argTemplate);
  }
  void AddToastSupport(std::type_index argType, const Controller_ZVM_Toast* argTemplate);

  // False for a missing record, one the host refuses, or one of an unregistered type.
  bool EnqueueToast(const Config_ZVM_Toast_Ptr& argConfig);
  void DequeueNextToast();
  // Only for a shown toast (not while it slides) whose record allows it, or when forced.
  void DismissCurrentToast(bool argForceEarlyDismissal);
  // Drops the waiting records of exactly type T, from the last to the first, and dismisses a
  // shown toast of that type as DismissCurrentToast(false) does.
  template <class T>
  void DismissToastsOfType() {
    DismissToastsOfType(std::type_index(typeid(T)));
  }
  void DismissToastsOfType(std::type_index argType);

  // Three smoothed frame times.
  float bufferTime() const;
  virtual bool CanShowToast();

  void DoUpdate(KVX::KVXTimeVals argTimeVals) override;
  void DoFirstUpdate() override {}
  void SaveMyData(KVX::KVXIStorageWriter*) {}
  void LoadMyData(KVX::KVXIStorageReader*) {}

  ToastState currentState = ToastState::Done;
  // The host; none until the game sets itself (it must outlive the system or clear it).
  ZVMIGameToastBehavior* toastGameProvider = nullptr;
  std::vector<eng::ObjPtr<Controller_ZVM_Toast>> toastInstanceLibrary;
  std::map<std::type_index, eng::ObjPtr<Controller_ZVM_Toast>> instanceLookup;
  // The records waiting, oldest first.
  std::deque<Config_ZVM_Toast_Ptr> toastQueue;
  Config_ZVM_Toast_Ptr currentToastConfig;
  eng::ObjPtr<Controller_ZVM_Toast> currentToastInstance;
  float currentToastShowDuration = 0.0f;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void ShowToastView();
  Controller_ZVM_Toast* GetToastInstance(const Config_ZVM_Toast_Base* argConfig);
  void DismissToastView();
  void OnToastViewShown();
  void OnToastViewDismissed();
  // A countdown of the view's tween time plus the buffer that calls back only while the
  // state is still the one it was started for.
  void StartStateTimer(ToastState argState, void (System_ZVM_Toast::*argAction)());
  void StopStateTimer();

  std::shared_ptr<KVX::KVXTimerBase> stateTimer_;
};

}  // namespace ZVM::Shell
