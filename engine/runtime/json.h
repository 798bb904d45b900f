// One JSON value type for every reader and writer of the client: server bodies, data tables,
// stored models, configuration files.
//
// Kinds follow what the managed JSON reader hands to the client's code: null, booleans,
// whole numbers (signed 64-bit; non-negative ones above the signed range as unsigned 64-bit),
// floating numbers (64-bit), texts, arrays and objects. Objects keep their members in the
// order they were read or added, since member order shows in written texts and in the order
// the client walks them.
//
// Reading (Parse/TryParse):
//  - a number without fraction or exponent is a whole number: signed 64-bit when it fits,
//    else unsigned 64-bit, else a 64-bit floating number (as the managed reader falls back);
//    "-0" is the whole number 0, "-0.0" the floating -0.0;
//  - a repeated member name replaces the earlier value in the earlier position (the managed
//    object reader's rule);
//  - comments (// and /* */) are skipped; a UTF-8 byte order mark is skipped;
//  - an empty text is an error, as is anything after the first value;
//  - texts nested deeper than 256 arrays or objects are refused (values are destroyed,
//    compared and written recursively).
// Writing (ToString): see json_writer.cpp; texts escape only what the common .NET writer
// escapes by default, floating numbers use the shortest round-trip text with ".0" added
// to whole values ("1.0"), NaN and infinities are written as the texts "NaN", "Infinity",
// "-Infinity".
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/runtime/exception.h"

namespace rt {

class Json;
struct JsonMember;
using JsonArray = std::vector<Json>;

enum class JsonKind : std::uint8_t { Null, Bool, Integer, Unsigned, Double, String, Array, Object };

// Failures of the JSON reader and of the record mapping, with the managed kinds' names.
class JsonException : public Exception {
 public:
  using Exception::Exception;
  std::string_view TypeName() const noexcept override { return "Newtonsoft.Json.JsonException"; }
  std::shared_ptr<Exception> Clone() const override;
};

// Where a text stopped being JSON. Line and position are 1-based; position counts code
// points on the line up to and including the offending one.
struct JsonParseError {
  std::string reason;  // what the reader found, without the location
  std::string path;    // member path of the value being read, e.g. "items[2].name"
  std::size_t line = 0;
  std::size_t position = 0;
  std::size_t offset = 0;  // byte offset into the text
  // "<reason> Path '<path>', line <l>, position <p>."
  std::string Message() const;
};

class JsonReaderException : public JsonException {
 public:
  explicit JsonReaderException(JsonParseError error)
      : JsonException(error.Message()), error_(std::move(error)) {}
  const JsonParseError& Error() const noexcept { return error_; }
  std::size_t LineNumber() const noexcept { return error_.line; }
  std::size_t LinePosition() const noexcept { return error_.position; }
  const std::string& Path() const noexcept { return error_.path; }
  std::string_view TypeName() const noexcept override {
    return "Newtonsoft.Json.JsonReaderException";
  }
  std::shared_ptr<Exception> Clone() const override;

 private:
  JsonParseError error_;
};

// A value that does not fit the record member it is read into.
class JsonSerializationException : public JsonException {
 public:
  using JsonException::JsonException;
  std::string_view TypeName() const noexcept override {
    return "Newtonsoft.Json.JsonSerializationException";
  }
  std::shared_ptr<Exception> Clone() const override;
};

// Members in insertion order. Lookups scan small objects and use a name index once an object
// grows past a few members, so wide objects (word lists, keyed maps) stay fast.
class JsonObject {
 public:
  using const_iterator = std::vector<JsonMember>::const_iterator;

  JsonObject();
  JsonObject(std::initializer_list<JsonMember> members);
  JsonObject(const JsonObject& other);
  JsonObject(JsonObject&& other) noexcept;
  JsonObject& operator=(const JsonObject& other);
  JsonObject& operator=(JsonObject&& other) noexcept;
  ~JsonObject();

  std::size_t size() const noexcept;
  bool empty() const noexcept;
  const_iterator begin() const noexcept;
  const_iterator end() const noexcept;
  const JsonMember& MemberAt(std::size_t index) const;
  Json& ValueAt(std::size_t index);

