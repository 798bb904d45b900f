#include "testing/temp_data_folder.h"

#include <random>
#include <string>
#include <system_error>

namespace testing_support {

TempDataFolder::TempDataFolder() {
  std::random_device device;
  std::mt19937_64 random(device());
  auto base = std::filesystem::temp_directory_path();
  do {
    path_ = base / ("corvel-test-" + std::to_string(random()));
  } while (!std::filesystem::create_directory(path_));
}

TempDataFolder::~TempDataFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace testing_support
