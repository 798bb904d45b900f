#include "engine/runtime/regex.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include "engine/runtime/exception.h"

namespace rt {

struct Regex::Compiled {
  pcre2_code* code = nullptr;
  ~Compiled() { pcre2_code_free(code); }
};

namespace regex_detail {

uint32_t CompileFlags(RegexOptions options) {
  // Classes such as \w, \d and \s take Unicode properties, as in the managed runtime.
  uint32_t flags = PCRE2_UTF | PCRE2_UCP;
  if (HasOption(options, RegexOptions::IgnoreCase)) flags |= PCRE2_CASELESS;
  if (HasOption(options, RegexOptions::Multiline)) flags |= PCRE2_MULTILINE;
  if (HasOption(options, RegexOptions::Singleline)) flags |= PCRE2_DOTALL;
  return flags;
}

// The match data of one call, freed on every path.
struct MatchData {
  explicit MatchData(const pcre2_code* code)
      : data(pcre2_match_data_create_from_pattern(code, nullptr)) {}
  ~MatchData() { pcre2_match_data_free(data); }
  MatchData(const MatchData&) = delete;
  MatchData& operator=(const MatchData&) = delete;
  pcre2_match_data* data;
};

}  // namespace regex_detail

using regex_detail::CompileFlags;
using regex_detail::MatchData;

std::optional<std::string> RegexMatch::Group(std::size_t index) const {
  if (index >= groups_.size()) return std::nullopt;
  return groups_[index];
}

std::shared_ptr<const Regex::Compiled> Regex::Compile(std::string_view pattern,
                                                      RegexOptions options, std::string* error) {
  int errorCode = 0;
  PCRE2_SIZE errorOffset = 0;
  pcre2_code* code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(),
                                   CompileFlags(options), &errorCode, &errorOffset, nullptr);
  if (code == nullptr) {
    if (error != nullptr) {
      PCRE2_UCHAR message[256] = {};
      pcre2_get_error_message(errorCode, message, sizeof(message));
      *error = "Invalid pattern '" + std::string(pattern) + "' at offset " +
               std::to_string(errorOffset) + ": " + reinterpret_cast<const char*>(message);
    }
    return nullptr;
  }
  auto compiled = std::make_shared<Compiled>();
  compiled->code = code;
  return compiled;
}

Regex::Regex(std::string pattern, RegexOptions options, std::shared_ptr<const Compiled> compiled)
    : pattern_(std::move(pattern)), options_(options), compiled_(std::move(compiled)) {}

Regex::Regex(std::string_view pattern, RegexOptions options)
    : pattern_(pattern), options_(options) {
  std::string error;
  compiled_ = Compile(pattern, options, &error);
  if (!compiled_) throw ArgumentException(error);
}

std::optional<Regex> Regex::TryCreate(std::string_view pattern, RegexOptions options) {
  auto compiled = Compile(pattern, options, nullptr);
  if (!compiled) return std::nullopt;
  return Regex(std::string(pattern), options, std::move(compiled));
}

std::string Regex::Escape(std::string_view literal) {
  std::string escaped;
  escaped.reserve(literal.size());
  for (const char c : literal) {
    switch (c) {
      case '\\':
      case '*':
      case '+':
      case '?':
      case '|':
      case '{':
      case '}':
      case '[':
      case ']':
      case '(':
      case ')':
      case '^':
      case '$':
      case '.':
      case '#':
      case ' ':
        escaped += '\\';
        escaped += c;
        break;
      case '\t':
        escaped += "\\t";
        break;
      case '\n':
        escaped += "\\n";
        break;
      case '\r':
        escaped += "\\r";
        break;
      case '\f':
        escaped += "\\f";
        break;
      case '\v':
        escaped += "\\x0B";
        break;
      default:
        escaped += c;
        break;
    }
  }
  return escaped;
}

RegexMatch Regex::Match(std::string_view input, std::size_t startAt) const {
  RegexMatch result;
  if (startAt > input.size()) return result;
  const MatchData match(compiled_->code);
  if (match.data == nullptr) return result;
  // Invalid UTF-8 and other match errors are negative answers: no match.
  const int found = pcre2_match(compiled_->code, reinterpret_cast<PCRE2_SPTR>(input.data()),
                                input.size(), startAt, 0, match.data, nullptr);
  if (found <= 0) return result;
  uint32_t groups = 0;
  pcre2_pattern_info(compiled_->code, PCRE2_INFO_CAPTURECOUNT, &groups);
  const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(match.data);
  result.groups_.reserve(groups + 1);
  for (uint32_t i = 0; i <= groups; ++i) {
    const PCRE2_SIZE begin = ovector[2 * i];
    const PCRE2_SIZE end = ovector[2 * i + 1];
    if (static_cast<int>(i) >= found || begin == PCRE2_UNSET) {
      result.groups_.emplace_back(std::nullopt);
    } else {
      result.groups_.emplace_back(std::string(input.substr(begin, end - begin)));
    }
  }
  result.index_ = ovector[0];
  return result;
}

std::vector<RegexMatch> Regex::Matches(std::string_view input) const {
  std::vector<RegexMatch> found;
  std::size_t offset = 0;
  while (offset <= input.size()) {
    RegexMatch match = Match(input, offset);
    if (!match) break;
    const std::size_t length = match.groups_[0] ? match.groups_[0]->size() : 0;
    const std::size_t next = match.index_ + length;
    found.push_back(std::move(match));
    // After an empty match the search goes on one character further.
    offset = length > 0 ? next : NextCharacter(input, next);
  }
  return found;
}

std::size_t Regex::NextCharacter(std::string_view input, std::size_t offset) {
  ++offset;
  while (offset < input.size() && (static_cast<unsigned char>(input[offset]) & 0xC0) == 0x80)
    ++offset;
  return offset;
}

bool Regex::IsMatch(std::string_view input) const {
  const MatchData match(compiled_->code);
  if (match.data == nullptr) return false;
  return pcre2_match(compiled_->code, reinterpret_cast<PCRE2_SPTR>(input.data()), input.size(), 0,
                     0, match.data, nullptr) > 0;
}

bool Regex::IsMatch(std::string_view input, std::string_view pattern, RegexOptions options) {
  return Regex(pattern, options).IsMatch(input);
}

}  // namespace rt

#undef PCRE2_CODE_UNIT_WIDTH
