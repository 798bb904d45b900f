// A material as a renderer refers to it. Nothing is shaded headless, so it carries only its
// name; renderers keep the reference so code that swaps or compares materials has one.
#pragma once

#include <string>

namespace eng {

class Material {
 public:
  Material() = default;
  explicit Material(std::string name) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

 private:
  std::string name_;
};

}  // namespace eng
