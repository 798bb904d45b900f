/*
 * Parses JSON text into a tree of owned values and gives checked access to it. TryParse runs the
 * nlohmann event reader over the text with a DomBuilder as its listener; the builder keeps a stack
 * of open containers, adds values straight into their parent and ends up holding either the root
 * or a located error. Objects keep their members in insertion order, and exact lookups go through
 * IndexOf, which uses a hash index once there is one. On a value of the wrong kind the As
 * accessors throw, while the TryGet and Find families answer with nothing.
 */
#include "engine/runtime/json.h"

#include <unicode/uchar.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <unordered_map>

namespace rt {

namespace json_detail {

// Objects up to this size are searched by scanning; larger ones keep a name index.
constexpr std::size_t kIndexThreshold = 8;
// Deeper texts are refused: values are destroyed, compared and written recursively.
constexpr std::size_t kMaxDepth = 256;

// Byte offset of the bracket that opens level kMaxDepth + 1 (strings skipped).
std::size_t TooDeepOffset(std::string_view text) {
  std::size_t depth = 0;
  bool in_string = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (in_string) {
      if (c == '\\') {
        // Skips the escaped character, so that an escaped quote does not end the string: in "a\"["
        // the bracket is still text.
        ++i;
      } else if (c == '"') {
        in_string = false;
      }
    } else if (c == '"') {
      in_string = true;
    } else if (c == '[' || c == '{') {
      // With a limit of 256, the 257th bracket open at once is the one reported.
      if (++depth > kMaxDepth) return i;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return text.size();
}

// Together with std::equal_to<> in the index, is_transparent lets find take a string_view without
// building a std::string for each lookup. This works because a string and a view of the same
// characters hash alike.
struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view name) const noexcept {
    return std::hash<std::string_view>{}(name);
  }
};

// Decodes one UTF-8 sequence at text[i]; malformed bytes decode as themselves (so they
// only match the same bytes).
char32_t NextCodePoint(std::string_view text, std::size_t& i) {
  // Moves i forward by at least one byte on every path, which is what lets the loop in
  // EqualsIgnoreCase end. The caller must make sure that i is inside the text.
  const auto lead = static_cast<unsigned char>(text[i]);
  int length = lead < 0x80           ? 1
               : (lead >> 5) == 0x6  ? 2
               : (lead >> 4) == 0xE  ? 3
               : (lead >> 3) == 0x1E ? 4
                                     : 0;
  // Length 0 means a stray continuation byte or an impossible lead byte; the second test catches a
  // sequence cut off by the end of the text. Only one byte is consumed, so decoding resumes at the
  // very next one. The result starts just past the last Unicode code point, 0x10FFFF, where
  // UpperCodePoint changes nothing.
  if (length == 0 || i + length > text.size()) {
    ++i;
    return 0x110000 + lead;
  }
  // The mask keeps the payload bits of the lead byte. For C3 A9 the length is 2 and the mask 0x1F,
  // leaving 0x03; shifted by 6 and joined with 0x29 that gives U+00E9.
  char32_t code = length == 1 ? lead : lead & (0x7F >> length);
  for (int k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[i + k]);
    if ((next & 0xC0) != 0x80) {
      ++i;
      return 0x110000 + lead;
    }
    code = (code << 6) | (next & 0x3F);
  }
  i += length;
  return code;
}

char32_t UpperCodePoint(char32_t code) {
  if (code < 0x80) return code >= 'a' && code <= 'z' ? code - 32 : code;
  if (code >= 0x110000) return code;
  // The ICU call maps one code point to one code point, so a sharp s is not expanded to two
  // letters.
  return static_cast<char32_t>(u_toupper(static_cast<UChar32>(code)));
}

// The managed runtime's ordinal ignore-case equality: simple upper-case mapping per
// character, no culture.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  // The two positions advance separately because a letter and its upper-case form can differ in
  // UTF-8 length: U+2C65 takes three bytes, its capital U+023A two. Comparing byte lengths first
  // would therefore be wrong.
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < a.size() && j < b.size()) {
    const auto ca = static_cast<unsigned char>(a[i]);
    const auto cb = static_cast<unsigned char>(b[j]);
    if (ca < 0x80 && cb < 0x80) {
      if (UpperCodePoint(ca) != UpperCodePoint(cb)) return false;
      ++i;
      ++j;
      continue;
    }
    if (UpperCodePoint(NextCodePoint(a, i)) != UpperCodePoint(NextCodePoint(b, j))) return false;
  }
  // Both texts must be used up, or a prefix such as "ab" would match "abc".
  return i == a.size() && j == b.size();
}

