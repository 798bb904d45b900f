#include "foundation/core/excel_parser/console_logger.h"
#include "foundation/core/excel_parser/file_copy_block.h"
#include "foundation/core/excel_parser/file_logger.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

#include "testing/temp_data_folder.h"

namespace Corvel::Tests {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(FileLoggerTest, SecondRunKeepsTheFirstRunsTextAsPreviousLog) {
  testing_support::TempDataFolder folder;
  const fs::path logs = folder.Path() / "logs.txt.d" / "out";
  {
    ExcelParser::FileLogger first(logs.string());
    first.Log("one");
    first.LogWarning("two");
    first.LogError("three");
  }
  EXPECT_EQ(ReadAll(logs / "Log.txt"), "one\ntwo\nthree\n");
  ExcelParser::FileLogger second(logs.string());
  EXPECT_EQ(second.GetLogFilePath(), (logs / "Log.txt").string());
  // Only the file name's extension takes the suffix; the folder named "logs.txt.d" is left.
  EXPECT_EQ(second.GetPrevLogFilePath(), (logs / "Log-prev.txt").string());
  EXPECT_EQ(ReadAll(logs / "Log.txt"), "");
  EXPECT_EQ(ReadAll(logs / "Log-prev.txt"), "one\ntwo\nthree\n");
  second.Log("again");
  ExcelParser::FileLogger third(logs.string());
  EXPECT_EQ(ReadAll(logs / "Log-prev.txt"), "again\n");
  EXPECT_TRUE(fs::exists(logs / "Log.txt"));
}

TEST(FileCopyBlockTest, CopiesBesideTheSourceAndRemovesTheCopy) {
  testing_support::TempDataFolder folder;
  const fs::path source = folder.Path() / "Table.xlsx";
  std::ofstream(source, std::ios::binary) << "cells";
  const fs::path copy = folder.Path() / "Table_copy.xlsx";
  std::ofstream(copy, std::ios::binary) << "stale";
  {
    ExcelParser::FileCopyBlock block(source.string());
    EXPECT_EQ(block.CopyFilePath(), copy.string());
    EXPECT_EQ(ReadAll(copy), "cells");
  }
  EXPECT_FALSE(fs::exists(copy));
  EXPECT_EQ(ReadAll(source), "cells");
}

TEST(FileCopyBlockTest, MissingSourceMakesNoCopy) {
  testing_support::TempDataFolder folder;
  const fs::path source = folder.Path() / "Missing.xlsx";
  ExcelParser::FileCopyBlock block(source.string());
  EXPECT_FALSE(fs::exists(block.CopyFilePath()));
  block.Dispose();
  block.Dispose();
  EXPECT_FALSE(fs::exists(source));
}

TEST(ConsoleLoggerTest, LinesInTheirColoursAndTheColourPutBack) {
  std::vector<std::pair<std::string, rt::ConsoleColor>> lines;
  rt::Console::SetSinkForTesting([&](std::string_view line, rt::ConsoleColor color) {
    lines.emplace_back(std::string(line), color);
  });
  rt::Console::SetForegroundColor(rt::ConsoleColor::Cyan);
  ExcelParser::ConsoleLogger logger;
  logger.Log("a");
  EXPECT_EQ(rt::Console::ForegroundColor(), rt::ConsoleColor::Cyan);
  logger.LogWarning("b");
  logger.LogError("c");
  EXPECT_EQ(rt::Console::ForegroundColor(), rt::ConsoleColor::Cyan);
  const std::vector<std::pair<std::string, rt::ConsoleColor>> expected = {
      {"[Log] a", rt::ConsoleColor::Green},
      {"[Warning] b", rt::ConsoleColor::Yellow},
      {"[Error] c", rt::ConsoleColor::Red}};
  EXPECT_EQ(lines, expected);
}

}  // namespace Corvel::Tests
