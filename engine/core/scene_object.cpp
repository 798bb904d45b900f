#include "engine/core/scene_object.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/detail/world.h"
#include "engine/core/log.h"

namespace eng {
namespace scene_object_detail {

using world_detail::Access;

std::vector<std::string_view> SplitPath(std::string_view path) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    if (end > start) parts.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

const SceneObject* FollowPath(const SceneObject* from, const std::vector<std::string_view>& parts,
                              std::size_t first) {
  const SceneObject* current = from;
  for (std::size_t i = first; i < parts.size() && current; ++i)
    current = current->FindChild(parts[i]);
  return current;
}

template <class F>
bool VisitPreOrder(SceneObject* obj, F& visit) {
  if (visit(obj)) return true;
  for (int i = 0; i < obj->ChildCount(); ++i) {
    if (VisitPreOrder(obj->GetChild(i), visit)) return true;
  }
  return false;
}

// Every root of every loaded scene, kept objects last, as a search order.
std::vector<SceneObject*> AllRoots() {
  std::vector<SceneObject*> roots;
  auto& scenes = world_detail::GetWorld().scenes;
  for (std::size_t i = 1; i < scenes.size(); ++i) {
    for (auto& root : scenes[i]->roots) roots.push_back(root.get());
  }
  if (!scenes.empty()) {
    for (auto& root : scenes.front()->roots) roots.push_back(root.get());
  }
  return roots;
}

std::vector<std::unique_ptr<SceneObject>>& SiblingList(SceneObject* obj) {
  if (obj->Parent()) return Access::Children(obj->Parent());
  return world_detail::FindScene(obj->GetScene().Handle())->roots;
}

// The answers of the queries' type tests, kept by (test, dynamic type): a test's answer depends
// on the component's dynamic type alone, and working it out with dynamic_cast walks the class
// tree and, between shared libraries, compares the types' names. An open-addressed table,
// grown at half full; the queries run on the main thread only.
class TypeTestMemo {
 public:
  bool Test(Component::Match match, const Component* component) {
    const std::type_info* type = &typeid(*component);
    if (slots_.empty()) slots_.resize(64);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = Hash(match, type) & mask;; i = (i + 1) & mask) {
      const Slot& slot = slots_[i];
      if (slot.match == match && slot.type == type) return slot.answer;
      if (slot.match != nullptr) continue;
      const bool answer = match(component);
      slots_[i] = {match, type, answer};
      if (++used_ * 2 > slots_.size()) Grow();
      return answer;
    }
  }
  // The answer already known for components of that type, or nullptr.
  const bool* Known(Component::Match match, const std::type_info* type) const {
    if (slots_.empty()) return nullptr;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = Hash(match, type) & mask;; i = (i + 1) & mask) {
      const Slot& slot = slots_[i];
      if (slot.match == match && slot.type == type) return &slot.answer;
      if (slot.match == nullptr) return nullptr;
    }
  }

 private:
  struct Slot {
    Component::Match match = nullptr;
    const std::type_info* type = nullptr;
    bool answer = false;
  };
  static std::size_t Hash(Component::Match match, const std::type_info* type) {
    const auto a = reinterpret_cast<std::uintptr_t>(match);
    const auto b = reinterpret_cast<std::uintptr_t>(type);
    return static_cast<std::size_t>((a * 0x9E3779B97F4A7C15ull) ^ (b * 0xC2B2AE3D27D4EB4Full)) >> 4;
  }
  void Grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(old.size() * 2, Slot{});
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
      if (slot.match == nullptr) continue;
      std::size_t i = Hash(slot.match, slot.type) & mask;
      while (slots_[i].match != nullptr) i = (i + 1) & mask;
      slots_[i] = slot;
    }
  }
  std::vector<Slot> slots_;
  std::size_t used_ = 0;
};

TypeTestMemo& Memo() {
  static TypeTestMemo memo;
  return memo;
}

bool Matches(Component::Match match, const Component* component) {
  return Memo().Test(match, component);
}

// A world entry passes the test: an entry whose registered type is known to fail is passed over
// without reading its component (what fails for a type fails for its bases too, the types a
// component has while it is torn down); the others are tested by their type as it is now.
bool EntryMatches(Component::Match match, const world_detail::ComponentEntry& entry) {
  if (const bool* known = Memo().Known(match, entry.type); known && !*known) return false;
  return entry.Alive() && Matches(match, entry.component);
}

