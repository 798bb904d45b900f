/*
 * Converts build information between text and members. Load cuts the text into lines, insists on
 * the header, splits each further line at its first colon and stores the value under its key;
 * ToString writes the same keys in a fixed order that Load accepts. Load writes straight into the
 * object, so members whose keys are missing keep their former values.
 */
#include "app/state/build_info_data.h"

#include <vector>

#include "engine/runtime/exception.h"
#include "engine/runtime/utf16.h"

namespace Builder {

namespace build_info_data_detail {

// The lines as a text reader gives them: split at "\n", "\r\n" or "\r"; no last empty line
// after a final line end.
std::vector<std::string_view> Lines(std::string_view text) {
  // The views point into the caller's text and must not outlive it.
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    // A "\r\n" pair counts as one line end: in "a\r\nb" the end is at 1 and the next line starts
    // at 3. In "a\n\nb" the second "\n" yields an empty line.
    start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
  }
  return lines;
}

// Without the white space (in the runtime's sense) at both ends.
std::string Trim(std::string_view text) {
  std::size_t begin = std::string_view::npos;
  std::size_t end = 0;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t at = pos;
    // NextCodePoint moves pos past the character, so end lands just behind the last one that is
    // not white space. For " ab " begin is 1 and end is 3, giving "ab".
    if (!rt::u16::IsWhiteSpace(rt::u16::NextCodePoint(text, pos))) {
      if (begin == std::string_view::npos) begin = at;
      end = pos;
    }
  }
  return begin == std::string_view::npos ? std::string()
                                         : std::string(text.substr(begin, end - begin));
}

// An empty value is neither word, so a line such as "IsRetail:" throws too.
bool ParseBoolean(std::string_view value) {
  const std::string lower = rt::u16::ToLowerInvariant(Trim(value));
  if (lower == "true") return true;
  if (lower == "false") return false;
  throw rt::FormatException("String '" + std::string(value) +
                            "' was not recognized as a valid Boolean.");
}

}  // namespace build_info_data_detail

void BuildInfoData::Load(std::string_view text) {
  namespace detail = build_info_data_detail;
  const std::vector<std::string_view> lines = detail::Lines(text);
  // The header is compared untrimmed: a trailing blank or an empty first line is refused, as is
  // empty text.
  if (lines.empty() || lines.front() != "[BuildInfo]") throw rt::Exception("Not a BuildInfo");
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    if (line.empty()) continue;
    // Only the first colon separates, so "BuildDate: 2026-12-30 17:40:00" keeps the colons of its
    // time.
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) continue;
    const std::string_view key = line.substr(0, colon);
    const std::string value = detail::Trim(line.substr(colon + 1));
    if (key == "AppVersion")
      AppVersion = value;
    else if (key == "BuildNumber")
      BuildNumber = value;
    else if (key == "BuildDate")
      BuildDate = value;
    else if (key == "IsRetail")
      IsRetail = detail::ParseBoolean(value);
    else if (key == "IsEngineDevelopment")
      IsEngineDevelopment = detail::ParseBoolean(value);
    else if (key == "CompanyName")
      CompanyName = value;
    else if (key == "ProductName")
      ProductName = value;
    else if (key == "iPhoneBundleIdentifier")
      iPhoneBundleIdentifier = value;
  }
}

std::string BuildInfoData::ToString() const {
  auto flag = [](bool value) { return std::string(value ? "True" : "False"); };
  std::string text = "[BuildInfo]\n";
  text += "AppVersion: " + AppVersion + "\n";
  text += "BuildNumber: " + BuildNumber + "\n";
  text += "BuildDate: " + BuildDate + "\n";
  text += "IsRetail: " + flag(IsRetail) + "\n";
  text += "IsEngineDevelopment: " + flag(IsEngineDevelopment) + "\n";
  text += "CompanyName: " + CompanyName + "\n";
  text += "ProductName: " + ProductName + "\n";
  text += "iPhoneBundleIdentifier: " + iPhoneBundleIdentifier + "\n";
  return text;
}

}  // namespace Builder
