// Formatter lookup at run time, as the serializer's options carry it: resolvers answer "the
// formatter of type T, or none", a composite asks its resolvers in order and keeps the first
// answer per type, and the process-wide default options say which resolver serializations
// without options of their own use.
//
// Every type still has one encoding (MessagePackFormatter<T>); the chain decides which
// resolver serves it and whether it is served at all. A composite accepts its resolvers only
// before its first lookup, so the chain is fixed once anything has been serialized.
#pragma once

#include <cstdint>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/net/message_pack_serializer.h"
#include "engine/runtime/type_name.h"

namespace eng {

// A formatter reached at run time.
template <class T>
struct MessagePackFormatterFunctions {
  void (*write)(MessagePackWriter&, const T&);
  void (*read)(MessagePackReader&, T&);
};

// Whether MessagePackFormatter<T> exists (the type has a compile-time encoding).
template <class T>
concept HasMessagePackFormatter = requires(MessagePackWriter& w, MessagePackReader& r,
                                           const T& value, T& target) {
  MessagePackFormatter<T>::Write(w, value);
  MessagePackFormatter<T>::Read(r, target);
};

// The compile-time formatter of T as run-time functions; nullptr when T has none.
template <class T>
const MessagePackFormatterFunctions<T>* StandardFormatterOf() {
  if constexpr (HasMessagePackFormatter<T>) {
    static const MessagePackFormatterFunctions<T> functions{
        [](MessagePackWriter& w, const T& value) { MessagePackFormatter<T>::Write(w, value); },
        [](MessagePackReader& r, T& target) { MessagePackFormatter<T>::Read(r, target); }};
    return &functions;
  } else {
    return nullptr;
  }
}

class IMessagePackFormatterResolver {
 public:
  virtual ~IMessagePackFormatterResolver() = default;

  // The formatter (a MessagePackFormatterFunctions<T> of the asked type) or nullptr.
  // `standard` is the type's compile-time formatter, or nullptr when it has none.
  virtual const void* GetFormatter(std::type_index type, const void* standard) const = 0;
  // The resolver's type name, for failure texts.
  virtual std::string Name() const = 0;

  template <class T>
  const MessagePackFormatterFunctions<T>* GetFormatter() const {
    return static_cast<const MessagePackFormatterFunctions<T>*>(
        GetFormatter(typeid(T), StandardFormatterOf<T>()));
  }
};

// Serves every type that has a compile-time formatter: the built-in forms, collections,
// described records and enums.
class MessagePackStandardResolver final : public IMessagePackFormatterResolver {
 public:
  static const MessagePackStandardResolver& Instance();
  const void* GetFormatter(std::type_index, const void* standard) const override {
    return standard;
  }
  std::string Name() const override { return "MessagePack.Resolvers.StandardResolver"; }
  using IMessagePackFormatterResolver::GetFormatter;
};

// Serves a fixed table of types, filled by Add before use; generated resolvers derive from it.
class MessagePackTableResolver : public IMessagePackFormatterResolver {
 public:
  explicit MessagePackTableResolver(std::string name) : name_(std::move(name)) {}

  template <class T>
  void Add() {
    static_assert(HasMessagePackFormatter<T>, "the type has no MessagePack formatter");
    table_[typeid(T)] = StandardFormatterOf<T>();
  }
  template <class T>
  void Add(const MessagePackFormatterFunctions<T>& functions) {
    table_[typeid(T)] = &functions;
  }
  std::size_t Count() const { return table_.size(); }

  const void* GetFormatter(std::type_index type, const void*) const override {
    auto found = table_.find(type);
    return found == table_.end() ? nullptr : found->second;
  }
  std::string Name() const override { return name_; }
  using IMessagePackFormatterResolver::GetFormatter;

