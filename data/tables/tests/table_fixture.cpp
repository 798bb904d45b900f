/*
 * Gives each test its own folders and points the application at them, so that loading code reads
 * tables the test has written. SetUp makes the folders and configures the application, and
 * CopyFixture goes through FixtureText and WriteTable to place a stored file under a table root.
 * The counting helpers search the log entries captured by the fixture.
 */
#include "table_fixture.h"

#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "testing/file_contents.h"

namespace table_fixture {

void TableTest::SetUp() {
  fs::create_directories(ContentFolder());
  fs::create_directories(DataFolder());
  eng::RunConfig config;
  config.data_folder = DataFolder().string();
  config.content_folder = ContentFolder().string();
  eng::Application::Configure(config);
}

fs::path TableTest::RootFolder(Root root) const {
  return ContentFolder() / (root == Root::Bundle ? "Assets/TableData/Data_Bundle"
                                                 : "Assets/TableData/Resources/Data_Resources");
}

void TableTest::WriteTable(const std::string& name, std::string_view text, Root root) const {
  // The root is made on demand, so it does not exist for a test that writes no table there.
  fs::create_directories(RootFolder(root));
  testing_support::WriteFileText(RootFolder(root) / name, text);
}

std::string TableTest::FixtureText(const std::string& fixture) {
  const std::string text = testing_support::ReadFileText(fs::path(TABLE_FIXTURES_DIR) / fixture);
  // ASSERT_FALSE needs a function returning void, so an empty fixture is reported here and the
  // empty text is still returned.
  EXPECT_FALSE(text.empty()) << fixture;
  return text;
}

void TableTest::CopyFixture(const std::string& fixture, const std::string& name, Root root) const {
  WriteTable(name, FixtureText(fixture), root);
}

std::size_t TableTest::CountExact(eng::LogLevel level, std::string_view text) const {
  std::size_t count = 0;
  for (const eng::LogEntry& entry : logs_.Entries())
    count += entry.level == level && entry.message == text ? 1 : 0;
  return count;
}

std::size_t TableTest::CountContaining(std::string_view text) const {
  std::size_t count = 0;
  for (const eng::LogEntry& entry : logs_.Entries())
    count += entry.message.find(text) != std::string::npos ? 1 : 0;
  return count;
}

}  // namespace table_fixture
