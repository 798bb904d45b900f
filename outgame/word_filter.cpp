/*
 * Lower-cases the word list once at construction and each text once per check, so a plain
 * substring search is enough to ignore case.
 */
#include "outgame/word_filter.h"

#include "engine/runtime/utf16.h"

namespace Corvel::Outgame {

WordFilter::WordFilter(const std::vector<std::string>& words) {
  words_.reserve(words.size());
  for (const std::string& word : words) {
    // An empty word would be found at position 0 of every text and so forbid all of them.
    if (!word.empty()) words_.push_back(rt::u16::ToLowerInvariant(word));
  }
}

bool WordFilter::IsForbiddenWord(const std::string& text) const {
  if (text.empty()) return false;
  const std::string lowered = rt::u16::ToLowerInvariant(text);
  for (const std::string& word : words_) {
    if (lowered.find(word) != std::string::npos) return true;
  }
  return false;
}

}  // namespace Corvel::Outgame