// The names are looked up by the numeric value of JsonKind, so a change to the order of that enum
// has to be repeated here. Both whole-number kinds read as "Integer". Being noreturn, it lets the
// accessors end with this call and no return statement.
[[noreturn]] void ThrowKind(const char* wanted, JsonKind actual) {
  static constexpr const char* kNames[] = {"Null",  "Boolean", "Integer", "Integer",
                                           "Float", "String",  "Array",   "Object"};
  throw InvalidOperationException(std::string("Cannot read a JSON ") +
                                  kNames[static_cast<int>(actual)] + " value as " + wanted + ".");
}

// One shared null with static lifetime, so that the const operator[] can return a reference even
// when there is no member to refer to.
const Json& NullValue() {
  static const Json null_value;
  return null_value;
}

// Compares by value across the number representations: 5 held signed equals 5 held unsigned, and
// also equals 5.0. Whole numbers are compared as integers, since converting to double would round:
// 9007199254740993 would then equal 9007199254740992.0.
bool NumbersEqual(const Json& a, const Json& b) {
  auto ia = a.TryGetInt64();
  auto ib = b.TryGetInt64();
  if (ia && ib) return *ia == *ib;
  auto ua = a.TryGetUInt64();
  auto ub = b.TryGetUInt64();
  if (ua && ub) return *ua == *ub;
  if (a.IsInteger() && b.IsInteger()) return false;  // one negative, one above int64 range
  // Ordinary floating-point equality: NaN differs from itself, 0.0 equals -0.0, and a float is
  // widened first, so 0.1f does not equal 0.1.
  if (a.IsDouble() && b.IsDouble()) return a.AsDouble() == b.AsDouble();
  // A whole number against a floating one: equal only when the floating one is exactly it.
  const Json& whole = a.IsInteger() ? a : b;
  const double floating = a.IsInteger() ? b.AsDouble() : a.AsDouble();
  if (!std::isfinite(floating) || std::trunc(floating) != floating) return false;
  // The range must be checked before the cast, as converting an out-of-range double to an integer
  // is undefined. The upper bound is excluded because 2^63 is one more than the largest int64; the
  // unsigned test below excludes 2^64 for the same reason.
  if (floating >= -9223372036854775808.0 && floating < 9223372036854775808.0) {
    auto w = whole.TryGetInt64();
    return w && *w == static_cast<std::int64_t>(floating);
  }
  if (floating >= 0 && floating < 18446744073709551616.0) {
    auto w = whole.TryGetUInt64();
    return w && *w == static_cast<std::uint64_t>(floating);
  }
  return false;
}

// Builds our values from the reader's events, so member order and the duplicate rule are
// ours rather than the library's.
class DomBuilder {
 public:
  using number_integer_t = std::int64_t;
  using number_unsigned_t = std::uint64_t;
  using number_float_t = double;
  using string_t = std::string;
  using binary_t = nlohmann::json::binary_t;

  explicit DomBuilder(std::string_view text) : text_(text) {}