// The indices of the world's entries whose type passes a test, in creation order, kept per
// test, so that a world query reads only those: the list only grows at its end between epochs,
// so each query extends them by the entries added since the last one, and a new epoch (entries
// removed) starts them again. An entry already dead when scanned never comes back.
struct Candidates {
  int64_t epoch = -1;
  std::size_t scanned = 0;
  std::vector<std::size_t> indices;
};

const std::vector<std::size_t>& CandidatesOf(Component::Match match) {
  static std::unordered_map<Component::Match, Candidates> all;
  const auto& world = world_detail::GetWorld();
  Candidates& kept = all[match];
  if (kept.epoch != world.components_epoch || kept.scanned > world.components.size()) {
    kept = Candidates{};
    kept.epoch = world.components_epoch;
  }
  for (; kept.scanned < world.components.size(); ++kept.scanned) {
    if (EntryMatches(match, world.components[kept.scanned])) kept.indices.push_back(kept.scanned);
  }
  return kept.indices;
}

// The component of a candidate entry when it is still alive, still passes and its object is
// active (or inactive ones are asked for); nullptr otherwise.
Component* Found(Component::Match match, std::size_t index, bool include_inactive) {
  const world_detail::ComponentEntry& entry = world_detail::GetWorld().components[index];
  if (!entry.Alive() || !Matches(match, entry.component)) return nullptr;
  SceneObject* owner = entry.component->GetSceneObject();
  return owner && (include_inactive || owner->ActiveInHierarchy()) ? entry.component : nullptr;
}

}  // namespace scene_object_detail

SceneObject::SceneObject(std::string name) : Object(std::move(name)) {}

SceneObject::~SceneObject() {
  // Children first, so no child outlives the parent it points to.
  while (!children_.empty()) children_.pop_back();
  while (!components_.empty()) components_.pop_back();
}

SceneObject* SceneObject::Create(std::string name) {
  return Create(std::move(name), nullptr);
}

SceneObject* SceneObject::Create(std::string name, SceneObject* parent) {
  using world_detail::Access;
  if (parent && (!parent->IsAlive() || parent->destroying_)) parent = nullptr;
  world_detail::DispatchScope scope;
  SceneObject* obj = Access::NewObject(std::move(name));
  std::unique_ptr<SceneObject> owned(obj);
  if (parent) {
    obj->parent_ = parent;
    obj->scene_handle_ = parent->scene_handle_;
    parent->children_.push_back(std::move(owned));
  } else {
    Access::AttachAsRoot(std::move(owned), world_detail::ActiveScene());
  }
  obj->active_in_hierarchy_ = parent ? parent->active_in_hierarchy_ : true;
  auto transform = std::make_unique<Transform>();
  obj->transform_ = transform.get();
  Access::SetOwner(transform.get(), obj);
  Access::Register(transform.get());
  Component* raw = transform.get();
  obj->components_.push_back(std::move(transform));
  Access::Wake(raw);
  if (parent) Access::NotifyChildrenChanged(parent);
  return obj;
}

void SceneObject::SetActive(bool active) {
  if (active_self_ == active || !IsAlive()) return;
  active_self_ = active;
  world_detail::DispatchScope scope;
  world_detail::Access::PropagateActive(this);
}

Scene SceneObject::GetScene() const {
  return Scene(scene_handle_);
}

void SceneObject::SetParent(SceneObject* parent, bool world_position_stays) {
  using world_detail::Access;
  if (!IsAlive() || parent == parent_) return;
  if (parent && (!parent->IsAlive() || parent->destroying_)) return;
  if (parent && parent->IsChildOf(this)) {
    Log::Error("Cannot make an object a child of itself or of one of its descendants.");
    return;
  }
  world_detail::DispatchScope scope;
  Vector3 position = transform_->Position();
  Quaternion rotation = transform_->Rotation();
  Vector3 scale = transform_->LossyScale();
  SceneObject* old_parent = parent_;
  auto owned = Access::Detach(this);
  if (parent) {
    parent_ = parent;
    parent->children_.push_back(std::move(owned));
    Access::SetSceneRecursive(this, parent->scene_handle_);
  } else {
    world_detail::SceneData* scene = world_detail::FindScene(scene_handle_);
    Access::AttachAsRoot(std::move(owned), scene ? *scene : world_detail::ActiveScene());
  }
  if (world_position_stays) {
    transform_->SetPosition(position);
    transform_->SetRotation(rotation);
    Vector3 parent_scale = parent ? parent->transform_->LossyScale() : Vector3::One();
    auto divide = [](float a, float b) { return b == 0.0f ? a : a / b; };
    transform_->SetLocalScale({divide(scale.x, parent_scale.x), divide(scale.y, parent_scale.y),
                               divide(scale.z, parent_scale.z)});
  }
  Access::PropagateActive(this);
  Access::NotifyParentChanged(this);
  if (old_parent && old_parent->IsAlive()) Access::NotifyChildrenChanged(old_parent);
  if (parent && parent->IsAlive()) Access::NotifyChildrenChanged(parent);
}

