#include "foundation/core/excel_parser/console_logger.h"

#include <string>

namespace ExcelParser {
namespace console_logger_detail {

void WriteIn(rt::ConsoleColor color, std::string_view prefix, std::string_view log) {
  ConsoleColorBlock block(color);
  rt::Console::WriteLine(std::string(prefix) + std::string(log));
}

}  // namespace console_logger_detail

ConsoleColorBlock::ConsoleColorBlock(rt::ConsoleColor foreGroundColor)
    : origColor(rt::Console::ForegroundColor()) {
  rt::Console::SetForegroundColor(foreGroundColor);
}

ConsoleColorBlock::~ConsoleColorBlock() {
  Dispose();
}

void ConsoleColorBlock::Dispose() {
  if (disposed_) return;
  disposed_ = true;
  rt::Console::SetForegroundColor(origColor);
}

void ConsoleLogger::Log(std::string_view log) {
  console_logger_detail::WriteIn(rt::ConsoleColor::Green, "[Log] ", log);
}

void ConsoleLogger::LogWarning(std::string_view log) {
  console_logger_detail::WriteIn(rt::ConsoleColor::Yellow, "[Warning] ", log);
}

void ConsoleLogger::LogError(std::string_view log) {
  console_logger_detail::WriteIn(rt::ConsoleColor::Red, "[Error] ", log);
}

}  // namespace ExcelParser
