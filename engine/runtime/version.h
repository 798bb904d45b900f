// A version number of two to four parts (major.minor[.build[.revision]]), compared part by
// part; a part left out is lower than any given one, so 1.0 < 1.0.0.
#pragma once

#include <array>
#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

class Version {
 public:
  Version() = default;
  Version(int major, int minor) : parts_{major, minor, -1, -1} {}
  Version(int major, int minor, int build) : parts_{major, minor, build, -1} {}
  Version(int major, int minor, int build, int revision) : parts_{major, minor, build, revision} {}

  // Two to four non-negative decimal parts separated by "."; anything else is none.
  static std::optional<Version> Parse(std::string_view text);

  int Major() const { return parts_[0]; }
  int Minor() const { return parts_[1]; }
  int Build() const { return parts_[2]; }
  int Revision() const { return parts_[3]; }

  // The given parts joined by ".".
  std::string ToString() const;

  friend auto operator<=>(const Version&, const Version&) = default;
  friend bool operator==(const Version&, const Version&) = default;

 private:
  std::array<int, 4> parts_{0, 0, -1, -1};
};

}  // namespace rt
