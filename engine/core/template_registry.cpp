#include "engine/core/template_registry.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/detail/world.h"
#include "engine/core/log.h"
#include "engine/runtime/type_name.h"

namespace eng {
namespace template_registry_detail {

using world_detail::Access;

const world_detail::TemplateEntry* FindTemplate(std::string_view name_or_guid) {
  auto& templates = world_detail::GetWorld().templates;
  for (auto& entry : templates) {
    if (entry.name == name_or_guid) return &entry;
  }
  for (auto& entry : templates) {
    if (!entry.guid.empty() && entry.guid == name_or_guid) return &entry;
  }
  return nullptr;
}

struct CopiedComponent {
  const Component* original;
  Component* copy;
};

// Copies src's subtree under dst_parent (a root of the active scene when null).
SceneObject* CopyTree(const SceneObject* src, SceneObject* dst_parent, ObjectRemap& remap,
                      std::vector<CopiedComponent>& copied) {
  SceneObject* copy = SceneObject::Create(src->Name(), dst_parent);
  Access::CopyObjectState(src, copy);
  remap.Add(src, copy);
  const Transform* src_transform = src->GetTransform();
  Transform* dst_transform = copy->GetTransform();
  dst_transform->SetLocalPosition(src_transform->LocalPosition());
  dst_transform->SetLocalRotation(src_transform->LocalRotation());
  dst_transform->SetLocalScale(src_transform->LocalScale());
  if (typeid(*src_transform) != typeid(Transform)) {
    // A derived transform (layout rectangle) carries more than the local values.
    auto cloned = Access::Clone(src_transform);
    auto* as_transform = dynamic_cast<Transform*>(cloned.get());
    if (as_transform) {
      cloned.release();
      Access::ReplaceTransform(copy, std::unique_ptr<Transform>(as_transform));
    } else {
      Log::Warning("The transform of '" + src->Name() +
                   "' cannot be copied; the copy has a plain one.");
    }
  }
  remap.Add(src_transform, copy->GetTransform());
  copied.push_back({src_transform, copy->GetTransform()});
  for (int i = 1; i < src->ComponentCount(); ++i) {
    const Component* original = src->GetComponentAt(i);
    auto cloned = Access::Clone(original);
    if (!cloned) {
      Log::Warning("A component of type " + rt::type_name_detail::FromTypeInfo(typeid(*original)) +
                   " on '" + src->Name() + "' cannot be copied; the copy lacks it.");
      continue;
    }
    Component* raw = cloned.get();
    if (!Access::AttachComponent(copy, std::move(cloned))) continue;
    remap.Add(original, raw);
    copied.push_back({original, raw});
  }
  for (int i = 0; i < src->ChildCount(); ++i) CopyTree(src->GetChild(i), copy, remap, copied);
  return copy;
}

struct Placement {
  bool world;  // position and rotation given in world space
  Vector3 position;
  Quaternion rotation;
  Vector3 scale;
};

SceneObject* Clone(const SceneObject* original, SceneObject* parent, const Placement& placement,
                   bool world_position_stays) {
  if (!original || !original->IsAlive()) return nullptr;
  world_detail::DispatchScope scope;
  SceneObject* root = nullptr;
  {
    world_detail::HoldCreateScope hold;
    ObjectRemap remap;
    std::vector<CopiedComponent> copied;
    root = CopyTree(original, nullptr, remap, copied);
    for (auto& pair : copied) {
      CatchAndLog([&] { Access::Remap(pair.copy, remap); });
    }
    root->SetName(original->Name() + "(Clone)");
    Transform* t = root->GetTransform();
    t->SetLocalPosition(placement.position);
    t->SetLocalRotation(placement.rotation);
    t->SetLocalScale(placement.scale);
    if (parent) root->SetParent(parent, placement.world && world_position_stays);
    Access::PropagateActive(root);
  }
  return root->IsAlive() ? root : nullptr;
}

void IndexPath(const SceneObject* root, const SceneObject* obj, std::vector<int>& path) {
  for (const SceneObject* current = obj; current && current != root; current = current->Parent()) {
    path.push_back(current->SiblingIndex());
  }
  std::reverse(path.begin(), path.end());
}

Component* Counterpart(const SceneObject* original_root, const SceneObject* copy_root,
                       const Component* original) {
  std::vector<int> path;
  IndexPath(original_root, original->GetSceneObject(), path);
  const SceneObject* copy = copy_root;
  for (int index : path) {
    copy = copy ? copy->GetChild(index) : nullptr;
  }
  if (!copy) return nullptr;
  // The n-th component of the same type; components that could not be copied are absent.
  const SceneObject* source = original->GetSceneObject();
  int rank = 0;
  for (int i = 0; i < source->ComponentCount(); ++i) {
    const Component* c = source->GetComponentAt(i);
    if (c == original) break;
    if (typeid(*c) == typeid(*original)) ++rank;
  }
  for (int i = 0; i < copy->ComponentCount(); ++i) {
    Component* c = copy->GetComponentAt(i);
    if (typeid(*c) == typeid(*original) && rank-- == 0) return c;
  }
  return nullptr;
}

}  // namespace template_registry_detail

void TemplateRegistry::Register(std::string name, Builder builder, std::string guid) {
  auto& templates = world_detail::GetWorld().templates;
  std::erase_if(templates, [&](const world_detail::TemplateEntry& e) {
    return e.name == name || (!guid.empty() && e.guid == guid);
  });
  templates.push_back({std::move(name), std::move(guid), std::move(builder)});
}

bool TemplateRegistry::Contains(std::string_view name_or_guid) {
  return template_registry_detail::FindTemplate(name_or_guid) != nullptr;
}

std::vector<std::string> TemplateRegistry::Names() {
  std::vector<std::string> names;
  for (const world_detail::TemplateEntry& entry : world_detail::GetWorld().templates)
    names.push_back(entry.name);
  return names;
}

void TemplateRegistry::Unregister(std::string_view name) {
  std::erase_if(world_detail::GetWorld().templates,
                [&](const world_detail::TemplateEntry& e) { return e.name == name; });
}

SceneObject* Instantiate(std::string_view name_or_guid, SceneObject* parent,
                         bool world_position_stays) {
  const auto* entry = template_registry_detail::FindTemplate(name_or_guid);
  if (!entry) {
    Log::Error("No template is registered as '" + std::string(name_or_guid) + "'.");
    return nullptr;
  }
  auto builder = entry->builder;  // the builder may register templates itself
  world_detail::DispatchScope scope;
  SceneObject* result = nullptr;
  {
    world_detail::HoldCreateScope hold;
    SceneObject* root = nullptr;
    CatchAndLog([&] { root = builder(); });
    if (!root || !root->IsAlive()) {
      Log::Error("The builder of template '" + std::string(name_or_guid) + "' returned no object.");
      return nullptr;
    }
    root->SetName(root->Name() + "(Clone)");
    if (parent) root->SetParent(parent, world_position_stays);
    result = root;
  }
  return result->IsAlive() ? result : nullptr;
}

SceneObject* Instantiate(const SceneObject* original, SceneObject* parent,
                         bool world_position_stays) {
  if (!original || !original->IsAlive()) return nullptr;
  const Transform* t = original->GetTransform();
  bool world = !parent || world_position_stays;
  template_registry_detail::Placement placement{
      world, world ? t->Position() : t->LocalPosition(), world ? t->Rotation() : t->LocalRotation(),
      parent && world_position_stays ? t->LossyScale() : t->LocalScale()};
  return template_registry_detail::Clone(original, parent, placement, world_position_stays);
}

SceneObject* Instantiate(const SceneObject* original, const Vector3& position,
                         const Quaternion& rotation, SceneObject* parent) {
  if (!original || !original->IsAlive()) return nullptr;
  template_registry_detail::Placement placement{true, position, rotation,
                                                original->GetTransform()->LocalScale()};
  return template_registry_detail::Clone(original, parent, placement, true);
}

}  // namespace eng
