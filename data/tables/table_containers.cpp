/*
 * Runs the load of a one-file table and writes the log lines the container templates share. Load
 * picks the file name, LoadInternal tries that file and then its numbered parts, and each attempt
 * goes to the derived class's LoadFrom, which stores the records.
 */
#include "data/tables/table_containers.h"

#include "engine/core/log.h"
#include "engine/runtime/exception.h"
#include "engine/runtime/format.h"
#include "engine/runtime/json.h"

namespace Corvel::Data {

bool IsJsonNull(const rt::Json& json) {
  return json.IsNull();
}

void Table_Data_Loading::Load(const std::string& specifiedName) {
  if (_loaded) return;
  const std::shared_ptr<ITableDataContainer> keepAlive = weak_from_this().lock();
  const std::string own = TableFileName();
  const std::string name = specifiedName.empty() ? own : specifiedName;
  // The own name is tried only after a different name gave nothing, so the same files are not
  // tried twice.
  if (!LoadInternal(name) && name != own) LoadInternal(own);
  OnLoaded();
  _loaded = true;
}

bool Table_Data_Loading::LoadInternal(const std::string& name) {
  if (LoadFrom(name)) return true;
  for (int part = 1; part <= 100; ++part) {
    // A failure at part 1 means nothing was read and gives false; a failure at part 3 gives true,
    // with parts 1 and 2 read.
    if (!LoadFrom(table_log::PartName(name, part))) return part > 1;
  }
  return true;
}

namespace table_log {

void Read(std::string_view fileName) {
  eng::Log::Info(rt::Format("Table Data Load, TableFileName ({0})", fileName));
}

void ReadFailed(std::string_view fileName, bool asError) {
  const std::string line = rt::Format("Table Data Load Failed , TableFileName ({0})", fileName);
  if (asError) {
    eng::Log::Error(line);
  } else {
    eng::Log::Warning(line);
  }
}

void OnLoaded(std::string_view fileName, int count) {
  eng::Log::Info(rt::Format("OnLoaded Table Data, Path({0}), Count({1})", fileName, count));
}

void AddFailed(std::string_view typeName, const std::exception& failure) {
  const auto* managed = dynamic_cast<const rt::Exception*>(&failure);
  eng::Log::Error(rt::Format("{0}, Exception ({1})", typeName,
                             managed ? managed->ToString() : std::string(failure.what())));
}

std::string PartName(std::string_view fileName, int part) {
  // The file name's extension starts at its last "." after the last folder separator.
  const std::size_t slash = fileName.find_last_of("/\\");
  const std::size_t dot = fileName.rfind('.');
  // A dot in a folder name is no extension: "v1.2/Table" with part 3 becomes "v1.2/Table3".
  const bool hasExtension =
      dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash);
  const std::string_view stem = hasExtension ? fileName.substr(0, dot) : fileName;
  const std::string_view extension = hasExtension ? fileName.substr(dot) : std::string_view();
  return std::string(stem) + std::to_string(part) + std::string(extension);
}

}  // namespace table_log
}  // namespace Corvel::Data