  bool null() { return Value(Json()); }
  bool boolean(bool value) { return Value(Json(value)); }
  bool number_integer(std::int64_t value) { return Value(Json(value)); }
  bool number_unsigned(std::uint64_t value) { return Value(Json(value)); }
  bool number_float(double value, const std::string&) { return Value(Json(value)); }
  bool string(std::string& value) { return Value(Json(std::move(value))); }
  bool binary(binary_t&) { return false; }
  bool start_object(std::size_t) {
    if (TooDeep()) return false;
    // The stack holds a plain pointer into the tree. It stays valid because a container gets no
    // further items while one of its children is open, so its storage cannot move until that child
    // has been popped.
    Json* container = &Put(Json::NewObject());
    stack_.push_back({container, {}});
    return true;
  }
  bool key(std::string& name) {
    // The name is kept after its value has been stored, so that Path can still name the last
    // member read.
    stack_.back().key = std::move(name);
    return true;
  }
  bool end_object() {
    stack_.pop_back();
    return true;
  }
  bool start_array(std::size_t) {
    if (TooDeep()) return false;
    Json* container = &Put(Json::NewArray());
    stack_.push_back({container, {}});
    return true;
  }
  bool end_array() {
    stack_.pop_back();
    return true;
  }
  // Called by the reader on malformed text. The position counts the bytes read, the offending one
  // included, so position 4 becomes offset 3; zero is handled apart to keep the unsigned
  // subtraction from wrapping. The path has to be taken now, while the stack still shows the open
  // containers.
  bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception& ex) {
    failed_ = true;
    error_.reason = Reason(ex.what());
    error_.path = Path();
    error_.offset = std::min(position == 0 ? 0 : position - 1, text_.size());
    Locate();
    return false;
  }

  Json TakeResult() { return std::move(root_); }
  bool Failed() const { return failed_; }
  const JsonParseError& Error() const { return error_; }

 private:
  // One open container; key is the latest member name and stays empty for arrays.
  struct Frame {
    Json* container;
    std::string key;
  };

  // Must run before the new container is stored and pushed. Returning false from a start event
  // stops the reader without a call to parse_error, so the failure is recorded here. Start events
  // carry no position either, which is why the text is scanned again for the offset.
  bool TooDeep() {
    if (stack_.size() < kMaxDepth) return false;
    failed_ = true;
    error_.reason = "The reader's MaxDepth of " + std::to_string(kMaxDepth) + " has been exceeded";
    error_.path = Path();
    error_.offset = TooDeepOffset(text_);
    Locate();
    return true;
  }

  bool Value(Json value) {
    Put(std::move(value));
    return true;
  }

  // The first value becomes the root; later ones go into the innermost open container. Through
  // Set, a repeated name keeps its first place but takes the last value: {"a":1,"b":2,"a":3} gives
  // a = 3, then b = 2. A repeated container replaces the earlier one and is not merged with it.
  Json& Put(Json value) {
    if (stack_.empty()) {
      root_ = std::move(value);
      return root_;
    }
    Frame& top = stack_.back();
    if (top.container->IsArray()) return top.container->Add(std::move(value));
    return top.container->Set(top.key, std::move(value));
  }

  static std::string Reason(std::string_view what) {
    // "[json.exception.parse_error.101] parse error at line 1, column 4: <reason>"
    const auto column = what.find("column ");
    // The search starts at the column because the prefix may contain other text before it. Without
    // a column it starts at the front, and without a separator the whole message is kept.
    const auto colon = what.find(": ", column == std::string_view::npos ? 0 : column);
    if (colon != std::string_view::npos) what.remove_prefix(colon + 2);
    std::string reason(what);
    if (!reason.empty()) reason[0] = static_cast<char>(std::toupper(reason[0]));
    return reason;
  }

  // Builds the path from the outermost container inwards. For {"b":[1,2,x]} the object gives "b",
  // and the array, innermost with two items stored, gives "[2]". Once the root is closed the stack
  // is empty, and so is the path of an error in trailing text.
  std::string Path() const {
    std::string path;
    for (std::size_t level = 0; level < stack_.size(); ++level) {
      const Frame& frame = stack_[level];
      if (frame.container->IsArray()) {
        // Below the top the open child is the last item; at the top the next one is read.
        const bool innermost = level + 1 == stack_.size();
        const std::size_t index = frame.container->size() - (innermost ? 0 : 1);
        path += '[' + std::to_string(index) + ']';
        continue;
      }
      // No name has been read yet, as in {x, so this level adds nothing. An empty name in an
      // object that already has members is still written, as [''].
      if (frame.key.empty() && frame.container->empty()) continue;
      // Names of letters, digits, underscores and non-ASCII bytes are joined with dots; others are
      // put in brackets and quotes without a dot, as in x['a b'].
      const bool plain = std::all_of(frame.key.begin(), frame.key.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' ||
               static_cast<unsigned char>(c) >= 0x80;
      });
      if (plain && !frame.key.empty()) {
        if (!path.empty()) path += '.';
        path += frame.key;
      } else {
        path += "['" + frame.key + "']";
      }
    }
    return path;
  }

  void Locate() {
    error_.line = 1;
    std::size_t line_start = 0;
    for (std::size_t i = 0; i < error_.offset; ++i) {
      if (text_[i] == '\n') {
        ++error_.line;
        line_start = i + 1;
      }
    }
    const std::size_t stop = std::min(error_.offset + 1, text_.size());
    error_.position = 0;
    for (std::size_t i = line_start; i < stop; ++i) {
      // UTF-8 continuation bytes are not counted, so the position is in characters and not in
      // bytes.
      if ((static_cast<unsigned char>(text_[i]) & 0xC0) != 0x80) ++error_.position;
    }
    if (error_.offset >= text_.size()) ++error_.position;  // the end of the text itself
  }

  std::string_view text_;
  Json root_;
  std::vector<Frame> stack_;
  bool failed_ = false;
  JsonParseError error_;
};

}  // namespace json_detail

