/*
 * Sorts forbidden-word patterns into four lists by the markers at their ends, then tests nicknames
 * against those lists. The sorting runs once, from the constructor: each container's regular
 * expression judges the raw pattern, and the stripped, lower-cased word joins that container's
 * list. A lookup lower-cases the nickname with the same function and asks the containers in turn,
 * stopping at the first match.
 */
#include "account/ui/word_filter.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/runtime/culture_compare.h"
#include "engine/runtime/regex.h"
#include "engine/runtime/utf16.h"

namespace Corvel::Outgame {

namespace word_filter_detail {

// Drops every asterisk, inner ones included: "*Bad*" becomes "bad" and "b*d*" becomes "bd", so an
// inner asterisk does not work as a wildcard.
std::string Prepared(const std::string& pattern) {
  std::string word = rt::u16::ToLowerInvariant(pattern);
  std::string out;
  out.reserve(word.size());
  for (const char c : word) {
    if (c != '*') out.push_back(c);
  }
  return out;
}

}  // namespace word_filter_detail

bool Container_Forbidden_Word::IsMatchType(const std::string& word) const {
  return ForbiddenTypeRegEx().IsMatch(word);
}

bool Container_Forbidden_Word::IsMatch(const std::string& word) const {
  for (const std::string& forbidden : WordList) {
    if (IsMatch(forbidden, word)) return true;
  }
  return false;
}

const rt::Regex& MatchContainer_Forbidden_Word::ForbiddenTypeRegEx() const {
  // Inside the brackets the parentheses and the asterisk are plain characters. The first and last
  // characters are tested separately, so a match needs at least two, and the four expressions
  // differ only in these two tests, so no pattern lands in two lists. "bad" matches here, "bad*"
  // does not.
  static const rt::Regex pattern("^[^(*)].*[^(*)]$");
  return pattern;
}
bool MatchContainer_Forbidden_Word::IsMatch(const std::string& forbiddenWord,
                                            const std::string& word) const {
  return word == forbiddenWord;
}

const rt::Regex& StartContainer_Forbidden_Word::ForbiddenTypeRegEx() const {
  static const rt::Regex pattern("^[^(*)].*[(*)]$");
  return pattern;
}
bool StartContainer_Forbidden_Word::IsMatch(const std::string& forbiddenWord,
                                            const std::string& word) const {
  // The nickname goes first, the forbidden word second: "badge" starts with "bad", "abad" does
  // not.
  return rt::StartsWithCulture(word, forbiddenWord);
}

const rt::Regex& EndContainer_Forbidden_Word::ForbiddenTypeRegEx() const {
  static const rt::Regex pattern("^[(*)].*[^(*)]$");
  return pattern;
}
bool EndContainer_Forbidden_Word::IsMatch(const std::string& forbiddenWord,
                                          const std::string& word) const {
  return rt::EndsWithCulture(word, forbiddenWord);
}

const rt::Regex& ContainsContainer_Forbidden_Word::ForbiddenTypeRegEx() const {
  static const rt::Regex pattern("^[(*)].*[(*)]$");
  return pattern;
}
bool ContainsContainer_Forbidden_Word::IsMatch(const std::string& forbiddenWord,
                                               const std::string& word) const {
  return word.find(forbiddenWord) != std::string::npos;
}

WordFilter::WordFilter(const std::vector<std::string>& forbiddenWords) {
  Init(forbiddenWords);
}

void WordFilter::Init(const std::vector<std::string>& forbiddenWords) {
  _forbiddenWordContainer.clear();
  _forbiddenWordContainer.push_back(std::make_unique<MatchContainer_Forbidden_Word>());
  _forbiddenWordContainer.push_back(std::make_unique<StartContainer_Forbidden_Word>());
  _forbiddenWordContainer.push_back(std::make_unique<EndContainer_Forbidden_Word>());
  _forbiddenWordContainer.push_back(std::make_unique<ContainsContainer_Forbidden_Word>());
  for (const auto& container : _forbiddenWordContainer) {
    for (const std::string& pattern : forbiddenWords) {
      // The raw pattern must be tested before Prepared runs, which removes the asterisks that tell
      // the kinds apart.
      if (!container->IsMatchType(pattern)) continue;
      std::string word = word_filter_detail::Prepared(pattern);
      // Wildcards alone leave no word: kept, the empty word would forbid every nickname.
      if (word.empty()) {
        eng::Log::Warning("WordFilter: the pattern \"" + pattern +
                          "\" names no word and forbids nothing");
        continue;
      }
      container->WordList.push_back(std::move(word));
    }
  }
}

bool WordFilter::IsForbiddenWord(const std::string& word) const {
  const std::string lowered = rt::u16::ToLowerInvariant(word);
  for (const auto& container : _forbiddenWordContainer) {
    if (container->IsMatch(lowered)) return true;
  }
  return false;
}

// Duplicates are counted: {"bad*", "bad*", "**", "x"} gives 2, since "**" leaves no word and "x"
// fits no kind.
std::size_t WordFilter::Count() const {
  std::size_t count = 0;
  for (const auto& container : _forbiddenWordContainer) count += container->WordList.size();
  return count;
}

}  // namespace Corvel::Outgame