 private:
  std::string name_;
  std::unordered_map<std::type_index, const void*> table_;
};

// Asks its resolvers in order; the first answer per type is kept for the life of the
// composite. Thread-safe once registered.
class MessagePackCompositeResolver final : public IMessagePackFormatterResolver {
 public:
  static constexpr std::string_view kRegisterTooLate =
      "Register must call on startup(before use GetFormatter<T>).";

  MessagePackCompositeResolver() = default;
  // The process-wide composite that the start-up set-up fills.
  static MessagePackCompositeResolver& Instance();

  // Replaces the resolver list; throws rt::InvalidOperationException once a lookup was made.
  void Register(std::vector<const IMessagePackFormatterResolver*> resolvers);
  const std::vector<const IMessagePackFormatterResolver*>& Resolvers() const { return resolvers_; }
  // The resolver that served (or would serve) the type; nullptr when none has it.
  const IMessagePackFormatterResolver* ResolverOf(std::type_index type, const void* standard) const;

  const void* GetFormatter(std::type_index type, const void* standard) const override;
  std::string Name() const override { return "MessagePack.Resolvers.StaticCompositeResolver"; }
  using IMessagePackFormatterResolver::GetFormatter;

 private:
  struct Entry {
    const IMessagePackFormatterResolver* resolver;
    const void* formatter;
  };
  Entry Lookup(std::type_index type, const void* standard) const;

  mutable std::mutex mutex_;
  std::vector<const IMessagePackFormatterResolver*> resolvers_;
  mutable std::unordered_map<std::type_index, Entry> cache_;
  mutable bool used_ = false;
};

enum class MessagePackCompression { None, Lz4Block, Lz4BlockArray };

// The settings of one serialization.
class MessagePackSerializerOptions {
 public:
  explicit MessagePackSerializerOptions(const IMessagePackFormatterResolver& resolver)
      : resolver_(&resolver) {}

  // The serializer's own settings: the standard resolver, no compression, depth 500.
  static MessagePackSerializerOptions Standard();
  // The process-wide default (Standard until SetDefault; rt::StaticReset restores it).
  static MessagePackSerializerOptions Default();
  static void SetDefault(const MessagePackSerializerOptions& options);

  const IMessagePackFormatterResolver& Resolver() const { return *resolver_; }
  MessagePackCompression Compression() const { return compression_; }
  int MaximumObjectGraphDepth() const { return max_depth_; }

  MessagePackSerializerOptions WithResolver(const IMessagePackFormatterResolver& resolver) const {
    MessagePackSerializerOptions copy = *this;
    copy.resolver_ = &resolver;
    return copy;
  }

  // The formatter of T; throws MessagePackException naming the type and the resolver when
  // none is registered.
  template <class T>
  const MessagePackFormatterFunctions<T>& GetFormatterWithVerify() const {
    const auto* functions = resolver_->GetFormatter<T>();
    if (functions == nullptr) ThrowNotRegistered(rt::TypeName<T>());
    return *functions;
  }

 private:
  [[noreturn]] void ThrowNotRegistered(const std::string& type_name) const;

  const IMessagePackFormatterResolver* resolver_;
  MessagePackCompression compression_ = MessagePackCompression::None;
  int max_depth_ = MessagePackReader::kDefaultMaxDepth;
};

template <class T>
std::vector<uint8_t> MessagePackSerializer::Serialize(const T& value,
                                                      const MessagePackSerializerOptions& options) {
  const auto& formatter = options.GetFormatterWithVerify<T>();
  MessagePackWriter writer;
  formatter.write(writer, value);
  return writer.TakeBytes();
}

template <class T>
T MessagePackSerializer::Deserialize(std::span<const uint8_t> bytes,
                                     const MessagePackSerializerOptions& options) {
  const auto& formatter = options.GetFormatterWithVerify<T>();
  T value{};
  MessagePackReader reader(bytes, options.MaximumObjectGraphDepth());
  formatter.read(reader, value);
  return value;
}

}  // namespace eng
