#include "framework/core/base/kvx_string_backed_asset.h"

#include "framework/core/extensions/delegate_extensions.h"

namespace KVX {

void KVXStringBackedAsset::SetAssetPath(std::string value) {
  if (value == _assetPath) return;
  _assetPath = std::move(value);
  // The handlers get copies: one may destroy this asset (its path and its delegate with it)
  // before the others have run.
  const rt::Delegate<void(const std::string&)> handlers = assetPathChanged;
  const std::string path = _assetPath;
  DelegateExtensions::InvokeNullCheck(handlers, path);
}

std::string KVXStringBackedAsset::GetFixedPath() const {
  const std::size_t marker = _assetPath.find(RESOURCES_PREFIX);
  const std::size_t start = marker == std::string::npos ? 0 : marker + RESOURCES_PREFIX.size();
  const std::size_t dot = _assetPath.rfind('.');
  const std::size_t end = dot == std::string::npos || dot < start ? _assetPath.size() : dot;
  return _assetPath.substr(start, end - start);
}

void KVXStringBackedAsset::ReportMissing(const std::string& fixedPath) {
  KVXLogger::LogError(
      "instantiated prefab is null, check the path or for broken prefab. Needed asset path:" +
      fixedPath);
}

}  // namespace KVX