  // Exact (ordinal) name match.
  const Json* Find(std::string_view name) const;
  Json* Find(std::string_view name);
  // Exact match first; else the first member, in order, whose name equals `name` ignoring
  // case (ordinal ignore-case: simple upper-case mapping per code point).
  const Json* FindIgnoreCase(std::string_view name) const;
  Json* FindIgnoreCase(std::string_view name);
  bool Contains(std::string_view name) const { return Find(name) != nullptr; }
  // Index of the member, or -1.
  std::ptrdiff_t IndexOf(std::string_view name) const;

  // Replaces the value of an existing member in place, else appends a member.
  Json& Set(std::string name, Json value);
  // The member's value, appending a null member when there is none.
  Json& operator[](std::string_view name);
  // Removes the member; false when there is none. Later members keep their order.
  bool Remove(std::string_view name);
  void Clear() noexcept;

  // Same member names with equal values; member order does not count.
  friend bool operator==(const JsonObject& a, const JsonObject& b);

 private:
  struct Index;
  void RebuildIndex();
  void Append(std::string name, Json value);

  std::vector<JsonMember> members_;
  std::unique_ptr<Index> index_;
};

// Text layout of a written value.
enum class JsonFormatting : std::uint8_t {
  None,      // compact: no white space at all
  Indented,  // two spaces per level, "name": value, one member or item per line ("\n")
};

class Json {
 public:
  Json() noexcept = default;
  Json(std::nullptr_t) noexcept {}
  Json(bool value) noexcept : value_(value) {}
  template <class T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool> &&
                                          !std::is_same_v<T, char>,
                                      int> = 0>
  Json(T value) noexcept {
    if constexpr (std::is_signed_v<T>) {
      value_ = static_cast<std::int64_t>(value);
    } else if (static_cast<std::uint64_t>(value) <= static_cast<std::uint64_t>(INT64_MAX)) {
      value_ = static_cast<std::int64_t>(value);
    } else {
      value_ = static_cast<std::uint64_t>(value);
    }
  }
  Json(double value) noexcept : value_(value) {}
  // Kept as single precision so it is written with the float's own shortest text
  // (0.1f as "0.1", not "0.10000000149011612").
  Json(float value) noexcept : value_(value) {}
  Json(const char* value) : value_(std::string(value)) {}
  Json(char* value) : Json(static_cast<const char*>(value)) {}
  // Other pointers would silently become booleans.
  template <class T>
  Json(T*) = delete;
  Json(std::string value) noexcept : value_(std::move(value)) {}
  Json(std::string_view value) : value_(std::string(value)) {}
  Json(JsonArray value) noexcept : value_(std::move(value)) {}
  Json(JsonObject value) noexcept : value_(std::move(value)) {}

  static Json NewArray() { return Json(JsonArray{}); }
  static Json NewObject() { return Json(JsonObject{}); }

  // Parses one JSON text. Throws JsonReaderException on malformed input.
  static Json Parse(std::string_view text);
  // As Parse; on malformed input gives nullopt and fills *error when given.
  static std::optional<Json> TryParse(std::string_view text, JsonParseError* error = nullptr);

  JsonKind Kind() const noexcept;
  bool IsNull() const noexcept { return Kind() == JsonKind::Null; }
  bool IsBool() const noexcept { return Kind() == JsonKind::Bool; }
  // A whole number, signed or unsigned.
  bool IsInteger() const noexcept {
    return Kind() == JsonKind::Integer || Kind() == JsonKind::Unsigned;
  }
  bool IsDouble() const noexcept { return Kind() == JsonKind::Double; }
  bool IsNumber() const noexcept { return IsInteger() || IsDouble(); }
  bool IsString() const noexcept { return Kind() == JsonKind::String; }
  bool IsArray() const noexcept { return Kind() == JsonKind::Array; }
  bool IsObject() const noexcept { return Kind() == JsonKind::Object; }
  // A floating number that came from a float (written with single-precision text).
  bool IsSingle() const noexcept { return std::holds_alternative<float>(value_); }

