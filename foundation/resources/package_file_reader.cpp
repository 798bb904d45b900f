#include "foundation/resources/package_file_reader.h"

#include "engine/assets/asset_bundle.h"
#include "engine/platform/application.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace package_file_reader_detail {

bool Escapes(const std::filesystem::path& relative) {
  if (relative.empty() || relative.is_absolute() || relative.has_root_name()) return true;
  for (const auto& part : relative) {
    if (part == "..") return true;
  }
  return false;
}

}  // namespace package_file_reader_detail

void PackageFileReader::Initialize() {
  (void)Root();
}

const std::string& PackageFileReader::Root() {
  return eng::Application::streamingAssetsPath();
}

std::string PackageFileReader::FullPath(std::string_view relativePath) {
  std::filesystem::path relative(relativePath);
  if (Root().empty() || package_file_reader_detail::Escapes(relative)) return {};
  return (std::filesystem::path(Root()) / relative).string();
}

bool PackageFileReader::FileExists(std::string_view relativePath) {
  std::string path = FullPath(relativePath);
  std::error_code error;
  return !path.empty() && std::filesystem::is_regular_file(path, error);
}

std::optional<std::vector<uint8_t>> PackageFileReader::ReadAllBytes(std::string_view relativePath) {
  if (!FileExists(relativePath)) return std::nullopt;
  std::ifstream in(FullPath(relativePath), std::ios::binary);
  if (!in) return std::nullopt;
  try {
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    return bytes;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::shared_ptr<eng::AssetBundle> PackageFileReader::LoadAssetBundle(
    std::string_view relativePath) {
  std::string path = FullPath(relativePath);
  if (path.empty()) return nullptr;
  return eng::AssetBundle::LoadFromFile(path);
}
