/*
 * Opens, closes, updates and orders windows on per-layer stacks, with instances drawn from a pool
 * and one blocker moved behind the top window. An open finds or creates the layer's canvas, builds
 * the window, places the blocker, runs OnEnter and only then puts the window on its stack; Remove
 * runs OnExit, takes it off, moves the blocker and recycles the element. Callbacks can re-enter
 * the manager or destroy it, so code that follows a callback checks its guarded pointers first and
 * looks positions up again.
 */
#include "foundation/ui/ui_manager.h"

#include <algorithm>
#include <vector>

#include "engine/assets/object_template.h"
#include "engine/core/camera.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/runtime/format.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/layout_rect.h"
#include "foundation/core/extension.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/ui/transparent_input_bg.h"

namespace ui_manager_detail {

// A missing loader, an empty GUID and a load that throws rt::Exception all end as null, so callers
// have a single failure case to handle.
std::shared_ptr<eng::ObjectTemplate> LoadTemplate(const std::string& guid) {
  ResourcesLoader* loader = ResourcesLoader::Instance();
  if (!loader || guid.empty()) return nullptr;
  try {
    return loader->Load<eng::ObjectTemplate>(guid);
  } catch (const rt::Exception& failure) {
    eng::Log::Exception(failure);
    return nullptr;
  }
}

std::shared_ptr<eng::ObjectTemplate> LoadByPath(std::string_view path) {
  ResourcesLoader* loader = ResourcesLoader::Instance();
  return loader ? LoadTemplate(loader->GetPathToGUID(std::string(path))) : nullptr;
}

// A path under the manager's asset folder.
std::string PrefabPath(std::string_view name) {
  std::string path;
  path.reserve(UIManager::UIPrefabRoot.size() + name.size());
  path.append(UIManager::UIPrefabRoot);
  path.append(name);
  return path;
}

// Windows inside their OnEnter, each with a removal asked for meanwhile. A window joins its
// stack only once its OnEnter has returned; a removal asked for during that entry (a window
// closing itself from OnEnter, say) is kept here and carried out as soon as the entry
// returns: the window joins its stack and is removed at once, so its OnExit follows its
// OnEnter and the open returns the closed window (none when its exit destroyed it).
struct Entering {
  const UIManager* manager = nullptr;
  const UIBase* window = nullptr;
  bool removeAsked = false;
  bool destroy = false;
};

// One list serves every manager, which is why each record also names its manager and lookups
// compare both manager and window.
std::vector<Entering>& EnteringWindows() {
  static std::vector<Entering> entering;
  return entering;
}

// Window callbacks go through here: a null or destroyed window is skipped, and the call runs
// inside CatchAndLog. The window may be gone when this returns, so callers test their guarded
// pointers afterwards.
template <class F>
void Call(UIBase* window, F&& fn) {
  if (window && window->IsAlive()) eng::CatchAndLog([&] { fn(*window); });
}

}  // namespace ui_manager_detail

void UIManager::AwakeInternal() {
  Initialized();
}

eng::SceneObject* UIManager::Element() {
  return GetSceneObject();
}

void UIManager::Initialized() {
  const std::string rootPath = ui_manager_detail::PrefabPath("UIRoot");
  if (auto asset = ui_manager_detail::LoadByPath(rootPath)) {
    _rootObject = eng::Instantiate(*asset, Element(), true);
  } else {
    eng::Log::Error("Not Prefab : " + rootPath);
  }
  // Without the root asset no layer is registered here; GetCanvas then creates each layer's canvas
  // on demand, under the manager's own element.
  if (!_rootObject) return;
  for (eng::Canvas* canvas : _rootObject->GetComponentsInChildren<eng::Canvas>(false)) {
    // The canvas's sorting order is its layer number: an order of 100 registers SYSTEM. When two
    // canvases share an order, the first one found keeps the layer.
    const auto layer = static_cast<eUILayer>(canvas->SortingOrder());
    LayerEntry* entry = Entry(layer);
    if (!entry) {
      Register(layer, canvas);
    } else if (!entry->canvas) {
      entry->canvas = canvas;
    }
  }
}

eng::Camera* UIManager::UICamera() {
  if (!_uiCamera) _uiCamera = Element()->GetComponentInChildren<eng::Camera>(true);
  return _uiCamera.Get();
}

