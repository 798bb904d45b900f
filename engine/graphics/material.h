// A material as a renderer or a text refers to it. Nothing is shaded headless, so it carries
// its name and the values a shader would read: colour properties (the main colour "_Color",
// white by default, and any other colour by name), named float, int and texture parameters, and
// the shader keywords switched on. Renderers keep the reference so code that swaps or
// compares materials has one; the material is shared by everything that renders with it. A
// copy (new Material(other)) has the same values and a hash code of its own; assigning copies
// the values and keeps the hash code.
//
//   material->SetColor(Color::Red());             // the main colour
//   material->SetColor("_ColorAdd", flashColour);  // a named colour property
//   material->SetFloat("_OutlineWidth", 0.2f);
//   material->SetInt("_EffectToggle", 1);          // a named int property (a shader switch)
//   material->SetMainTexture(texture);             // the texture "_MainTex"
//   material->EnableKeyword("OUTLINE_ON");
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
  // The names of the main colour and main texture properties.
  static constexpr std::string_view kMainColorName = "_Color";
  static constexpr std::string_view kMainTextureName = "_MainTex";

  Material() : hash_(NextHash()) { colors_.emplace(std::string(kMainColorName), Color::White()); }
  explicit Material(std::string name) : Material() { name_ = std::move(name); }
  Material(const Material& other)
      : name_(other.name_),
        colors_(other.colors_),
        floats_(other.floats_),
        ints_(other.ints_),
        textures_(other.textures_),
        keywords_(other.keywords_),
        hash_(NextHash()) {}
  Material& operator=(const Material& other) {
    if (this == &other) return *this;
    name_ = other.name_;
    colors_ = other.colors_;
    floats_ = other.floats_;
    ints_ = other.ints_;
    textures_ = other.textures_;
    keywords_ = other.keywords_;
    return *this;
  }

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // Distinct for every material made, copies included.
  int64_t GetHashCode() const { return hash_; }

  Color GetColor() const { return GetColor(kMainColorName); }
  void SetColor(const Color& color) { SetColor(kMainColorName, color); }
  // A colour property by name; one never set reads as clear black (0, 0, 0, 0). Setting one
  // the material did not have adds it.
  Color GetColor(std::string_view name) const {
    auto found = colors_.find(name);
    return found == colors_.end() ? Color::Clear() : found->second;
  }
  void SetColor(std::string_view name, const Color& color) {
    auto found = colors_.find(name);
    if (found == colors_.end()) {
      colors_.emplace(std::string(name), color);
    } else {
      found->second = color;
    }
  }
  bool HasColor(std::string_view name) const { return colors_.find(name) != colors_.end(); }

  // Float and texture parameters not set read 0 and null.
  void SetFloat(std::string_view name, float value) {
    floats_.insert_or_assign(std::string(name), value);
  }
  float GetFloat(std::string_view name) const {
    auto found = floats_.find(name);
    return found == floats_.end() ? 0.0f : found->second;
  }
  // Int parameters are their own kind: an int and a float of one name are two properties.
  // One never set reads 0.
  void SetInt(std::string_view name, int32_t value) {
    ints_.insert_or_assign(std::string(name), value);
  }
  int32_t GetInt(std::string_view name) const {
    auto found = ints_.find(name);
    return found == ints_.end() ? 0 : found->second;
  }
  bool HasInt(std::string_view name) const { return ints_.contains(name); }
  void SetTexture(std::string_view name, std::shared_ptr<Texture2D> texture) {
    textures_.insert_or_assign(std::string(name), std::move(texture));
  }
  std::shared_ptr<Texture2D> GetTexture(std::string_view name) const {
    auto found = textures_.find(name);
    return found == textures_.end() ? nullptr : found->second;
  }
  // The main texture ("_MainTex"); null until one is set.
  std::shared_ptr<Texture2D> MainTexture() const { return GetTexture(kMainTextureName); }
  void SetMainTexture(std::shared_ptr<Texture2D> texture) {
    SetTexture(kMainTextureName, std::move(texture));
  }
  // Whether the material has a colour, float, int or texture property of that name.
  bool HasProperty(std::string_view name) const {
    return HasColor(name) || floats_.contains(name) || ints_.contains(name) ||
           textures_.contains(name);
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
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, int32_t, std::less<>> ints_;
  std::map<std::string, std::shared_ptr<Texture2D>, std::less<>> textures_;
  std::set<std::string, std::less<>> keywords_;
  int64_t hash_;
};

}  // namespace eng
