// Read access to the files shipped inside the application package: the engine's
// streaming-assets folder. Paths are relative to that folder ("bundles/ui.bundle"); a path
// that is absolute or climbs out of it with ".." is treated as absent.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class AssetBundle;
}

class PackageFileReader {
 public:
  PackageFileReader() = delete;

  // Notes the package folder of the run; the other operations call it themselves.
  static void Initialize();
  // The package folder ("" while no run is configured).
  static const std::string& Root();
  // Whether a plain file exists at the relative path.
  static bool FileExists(std::string_view relativePath);
  // The whole file, or none when it is absent or unreadable.
  static std::optional<std::vector<uint8_t>> ReadAllBytes(std::string_view relativePath);
  // The bundle at the relative path, or null (the engine logs why).
  static std::shared_ptr<eng::AssetBundle> LoadAssetBundle(std::string_view relativePath);
  // The full path of a relative one, or "" when it is refused.
  static std::string FullPath(std::string_view relativePath);
};
