// The window stack: one stack of open windows per layer, one canvas per layer, windows built
// from their asset GUID through the resources loader or taken from a pool keyed by asset,
// their life-cycle calls, per-frame update and back key, and the one shared input blocker
// kept behind the top window so that what lies below it cannot be touched.
//
// Opening and closing are synchronous: a window is on its stack when the open returns and
// off it when Remove returns. Window callbacks may open and close windows, or destroy
// windows and the manager, while the manager walks its stacks.
//
// A window destroyed while open (without Remove) drops off its stack at the next operation.
//
// A window joins its stack once its OnEnter has returned; a removal asked for during that
// entry is carried out as soon as the entry returns (its OnExit follows its OnEnter).
//
// The blocker follows the top window: after every open and close it lies behind the
// topmost open window that does not answer IgnoreTransparentBack (shaded when that window
// is a popup), and is parked under the manager when there is none.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/assets/instance_pool.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "foundation/core/singleton_mono.h"
#include "foundation/ui/ui_base.h"

namespace eng {
class Camera;
class Canvas;
class LayoutRect;
class ObjectTemplate;
class SceneObject;
}  // namespace eng

class TransparentInputBG;

class UIManager : public Util::Runtime::SingletonMono<UIManager> {
 public:
  static constexpr std::string_view UIPrefabRoot = "Assets/Resources/UI/Prefabs/";
  static constexpr int32_t MAX_CORNER = 4;

  enum class eDirection : int32_t { LEFT = 1, UP = 2, RIGHT = 4, DOWN = 8 };
  struct DirectionMove {
    eDirection _direction;
    float _offset;
  };

  // The first camera on the manager's element or below it.
  eng::Camera* UICamera();
  // The shared blocker, loaded from UIPrefabRoot + "TransparentInputBG" on first use; none
  // (with the error "Empty TransparentBG") while the asset is missing.
  TransparentInputBG* InputBg();

  // Opening. T is a UIBase class; the result is the window as T, or none.
  template <class T = UIBase>
  T* Add(const std::string& guid, eUILayer layer = eUILayer::BASE,
         const UIParams* param = nullptr) {
    return Open<T>(guid, layer, param, {}, -1);
  }
  template <class T = UIBase>
  T* AddWithParam(const std::string& guid, std::function<void(UIParams&)> paramInit,
                  eUILayer layer = eUILayer::BASE) {
    return Open<T>(guid, layer, nullptr, std::move(paramInit), -1);
  }
  // Placed at stack and sibling position idx instead of on top.
  template <class T = UIBase>
  T* Insert(const std::string& guid, int32_t idx, eUILayer layer = eUILayer::BASE,
            const UIParams* param = nullptr) {
    return Open<T>(guid, layer, param, {}, idx < 0 ? 0 : idx);
  }

  // Closing and clearing.
  void Remove(UIBase* window, bool destroy = false);
  void LastUIPop(bool destroy = false);
  // ignoreUIBase: exact run-time classes of windows to keep.
  void Clear(bool destory = false,
             const std::vector<const std::type_info*>* ignoreUIBase = nullptr);
  void Destroy(UIBase* window);

  // Queries.
  UIBase* GetLastUIBase();
  template <class T>
  T* GetLastUIBase() {
    return dynamic_cast<T*>(GetLastUIBase());
  }
  UIBase* GetLast(eUILayer layer);
  template <class T>
  T* GetUIBase(eUILayer layer) {
    const std::vector<eng::ObjPtr<UIBase>>* stack = Stack(layer);
    if (!stack) return nullptr;
    for (auto it = stack->rbegin(); it != stack->rend(); ++it) {
      if (T* found = dynamic_cast<T*>(it->Get())) return found;
    }
    return nullptr;
  }
  int32_t GetUIStackCount(eUILayer layer = eUILayer::BASE);
  // The open windows of the layer, bottom of the stack first; none for an unknown layer.
  std::vector<UIBase*> Windows(eUILayer layer);
  bool IsClear() const { return _layers.empty(); }
  bool IsOpenedPopup();
  std::vector<UIBase*> GetOpenedPopup();
  // Created and registered (with an empty stack) when the layer is new.
  eng::Canvas* GetCanvas(eUILayer layer);

