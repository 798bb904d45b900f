// The whole contents of a file as text, and a file written from text, for tests that check
// what a store left on disk.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace testing_support {

// "" when the file cannot be read.
std::string ReadFileText(const std::filesystem::path& path);
// Creates or truncates the file.
void WriteFileText(const std::filesystem::path& path, std::string_view text);

}  // namespace testing_support