  // Exact-kind reads; a value of another kind throws InvalidOperationException.
  bool AsBool() const;
  // A whole number; an unsigned one above the signed range throws OverflowException.
  std::int64_t AsInt64() const;
  // A whole number; a negative one throws OverflowException.
  std::uint64_t AsUInt64() const;
  // Any number (whole numbers converted).
  double AsDouble() const;
  const std::string& AsString() const;
  const JsonArray& AsArray() const;
  JsonArray& AsArray();
  const JsonObject& AsObject() const;
  JsonObject& AsObject();

  // Exact-kind reads that give nothing instead of throwing (also when out of range).
  std::optional<bool> TryGetBool() const noexcept;
  std::optional<std::int64_t> TryGetInt64() const noexcept;
  std::optional<std::uint64_t> TryGetUInt64() const noexcept;
  std::optional<double> TryGetDouble() const noexcept;
  const std::string* TryGetString() const noexcept;
  const JsonArray* TryGetArray() const noexcept;
  JsonArray* TryGetArray() noexcept;
  const JsonObject* TryGetObject() const noexcept;
  JsonObject* TryGetObject() noexcept;

  // Items of an array or members of an object; 0 for any other kind.
  std::size_t size() const noexcept;
  bool empty() const noexcept { return size() == 0; }

  // Array item; throws IndexOutOfRangeException past the end, InvalidOperationException when
  // this is not an array.
  Json& operator[](std::size_t index);
  const Json& operator[](std::size_t index) const;
  // Any integer index (so json[0] is not taken for a null member name).
  template <class I,
            std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, std::size_t>, int> = 0>
  Json& operator[](I index) {
    return (*this)[static_cast<std::size_t>(index)];
  }
  template <class I,
            std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, std::size_t>, int> = 0>
  const Json& operator[](I index) const {
    return (*this)[static_cast<std::size_t>(index)];
  }
  // Object member. The mutable form turns a null value into an empty object and appends a
  // null member when missing; the const form gives a null value for a missing member or a
  // value that is not an object, so lookups can be chained.
  Json& operator[](std::string_view name);
  const Json& operator[](std::string_view name) const;
  Json& operator[](const char* name) { return (*this)[std::string_view(name)]; }
  const Json& operator[](const char* name) const { return (*this)[std::string_view(name)]; }

  // Member lookups on an object; nullptr for a missing member or when this is not an object.
  const Json* Find(std::string_view name) const noexcept;
  Json* Find(std::string_view name) noexcept;
  const Json* FindIgnoreCase(std::string_view name) const noexcept;
  bool Contains(std::string_view name) const noexcept { return Find(name) != nullptr; }

  // Appends to an array (a null value becomes an empty array first).
  Json& Add(Json item);
  // Sets an object member (a null value becomes an empty object first).
  Json& Set(std::string name, Json value);
  // Removes an object member; false when there is none or this is not an object.
  bool Remove(std::string_view name);
  // Removes an array item; throws IndexOutOfRangeException past the end.
  void RemoveAt(std::size_t index);

  // Deep equality. Numbers compare by value across kinds (1 == 1u == 1.0); object member
  // order does not count, array order does.
  friend bool operator==(const Json& a, const Json& b) noexcept;

  std::string ToString(JsonFormatting formatting = JsonFormatting::None) const;

 private:
  std::variant<std::nullptr_t, bool, std::int64_t, std::uint64_t, double, float, std::string,
               JsonArray, JsonObject>
      value_;
};

struct JsonMember {
  std::string name;
  Json value;
  friend bool operator==(const JsonMember& a, const JsonMember& b) {
    return a.name == b.name && a.value == b.value;
  }
};

// ---- record mapping (json_record.h walks the descriptions; these are its light parts) ----

// Which members a record's JSON form holds.
enum class JsonRecordStyle : std::uint8_t {
  // The general JSON reader and writer: public fields and public properties (computed ones
  // written only, read-only fields written only), nulls written as null.
  Reader,
  // The engine's own serializer (stored game models): public fields and fields marked
  // "SerializeField", no properties; a null text is written as "" and a null list as [].
  EngineSerializer,
};

struct JsonWriteOptions {
  JsonRecordStyle style = JsonRecordStyle::Reader;
};

struct JsonReadOptions {
  JsonRecordStyle style = JsonRecordStyle::Reader;
  // Member names match field names exactly first, then without regard to letter case.
  bool ignore_case = true;
};

// State of one lenient read: the options and the path of the value being read, for the
// messages of JsonSerializationException ("... Path 'items[2].Code'.").
class JsonReadContext {
 public:
  explicit JsonReadContext(JsonReadOptions options = {}) : options_(options) {}

