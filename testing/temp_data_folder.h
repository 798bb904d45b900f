// A fresh folder under the system's temporary directory, removed with its contents when
// the object goes away. Tests use it as the data folder of the run.
#pragma once

#include <filesystem>

namespace testing_support {

class TempDataFolder {
 public:
  TempDataFolder();
  ~TempDataFolder();
  TempDataFolder(const TempDataFolder&) = delete;
  TempDataFolder& operator=(const TempDataFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace testing_support
