// Coloured console lines for the data-table tool.
#pragma once

#include <string_view>

#include "engine/runtime/console.h"
#include "foundation/core/excel_parser/i_logger.h"

namespace ExcelParser {

// Sets the console's text colour for its lifetime and puts the previous one back.
class ConsoleColorBlock {
 public:
  explicit ConsoleColorBlock(rt::ConsoleColor foreGroundColor);
  ~ConsoleColorBlock();
  ConsoleColorBlock(const ConsoleColorBlock&) = delete;
  ConsoleColorBlock& operator=(const ConsoleColorBlock&) = delete;
  // Idempotent: the colour is put back once.
  void Dispose();

 private:
  rt::ConsoleColor origColor;
  bool disposed_ = false;
};

// "[Log] …" in green, "[Warning] …" in yellow, "[Error] …" in red.
class ConsoleLogger : public ILogger {
 public:
  void Log(std::string_view log) override;
  void LogWarning(std::string_view log) override;
  void LogError(std::string_view log) override;
};

}  // namespace ExcelParser
