// Localized texts that show their key and their arguments: "<key>" followed by "|{0}", "|{1}"
// ... for as many arguments as the key is listed with (none for an unlisted key), so a test
// sees which key a view asked for and what it filled in ("<key>|2|5").
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/runtime/culture.h"
#include "foundation/util/foundation_ports.h"

namespace argument_texts {

struct Texts final : Corvel::Util::ILocalizedStrings {
  explicit Texts(std::map<std::string, int> argumentCounts)
      : arguments(std::move(argumentCounts)) {}
  std::string GetString(std::string_view key) override {
    const auto found = arguments.find(std::string(key));
    std::string text = "<" + std::string(key) + ">";
    for (int i = 0; found != arguments.end() && i < found->second; ++i)
      text += "|{" + std::to_string(i) + "}";
    return text;
  }
  std::shared_ptr<const rt::Culture> CurrentCultureInfo() override {
    return rt::Culture::Get("en-US");
  }
  std::map<std::string, int> arguments;
};

}  // namespace argument_texts
