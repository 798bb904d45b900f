/*
 * Walks a content folder recursively and hands each parsed JSON file to a callback, using error
 * codes so that a missing folder gives no calls instead of an exception.
 */
#include "testing/content_json.h"

#include <exception>
#include <system_error>

#include "testing/file_contents.h"

namespace testing_support {

namespace fs = std::filesystem;

void ForEachContentJson(const fs::path& content,
                        const std::function<void(const fs::path&, const rt::Json&)>& visit) {
  std::error_code error;
  auto it = fs::recursive_directory_iterator(content, error);
  for (; !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (it->is_directory(error)) {
      // Must run before the loop's increment, which is what would enter the folder.
      if (name == "Localization" || name == "localizebasic") it.disable_recursion_pending();
      continue;
    }
    if (it->path().extension() != ".json") continue;
    rt::Json json;
    try {
      json = rt::Json::Parse(ReadFileText(it->path()));
    } catch (const std::exception&) {
      continue;
    }
    // Kept outside the try, so an exception from the callback reaches the caller instead of
    // passing for a bad file.
    visit(fs::relative(it->path(), content), json);
  }
}

}  // namespace testing_support
