// The data-table tool's log file: each run starts an empty "Log.txt" and keeps the previous
// run's log as "Log-prev.txt" beside it.
#pragma once

#include <string>
#include <string_view>

#include "foundation/core/excel_parser/i_logger.h"

namespace ExcelParser {

class FileLogger : public ILogger {
 public:
  static constexpr std::string_view LogFleName = "Log.txt";

  // Creates the folder when missing, moves an existing log to the previous-log file and
  // starts an empty log. File-system failures throw rt::IOException.
  explicit FileLogger(std::string logPath);

  // Every level appends the bare message and a line feed.
  void Log(std::string_view log) override;
  void LogWarning(std::string_view log) override;
  void LogError(std::string_view log) override;

  std::string GetLogFilePath() const;
  // The log file's path with "-prev" before its extension.
  std::string GetPrevLogFilePath() const;

 private:
  void Append(std::string_view log);

  std::string _logPath;
};

}  // namespace ExcelParser
