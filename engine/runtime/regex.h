// Regular expressions over UTF-8 text, with the syntax of Perl-compatible expressions
// (look-ahead, look-behind, classes, groups, lazy quantifiers).
//
//   const rt::Regex words("(?=.*" + rt::Regex::Escape("a.b") + ").*",
//   rt::RegexOptions::IgnoreCase); words.IsMatch("x A.B y");                        // true
//   rt::Regex("[?&]id=([^&#]*)").Match(url).Group(1);  // the captured value, or none
//
// Classes such as \w, \d and \s take Unicode properties ("\w" matches "é"), as in the
// managed runtime. A pattern that does not compile throws rt::ArgumentException with the compiler's
// message and the offset of the fault; TryCreate answers none instead. Text that is not valid UTF-8
// matches nothing. A compiled expression is immutable and may be copied and shared.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

enum class RegexOptions : uint32_t {
  None = 0,
  // Letters match either case (Unicode case folding).
  IgnoreCase = 1u << 0,
  // ^ and $ match at every line start and end, not only at the text's ends.
  Multiline = 1u << 1,
  // . matches a line feed too.
  Singleline = 1u << 2,
};

constexpr RegexOptions operator|(RegexOptions a, RegexOptions b) {
  return static_cast<RegexOptions>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr bool HasOption(RegexOptions set, RegexOptions option) {
  return (static_cast<uint32_t>(set) & static_cast<uint32_t>(option)) != 0;
}

// One match: the whole match is group 0; a group that took no part reads as none.
class RegexMatch {
 public:
  bool Success() const { return !groups_.empty(); }
  explicit operator bool() const { return Success(); }
  // Group 0 and the capture groups; none past the last group or for one that did not take part.
  std::optional<std::string> Group(std::size_t index) const;
  std::size_t GroupCount() const { return groups_.size(); }
  // The byte offset of the whole match (0 for a failed match).
  std::size_t Index() const { return index_; }

 private:
  friend class Regex;
  std::vector<std::optional<std::string>> groups_;
  std::size_t index_ = 0;
};

class Regex {
 public:
  Regex(std::string_view pattern, RegexOptions options = RegexOptions::None);
  // None when the pattern does not compile.
  static std::optional<Regex> TryCreate(std::string_view pattern,
                                        RegexOptions options = RegexOptions::None);

  // The literal text as a pattern that matches exactly it: the metacharacters
  // \ * + ? | { } [ ] ( ) ^ $ . # and white space are escaped.
  static std::string Escape(std::string_view literal);

  // Whether the pattern matches somewhere in the text.
  bool IsMatch(std::string_view input) const;
  static bool IsMatch(std::string_view input, std::string_view pattern,
                      RegexOptions options = RegexOptions::None);
  // The first match at or after the byte offset.
  RegexMatch Match(std::string_view input, std::size_t startAt = 0) const;
  // Every match, left to right, none overlapping; an empty match moves the search on by one
  // character.
  std::vector<RegexMatch> Matches(std::string_view input) const;

  const std::string& pattern() const { return pattern_; }
  RegexOptions options() const { return options_; }

 private:
  struct Compiled;
  Regex(std::string pattern, RegexOptions options, std::shared_ptr<const Compiled> compiled);
  static std::size_t NextCharacter(std::string_view input, std::size_t offset);
  static std::shared_ptr<const Compiled> Compile(std::string_view pattern, RegexOptions options,
                                                 std::string* error);

  std::string pattern_;
  RegexOptions options_ = RegexOptions::None;
  std::shared_ptr<const Compiled> compiled_;
};

}  // namespace rt
