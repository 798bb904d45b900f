#include "engine/graphics/sprite_atlas.h"

#include "engine/core/log.h"
#include "engine/runtime/static_reset.h"

#include <map>

namespace eng {
namespace sprite_atlas_detail {

struct State {
  std::map<std::string, std::shared_ptr<SpriteAtlas>, std::less<>> bound;
  std::map<std::string, std::vector<SpriteAtlasManager::AtlasCallback>, std::less<>> pending;
  rt::Event<std::string, SpriteAtlasManager::RequestCallback> requested;
  rt::Event<std::shared_ptr<SpriteAtlas>> registered;
};

State& Get() {
  static State state;
  static const bool registered = rt::StaticReset::Register([] { state = State{}; });
  (void)registered;
  return state;
}

std::string_view WithoutCloneSuffix(std::string_view name) {
  constexpr std::string_view suffix = "(Clone)";
  if (name.size() >= suffix.size() && name.substr(name.size() - suffix.size()) == suffix) {
    name.remove_suffix(suffix.size());
  }
  return name;
}

}  // namespace sprite_atlas_detail

void SpriteAtlas::Add(std::shared_ptr<Sprite> sprite) {
  if (!sprite) return;
  for (auto& existing : sprites_) {
    if (existing->Name() == sprite->Name()) {
      existing = std::move(sprite);
      return;
    }
  }
  sprites_.push_back(std::move(sprite));
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
  name = sprite_atlas_detail::WithoutCloneSuffix(name);
  for (const auto& sprite : sprites_) {
    if (sprite->Name() == name) return sprite;
  }
  return nullptr;
}

bool SpriteAtlas::CanBindTo(const Sprite& sprite) const {
  for (const auto& own : sprites_) {
    if (own.get() == &sprite) return true;
  }
  return false;
}

rt::Event<std::string, SpriteAtlasManager::RequestCallback>& SpriteAtlasManager::AtlasRequested() {
  return sprite_atlas_detail::Get().requested;
}

rt::Event<std::shared_ptr<SpriteAtlas>>& SpriteAtlasManager::AtlasRegistered() {
  return sprite_atlas_detail::Get().registered;
}

void SpriteAtlasManager::RequestAtlas(const std::string& tag, AtlasCallback done) {
  auto& state = sprite_atlas_detail::Get();
  if (auto found = state.bound.find(tag); found != state.bound.end()) {
    std::shared_ptr<SpriteAtlas> atlas = found->second;
    CatchAndLog([&] { done(atlas); });
    return;
  }
  auto& waiting = state.pending[tag];
  waiting.push_back(std::move(done));
  if (waiting.size() > 1) return;  // already asked
  RequestCallback answer([tag](std::shared_ptr<SpriteAtlas> atlas) {
    if (!atlas || atlas->Tag() != tag) {
      Log::Warning("Sprite atlas request for tag '" + tag + "' answered without a matching atlas");
      return;
    }
    Register(std::move(atlas));
  });
  CatchAndLog([&] { state.requested.Invoke(tag, answer); });
  // Nobody listens: the request stays open until an atlas of the tag is registered.
}

void SpriteAtlasManager::Register(std::shared_ptr<SpriteAtlas> atlas) {
  if (!atlas) return;
  auto& state = sprite_atlas_detail::Get();
  state.bound[atlas->Tag()] = atlas;
  std::vector<AtlasCallback> waiting;
  if (auto found = state.pending.find(atlas->Tag()); found != state.pending.end()) {
    waiting = std::move(found->second);
    state.pending.erase(found);
  }
  CatchAndLog([&] { state.registered.Invoke(atlas); });
  for (auto& callback : waiting) CatchAndLog([&] { callback(atlas); });
}

std::shared_ptr<SpriteAtlas> SpriteAtlasManager::GetBoundAtlas(std::string_view tag) {
  auto& bound = sprite_atlas_detail::Get().bound;
  auto found = bound.find(tag);
  return found == bound.end() ? nullptr : found->second;
}

void SpriteAtlasManager::Unbind(std::string_view tag) {
  auto& bound = sprite_atlas_detail::Get().bound;
  if (auto found = bound.find(tag); found != bound.end()) bound.erase(found);
}

bool SpriteAtlasManager::IsRequestPending(std::string_view tag) {
  return sprite_atlas_detail::Get().pending.count(tag) != 0;
}

}  // namespace eng