TransparentInputBG* UIManager::InputBg() {
  if (_inputBG) return _inputBG.Get();
  auto asset = ui_manager_detail::LoadByPath(ui_manager_detail::PrefabPath("TransparentInputBG"));
  eng::SceneObject* instance = asset ? eng::Instantiate(*asset, nullptr) : nullptr;
  TransparentInputBG* blocker = instance ? instance->GetComponent<TransparentInputBG>() : nullptr;
  if (!blocker) {
    // An instance without the component is of no use as a blocker and is destroyed, so repeated
    // calls do not pile up stray objects.
    if (instance) eng::Destroy(instance);
    eng::Log::Error("Empty TransparentBG");
    return nullptr;
  }
  _inputBG = blocker;
  return blocker;
}

UIManager::LayerEntry* UIManager::Entry(eUILayer layer) {
  for (LayerEntry& entry : _layers) {
    if (entry.layer == layer) return &entry;
  }
  return nullptr;
}

UIManager::LayerEntry& UIManager::Register(eUILayer layer, eng::Canvas* canvas) {
  // Adding at the end of a deque leaves references to its elements valid, so an entry or stack
  // held by a caller survives a new layer. Iterators do not survive it, which is why walks that
  // run callbacks use indexes.
  _layers.push_back(LayerEntry{layer, canvas, {}});
  return _layers.back();
}

std::vector<eng::ObjPtr<UIBase>>* UIManager::Stack(eUILayer layer) {
  LayerEntry* entry = Entry(layer);
  return entry ? &entry->windows : nullptr;
}

std::vector<eUILayer> UIManager::Layers() const {
  std::vector<eUILayer> layers;
  for (const LayerEntry& entry : _layers) layers.push_back(entry.layer);
  return layers;
}

eng::Canvas* UIManager::GetCanvas(eUILayer layer) {
  if (LayerEntry* entry = Entry(layer); entry && entry->canvas) return entry->canvas.Get();
  eng::Canvas* canvas = CreateCanvas(layer);
  // An entry can exist with its canvas destroyed. It then gets the new canvas and keeps its window
  // list; only an unknown layer is registered.
  if (LayerEntry* entry = Entry(layer)) {
    entry->canvas = canvas;
  } else {
    Register(layer, canvas);
  }
  return canvas;
}

eng::Canvas* UIManager::CreateCanvas(eUILayer layer) {
  eng::SceneObject* parent = _rootObject ? _rootObject.Get() : Element();
  eng::SceneObject* object = nullptr;
  if (auto asset = ui_manager_detail::LoadByPath(ui_manager_detail::PrefabPath("Canvas"))) {
    object = eng::Instantiate(*asset, parent);
  }
  if (!object) {
    // Without the asset the layer still gets a plain canvas, so its windows can open.
    object = eng::SceneObject::Create("Canvas", parent);
    object->AddComponent<eng::LayoutRect>();
  }
  // The layer value gives both name and drawing order: DEPTH_2 becomes "Canvas_Layer2" with
  // sorting order 2, below SYSTEM at 100.
  object->SetName(rt::Format("Canvas_Layer{0}", static_cast<int32_t>(layer)));
  eng::Canvas* canvas = object->GetOrAddComponent<eng::Canvas>();
  canvas->SetWorldCamera(UICamera());
  canvas->SetSortingOrder(static_cast<int32_t>(layer));
  return canvas;
}