// ---- JsonParseError ----

std::shared_ptr<Exception> JsonException::Clone() const {
  return std::make_shared<JsonException>(*this);
}
// The override in each exception class copies its own type; an inherited Clone would cut the copy
// down to the base class.
std::shared_ptr<Exception> JsonReaderException::Clone() const {
  return std::make_shared<JsonReaderException>(*this);
}
std::shared_ptr<Exception> JsonSerializationException::Clone() const {
  return std::make_shared<JsonSerializationException>(*this);
}

std::string JsonParseError::Message() const {
  std::string message = reason;
  // Reasons may come with or without a full stop; this avoids doubling it.
  if (!message.empty() && message.back() != '.') message += '.';
  message += " Path '" + path + "', line " + std::to_string(line) + ", position " +
             std::to_string(position) + ".";
  return message;
}

// ---- JsonObject ----

struct JsonObject::Index {
  // Maps names to positions in members_, not to pointers. A copied object can therefore copy the
  // index as it is, and growth of the member list does not spoil it. The names are copies owned by
  // the index.
  std::unordered_map<std::string, std::size_t, json_detail::NameHash, std::equal_to<>> positions;
};

JsonObject::JsonObject() = default;
JsonObject::JsonObject(std::initializer_list<JsonMember> members) {
  for (const JsonMember& member : members) Set(member.name, member.value);
}
JsonObject::JsonObject(const JsonObject& other) : members_(other.members_) {
  if (other.index_) index_ = std::make_unique<Index>(*other.index_);
}
JsonObject::JsonObject(JsonObject&& other) noexcept = default;
JsonObject& JsonObject::operator=(const JsonObject& other) {
  if (this != &other) {
    members_ = other.members_;
    index_ = other.index_ ? std::make_unique<Index>(*other.index_) : nullptr;
  }
  return *this;
}
JsonObject& JsonObject::operator=(JsonObject&& other) noexcept = default;
JsonObject::~JsonObject() = default;

std::size_t JsonObject::size() const noexcept {
  return members_.size();
}
bool JsonObject::empty() const noexcept {
  return members_.empty();
}
JsonObject::const_iterator JsonObject::begin() const noexcept {
  return members_.begin();
}
JsonObject::const_iterator JsonObject::end() const noexcept {
  return members_.end();
}

const JsonMember& JsonObject::MemberAt(std::size_t index) const {
  if (index >= members_.size())
    throw IndexOutOfRangeException("Index was outside the bounds of the object.");
  return members_[index];
}

Json& JsonObject::ValueAt(std::size_t index) {
  if (index >= members_.size())
    throw IndexOutOfRangeException("Index was outside the bounds of the object.");
  return members_[index].value;
}

// Exact, case-sensitive search; -1 when the name is absent. The index is trusted whenever it
// exists, so code that shifts or renames members must rebuild it.
std::ptrdiff_t JsonObject::IndexOf(std::string_view name) const {
  if (index_) {
    auto found = index_->positions.find(name);
    return found == index_->positions.end() ? -1 : static_cast<std::ptrdiff_t>(found->second);
  }
  for (std::size_t i = 0; i < members_.size(); ++i) {
    if (members_[i].name == name) return static_cast<std::ptrdiff_t>(i);
  }
  return -1;
}

