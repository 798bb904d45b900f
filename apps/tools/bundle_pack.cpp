// Packs files into an asset bundle (engine/assets/FORMAT.md), lists a bundle's header, or packs
// a content folder's bundle sources with their manifest.
//
//   bundle_pack --name ui --out ui.bundle [--dep common]... --entry Assets/UI/Icon.png Texture
//   icon.png ... bundle_pack --list ui.bundle bundle_pack --tree content --out DIR
//
// --tree packs every file under CONTENT/Assets/Bundles and, when there is one, under the bundle
// tables' folder CONTENT/Assets/TableData/Data_Bundle: the asset path is the file's path from
// CONTENT ("Assets/Bundles/Common/Texture_Bundle/Quest_Bundle/Icon.png", stored in the GUID map
// without its extension; two files of one stored path fail), its bundle the one the
// client names for that path (AssetBundleManager::GetPathToBundleName), its GUID the MD5 of the
// path (entries are stored under their GUIDs), its type taken from the extension (.png, .jpg,
// .jpeg Texture; .txt and .json Text; .bytes Binary; .prefab Template, the file holding the name
// of the object-template builder the client registers in code, and on a second line, when the
// file is named otherwise, the asset path it stands for). DIR receives the bundles and the
// manifest "assetbundledata-mp.data" (each bundle's MD5, size and dependencies, and the GUID map);
// files DIR held before are left alone. Output is the same for the same sources.
//
// Exit status: 0 done, 1 wrong arguments, 2 a file could not be read or written (no output
// file is left behind then).
#include "engine/assets/bundle_format.h"
#include "engine/net/message_pack_serializer.h"
#include "engine/runtime/exception.h"
#include "foundation/core/md5_util.h"
#include "foundation/resources/asset_bundle_data.h"
#include "foundation/resources/asset_bundle_manager.h"
#include "foundation/resources/resources_message_pack_resolver.h"
#include "net/wire/message_pack_initializer.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <set>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace bundle_pack {

int Usage(const std::string& problem) {
  std::fprintf(
      stderr,
      "bundle_pack: %s\n"
      "usage: bundle_pack --name NAME --out FILE [--dep NAME]... [--entry PATH TYPE FILE]...\n"
      "       bundle_pack --list FILE\n"
      "       bundle_pack --tree CONTENT --out DIR\n",
      problem.c_str());
  return 1;
}

bool ReadFile(const std::string& path, std::vector<uint8_t>& bytes) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  try {
    // A read error makes the stream buffer throw rather than end the copy.
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  } catch (const std::exception&) {
    return false;
  }
  return !in.bad();
}

// Written beside the target and renamed, so a failure never leaves half a file.
bool WriteFile(const std::string& out, const std::vector<uint8_t>& bytes) {
  const std::string temporary = out + ".partial";
  {
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    if (!file.flush()) {
      std::fprintf(stderr, "bundle_pack: cannot write %s\n", out.c_str());
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temporary, out, ec);
  if (ec) {
    std::fprintf(stderr, "bundle_pack: cannot write %s: %s\n", out.c_str(), ec.message().c_str());
    std::filesystem::remove(temporary, ec);
    return false;
  }
  return true;
}

std::optional<std::string> TypeOf(const std::filesystem::path& file) {
  std::string extension = file.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension == ".png" || extension == ".jpg" || extension == ".jpeg") return "Texture";
  if (extension == ".txt" || extension == ".json") return "Text";
  if (extension == ".bytes") return "Binary";
  // The file holds the name of the object-template builder the client registers in code.
  if (extension == ".prefab") return "Template";
  return std::nullopt;
}

