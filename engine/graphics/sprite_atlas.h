// Sprite atlases: named sprites packed under one tag, and late binding.
//
// A sprite atlas is an asset; code that needs one by tag asks SpriteAtlasManager. When the
// tag is not bound yet, the manager raises AtlasRequested(tag, callback): whoever can load
// the atlas (the resources loader) calls the callback with it, now or in a later frame, and
// the atlas is bound to the tag from then on. Requests waiting for the same tag are answered
// together, each once.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/runtime/event.h"

namespace eng {

class SpriteAtlas {
 public:
  explicit SpriteAtlas(std::string tag) : tag_(std::move(tag)) {}

  const std::string& Tag() const { return tag_; }
  const std::string& Name() const { return name_.empty() ? tag_ : name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // A sprite of the same name replaces the earlier one.
  void Add(std::shared_ptr<Sprite> sprite);
  int SpriteCount() const { return static_cast<int>(sprites_.size()); }
  // The sprite of that name (the "(Clone)" suffix a copied name carries is ignored), or null.
  std::shared_ptr<Sprite> GetSprite(std::string_view name) const;
  std::vector<std::shared_ptr<Sprite>> GetSprites() const { return sprites_; }
  bool CanBindTo(const Sprite& sprite) const;

 private:
  std::string tag_;
  std::string name_;
  std::vector<std::shared_ptr<Sprite>> sprites_;
};

class SpriteAtlasManager {
 public:
  using AtlasCallback = std::function<void(std::shared_ptr<SpriteAtlas>)>;
  using RequestCallback = rt::Delegate<void(std::shared_ptr<SpriteAtlas>)>;

  // (tag, callback to answer with)
  static rt::Event<std::string, RequestCallback>& AtlasRequested();
  // Raised when an atlas gets bound.
  static rt::Event<std::shared_ptr<SpriteAtlas>>& AtlasRegistered();

  // Calls `done` with the atlas bound to the tag, at once when bound; otherwise raises
  // AtlasRequested (once per tag while a request is open) and calls `done` when it is
  // answered. An answer with a null atlas or one of another tag binds nothing and leaves the
  // request open.
  static void RequestAtlas(const std::string& tag, AtlasCallback done);
  static void Register(std::shared_ptr<SpriteAtlas> atlas);
  static std::shared_ptr<SpriteAtlas> GetBoundAtlas(std::string_view tag);
  static void Unbind(std::string_view tag);
  static bool IsRequestPending(std::string_view tag);
};

}  // namespace eng
