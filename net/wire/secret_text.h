// A credential or payment datum sent as an argument (a password, card number, expiry date,
// card security code, payment token or nonce). On the wire it is an ordinary MessagePack
// string (nil when absent); as text it is only ever a fixed mask, so no log line or debug
// dump built from it shows the value, and its storage is wiped when it is destroyed,
// reassigned or moved from, so the clear value does not outlive the call that sent it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "engine/net/message_pack_serializer.h"
#include "engine/runtime/nullable.h"

namespace Corvel::Wire {

class SecretText {
 public:
  static constexpr std::string_view kMask = "******";

  SecretText() = default;            // absent: nil on the wire
  SecretText(const rt::NStr& value)  // NOLINT: stands in for a string argument
      : value_(value.Value()), null_(value.IsNull()) {}
  SecretText(std::string value) : value_(std::move(value)), null_(false) {}  // NOLINT
  SecretText(const char* value) : SecretText(rt::NStr(value)) {}             // NOLINT
  SecretText(const SecretText& other) = default;
  SecretText(SecretText&& other) noexcept : value_(std::move(other.value_)), null_(other.null_) {
    other.Clear();
  }
  SecretText& operator=(const SecretText& other) {
    if (this != &other) {
      Clear();
      value_ = other.value_;
      null_ = other.null_;
    }
    return *this;
  }
  SecretText& operator=(SecretText&& other) noexcept {
    if (this != &other) {
      Clear();
      value_ = std::move(other.value_);
      null_ = other.null_;
      other.Clear();
    }
    return *this;
  }
  ~SecretText() { Wipe(value_); }

  bool IsNull() const noexcept { return null_; }
  // The clear value, for the encoder; "" when absent.
  std::string_view Reveal() const noexcept { return value_; }
  // The mask, whatever the value (also when absent).
  std::string ToString() const { return std::string(kMask); }

  // Overwrites the characters, then forgets them; the value becomes absent.
  void Clear() noexcept {
    Wipe(value_);
    value_.clear();
    null_ = true;
  }

 private:
  static void Wipe(std::string& text) noexcept {
    volatile char* chars = text.data();
    for (std::size_t i = 0; i < text.size(); ++i) chars[i] = '\0';
  }

  std::string value_;
  bool null_ = true;
};

}  // namespace Corvel::Wire

namespace eng {

template <>
struct MessagePackFormatter<Corvel::Wire::SecretText> {
  static void Write(MessagePackWriter& w, const Corvel::Wire::SecretText& v) {
    if (v.IsNull()) {
      w.WriteNil();
    } else {
      w.WriteString(v.Reveal());
    }
  }
  static void Read(MessagePackReader& r, Corvel::Wire::SecretText& v) {
    if (r.TryReadNil()) {
      v.Clear();
      return;
    }
    v = Corvel::Wire::SecretText(r.ReadString());
  }
};

}  // namespace eng