const Json* JsonObject::Find(std::string_view name) const {
  const auto i = IndexOf(name);
  return i < 0 ? nullptr : &members_[static_cast<std::size_t>(i)].value;
}

Json* JsonObject::Find(std::string_view name) {
  const auto i = IndexOf(name);
  return i < 0 ? nullptr : &members_[static_cast<std::size_t>(i)].value;
}

const Json* JsonObject::FindIgnoreCase(std::string_view name) const {
  // An exact match wins over an earlier member that differs only in case: with {"ID":1,"id":2},
  // "id" finds 2 and "Id" finds 1. The fallback is a scan in member order, which the index cannot
  // speed up.
  if (const Json* exact = Find(name)) return exact;
  for (const JsonMember& member : members_) {
    if (json_detail::EqualsIgnoreCase(member.name, name)) return &member.value;
  }
  return nullptr;
}

Json* JsonObject::FindIgnoreCase(std::string_view name) {
  return const_cast<Json*>(std::as_const(*this).FindIgnoreCase(name));
}

// The name must not be present already: it is not checked here, and emplace would leave the index
// at the old position. Set and operator[] look it up first.
void JsonObject::Append(std::string name, Json value) {
  members_.push_back({std::move(name), std::move(value)});
  if (index_) {
    // Takes the name from the stored member, since the parameter has been moved from.
    index_->positions.emplace(members_.back().name, members_.size() - 1);
  } else if (members_.size() > json_detail::kIndexThreshold) {
    // Reached when the ninth member is added; the rebuild covers it along with the first eight.
    RebuildIndex();
  }
}

void JsonObject::RebuildIndex() {
  if (members_.size() <= json_detail::kIndexThreshold) {
    index_.reset();
    return;
  }
  index_ = std::make_unique<Index>();
  index_->positions.reserve(members_.size());
  for (std::size_t i = 0; i < members_.size(); ++i) index_->positions.emplace(members_[i].name, i);
}

// Overwriting leaves the member in its place; a new name goes to the end. The returned reference
// should not be kept across a later insertion or removal, which may move the members.
Json& JsonObject::Set(std::string name, Json value) {
  const auto i = IndexOf(name);
  if (i >= 0) {
    Json& slot = members_[static_cast<std::size_t>(i)].value;
    slot = std::move(value);
    return slot;
  }
  Append(std::move(name), std::move(value));
  return members_.back().value;
}

// Inserts a null member when the name is absent, so even a read through this overload can grow the
// object.
Json& JsonObject::operator[](std::string_view name) {
  const auto i = IndexOf(name);
  if (i >= 0) return members_[static_cast<std::size_t>(i)].value;
  Append(std::string(name), Json());
  return members_.back().value;
}

bool JsonObject::Remove(std::string_view name) {
  const auto i = IndexOf(name);
  if (i < 0) return false;
  members_.erase(members_.begin() + i);
  // Erasing moves later members down by one, which makes their indexed positions stale. The
  // rebuild also drops the index when no more than eight members remain.
  if (index_) RebuildIndex();
  return true;
}

void JsonObject::Clear() noexcept {
  members_.clear();
  index_.reset();
}

// Member order does not matter. Names are unique within an object, so with equal sizes it is
// enough to look up the members of one side in the other.
bool operator==(const JsonObject& a, const JsonObject& b) {
  if (a.size() != b.size()) return false;
  for (const JsonMember& member : a) {
    const Json* other = b.Find(member.name);
    if (other == nullptr || !(*other == member.value)) return false;
  }
  return true;
}

// ---- Json ----

Json Json::Parse(std::string_view text) {
  JsonParseError error;
  std::optional<Json> value = TryParse(text, &error);
  if (!value) throw JsonReaderException(std::move(error));
  return std::move(*value);
}

