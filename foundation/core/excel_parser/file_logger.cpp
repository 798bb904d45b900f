#include "foundation/core/excel_parser/file_logger.h"

#include "engine/runtime/exception.h"
#include "foundation/core/excel_parser/file_copy_block.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace ExcelParser {
namespace file_logger_detail {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const std::string& what, const std::error_code& error) {
  throw rt::IOException(what + ": " + error.message());
}

// Only the file name's own extension is replaced; folder names that happen to hold the
// same text are left alone.
std::string WithSuffixBeforeExtension(const std::string& path, std::string_view suffix) {
  const fs::path p(path);
  fs::path result =
      p.parent_path() / (p.stem().string() + std::string(suffix) + p.extension().string());
  return result.string();
}

}  // namespace file_logger_detail

FileLogger::FileLogger(std::string logPath) : _logPath(std::move(logPath)) {
  namespace fs = std::filesystem;
  std::error_code error;
  if (!fs::exists(_logPath, error)) {
    fs::create_directories(_logPath, error);
    if (error) file_logger_detail::Fail("Could not create '" + _logPath + "'", error);
  }
  const std::string current = GetLogFilePath();
  const std::string previous = GetPrevLogFilePath();
  FileCopyBlock::DeleteIfExist(previous);
  if (fs::exists(current, error)) {
    fs::copy_file(current, previous, fs::copy_options::overwrite_existing, error);
    if (error) file_logger_detail::Fail("Could not copy '" + current + "'", error);
    FileCopyBlock::DeleteIfExist(current);
  }
  std::ofstream created(current, std::ios::binary | std::ios::trunc);
  if (!created) throw rt::IOException("Could not create '" + current + "'.");
}

void FileLogger::Log(std::string_view log) {
  Append(log);
}
void FileLogger::LogWarning(std::string_view log) {
  Append(log);
}
void FileLogger::LogError(std::string_view log) {
  Append(log);
}

std::string FileLogger::GetLogFilePath() const {
  return (std::filesystem::path(_logPath) / LogFleName).string();
}

std::string FileLogger::GetPrevLogFilePath() const {
  return file_logger_detail::WithSuffixBeforeExtension(GetLogFilePath(), "-prev");
}

void FileLogger::Append(std::string_view log) {
  const std::string path = GetLogFilePath();
  std::ofstream file(path, std::ios::binary | std::ios::app);
  if (!file) throw rt::IOException("Could not open '" + path + "'.");
  file.write(log.data(), static_cast<std::streamsize>(log.size()));
  file.put('\n');
  if (!file) throw rt::IOException("Could not write '" + path + "'.");
}

}  // namespace ExcelParser
