// Packs the client's resource map: the GUID -> path table of the assets shipped in the content
// folder, which the resources loader reads from "asset-guid-to-path-resources-mp.data".
//
//   resource_map_pack --out content/asset-guid-to-path-resources-mp.data content/resource_map.json
//
// The JSON source is one object, {"<guid>": "<stored path>", ...}; stored paths keep the
// project's form ("assets/resources/ui/prefabs/title", "Assets/Scenes/LogoScene").
// Exit status: 0 done, 1 wrong arguments, 2 a file could not be read, parsed or written (no
// output file is left behind then).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/message_pack_serializer.h"
#include "engine/runtime/json.h"
#include "foundation/resources/asset_guid_to_path.h"
#include "foundation/resources/resources_message_pack_resolver.h"
#include "net/wire/message_pack_initializer.h"

namespace resource_map_pack {

using JsonMemberRef = rt::JsonMember;

int Usage(const std::string& problem) {
  std::fprintf(stderr, "resource_map_pack: %s\nusage: resource_map_pack --out FILE MAP.json\n",
               problem.c_str());
  return 1;
}

// The source is read, checked and serialized in memory before anything is written, so one bad
// entry anywhere in the map returns 2 with an earlier output file still untouched.
int Run(const std::string& source, const std::string& out) {
  std::ifstream in(source, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "resource_map_pack: cannot read %s\n", source.c_str());
    return 2;
  }
  // The extra parentheses around the first iterator keep this from being parsed as the declaration
  // of a function named text.
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  AssetGUIDToPathMP map;
  try {
    const rt::Json json = rt::Json::Parse(text);
    for (const JsonMemberRef& member : json.AsObject()) {
      const std::string& guid = member.name;
      const rt::Json& path = member.value;
      // IsString has to come before AsString: for {"g": 3} the condition is settled there, and the
      // entry is reported instead of being read as text.
      if (guid.empty() || !path.IsString() || path.AsString().empty()) {
        std::fprintf(stderr, "resource_map_pack: %s: entry \"%s\" needs a GUID and a path\n",
                     source.c_str(), guid.c_str());
        return 2;
      }
      // The third field, where bundle_pack puts a bundle's name, stays empty here. The path goes
      // in exactly as the source spells it; no extension is cut off as bundle_pack does.
      map.AddModify(guid, AssetDataMP{path.AsString(), "", "", false});
    }
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "resource_map_pack: %s: %s\n", source.c_str(), failure.what());
    return 2;
  }
  // The resolver goes into its slot before registration, and both come before Serialize, which
  // runs with the default options.
  MessagePackInitializer::SetResolver(MessagePackInitializer::ResolverSlot::Resources,
                                      &ResourcesMessagePackResolver::Instance());
  MessagePackInitializer::RegisterResolvers();
  const std::vector<uint8_t> bytes =
      eng::MessagePackSerializer::Serialize(map, eng::MessagePackSerializerOptions::Default());
  // The temporary sits in the target's own folder, so the rename stays on one file system and puts
  // the finished file in place as a whole.
  const std::string temporary = out + ".part";
  {
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    if (!file) {
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      std::fprintf(stderr, "resource_map_pack: cannot write %s\n", out.c_str());
      return 2;
    }
  }
  std::error_code error;
  std::filesystem::rename(temporary, out, error);
  if (error) {
    std::filesystem::remove(temporary, error);
    std::fprintf(stderr, "resource_map_pack: cannot write %s\n", out.c_str());
    return 2;
  }
  return 0;
}

}  // namespace resource_map_pack

int main(int argc, char** argv) {
  std::string out, source;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // A trailing --out without a value fails this condition, and its leading dash keeps it from
    // being taken as the source, so it ends in Usage. A second map name ends there too, while a
    // repeated --out simply replaces the first.
    if (arg == "--out" && i + 1 < argc) {
      out = argv[++i];
    } else if (source.empty() && !arg.empty() && arg[0] != '-') {
      source = arg;
    } else {
      return resource_map_pack::Usage("unexpected argument " + std::string(arg));
    }
  }
  if (out.empty() || source.empty())
    return resource_map_pack::Usage("needs --out FILE and MAP.json");
  return resource_map_pack::Run(source, out);
}
