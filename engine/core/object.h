// The base of everything that lives in the engine's world (scene objects and their
// components), the liveness handle ObjPtr<T>, and destruction.
//
// An engine object's memory belongs to the world. Code keeps ObjPtr<T> for references that
// may outlive the object: once the object is destroyed the handle reads as null, as a
// destroyed engine object compares equal to null. A raw pointer stays valid only until the
// object is destroyed; the memory itself is released after the current frame (or the
// current engine call outside a frame), so `ptr->IsAlive()` may still be asked within it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace eng {

class Object;
class SceneObject;

namespace object_detail {

struct Handle {
  bool alive = true;
  struct Listener {
    int id;
    std::function<void()> fn;
  };
  // Told once, when alive turns false (see Object::AddDestroyListener).
  std::vector<Listener> destroy_listeners;
  int next_listener_id = 1;
};

// Turns every handle dead first (so no listener sees part of a tree still alive), then runs
// the destroy listeners of those that were alive, handle by handle in the order they were
// added, each a catch-and-log boundary. Handles already dead are left alone. The handles are
// held for the whole run, so a listener may free the objects (and every other reference).
void MarkDestroyed(std::vector<std::shared_ptr<Handle>> handles);
void MarkDestroyed(std::shared_ptr<Handle> handle);

[[noreturn]] void ThrowDestroyed();

}  // namespace object_detail

class Object {
 public:
  virtual ~Object();
  Object& operator=(const Object&) = delete;

  virtual const std::string& Name() const { return name_; }
  virtual void SetName(std::string name) { name_ = std::move(name); }
  // Unique among the objects created since start-up (or the last world reset).
  int64_t InstanceId() const { return instance_id_; }
  // False once the object has been destroyed.
  bool IsAlive() const { return handle_->alive; }
  const std::shared_ptr<object_detail::Handle>& LivenessHandle() const { return handle_; }

  // Runs fn at the moment the object is destroyed: when its handles turn null, after its
  // OnDestroy and before its memory is released (or when the memory goes without a destroy,
  // as in a world reset). fn runs at once when the object is already destroyed. A listener
  // may destroy this or other objects and add or remove listeners; one removed before its
  // turn does not run. Returns an id (> 0) for RemoveDestroyListener; 0 when it ran at once.
  int AddDestroyListener(std::function<void()> fn) const;
  // Unknown ids, and ids of listeners that already ran, are ignored.
  void RemoveDestroyListener(int id) const;

 protected:
  Object();
  explicit Object(std::string name);
  // A copy is a new object: fresh identity and handle, same name.
  Object(const Object& other);

 private:
  std::string name_;
  int64_t instance_id_;
  std::shared_ptr<object_detail::Handle> handle_;
};

// Reference to an engine object that reads as null once the object is destroyed.
// Comparison is by the object it refers to (two handles to destroyed objects are equal, and
// equal to null).
template <class T>
class ObjPtr {
 public:
  ObjPtr() = default;
  ObjPtr(std::nullptr_t) {}  // NOLINT: null converts implicitly
  ObjPtr(T* object)          // NOLINT: a pointer converts implicitly, as a reference assignment
      : handle_(object ? object->LivenessHandle() : nullptr), object_(object) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> ObjPtr(
      const ObjPtr<U>& other)  // NOLINT: upcasts are implicit
      : handle_(other.RawHandle()), object_(other.Unchecked()) {}

  // The object, or nullptr when there is none or it was destroyed.
  T* Get() const { return handle_ && handle_->alive ? object_ : nullptr; }
  // Throws rt::NullReferenceException when the object is gone.
  T* operator->() const {
    T* object = Get();
    if (!object) object_detail::ThrowDestroyed();
    return object;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool IsAlive() const { return Get() != nullptr; }
  // Whether it was ever set to an object (even one destroyed since).
  bool WasAssigned() const { return handle_ != nullptr; }
  void Reset() {
    handle_.reset();
    object_ = nullptr;
  }

  // The same object seen as U, or null when it is not a U.
  template <class U>
  ObjPtr<U> As() const {
    return ObjPtr<U>(dynamic_cast<U*>(Get()));
  }

  const std::shared_ptr<object_detail::Handle>& RawHandle() const { return handle_; }
  // The pointer kept, without the liveness test (for identity only; never dereference).
  T* Unchecked() const { return object_; }

  friend bool operator==(const ObjPtr& a, const ObjPtr& b) { return a.Get() == b.Get(); }
  friend bool operator==(const ObjPtr& a, std::nullptr_t) { return a.Get() == nullptr; }
  friend bool operator==(const ObjPtr& a, const T* b) { return a.Get() == b; }

 private:
  std::shared_ptr<object_detail::Handle> handle_;
  T* object_ = nullptr;
};

// Destroys a scene object (with its children and components) or a component at the end of
// the frame, or once delay seconds of scaled time have passed. Until then the object lives
// on and keeps running. nullptr and objects already destroyed are ignored.
void Destroy(Object* object, float delay_seconds = 0.0f);
template <class T>
void Destroy(const ObjPtr<T>& object, float delay_seconds = 0.0f) {
  Destroy(static_cast<Object*>(object.Get()), delay_seconds);
}
// Destroys at once: OnDisable and OnDestroy run before it returns.
void DestroyImmediate(Object* object);
template <class T>
void DestroyImmediate(const ObjPtr<T>& object) {
  DestroyImmediate(static_cast<Object*>(object.Get()));
}
// Moves a root scene object (or the object of a component) to the scene that survives
// scene loads. Objects that are not roots are left where they are, with a warning.
void DontDestroyOnLoad(Object* object);

// rt::Delegate's target test: a delegate bound to an engine object knows when it is gone.
std::function<bool()> RtDelegateTargetAlive(const Object* target);

}  // namespace eng
