// A material as a renderer or a text refers to it. Nothing is shaded headless, so it carries
// its name and the values a shader would read: named float, colour and texture parameters
// and the shader keywords switched on. A copy (new Material(other)) has the same values and
// a hash code of its own.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/math/color.h"

namespace eng {

class Texture2D;

class Material {
 public:
  Material() : hash_(NextHash()) {}
  explicit Material(std::string name) : name_(std::move(name)), hash_(NextHash()) {}
  Material(const Material& other)
      : name_(other.name_),
        floats_(other.floats_),
        colors_(other.colors_),
        textures_(other.textures_),
        keywords_(other.keywords_),
        hash_(NextHash()) {}
  Material& operator=(const Material&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // Distinct for every material made, copies included.
  int64_t GetHashCode() const { return hash_; }

  // Parameters not set read 0, clear and null.
  void SetFloat(std::string_view name, float value) { floats_.insert_or_assign(std::string(name), value); }
  float GetFloat(std::string_view name) const {
    auto found = floats_.find(name);
    return found == floats_.end() ? 0.0f : found->second;
  }
  void SetColor(std::string_view name, const Color& value) { colors_.insert_or_assign(std::string(name), value); }
  Color GetColor(std::string_view name) const {
    auto found = colors_.find(name);
    return found == colors_.end() ? Color(0, 0, 0, 0) : found->second;
  }
  void SetTexture(std::string_view name, std::shared_ptr<Texture2D> texture) {
    textures_.insert_or_assign(std::string(name), std::move(texture));
  }
  std::shared_ptr<Texture2D> GetTexture(std::string_view name) const {
    auto found = textures_.find(name);
    return found == textures_.end() ? nullptr : found->second;
  }
  bool HasProperty(std::string_view name) const {
    return floats_.contains(name) || colors_.contains(name) || textures_.contains(name);
  }

  void EnableKeyword(std::string_view keyword) { keywords_.insert(std::string(keyword)); }
  void DisableKeyword(std::string_view keyword) {
    auto found = keywords_.find(keyword);
    if (found != keywords_.end()) keywords_.erase(found);
  }
  bool IsKeywordEnabled(std::string_view keyword) const { return keywords_.contains(keyword); }

 private:
  static int64_t NextHash() {
    static std::atomic<int64_t> next{1};
    return next++;
  }

  std::string name_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, std::shared_ptr<Texture2D>, std::less<>> textures_;
  std::set<std::string, std::less<>> keywords_;
  int64_t hash_;
};

}  // namespace eng
