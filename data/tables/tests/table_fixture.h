// The data table tests' set-up: a temporary data folder and a content folder holding the
// two table roots, with helpers that write table files there, copy the enciphered fixtures
// in, and count log lines.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "testing/temp_data_folder.h"

namespace table_fixture {

namespace fs = std::filesystem;

enum class Root { Bundle, Resources };

class TableTest : public ::testing::Test {
 protected:
  void SetUp() override;

  fs::path ContentFolder() const { return folder_.Path() / "package"; }
  fs::path DataFolder() const { return folder_.Path() / "data"; }
  fs::path RootFolder(Root root) const;
  // Writes the table file under the root.
  void WriteTable(const std::string& name, std::string_view text, Root root = Root::Bundle) const;
  // Copies tests/fixtures/<fixture> to the table file under the root.
  void CopyFixture(const std::string& fixture, const std::string& name,
                   Root root = Root::Bundle) const;
  static std::string FixtureText(const std::string& fixture);

  // Messages of the level that equal the text exactly.
  std::size_t CountExact(eng::LogLevel level, std::string_view text) const;
  // Messages of any level that contain the text.
  std::size_t CountContaining(std::string_view text) const;

  testing_support::TempDataFolder folder_;
  eng::LogCapture logs_;
};

}  // namespace table_fixture
