// Where a run keeps its files and how its device looks, as the headless client's flags
// (--data, --content, --cache, --device) give them. Tests point the folders at a temporary
// folder.
#pragma once

#include <string>

namespace eng {

struct RunConfig {
  // Writable data that outlives the run: stored settings, saves (the persistent data path).
  std::string data_folder;
  // Read-only files shipped with the package (the streaming-assets path).
  std::string content_folder;
  // Writable files the system may delete between runs; empty means "cache" in data_folder.
  std::string cache_folder;
  // A device profile JSON file; empty means the built-in defaults (DeviceProfile).
  std::string device_profile;
};

}  // namespace eng