// Null means that no window could be built or that it was destroyed along the way. A negative
// insertAt means on top; otherwise it is both the sibling index and the wanted stack position.
UIBase* UIManager::OpenErased(const std::string& guid, eUILayer layer, const UIParams* param,
                              std::function<void(UIParams&)> paramInit, int32_t insertAt,
                              eng::Component::Match match, WindowFactory make) {
  const eng::ObjPtr<UIManager> self(this);
  DropDestroyed();
  eng::Canvas* canvas = GetCanvas(layer);
  UIBase* window = CreateUI(guid, canvas, match, make);
  if (!window) return nullptr;
  const eng::ObjPtr<UIBase> opened(window);
  // Set before any callback, because IsOpen and Remove find the window's stack through this field.
  window->Layer = layer;
  if (insertAt >= 0) window->GetSceneObject()->SetSiblingIndex(insertAt);
  // paramInit wins over param and fills a fresh dictionary. With neither, a reused window keeps
  // the Params it already had.
  if (paramInit) {
    window->Params.reset();
    window->Params.emplace();
    Util::Runtime::Extension::ExFire(paramInit, *window->Params);
  } else if (param) {
    window->Params.reset();  // a copy of the dictionary given
    window->Params.emplace(*param);
  }
  // Placed as it will be once the window is on its stack, before OnEnter sees it.
  std::size_t position = 0;
  {
    const std::vector<eng::ObjPtr<UIBase>>& stack = *Stack(layer);
    // The position is held within the stack: with two windows open, an insertAt of 5 gives 2, and
    // -1 also gives 2.
    position = insertAt < 0 ? stack.size() : std::min<std::size_t>(insertAt, stack.size());
    // The window is not on its stack yet, so pending_ lets BlockerTarget count it at its future
    // place. It is cleared right after, before OnEnter can start another open.
    pending_ = {window, layer, position};
    FollowTopWindow();
    pending_ = {};
  }
  if (!opened) return nullptr;
  eng::LayoutRebuilder::ForceRebuildLayoutImmediate(eng::LayoutRect::Of(window->GetSceneObject()));
  std::vector<ui_manager_detail::Entering>& entering = ui_manager_detail::EnteringWindows();
  entering.push_back(ui_manager_detail::Entering{this, window});
  ui_manager_detail::Call(window, [](UIBase& w) { w.OnEnter(); });
  ui_manager_detail::Entering entered;
  // Searched for again rather than taken from the end or held by reference: opens made inside
  // OnEnter add and erase records in this same vector.
  if (const auto it = std::find_if(
          entering.begin(), entering.end(),
          [this, window](const auto& e) { return e.manager == this && e.window == window; });
      it != entering.end()) {
    entered = *it;
    entering.erase(it);
  }
  // OnEnter may have destroyed the manager; from here on no member may be used without this check.
  if (!self) return opened.Get();
  if (!opened) return nullptr;
  // It joins where it was placed: the windows its entry opened meanwhile (a popup it shows at
  // once) stay above it, as they were drawn above it.
  std::vector<eng::ObjPtr<UIBase>>& stack = *Stack(layer);
  // Held within the stack again, as OnEnter may have closed windows below. With A open, the new
  // window W gets position 1; if its OnEnter opens popup P the stack is A, P, and inserting at 1
  // gives A, W, P.
  stack.insert(stack.begin() + std::min<std::size_t>(position, stack.size()), opened);
  // The removal asked for during the entry.
  if (entered.removeAsked) Remove(window, entered.destroy);
  return opened.Get();
}

UIBase* UIManager::CreateUI(const std::string& guid, eng::Canvas* canvas,
                            eng::Component::Match match, WindowFactory make) {
  auto asset = ui_manager_detail::LoadTemplate(guid);
  if (!asset) {
    ResourcesLoader* loader = ResourcesLoader::Instance();
    eng::Log::Error("Not Prefab : " + (loader ? loader->GetGUIDToPath(guid) : std::string()));
    return nullptr;
  }
  eng::SceneObject* canvasElement = canvas ? canvas->GetSceneObject() : Element();
  eng::SceneObject* instance = Spawn(asset, canvasElement);
  if (!instance) return nullptr;
  instance->SetParent(canvasElement, false);
  auto* window =
      static_cast<UIBase*>(instance->FindComponent(match, eng::Component::Scope::Self, true));
  // When the asset carries no component of the wanted class, one is added. For an abstract class
  // such as UIBase itself the factory gives null, so opening as plain UIBase needs an asset that
  // already has a window component.
  if (!window) window = make(*instance);
  if (!window) {
    Recycle(instance, true);
    return nullptr;
  }
  if (!instance->GetComponent<eng::Canvas>()) instance->AddComponent<eng::Canvas>();
  return window;
}

eng::SceneObject* UIManager::Spawn(const std::shared_ptr<eng::ObjectTemplate>& asset,
                                   eng::SceneObject* parent) {
  const eng::InstancePool::Taken taken = m_ObjectPool.Take(asset, parent);
  // Recycle left a reused instance under the manager, so it is moved to the new parent and its
  // local position reset to zero.
  if (taken.reused && parent) {
    taken.instance->SetParent(parent, false);
    taken.instance->GetTransform()->SetLocalPosition(eng::Vector3());
  }
  return taken.instance;
}

void UIManager::Recycle(eng::SceneObject* object, bool destory) {
  if (!object) return;
  if (destory) {
    // The pool must drop its record before the object goes, or it would go on counting a destroyed
    // instance as handed out.
    m_ObjectPool.Forget(object);
    eng::Destroy(object);
    return;
  }
  if (!m_ObjectPool.Give(object)) return;  // not handed out by the pool: left alone
  object->SetParent(Element(), false);
  object->SetActive(false);
}

