#include "foundation/core/excel_parser/file_copy_block.h"

#include "engine/runtime/exception.h"

#include <filesystem>
#include <system_error>

namespace ExcelParser {
namespace file_copy_block_detail {

namespace fs = std::filesystem;

std::string CopyPathOf(std::string_view source) {
  const fs::path p{std::string(source)};
  return (p.parent_path() /
          (p.stem().string() + std::string(FileCopyBlock::PathPostFix) + p.extension().string()))
      .string();
}

}  // namespace file_copy_block_detail

FileCopyBlock::FileCopyBlock(std::string_view sourceFile)
    : copyFilePath_(file_copy_block_detail::CopyPathOf(sourceFile)) {
  namespace fs = std::filesystem;
  DeleteIfExist(copyFilePath_);
  std::error_code error;
  const fs::path source{std::string(sourceFile)};
  if (fs::exists(source, error)) {
    fs::copy_file(source, copyFilePath_, fs::copy_options::overwrite_existing, error);
    if (error)
      throw rt::IOException("Could not copy '" + source.string() + "': " + error.message());
  }
}

FileCopyBlock::~FileCopyBlock() {
  try {
    Dispose();
  } catch (const rt::Exception&) {
    // A destructor must not throw; Dispose() reports the failure to callers that ask.
  }
}

void FileCopyBlock::DeleteIfExist(std::string_view filePath) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path path{std::string(filePath)};
  if (!fs::exists(path, error)) return;
  fs::remove(path, error);
  if (error) throw rt::IOException("Could not delete '" + path.string() + "': " + error.message());
}

void FileCopyBlock::Dispose() {
  DeleteIfExist(copyFilePath_);
}

}  // namespace ExcelParser
