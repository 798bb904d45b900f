// The build information the build pipeline writes as the text resource "BuildInfo":
//
//   [BuildInfo]
//   AppVersion: 1.4.2
//   BuildDate: 2026-12-30 17:40:00
//   IsRetail: True
//
// The first line is exactly "[BuildInfo]"; every further line is a key, a colon and a value.
#pragma once

#include <string>
#include <string_view>

namespace Builder {

class BuildInfoData {
 public:
  BuildInfoData() = default;
  // Filled by Load (and failing as it does).
  explicit BuildInfoData(std::string_view text) { Load(text); }

  std::string AppVersion;
  std::string BuildNumber;
  std::string BuildDate;
  bool IsRetail = false;
  bool IsEngineDevelopment = false;
  std::string CompanyName;
  std::string ProductName;
  std::string iPhoneBundleIdentifier;

  // Throws rt::Exception "Not a BuildInfo" when the first line is not "[BuildInfo]". Per
  // further line: empty lines and lines without a colon are skipped; the key is the text
  // before the first colon as it stands (case and blanks count), the value the rest,
  // trimmed; unknown keys are ignored, a repeated key overwrites. A flag that is not "True"
  // or "False" (any case) throws rt::FormatException, keeping what earlier lines stored.
  void Load(std::string_view text);

  // "[BuildInfo]" and one "Key: value" line per property, each ended by "\n".
  std::string ToString() const;

  friend bool operator==(const BuildInfoData&, const BuildInfoData&) = default;
};

}  // namespace Builder