  void OnRefresh();
  void SetActive(bool hasShow);
  void SetTransBack(UIBase* window, bool Enable);
  // Lock: a transparent blocker over the whole layer of the top window. Needs an open window.
  void SetInputLock(bool enable);

  // The instance pool.
  eng::SceneObject* Spawn(const std::shared_ptr<eng::ObjectTemplate>& asset,
                          eng::SceneObject* parent = nullptr);
  void Recycle(eng::SceneObject* object, bool destory = false);

  // The back key to every window that takes it: layers from the highest value down, each
  // stack from the top down. A window closed or opened meanwhile is not disturbed: each
  // window open when the walk began and still open when its turn comes gets it once.
  void SendBackButtonsUIBase();

  // Geometry with the UI camera.
  eng::Vector2 GetViewPortSize(eUILayer layer, const std::array<eng::Vector2, 4>& corners);
  eng::Vector3 GetViewPortCenterPosition(eUILayer layer,
                                         const std::array<eng::Vector2, 4>& corners);
  eng::Vector3 ScreenToWorldPosition(const eng::Vector3& screen);
  // Corner by corner, over the parent and its active descendants: per axis, the corner
  // farthest from the parent's position (z of the last one); four zeros without a parent.
  std::array<eng::Vector3, 4> GetMaxRectTransformCorners(eng::LayoutRect* parent);
  std::vector<DirectionMove> GetMoveDirection(eng::LayoutRect* rect);

  // Registered layers in registration order.
  std::vector<eUILayer> Layers() const;

 protected:
  void AwakeInternal() override;
  void Update() override;

 private:
  struct LayerEntry {
    eUILayer layer;
    eng::ObjPtr<eng::Canvas> canvas;
    std::vector<eng::ObjPtr<UIBase>> windows;
  };
  using WindowFactory = UIBase* (*)(eng::SceneObject&);

  template <class T>
  T* Open(const std::string& guid, eUILayer layer, const UIParams* param,
          std::function<void(UIParams&)> paramInit, int32_t insertAt) {
    static_assert(std::is_base_of_v<UIBase, T>, "windows derive from UIBase");
    return dynamic_cast<T*>(OpenErased(guid, layer, param, std::move(paramInit), insertAt,
                                       &eng::Component::IsA<T>, &MakeWindow<T>));
  }
  template <class T>
  static UIBase* MakeWindow(eng::SceneObject& root) {
    if constexpr (std::is_abstract_v<T>) {
      return nullptr;
    } else {
      return root.AddComponent<T>();
    }
  }

  void Initialized();
  UIBase* OpenErased(const std::string& guid, eUILayer layer, const UIParams* param,
                     std::function<void(UIParams&)> paramInit, int32_t insertAt,
                     eng::Component::Match match, WindowFactory make);
  UIBase* CreateUI(const std::string& guid, eng::Canvas* canvas, eng::Component::Match match,
                   WindowFactory make);
  eng::Canvas* CreateCanvas(eUILayer layer);
  LayerEntry* Entry(eUILayer layer);
  LayerEntry& Register(eUILayer layer, eng::Canvas* canvas);
  std::vector<eng::ObjPtr<UIBase>>* Stack(eUILayer layer);
  bool IsOpen(const UIBase* window);
  // The topmost open window that takes the blocker, or none.
  UIBase* BlockerTarget();
  // Puts the blocker behind BlockerTarget(), or parks it.
  void FollowTopWindow();
  void ParkBlocker();
  // Takes windows destroyed without Remove off their stacks.
  void DropDestroyed();
  eng::SceneObject* Element();

  // A window being opened: where it will stand once pushed (for the blocker's place).
  struct Pending {
    UIBase* window = nullptr;
    eUILayer layer = eUILayer::BASE;
    std::size_t position = 0;
  };

  eng::ObjPtr<eng::SceneObject> _rootObject;
  // Both tables of the Part in one, in registration order; a deque keeps entries in place
  // while a walk holds one and a callback registers a new layer.
  std::deque<LayerEntry> _layers;
  eng::ObjPtr<TransparentInputBG> _inputBG;
  eng::ObjPtr<eng::Camera> _uiCamera;
  // Both pool maps of the Part: closed instances per asset, last in first out, and the
  // instances handed out.
  eng::InstancePool m_ObjectPool{eng::InstancePool::Order::LastInFirstOut};
  Pending pending_;
  std::vector<const UIBase*> closing_;
};