// A template file holds its builder's name, and on a second line, when its own file name
// cannot carry it, the asset path (from the content folder, without the extension) the client
// asks for it by: the template is then stored under that path, and its bytes are the builder's
// name alone. Any other file is stored under its own path.
std::string TemplateAssetPath(const std::string& path, const std::string& type,
                              std::vector<uint8_t>& bytes) {
  if (type != "Template") return path;
  const auto newline = std::find(bytes.begin(), bytes.end(), uint8_t{'\n'});
  if (newline == bytes.end()) return path;
  std::string named(newline + 1, bytes.end());
  while (!named.empty() && std::isspace(static_cast<unsigned char>(named.back()))) named.pop_back();
  if (named.empty()) return path;
  bytes.erase(newline, bytes.end());
  return named + std::filesystem::path(path).extension().generic_string();
}

std::string LowerHex(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// The MD5 of a text, through the same file digest the client checks downloads with.
std::string Md5OfText(const std::string& text, const std::filesystem::path& scratch) {
  if (!WriteFile(scratch.string(), std::vector<uint8_t>(text.begin(), text.end()))) {
    throw rt::Exception("cannot write " + scratch.string());
  }
  std::string hex = LowerHex(Util::Runtime::MD5Util::GetMD5HashFromFile(scratch.string()));
  std::error_code ignored;
  std::filesystem::remove(scratch, ignored);
  return hex;
}

int Tree(const std::string& content, const std::string& out) {
  namespace fs = std::filesystem;
  const fs::path root = fs::path(content) / "Assets" / "Bundles";
  std::error_code error;
  if (!fs::is_directory(root, error)) {
    std::fprintf(stderr, "bundle_pack: no folder %s\n", root.string().c_str());
    return 2;
  }
  std::vector<fs::path> files;
  const fs::path tables = fs::path(content) / "Assets" / "TableData" / "Data_Bundle";
  for (const fs::path& folder : {root, tables}) {
    std::error_code absent;
    if (folder == tables && !fs::is_directory(folder, absent)) continue;
    for (auto it = fs::recursive_directory_iterator(folder, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
      if (it->is_regular_file(error)) files.push_back(it->path());
    }
    if (error) {
      std::fprintf(stderr, "bundle_pack: cannot list %s: %s\n", folder.string().c_str(),
                   error.message().c_str());
      return 2;
    }
  }
  std::sort(files.begin(), files.end());
  fs::create_directories(out, error);
  const fs::path scratch = fs::path(out) / ".md5-scratch";
  std::map<std::string, std::vector<eng::BundleSource>> bundles;
  std::set<std::string> storedPaths;
  AssetBundleMPManifest manifest;
  try {
    for (const fs::path& file : files) {
      const std::string path = fs::relative(file, content).generic_string();
      const std::optional<std::string> type = TypeOf(file);
      if (!type) {
        std::fprintf(stderr, "bundle_pack: %s: no entry type for this extension\n", path.c_str());
        return 2;
      }
      eng::BundleSource source{{}, *type, {}};
      if (!ReadFile(file.string(), source.bytes)) {
        std::fprintf(stderr, "bundle_pack: cannot read %s\n", file.string().c_str());
        return 2;
      }
      const std::string assetPath = TemplateAssetPath(path, *type, source.bytes);
      // The map stores paths without their extension, as the client looks them up.
      const std::string stored = AssetGUIDToPathMP::GetWithOutExtensionPath(assetPath);
      if (!storedPaths.insert(stored).second) {
        std::fprintf(stderr, "bundle_pack: %s: another file has the asset path %s\n", path.c_str(),
                     stored.c_str());
        return 2;
      }
      const std::string bundle = AssetBundleManager::GetPathToBundleName(assetPath);
      const std::string guid = Md5OfText(assetPath, scratch);
      source.path = guid;
      bundles[bundle].push_back(std::move(source));
      manifest.BundleGUIDToPath.AddModify(guid, AssetDataMP{stored, "", bundle, false});
    }
    for (const auto& [name, sources] : bundles) {
      const std::vector<uint8_t> bytes = eng::BundleFormat::Write(name, {}, sources);
      const std::string target = (fs::path(out) / name).string();
      if (!WriteFile(target, bytes)) return 2;
      AssetBundleDataMP record;
      record.FileName = name;
      record.MD5 = LowerHex(Util::Runtime::MD5Util::GetMD5HashFromFile(target));
      record.FileSize = static_cast<int64_t>(bytes.size());
      manifest.Datas.Add(name, record);
      std::printf("%s: %zu entries, %zu bytes\n", target.c_str(), sources.size(), bytes.size());
    }
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "bundle_pack: %s\n", failure.what());
    return 2;
  }
  MessagePackInitializer::SetResolver(MessagePackInitializer::ResolverSlot::Resources,
                                      &ResourcesMessagePackResolver::Instance());
  MessagePackInitializer::RegisterResolvers();
  const std::vector<uint8_t> encoded =
      eng::MessagePackSerializer::Serialize(manifest, eng::MessagePackSerializerOptions::Default());
  const std::string manifestPath =
      (fs::path(out) / std::string(AssetBundleManager::AssetBundleDataFileName)).string();
  if (!WriteFile(manifestPath, encoded)) return 2;
  std::printf("%s: %zu bundles\n", manifestPath.c_str(), bundles.size());
  return 0;
}

int List(const std::string& path) {
  std::vector<uint8_t> bytes;
  if (!ReadFile(path, bytes)) {
    std::fprintf(stderr, "bundle_pack: cannot read %s\n", path.c_str());
    return 2;
  }
  std::string error;
  std::optional<eng::BundleHeader> header =
      eng::BundleFormat::ReadHeader(bytes, bytes.size(), error);
  if (!header) {
    std::fprintf(stderr, "bundle_pack: %s: %s\n", path.c_str(), error.c_str());
    return 2;
  }
  std::printf("name %s\n", header->name.c_str());
  for (const std::string& dependency : header->dependencies)
    std::printf("dep %s\n", dependency.c_str());
  for (const eng::BundleEntry& entry : header->entries) {
    std::printf("entry %s %s %llu\n", entry.path.c_str(), entry.type.c_str(),
                static_cast<unsigned long long>(entry.size));
  }
  return 0;
}

int Run(const std::vector<std::string_view>& args) {
  std::string name, out, tree;
  std::vector<std::string> dependencies;
  std::vector<eng::BundleSource> sources;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    auto need = [&](std::size_t count) { return i + count < args.size(); };
    if (arg == "--list" && need(1)) return List(std::string(args[i + 1]));
    if (arg == "--tree" && need(1)) {
      tree = args[++i];
    } else if (arg == "--name" && need(1)) {
      name = args[++i];
    } else if (arg == "--out" && need(1)) {
      out = args[++i];
    } else if (arg == "--dep" && need(1)) {
      dependencies.emplace_back(args[++i]);
    } else if (arg == "--entry" && need(3)) {
      eng::BundleSource source{std::string(args[i + 1]), std::string(args[i + 2]), {}};
      const std::string file(args[i + 3]);
      i += 3;
      if (!ReadFile(file, source.bytes)) {
        std::fprintf(stderr, "bundle_pack: cannot read %s\n", file.c_str());
        return 2;
      }
      sources.push_back(std::move(source));
    } else {
      return Usage("unexpected or incomplete argument '" + std::string(arg) + "'");
    }
  }
  if (!tree.empty()) {
    if (out.empty() || !name.empty() || !dependencies.empty() || !sources.empty()) {
      return Usage("--tree takes --out DIR and nothing else");
    }
    return Tree(tree, out);
  }
  if (name.empty() || out.empty()) return Usage("--name and --out are required");
  std::vector<uint8_t> bundle;
  try {
    bundle = eng::BundleFormat::Write(name, dependencies, sources);
  } catch (const rt::Exception& e) {
    return Usage(e.Message());
  }
  if (!WriteFile(out, bundle)) return 2;
  std::printf("%s: %zu entries, %zu bytes\n", out.c_str(), sources.size(), bundle.size());
  return 0;
}

}  // namespace bundle_pack

int main(int argc, char** argv) {
  std::vector<std::string_view> args(argv + 1, argv + argc);
  return bundle_pack::Run(args);
}
