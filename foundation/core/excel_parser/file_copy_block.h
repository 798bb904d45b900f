// A working copy of a file for the length of a scope: Table.xlsx is copied to
// Table_copy.xlsx beside it and the copy is removed again; the source is never changed.
#pragma once

#include <string>
#include <string_view>

namespace ExcelParser {

class FileCopyBlock {
 public:
  static constexpr std::string_view PathPostFix = "_copy";

  // Replaces an old copy; makes none when the source is missing. File-system failures
  // throw rt::IOException.
  explicit FileCopyBlock(std::string_view sourceFile);
  ~FileCopyBlock();
  FileCopyBlock(const FileCopyBlock&) = delete;
  FileCopyBlock& operator=(const FileCopyBlock&) = delete;

  const std::string& CopyFilePath() const { return copyFilePath_; }

  static void DeleteIfExist(std::string_view filePath);
  // Removes the copy when it exists; safe to call more than once.
  void Dispose();

 private:
  std::string copyFilePath_;
};

}  // namespace ExcelParser
