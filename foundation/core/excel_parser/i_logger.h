// The reporting and per-sheet questions of the data-table tool, which turns spreadsheets
// into the client's data tables.
#pragma once

#include <string_view>

namespace ExcelParser {

class ILogger {
 public:
  virtual ~ILogger() = default;
  virtual void Log(std::string_view log) = 0;
  virtual void LogWarning(std::string_view log) = 0;
  virtual void LogError(std::string_view log) = 0;
};

// Whether the sheet of that name is exported encrypted.
class EncryptChecker {
 public:
  virtual ~EncryptChecker() = default;
  virtual bool NeedEncrypt(std::string_view sheetName) = 0;
};

}  // namespace ExcelParser
