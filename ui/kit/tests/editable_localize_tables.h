// The current language's texts as a test sets them: a key without a text is not found.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "app/services/localize_ports.h"

namespace editable_localize_tables {

class Tables final : public Corvel::ILocalizeTables {
 public:
  bool Load(std::string_view, std::string_view, bool) override { return true; }
  bool SetLanguageContainer(std::string_view) override { return true; }
  bool Get(std::string_view key, std::optional<std::string>& text) override {
    const auto it = texts.find(std::string(key));
    if (it == texts.end()) return false;
    text = it->second;
    return true;
  }
  void Clear() override { texts.clear(); }
  std::map<std::string, std::string> texts;
};

}  // namespace editable_localize_tables
