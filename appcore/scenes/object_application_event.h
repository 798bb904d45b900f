// The application's life-cycle callbacks (focus, pause, quit, low memory) passed on to
// registered listeners in ascending order of their Order.
//
//   Object_Application_Event::Instance()->AddListener(&lobbyPauseListener);
//
// A focus or pause report that does not change the stored value reaches no listener, so the
// first report of gained focus, and of not being paused, is not passed on. Each report walks
// the listener list as it stood when the report came: a listener added meanwhile waits for the
// next report, and one removed meanwhile (perhaps destroyed) is skipped. When a listener
// destroys this object, the walk ends there. A listener that throws ends the walk and the
// failure goes on to the engine's hook, which logs it.
//
// Listeners are not owned: a listener removes itself before it is destroyed.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/core/singleton_mono.h"

namespace Corvel::App {

class IApplicationEvent {
 public:
  virtual ~IApplicationEvent() = default;
  virtual int32_t Order() const = 0;
  virtual void SetOrder(int32_t order) = 0;
  virtual void ApplicationFocus(bool hasFocus) = 0;
  virtual void ApplicationPause(bool isPause) = 0;
  virtual void ApplicationQuit() = 0;
};

class Object_Application_Event : public ::Util::Runtime::SingletonMono<Object_Application_Event> {
 public:
  bool IsFocus = true;
  bool IsPause = false;

  // Ignored for a listener already listed (and for null); otherwise appended, then the list
  // is sorted by ascending Order (listeners of equal Order may change places).
  void AddListener(IApplicationEvent* listener);
  void RemoveListener(IApplicationEvent* listener);
  const std::vector<IApplicationEvent*>& Listeners() const { return listners_; }

  // Marks the object active (the initialise state calls it).
  void Initialize() { isActive_ = true; }
  bool IsActive() const { return isActive_; }
  void OpenIndicator() {}
  void CloseIndicator() {}

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  template <class Call>
  void Dispatch(Call call);
  void OnLowMemory();

  bool isActive_ = false;
  std::vector<IApplicationEvent*> listners_;
  bool lowMemorySubscribed_ = false;
};

}  // namespace Corvel::App