SceneObject* SceneObject::GetChild(int index) const {
  if (index < 0 || index >= ChildCount()) return nullptr;
  return children_[index].get();
}

std::vector<SceneObject*> SceneObject::Children() const {
  std::vector<SceneObject*> result;
  result.reserve(children_.size());
  for (auto& child : children_) result.push_back(child.get());
  return result;
}

int SceneObject::SiblingIndex() const {
  auto& list = scene_object_detail::SiblingList(const_cast<SceneObject*>(this));
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() == this) return static_cast<int>(i);
  }
  return 0;
}

void SceneObject::SetSiblingIndex(int index) {
  auto& list = scene_object_detail::SiblingList(this);
  int from = SiblingIndex();
  int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  if (from == to) return;
  auto owned = std::move(list[from]);
  list.erase(list.begin() + from);
  list.insert(list.begin() + to, std::move(owned));
  if (parent_) {
    world_detail::DispatchScope scope;
    world_detail::Access::NotifyChildrenChanged(parent_);
  }
}

SceneObject* SceneObject::Root() {
  SceneObject* current = this;
  while (current->parent_) current = current->parent_;
  return current;
}

bool SceneObject::IsChildOf(const SceneObject* ancestor) const {
  for (const SceneObject* current = this; current; current = current->parent_) {
    if (current == ancestor) return true;
  }
  return false;
}

std::string SceneObject::Path() const {
  std::string path = Name();
  for (const SceneObject* current = parent_; current; current = current->parent_) {
    path = current->Name() + "/" + path;
  }
  return path;
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
  for (auto& child : children_) {
    if (child->Name() == name) return child.get();
  }
  return nullptr;
}

SceneObject* SceneObject::Find(std::string_view path) const {
  auto parts = scene_object_detail::SplitPath(path);
  return const_cast<SceneObject*>(scene_object_detail::FollowPath(this, parts, 0));
}

SceneObject* SceneObject::FindInWorld(std::string_view name_or_path) {
  using scene_object_detail::AllRoots;
  if (name_or_path.find('/') == std::string_view::npos) {
    SceneObject* found = nullptr;
    auto visit = [&](SceneObject* obj) {
      if (obj->ActiveInHierarchy() && obj->Name() == name_or_path) found = obj;
      return found != nullptr;
    };
    for (SceneObject* root : AllRoots()) {
      if (scene_object_detail::VisitPreOrder(root, visit)) break;
    }
    return found;
  }
  bool anchored = name_or_path.front() == '/';
  auto parts = scene_object_detail::SplitPath(name_or_path);
  if (parts.empty()) return nullptr;
  SceneObject* found = nullptr;
  auto visit = [&](SceneObject* obj) {
    if (obj->Name() != parts[0]) return false;
    auto* end = const_cast<SceneObject*>(scene_object_detail::FollowPath(obj, parts, 1));
    if (end && end->ActiveInHierarchy()) found = end;
    return found != nullptr;
  };
  for (SceneObject* root : AllRoots()) {
    if (anchored ? visit(root) : scene_object_detail::VisitPreOrder(root, visit)) break;
  }
  return found;
}

SceneObject* SceneObject::FindWithTag(std::string_view tag) {
  auto all = FindObjectsWithTag(tag);
  return all.empty() ? nullptr : all.front();
}

std::vector<SceneObject*> SceneObject::FindObjectsWithTag(std::string_view tag) {
  std::vector<SceneObject*> found;
  auto visit = [&](SceneObject* obj) {
    if (obj->ActiveInHierarchy() && obj->tag_ == tag) found.push_back(obj);
    return false;
  };
  for (SceneObject* root : scene_object_detail::AllRoots()) {
    scene_object_detail::VisitPreOrder(root, visit);
  }
  return found;
}

