// Packs files into an asset bundle (engine/assets/FORMAT.md), or lists a bundle's header.
//
//   bundle_pack --name ui --out ui.bundle [--dep common]... --entry Assets/UI/Icon.png Texture icon.png ...
//   bundle_pack --list ui.bundle
//
// Exit status: 0 done, 1 wrong arguments, 2 a file could not be read or written (no output
// file is left behind then).
#include "engine/assets/bundle_format.h"
#include "engine/runtime/exception.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace bundle_pack {

int Usage(const std::string& problem) {
  std::fprintf(stderr,
               "bundle_pack: %s\n"
               "usage: bundle_pack --name NAME --out FILE [--dep NAME]... [--entry PATH TYPE FILE]...\n"
               "       bundle_pack --list FILE\n",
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

int List(const std::string& path) {
  std::vector<uint8_t> bytes;
  if (!ReadFile(path, bytes)) {
    std::fprintf(stderr, "bundle_pack: cannot read %s\n", path.c_str());
    return 2;
  }
  std::string error;
  std::optional<eng::BundleHeader> header = eng::BundleFormat::ReadHeader(bytes, bytes.size(), error);
  if (!header) {
    std::fprintf(stderr, "bundle_pack: %s: %s\n", path.c_str(), error.c_str());
    return 2;
  }
  std::printf("name %s\n", header->name.c_str());
  for (const std::string& dependency : header->dependencies) std::printf("dep %s\n", dependency.c_str());
  for (const eng::BundleEntry& entry : header->entries) {
    std::printf("entry %s %s %llu\n", entry.path.c_str(), entry.type.c_str(),
                static_cast<unsigned long long>(entry.size));
  }
  return 0;
}

int Run(const std::vector<std::string_view>& args) {
  std::string name, out;
  std::vector<std::string> dependencies;
  std::vector<eng::BundleSource> sources;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    auto need = [&](std::size_t count) { return i + count < args.size(); };
    if (arg == "--list" && need(1)) return List(std::string(args[i + 1]));
    if (arg == "--name" && need(1)) {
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
  if (name.empty() || out.empty()) return Usage("--name and --out are required");
  std::vector<uint8_t> bundle;
  try {
    bundle = eng::BundleFormat::Write(name, dependencies, sources);
  } catch (const rt::Exception& e) {
    return Usage(e.Message());
  }
  // Written beside the target and renamed, so a failure never leaves half a bundle.
  const std::string temporary = out + ".partial";
  {
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bundle.data()), static_cast<std::streamsize>(bundle.size()));
    if (!file.flush()) {
      std::fprintf(stderr, "bundle_pack: cannot write %s\n", out.c_str());
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      return 2;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temporary, out, ec);
  if (ec) {
    std::fprintf(stderr, "bundle_pack: cannot write %s: %s\n", out.c_str(), ec.message().c_str());
    std::filesystem::remove(temporary, ec);
    return 2;
  }
  std::printf("%s: %zu entries, %zu bytes\n", out.c_str(), sources.size(), bundle.size());
  return 0;
}

}  // namespace bundle_pack

int main(int argc, char** argv) {
  std::vector<std::string_view> args(argv + 1, argv + argc);
  return bundle_pack::Run(args);
}