bool UIManager::IsOpen(const UIBase* window) {
  if (!window) return false;
  const std::vector<eng::ObjPtr<UIBase>>* stack = Stack(window->Layer);
  return stack && std::any_of(stack->begin(), stack->end(), [&](const eng::ObjPtr<UIBase>& w) {
           // Compares raw addresses, so an entry whose window has been destroyed still matches.
           // The window passed in must exist, since its Layer is read.
           return w.Unchecked() == window;
         });
}

void UIManager::Remove(UIBase* window, bool destroy) {
  if (!window) return;
  if (!IsOpen(window)) {
    // Still in its entry: removed once the entry returns.
    for (ui_manager_detail::Entering& entry : ui_manager_detail::EnteringWindows()) {
      if (entry.manager != this || entry.window != window) continue;
      entry.removeAsked = true;
      entry.destroy = entry.destroy || destroy;
    }
    return;
  }
  // OnExit may call Remove on the same window again; the first close finishes it.
  if (std::find(closing_.begin(), closing_.end(), window) != closing_.end()) return;
  closing_.push_back(window);
  const eng::ObjPtr<UIManager> self(this);
  // Copied now because OnExit may destroy the window, after which its Layer can no longer be read.
  const eUILayer layer = window->Layer;
  // An element that OnExit destroys is not recycled; the pool forgets it on its own.
  const eng::ObjPtr<eng::SceneObject> element(window->GetSceneObject());
  ui_manager_detail::Call(window, [](UIBase& w) { w.OnExit(); });
  if (!self) return;  // OnExit destroyed the manager: nothing of it is touched
  closing_.erase(std::find(closing_.begin(), closing_.end(), window));
  std::vector<eng::ObjPtr<UIBase>>& stack = *Stack(layer);
  // Matched by address, as the guarded pointer is already empty if OnExit destroyed the window.
  std::erase_if(stack, [&](const eng::ObjPtr<UIBase>& w) { return w.Unchecked() == window; });
  const eng::ObjPtr<UIBase> newTop(GetLastUIBase());
  // Must come before Recycle: the blocker may be a child of the closing window and would be
  // destroyed or pooled along with it.
  FollowTopWindow();
  if (stack.empty()) {
    // Only a popup left on top hears about it (a full-screen window under a closed
    // overlay does not).
    if (newTop && newTop->IsPopup())
      ui_manager_detail::Call(newTop.Get(), [](UIBase& w) { w.OnRemoveCallback(); });
    if (self && element) Recycle(element.Get(), destroy);
  } else {
    // With windows left on this layer, the top window over all layers is told, popup or not.
    // Recycling comes first here, so without destroy the closed instance is already back in the
    // pool when the callback runs.
    if (element) Recycle(element.Get(), destroy);
    ui_manager_detail::Call(newTop.Get(), [](UIBase& w) { w.OnRemoveCallback(); });
  }
}

void UIManager::LastUIPop(bool destroy) {
  if (UIBase* top = GetLastUIBase()) {
    Remove(top, destroy);
  } else {
    ParkBlocker();
  }
}

void UIManager::Clear(bool destory, const std::vector<const std::type_info*>* ignoreUIBase) {
  const eng::ObjPtr<UIManager> self(this);
  // Parked first, since the blocker may lie inside a window that is about to be destroyed or
  // pooled.
  ParkBlocker();
  for (std::size_t li = 0; li < _layers.size(); ++li) {
    // The walk uses a copy because OnExit may open or close windows and so change the stack
    // itself.
    const std::vector<eng::ObjPtr<UIBase>> snapshot = _layers[li].windows;
    std::vector<const UIBase*> closed;
    for (const eng::ObjPtr<UIBase>& window : snapshot) {
      UIBase* live = window.Get();
      if (!live) {
        closed.push_back(window.Unchecked());
        continue;
      }
      const bool keep =
          ignoreUIBase && std::any_of(ignoreUIBase->begin(), ignoreUIBase->end(),
                                      [&](const std::type_info* t) { return *t == typeid(*live); });
      if (keep) continue;
      closed.push_back(live);
      const eng::ObjPtr<eng::SceneObject> element(live->GetSceneObject());
      ui_manager_detail::Call(live, [](UIBase& w) { w.OnExit(); });
      if (!self) return;
      if (element) Recycle(element.Get(), destory);
    }
    std::erase_if(_layers[li].windows, [&](const eng::ObjPtr<UIBase>& w) {
      return std::find(closed.begin(), closed.end(), w.Unchecked()) != closed.end();
    });
  }
  if (destory) {
    for (eng::SceneObject* instance : m_ObjectPool.Idle()) eng::Destroy(instance);
    m_ObjectPool.ClearIdle();
  }
}

