#include "net/wire/message_pack_initializer.h"

#include "engine/runtime/exception.h"
#include "engine/runtime/static_reset.h"
#include "net/wire/generated_client_initializer.h"

#include <vector>

namespace message_pack_initializer_detail {

// The engine's value types have compile-time formatters, so the standard resolver serves
// them; this entry keeps their place (and name) in the chain.
class EngineTypesResolver final : public eng::IMessagePackFormatterResolver {
 public:
  const void* GetFormatter(std::type_index, const void* standard) const override {
    return standard;
  }
  std::string Name() const override { return "MessagePack.EngineTypes.EngineTypesResolver"; }
};

const EngineTypesResolver& EngineTypes() {
  static const EngineTypesResolver instance;
  return instance;
}

using Slots =
    std::array<const eng::IMessagePackFormatterResolver*, MessagePackInitializer::kSlotCount>;

Slots DefaultSlots() {
  Slots slots{};
  slots[static_cast<std::size_t>(MessagePackInitializer::ResolverSlot::RemoteCalls)] =
      &GeneratedClientInitializer::Resolver();
  slots[static_cast<std::size_t>(MessagePackInitializer::ResolverSlot::EngineTypes)] =
      &EngineTypes();
  slots[static_cast<std::size_t>(MessagePackInitializer::ResolverSlot::Standard)] =
      &eng::MessagePackStandardResolver::Instance();
  return slots;
}

Slots& CurrentSlots() {
  static Slots slots = DefaultSlots();
  static const bool registered = rt::StaticReset::Register([] { slots = DefaultSlots(); });
  (void)registered;
  return slots;
}

}  // namespace message_pack_initializer_detail

void MessagePackInitializer::SetResolver(ResolverSlot slot,
                                         const eng::IMessagePackFormatterResolver* resolver) {
  // Once the chain is registered a change re-registers it, which the composite refuses after
  // its first lookup; the slot then keeps its old value, so slots and chain never disagree.
  auto& entry = message_pack_initializer_detail::CurrentSlots()[static_cast<std::size_t>(slot)];
  const auto* previous = entry;
  entry = resolver;
  if (eng::MessagePackCompositeResolver::Instance().Resolvers().empty()) return;
  try {
    RegisterResolvers();
  } catch (...) {
    entry = previous;
    throw;
  }
}

const eng::IMessagePackFormatterResolver* MessagePackInitializer::GetResolver(ResolverSlot slot) {
  return message_pack_initializer_detail::CurrentSlots()[static_cast<std::size_t>(slot)];
}

void MessagePackInitializer::RegisterResolvers() {
  std::vector<const eng::IMessagePackFormatterResolver*> chain;
  for (const auto* resolver : message_pack_initializer_detail::CurrentSlots()) {
    if (resolver != nullptr) chain.push_back(resolver);
  }
  auto& composite = eng::MessagePackCompositeResolver::Instance();
  composite.Register(std::move(chain));
  eng::MessagePackSerializerOptions::SetDefault(
      eng::MessagePackSerializerOptions::Default().WithResolver(composite));
}
