// Files replaced so that a crash never leaves them half written: the new bytes go to a
// temporary file beside the target, are flushed to disk, and are renamed over the target;
// the folder entry is flushed after. At every moment the file on disk is the old one or the
// new one, whole. Several files can be written first and committed together.
//
// Failures throw rt::IOException with the path and the system's reason.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace eng {

class DurableFile {
 public:
  DurableFile() = delete;

  // Writes bytes to path + ".tmp" (creating path's folder) and flushes it; returns its path.
  static std::string WriteTemporary(const std::string& path, std::string_view bytes);
  // Renames a temporary from WriteTemporary over path.
  static void Commit(const std::string& temporary, const std::string& path);
  // Both at once; before_replace (when given) runs between them.
  static void Replace(const std::string& path, std::string_view bytes, const std::function<void()>& before_replace = {});
};

}  // namespace eng