// Meant for windows that are neither on a stack nor handed out by the pool; for an open one,
// Remove with destroy set does the whole job. An idle pooled instance is taken off the idle list
// before it is destroyed.
void UIManager::Destroy(UIBase* window) {
  if (!window || !window->IsAlive()) return;
  eng::SceneObject* element = window->GetSceneObject();
  if (m_ObjectPool.IsHandedOut(element)) {
    eng::Log::Error("UIManager.Destroy " + element->Name() +
                    " is in SpawnPool. Call Remove() first.");
    return;
  }
  if (IsOpen(window)) {
    eng::Log::Error("UIManager.Destroy " + element->Name() +
                    " is in uiLists. Call Remove() first.");
    return;
  }
  m_ObjectPool.RemoveIdle(element);
  eng::Destroy(element);
}

void UIManager::DropDestroyed() {
  bool dropped = false;
  for (LayerEntry& entry : _layers) {
    dropped |= std::erase_if(entry.windows, [](const eng::ObjPtr<UIBase>& w) { return !w; }) > 0;
  }
  // A destroyed window may have taken the blocker with it, or left it behind a window that
  // is no longer the top.
  if (dropped && !pending_.window) FollowTopWindow();
}

UIBase* UIManager::GetLastUIBase() {
  DropDestroyed();
  const LayerEntry* best = nullptr;
  for (const LayerEntry& entry : _layers) {
    if (entry.windows.empty()) continue;
    // The highest layer value wins, whatever the registration order or stack sizes: one SYSTEM
    // window comes before three on BASE. Empty layers are passed over.
    if (!best || entry.layer > best->layer) best = &entry;
  }
  return best ? best->windows.back().Get() : nullptr;
}

UIBase* UIManager::GetLast(eUILayer layer) {
  DropDestroyed();
  const std::vector<eng::ObjPtr<UIBase>>* stack = Stack(layer);
  return stack && !stack->empty() ? stack->back().Get() : nullptr;
}

int32_t UIManager::GetUIStackCount(eUILayer layer) {
  DropDestroyed();
  const std::vector<eng::ObjPtr<UIBase>>* stack = Stack(layer);
  // Returns -1 for a layer never registered, and 0 for one that is registered but empty.
  return stack ? static_cast<int32_t>(stack->size()) : -1;
}

std::vector<UIBase*> UIManager::Windows(eUILayer layer) {
  DropDestroyed();
  std::vector<UIBase*> windows;
  if (const std::vector<eng::ObjPtr<UIBase>>* stack = Stack(layer)) {
    for (const auto& window : *stack) {
      if (window) windows.push_back(window.Get());
    }
  }
  return windows;
}

bool UIManager::IsOpenedPopup() {
  return !GetOpenedPopup().empty();
}

std::vector<UIBase*> UIManager::GetOpenedPopup() {
  std::vector<UIBase*> popups;
  for (const LayerEntry& entry : _layers) {
    for (const auto& window : entry.windows) {
      if (window && window->IsPopup()) popups.push_back(window.Get());
    }
  }
  return popups;
}

void UIManager::OnRefresh() {
  const eng::ObjPtr<UIManager> self(this);
  for (std::size_t li = 0; li < _layers.size(); ++li) {
    // The size is read again on each turn, because OnRefresh may open or close windows.
    for (std::size_t i = 0; i < _layers[li].windows.size(); ++i) {
      ui_manager_detail::Call(_layers[li].windows[i].Get(), [](UIBase& w) { w.OnRefresh(); });
      if (!self) return;
    }
  }
}

void UIManager::SetActive(bool hasShow) {
  if (_rootObject) _rootObject->SetActive(hasShow);
}

// Searches from the highest layer down and each stack from the top. With A, B on a stack and W
// pending at 1, it sees A, W, B and picks B, or W if B ignores the blocker.
UIBase* UIManager::BlockerTarget() {
  std::vector<const LayerEntry*> byValue;
  for (const LayerEntry& entry : _layers) byValue.push_back(&entry);
  std::stable_sort(byValue.begin(), byValue.end(),
                   [](const LayerEntry* a, const LayerEntry* b) { return a->layer > b->layer; });
  for (const LayerEntry* entry : byValue) {
    std::vector<UIBase*> stack;
    for (const auto& window : entry->windows) stack.push_back(window.Get());
    if (pending_.window && pending_.layer == entry->layer) {
      stack.insert(stack.begin() + static_cast<std::ptrdiff_t>(pending_.position), pending_.window);
    }
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
      if (*it && !(*it)->IgnoreTransparentBack()) return *it;
    }
  }
  return nullptr;
}

