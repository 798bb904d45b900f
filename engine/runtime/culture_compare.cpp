#include "engine/runtime/culture_compare.h"

#include <unicode/coll.h>
#include <unicode/locid.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/runtime/utf16.h"

namespace rt::culture_compare_detail {

int Sign(int value) {
  return value < 0 ? -1 : (value > 0 ? 1 : 0);
}

int Ordinal(std::string_view a, std::string_view b) {
  return Sign(a.compare(b));
}

// One collator per culture name for the whole run; a name without one maps to null. The
// collators are immutable after creation, and compare is const.
const icu::Collator* CollatorFor(const std::string& name) {
  static std::mutex lock;
  static std::map<std::string, std::unique_ptr<icu::Collator>> collators;
  const std::lock_guard<std::mutex> guard(lock);
  auto it = collators.find(name);
  if (it != collators.end()) return it->second.get();
  UErrorCode status = U_ZERO_ERROR;
  const icu::Locale locale =
      name.empty() ? icu::Locale::getRoot() : icu::Locale::forLanguageTag(name, status);
  std::unique_ptr<icu::Collator> collator;
  if (U_SUCCESS(status)) collator.reset(icu::Collator::createInstance(locale, status));
  if (U_FAILURE(status)) collator.reset();
  return collators.emplace(name, std::move(collator)).first->second.get();
}

// The byte offsets at which a UTF-8 code point starts, the end included.
std::vector<std::size_t> CodePointBounds(std::string_view text) {
  std::vector<std::size_t> bounds;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) bounds.push_back(i);
  }
  bounds.push_back(text.size());
  return bounds;
}

}  // namespace rt::culture_compare_detail

namespace rt {

int CompareCulture(std::string_view a, std::string_view b, const Culture& culture) {
  using namespace culture_compare_detail;
  const icu::Collator* collator = CollatorFor(culture.Name());
  if (collator == nullptr) return Ordinal(a, b);
  UErrorCode status = U_ZERO_ERROR;
  const UCollationResult result =
      collator->compareUTF8(icu::StringPiece(a.data(), static_cast<int32_t>(a.size())),
                            icu::StringPiece(b.data(), static_cast<int32_t>(b.size())), status);
  if (U_FAILURE(status)) return Ordinal(a, b);
  return result == UCOL_LESS ? -1 : (result == UCOL_EQUAL ? 0 : 1);
}

int CompareCulture(std::string_view a, std::string_view b) {
  return CompareCulture(a, b, Culture::Current());
}

int CompareOrdinalIgnoreCase(std::string_view a, std::string_view b) {
  const std::u16string x = u16::ToUtf16(u16::ToUpperInvariant(a));
  const std::u16string y = u16::ToUtf16(u16::ToUpperInvariant(b));
  return culture_compare_detail::Sign(x.compare(y));
}

}  // namespace rt

namespace rt {

bool StartsWithCulture(std::string_view text, std::string_view value, const Culture& culture) {
  if (value.empty()) return true;
  for (const std::size_t end : culture_compare_detail::CodePointBounds(text)) {
    if (CompareCulture(text.substr(0, end), value, culture) == 0) return true;
  }
  return false;
}

bool EndsWithCulture(std::string_view text, std::string_view value, const Culture& culture) {
  if (value.empty()) return true;
  for (const std::size_t start : culture_compare_detail::CodePointBounds(text)) {
    if (CompareCulture(text.substr(start), value, culture) == 0) return true;
  }
  return false;
}

bool StartsWithCulture(std::string_view text, std::string_view value) {
  return StartsWithCulture(text, value, Culture::Current());
}

bool EndsWithCulture(std::string_view text, std::string_view value) {
  return EndsWithCulture(text, value, Culture::Current());
}

}  // namespace rt
