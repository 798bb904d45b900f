// A text or binary asset: the bytes as stored, readable as text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

class TextAsset {
 public:
  TextAsset() = default;
  TextAsset(std::string name, std::vector<uint8_t> bytes)
      : name_(std::move(name)), bytes_(std::move(bytes)) {}

  const std::string& Name() const { return name_; }
  const std::vector<uint8_t>& Bytes() const { return bytes_; }
  std::string Text() const { return std::string(bytes_.begin(), bytes_.end()); }

 private:
  std::string name_;
  std::vector<uint8_t> bytes_;
};

}  // namespace eng