// Returns nothing on failure and fills error only if the caller gave one; on success error is left
// untouched. Comments in the text are accepted, but further content after the root value is an
// error.
std::optional<Json> Json::TryParse(std::string_view text, JsonParseError* error) {
  json_detail::DomBuilder builder(text);
  nlohmann::json::sax_parse(text.begin(), text.end(), &builder,
                            nlohmann::json::input_format_t::json,
                            /*strict=*/true, /*ignore_comments=*/true);
  // The outcome is read from the builder and not from the reader's return value, so a handler that
  // stops the parse has to set failed_.
  if (builder.Failed()) {
    if (error != nullptr) *error = builder.Error();
    return std::nullopt;
  }
  return builder.TakeResult();
}

JsonKind Json::Kind() const noexcept {
  // The numbers are the positions of the alternatives in value_; reordering the variant means
  // changing this switch and the one in TryGetDouble. Double and float, 4 and 5, share one kind.
  switch (value_.index()) {
    case 0:
      return JsonKind::Null;
    case 1:
      return JsonKind::Bool;
    case 2:
      return JsonKind::Integer;
    case 3:
      return JsonKind::Unsigned;
    case 4:
    case 5:
      return JsonKind::Double;
    case 6:
      return JsonKind::String;
    case 7:
      return JsonKind::Array;
    default:
      return JsonKind::Object;
  }
}

bool Json::AsBool() const {
  if (const bool* value = std::get_if<bool>(&value_)) return *value;
  json_detail::ThrowKind("Boolean", Kind());
}

std::int64_t Json::AsInt64() const {
  if (const auto* value = std::get_if<std::int64_t>(&value_)) return *value;
  // A value held as unsigned is reported as an overflow without looking at its size, and floating
  // values are refused as the wrong kind, not rounded.
  if (std::holds_alternative<std::uint64_t>(value_)) {
    throw OverflowException("Value was either too large or too small for an Int64.");
  }
  json_detail::ThrowKind("Int64", Kind());
}

std::uint64_t Json::AsUInt64() const {
  if (const auto* value = std::get_if<std::uint64_t>(&value_)) return *value;
  if (const auto* value = std::get_if<std::int64_t>(&value_)) {
    if (*value < 0)
      throw OverflowException("Value was either too large or too small for a UInt64.");
    return static_cast<std::uint64_t>(*value);
  }
  json_detail::ThrowKind("UInt64", Kind());
}

double Json::AsDouble() const {
  if (auto value = TryGetDouble()) return *value;
  json_detail::ThrowKind("Double", Kind());
}

const std::string& Json::AsString() const {
  if (const auto* value = std::get_if<std::string>(&value_)) return *value;
  json_detail::ThrowKind("String", Kind());
}

const JsonArray& Json::AsArray() const {
  if (const auto* value = std::get_if<JsonArray>(&value_)) return *value;
  json_detail::ThrowKind("Array", Kind());
}

JsonArray& Json::AsArray() {
  return const_cast<JsonArray&>(std::as_const(*this).AsArray());
}

const JsonObject& Json::AsObject() const {
  if (const auto* value = std::get_if<JsonObject>(&value_)) return *value;
  json_detail::ThrowKind("Object", Kind());
}

JsonObject& Json::AsObject() {
  return const_cast<JsonObject&>(std::as_const(*this).AsObject());
}

std::optional<bool> Json::TryGetBool() const noexcept {
  if (const bool* value = std::get_if<bool>(&value_)) return *value;
  return std::nullopt;
}

std::optional<std::int64_t> Json::TryGetInt64() const noexcept {
  if (const auto* value = std::get_if<std::int64_t>(&value_)) return *value;
  return std::nullopt;
}

// Also accepts a signed value that is not negative; TryGetInt64 makes no such conversion in the
// other direction.
std::optional<std::uint64_t> Json::TryGetUInt64() const noexcept {
  if (const auto* value = std::get_if<std::uint64_t>(&value_)) return *value;
  if (const auto* value = std::get_if<std::int64_t>(&value_)) {
    if (*value >= 0) return static_cast<std::uint64_t>(*value);
  }
  return std::nullopt;
}

// Converts whole numbers too; beyond 2^53 in magnitude the result may be rounded.
std::optional<double> Json::TryGetDouble() const noexcept {
  switch (value_.index()) {
    case 2:
      return static_cast<double>(std::get<std::int64_t>(value_));
    case 3:
      return static_cast<double>(std::get<std::uint64_t>(value_));
    case 4:
      return std::get<double>(value_);
    case 5:
      return static_cast<double>(std::get<float>(value_));
    default:
      return std::nullopt;
  }
}