  const JsonReadOptions& Options() const noexcept { return options_; }

  // The member finder of the reader's options (exact, then ignore-case when asked).
  const Json* FindMember(const JsonObject& object, std::string_view name) const;

  // Path segments; names must outlive the segment (description literals, JSON keys).
  void EnterMember(std::string_view name) { path_.push_back({name, kNoIndex}); }
  void EnterIndex(std::size_t index) { path_.push_back({{}, index}); }
  void Leave() noexcept { path_.pop_back(); }
  std::string Path() const;

  // Throws JsonSerializationException with the path appended.
  [[noreturn]] void Fail(std::string_view message) const;
  // "Error converting value <value> to type '<type>'."
  [[noreturn]] void FailConversion(const Json& value, std::string_view type_name) const;

 private:
  static constexpr std::size_t kNoIndex = static_cast<std::size_t>(-1);
  struct Segment {
    std::string_view name;
    std::size_t index;
  };
  JsonReadOptions options_;
  std::vector<Segment> path_;
};

// Gives the managed name of a target type, for failure messages only (rt::TypeName<T>).
using JsonTypeName = std::string (*)();

// Lenient scalar reads used by the record mapping; each throws JsonSerializationException
// (through the context) for a value it cannot take, naming the target type by `type_name`.
//  - whole numbers: a whole number in range; a floating one rounded half to even; a text
//    in the managed integer style (blanks around, one sign); not booleans, not null;
//  - floating numbers: any number; a text in the managed float style ("1,000.5", "1e5",
//    "NaN", "Infinity", "-Infinity");
//  - booleans: true/false; a number (non-zero is true); the texts "true"/"false" in any case;
//  - texts: a text; a number or boolean as its invariant text ("5", "1.5", "True"); null
//    gives nullopt.
std::int64_t JsonReadSigned(const Json& value, std::int64_t min, std::int64_t max,
                            JsonTypeName type_name, JsonReadContext& context);
std::uint64_t JsonReadUnsigned(const Json& value, std::uint64_t max, JsonTypeName type_name,
                               JsonReadContext& context);
double JsonReadDouble(const Json& value, JsonTypeName type_name, JsonReadContext& context);
float JsonReadFloat(const Json& value, JsonTypeName type_name, JsonReadContext& context);
bool JsonReadBool(const Json& value, JsonReadContext& context);
std::optional<std::string> JsonReadText(const Json& value, JsonReadContext& context);

// Number texts of the writer, shared with the lenient record reader (a number read into a
// text member). Shortest round-trip text in the managed "R" layout: fixed notation while the
// decimal exponent is at least -4 and below the type's precision (15 for double, 7 for
// float, or the digit count when longer: 1E+15, 100000000000000, 0.0001, 1E-05), else
// "1.5E+300" style; "NaN", "Infinity", "-Infinity".
// No ".0" is added here; the writer adds it.
std::string JsonDoubleText(double value);
std::string JsonFloatText(float value);

}  // namespace rt

// Declares a described record's JSON entry points (defined by RT_JSON_DEFINE in its .cpp,
// see json_record.h); use in the record's namespace.
#define RT_JSON_DECLARE(Type)                                                         \
  ::rt::Json ToJson(const Type& value, const ::rt::JsonWriteOptions& options = {});   \
  void FromJson(const ::rt::Json& json, Type& value, ::rt::JsonReadContext& context); \
  inline void FromJson(const ::rt::Json& json, Type& value,                           \
                       const ::rt::JsonReadOptions& options = {}) {                   \
    ::rt::JsonReadContext context(options);                                           \
    FromJson(json, value, context);                                                   \
  }