Component* SceneObject::GetComponentAt(int index) const {
  if (index < 0 || index >= ComponentCount()) return nullptr;
  return components_[index].get();
}

Component* SceneObject::FindComponent(Component::Match match, Component::Scope scope,
                                      bool include_inactive) const {
  auto self = [&](const SceneObject* obj) -> Component* {
    for (auto& c : obj->components_) {
      if (scene_object_detail::Matches(match, c.get())) return c.get();
    }
    return nullptr;
  };
  switch (scope) {
    case Component::Scope::Self:
      return self(this);
    case Component::Scope::Children: {
      Component* found = nullptr;
      auto visit = [&](SceneObject* obj) {
        if (include_inactive || obj->ActiveInHierarchy()) found = self(obj);
        return found != nullptr;
      };
      scene_object_detail::VisitPreOrder(const_cast<SceneObject*>(this), visit);
      return found;
    }
    case Component::Scope::Parents:
      for (const SceneObject* obj = this; obj; obj = obj->parent_) {
        if (!include_inactive && !obj->ActiveInHierarchy()) continue;
        if (Component* found = self(obj)) return found;
      }
      return nullptr;
  }
  return nullptr;
}

std::vector<Component*> SceneObject::CollectComponents(Component::Match match,
                                                       Component::Scope scope,
                                                       bool include_inactive) const {
  std::vector<Component*> found;
  auto self = [&](const SceneObject* obj) {
    for (auto& c : obj->components_) {
      if (scene_object_detail::Matches(match, c.get())) found.push_back(c.get());
    }
  };
  switch (scope) {
    case Component::Scope::Self:
      self(this);
      break;
    case Component::Scope::Children: {
      auto visit = [&](SceneObject* obj) {
        if (include_inactive || obj->ActiveInHierarchy()) self(obj);
        return false;
      };
      scene_object_detail::VisitPreOrder(const_cast<SceneObject*>(this), visit);
      break;
    }
    case Component::Scope::Parents:
      for (const SceneObject* obj = this; obj; obj = obj->parent_) {
        if (include_inactive || obj->ActiveInHierarchy()) self(obj);
      }
      break;
  }
  return found;
}

bool SceneObject::AttachComponent(std::unique_ptr<Component> component) {
  using world_detail::Access;
  if (!IsAlive() || destroying_) {
    Log::Error("Cannot add a component to an object that is being destroyed.");
    return false;
  }
  world_detail::DispatchScope scope;
  Component* raw = component.get();
  Access::SetOwner(raw, this);
  components_.push_back(std::move(component));
  Access::Register(raw);
  Access::Wake(raw);
  return raw->IsAlive();
}

bool SceneObject::ReplaceTransform(std::unique_ptr<Transform> transform) {
  using world_detail::Access;
  if (!IsAlive() || destroying_) return false;
  world_detail::DispatchScope scope;
  Transform* old = transform_;
  transform->local_position_ = old->local_position_;
  transform->local_rotation_ = old->local_rotation_;
  transform->local_scale_ = old->local_scale_;
  Transform* raw = transform.get();
  Access::SetOwner(raw, this);
  // The old transform goes quietly: the object never is without one.
  auto old_handle = old->LivenessHandle();
  world_detail::GetWorld().dead_components.push_back(std::move(components_.front()));
  components_.front() = std::move(transform);
  transform_ = raw;
  object_detail::MarkDestroyed(std::move(old_handle));
  Access::Register(raw);
  Access::Wake(raw);
  return raw->IsAlive();
}

Component* FindFirstComponent(Component::Match match, bool include_inactive) {
  for (std::size_t index : scene_object_detail::CandidatesOf(match)) {
    if (Component* found = scene_object_detail::Found(match, index, include_inactive)) return found;
  }
  return nullptr;
}

std::vector<Component*> FindAllComponents(Component::Match match, bool include_inactive) {
  std::vector<Component*> found;
  for (std::size_t index : scene_object_detail::CandidatesOf(match)) {
    if (Component* c = scene_object_detail::Found(match, index, include_inactive))
      found.push_back(c);
  }
  return found;
}

}  // namespace eng
