// Loads that do not name a C++ type: whatever object a built-in path or a bundle entry holds,
// with its exact type, as an engine's untyped loads return a plain object for the caller to
// test. And unloading one loaded object, so that the next load makes it anew.
//
//   eng::UntypedAsset found = eng::LoadBuiltInUntyped("Images/icon.png");
//   if (auto text = found.As<eng::TextAsset>()) ... bytes of an image stored raw
//   eng::UnloadLoadedAsset(found.object);
#pragma once

#include <memory>
#include <string_view>
#include <typeindex>
#include <typeinfo>

namespace eng {

class AssetBundle;

struct UntypedAsset {
  std::shared_ptr<void> object;
  std::type_index type = typeid(void);

  explicit operator bool() const { return object != nullptr; }
  template <class T>
  bool Is() const {
    return object && type == typeid(T);
  }
  // Null unless the object is exactly a T.
  template <class T>
  std::shared_ptr<T> As() const {
    return Is<T>() ? std::static_pointer_cast<T>(object) : nullptr;
  }
};

// The built-in asset registered first (of any type) under the path; empty when none.
UntypedAsset LoadBuiltInUntyped(std::string_view path);
// The bundle entry decoded into its entry type's main C++ type (AssetTypes::MainType); empty
// for an unknown name, a type without a main type, bytes that do not decode or a closed bundle.
UntypedAsset LoadUntyped(AssetBundle& bundle, std::string_view name);

// Unloads one object that a built-in factory or an open bundle made: the store or the bundle
// lets go of it (bundle AssetRefs to it read null) and the next load makes a new one. False
// for objects neither made (assets registered as objects stay, they are the built-ins
// themselves).
bool UnloadLoadedAsset(const std::shared_ptr<void>& object);

}  // namespace eng
