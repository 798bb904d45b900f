#include "engine/net/message_pack_resolver.h"

#include "engine/runtime/exception.h"
#include "engine/runtime/static_reset.h"

#include <optional>

namespace eng {
namespace message_pack_resolver_detail {

std::optional<MessagePackSerializerOptions>& DefaultSlot() {
  static std::optional<MessagePackSerializerOptions> slot;
  static const bool registered = rt::StaticReset::Register([] { slot.reset(); });
  (void)registered;
  return slot;
}

std::mutex& DefaultMutex() {
  static std::mutex mutex;
  return mutex;
}

}  // namespace message_pack_resolver_detail

const MessagePackStandardResolver& MessagePackStandardResolver::Instance() {
  static const MessagePackStandardResolver instance;
  return instance;
}

MessagePackCompositeResolver& MessagePackCompositeResolver::Instance() {
  static MessagePackCompositeResolver instance;
  static const bool registered = rt::StaticReset::Register([] {
    std::lock_guard<std::mutex> lock(instance.mutex_);
    instance.resolvers_.clear();
    instance.cache_.clear();
    instance.used_ = false;
  });
  (void)registered;
  return instance;
}

void MessagePackCompositeResolver::Register(
    std::vector<const IMessagePackFormatterResolver*> resolvers) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (used_) throw rt::InvalidOperationException(std::string(kRegisterTooLate));
  resolvers_ = std::move(resolvers);
}

MessagePackCompositeResolver::Entry MessagePackCompositeResolver::Lookup(
    std::type_index type, const void* standard) const {
  std::lock_guard<std::mutex> lock(mutex_);
  used_ = true;
  auto found = cache_.find(type);
  if (found != cache_.end()) return found->second;
  Entry entry{nullptr, nullptr};
  for (const auto* resolver : resolvers_) {
    const void* formatter = resolver->GetFormatter(type, standard);
    if (formatter != nullptr) {
      entry = {resolver, formatter};
      break;
    }
  }
  cache_.emplace(type, entry);
  return entry;
}

const IMessagePackFormatterResolver* MessagePackCompositeResolver::ResolverOf(
    std::type_index type, const void* standard) const {
  return Lookup(type, standard).resolver;
}

const void* MessagePackCompositeResolver::GetFormatter(std::type_index type,
                                                       const void* standard) const {
  return Lookup(type, standard).formatter;
}

MessagePackSerializerOptions MessagePackSerializerOptions::Standard() {
  return MessagePackSerializerOptions(MessagePackStandardResolver::Instance());
}

MessagePackSerializerOptions MessagePackSerializerOptions::Default() {
  std::lock_guard<std::mutex> lock(message_pack_resolver_detail::DefaultMutex());
  auto& slot = message_pack_resolver_detail::DefaultSlot();
  return slot ? *slot : Standard();
}

void MessagePackSerializerOptions::SetDefault(const MessagePackSerializerOptions& options) {
  std::lock_guard<std::mutex> lock(message_pack_resolver_detail::DefaultMutex());
  message_pack_resolver_detail::DefaultSlot() = options;
}

void MessagePackSerializerOptions::ThrowNotRegistered(const std::string& type_name) const {
  throw MessagePackException(type_name + " is not registered in resolver: " + resolver_->Name());
}

}  // namespace eng