void UIManager::FollowTopWindow() {
  UIBase* target = BlockerTarget();
  if (!target) {
    ParkBlocker();
    return;
  }
  if (TransparentInputBG* blocker = InputBg())
    blocker->SetParent(target->GetSceneObject(), target->IsPopup(), true);
}

void UIManager::ParkBlocker() {
  // Uses the field rather than InputBg(), so parking never loads the asset just to put it away.
  if (_inputBG) _inputBG->GetSceneObject()->SetParent(Element(), false);
}

// Moves the blocker by hand and leaves its colour as it was, unlike TransparentInputBG::SetParent.
// The next FollowTopWindow decides its place afresh.
void UIManager::SetTransBack(UIBase* window, bool Enable) {
  TransparentInputBG* blocker = InputBg();
  if (!blocker) return;
  eng::SceneObject* element = blocker->GetSceneObject();
  element->SetActive(Enable);
  if (Enable && window) {
    element->SetParent(window->GetSceneObject(), false);
    element->SetAsFirstSibling();
  } else {
    element->SetParent(Element(), false);
  }
  blocker->SetEnabled(Enable);
}

void UIManager::SetInputLock(bool enable) {
  UIBase* top = GetLastUIBase();
  if (!top) {
    eng::Log::Warning("UIManager.SetInputLock: no window is open");
    return;
  }
  if (!enable) {
    FollowTopWindow();
    return;
  }
  // The lock is nothing more than the blocker lying last under the layer's canvas, in front of the
  // windows there. No flag is kept, so any later FollowTopWindow, as after an open or close, moves
  // it back behind the top window.
  LayerEntry* entry = Entry(top->Layer);
  if (!entry || !entry->canvas) return;
  if (TransparentInputBG* blocker = InputBg())
    blocker->SetParent(entry->canvas->GetSceneObject(), false, false);
}

void UIManager::Update() {
  const eng::ObjPtr<UIManager> self(this);
  DropDestroyed();
  const float deltaTime = eng::Time::DeltaTime();
  for (std::size_t li = 0; li < _layers.size(); ++li) {
    for (std::size_t i = 0; i < _layers[li].windows.size(); ++i) {
      ui_manager_detail::Call(_layers[li].windows[i].Get(),
                              [&](UIBase& w) { w.OnUpdate(deltaTime); });
      if (!self) return;
    }
  }
  // Read after the updates, as an OnUpdate may have closed the former top or opened a new one.
  UIBase* top = GetLastUIBase();
  if (!top || !eng::Input::GetKeyUp(eng::KeyCode::Escape)) return;
  // A popup on top keeps the key from the windows below even when it does not take it itself; only
  // a full-screen top passes it down the stacks.
  if (!top->IsPopup()) {
    SendBackButtonsUIBase();
  } else if (top->IsBackButton()) {
    ui_manager_detail::Call(top, [](UIBase& w) { w.OnBackButton(); });
  }
}

void UIManager::SendBackButtonsUIBase() {
  std::vector<const LayerEntry*> byValue;
  for (const LayerEntry& entry : _layers) byValue.push_back(&entry);
  std::stable_sort(byValue.begin(), byValue.end(),
                   [](const LayerEntry* a, const LayerEntry* b) { return a->layer > b->layer; });
  // Guarded copies fix the order before any callback runs: with S on SYSTEM and A, B on BASE, it
  // is S, B, A.
  std::vector<eng::ObjPtr<UIBase>> order;
  for (const LayerEntry* entry : byValue)
    order.insert(order.end(), entry->windows.rbegin(), entry->windows.rend());
  const eng::ObjPtr<UIManager> self(this);
  for (const eng::ObjPtr<UIBase>& window : order) {
    if (!self) return;
    UIBase* live = window.Get();
    // Being alive is not enough: a window closed without destroy lives on in the pool, so IsOpen
    // is asked as well.
    if (!live || !IsOpen(live) || !live->IsBackButton()) continue;
    ui_manager_detail::Call(live, [](UIBase& w) { w.OnBackButton(); });
  }
}