const std::string* Json::TryGetString() const noexcept {
  return std::get_if<std::string>(&value_);
}
const JsonArray* Json::TryGetArray() const noexcept {
  return std::get_if<JsonArray>(&value_);
}
JsonArray* Json::TryGetArray() noexcept {
  return std::get_if<JsonArray>(&value_);
}
const JsonObject* Json::TryGetObject() const noexcept {
  return std::get_if<JsonObject>(&value_);
}
JsonObject* Json::TryGetObject() noexcept {
  return std::get_if<JsonObject>(&value_);
}

std::size_t Json::size() const noexcept {
  if (const auto* array = TryGetArray()) return array->size();
  if (const auto* object = TryGetObject()) return object->size();
  return 0;
}

Json& Json::operator[](std::size_t index) {
  return const_cast<Json&>(std::as_const(*this)[index]);
}

// Throws for a value that is not an array and for an index past the end. Unlike access by name,
// indexing does not turn a null into a container.
const Json& Json::operator[](std::size_t index) const {
  const JsonArray& array = AsArray();
  if (index >= array.size()) {
    throw IndexOutOfRangeException("Index was outside the bounds of the array.");
  }
  return array[index];
}

Json& Json::operator[](std::string_view name) {
  // A null becomes an empty object on first use, so nested members can be assigned without
  // creating each level; other kinds make AsObject throw.
  if (IsNull()) value_ = JsonObject();
  return AsObject()[name];
}

// A missing name and a value that is not an object both read as null, so lookups can be chained
// without checks.
const Json& Json::operator[](std::string_view name) const {
  const Json* found = Find(name);
  return found != nullptr ? *found : json_detail::NullValue();
}

const Json* Json::Find(std::string_view name) const noexcept {
  const JsonObject* object = TryGetObject();
  return object != nullptr ? object->Find(name) : nullptr;
}

Json* Json::Find(std::string_view name) noexcept {
  JsonObject* object = TryGetObject();
  return object != nullptr ? object->Find(name) : nullptr;
}

const Json* Json::FindIgnoreCase(std::string_view name) const noexcept {
  const JsonObject* object = TryGetObject();
  return object != nullptr ? object->FindIgnoreCase(name) : nullptr;
}

// A null becomes an array first; any other kind except an array throws. The reference is good
// until the array next changes.
Json& Json::Add(Json item) {
  if (IsNull()) value_ = JsonArray();
  JsonArray& array = AsArray();
  array.push_back(std::move(item));
  return array.back();
}

Json& Json::Set(std::string name, Json value) {
  if (IsNull()) value_ = JsonObject();
  return AsObject().Set(std::move(name), std::move(value));
}

// Answers false for a value that is not an object, whereas RemoveAt throws for one that is not an
// array.
bool Json::Remove(std::string_view name) {
  JsonObject* object = TryGetObject();
  return object != nullptr && object->Remove(name);
}

void Json::RemoveAt(std::size_t index) {
  JsonArray& array = AsArray();
  if (index >= array.size()) {
    throw IndexOutOfRangeException("Index was outside the bounds of the array.");
  }
  array.erase(array.begin() + static_cast<std::ptrdiff_t>(index));
}

bool operator==(const Json& a, const Json& b) noexcept {
  // Numbers go first because equal ones may be of different kinds, which the kind test below would
  // reject.
  if (a.IsNumber() && b.IsNumber()) return json_detail::NumbersEqual(a, b);
  if (a.Kind() != b.Kind()) return false;
  switch (a.Kind()) {
    case JsonKind::Null:
      return true;
    case JsonKind::Bool:
      return *a.TryGetBool() == *b.TryGetBool();
    case JsonKind::String:
      return *a.TryGetString() == *b.TryGetString();
    case JsonKind::Array:
      return *a.TryGetArray() == *b.TryGetArray();
    case JsonKind::Object:
      return *a.TryGetObject() == *b.TryGetObject();
    default:
      return false;
  }
}

}  // namespace rt
