// The shipped content's JSON files, parsed, for tests that read what the content names.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/runtime/json.h"

namespace testing_support {

// Calls `visit` with each .json file under `content` that parses, by its path relative to
// `content` ("Settings/Dice/Checkpoints.json") and its parsed value. The text tables (the
// "Localization" and "localizebasic" folders) are left out: their own tests read them. A file
// that is not JSON the client reads is skipped.
void ForEachContentJson(
    const std::filesystem::path& content,
    const std::function<void(const std::filesystem::path& relative, const rt::Json& json)>& visit);

}  // namespace testing_support
