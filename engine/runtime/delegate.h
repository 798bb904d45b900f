// Delegates with the managed runtime's value semantics: null by default, immutable, multicast,
// compared by what they call rather than by the callable object that holds it.
//
//   rt::Delegate<void(int)> d;                       // null; d.Invoke(1) does nothing
//   d = rt::Delegate<void(int)>::Bind(this, &Foo::OnValue);   // identity (this, &Foo::OnValue)
//   d += rt::Bind(this, &Foo::OnOther);              // same, signature taken from the left side
//   auto tick = rt::Delegate<void(int)>([](int) {}); // identity: a creation id
//   d += tick;  d -= tick;                           // removes the last matching run, as C#
//
// Identity rules (what ==, hashing and -= compare):
//   free function   -> the function's address (two delegates of one function are equal);
//   lambda/functor  -> an id taken when the delegate is created from it, so copies of one stored
//                      delegate are equal and two delegates made from the same lambda are not;
//   Bind(obj, &T::M)-> (obj, &T::M), whatever the callable's copies.
//
// Bound targets and liveness: a delegate bound to an object can say whether that object is gone
// (IsTargetGone()). The predicate comes from, in order: the explicit `alive` argument of Bind; a
// weak reference when bound through a std::shared_ptr; or the customisation point
//   std::function<bool()> RtDelegateTargetAlive(const Base* target);
// declared in the namespace of the target's class or of one of its bases (found by
// argument-dependent lookup), through which engine objects report that they were destroyed.
// Invoking an entry whose target is gone raises rt::NullReferenceException instead of calling
// into a dead object.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/runtime/exception.h"

namespace rt {

template <class Signature>
class Delegate;

namespace delegate_detail {

enum class Kind : std::uint8_t { Function, Closure, Method };

// A process-wide increasing counter; never reset because ids only need to be distinct.
std::uint64_t NextClosureId();

// What a delegate entry calls, independent of the std::function that calls it.
struct Identity {
  Kind kind = Kind::Closure;
  const void* target = nullptr;    // Method: the bound object
  const void* type_tag = nullptr;  // Method: the member pointer's type, Function: the signature
  std::array<unsigned char, 16> key{};  // function address, member pointer bytes or closure id

  friend bool operator==(const Identity&, const Identity&) = default;

  std::size_t Hash() const noexcept {
    std::size_t h = static_cast<std::size_t>(kind) * 0x9E3779B97F4A7C15ull;
    auto mix = [&h](std::size_t v) { h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2); };
    mix(reinterpret_cast<std::uintptr_t>(target));
    mix(reinterpret_cast<std::uintptr_t>(type_tag));
    for (std::size_t i = 0; i < key.size(); i += sizeof(std::uint64_t)) {
      std::uint64_t word;
      std::memcpy(&word, key.data() + i, sizeof(word));
      mix(static_cast<std::size_t>(word));
    }
    return h;
  }
};

template <class T>
inline constexpr char kTypeTag = 0;

template <class T>
Identity MakeKeyed(Kind kind, const void* target, const T& bytes) {
  static_assert(sizeof(T) <= 16, "member or function pointer larger than the identity key");
  Identity id;
  id.kind = kind;
  id.target = target;
  id.type_tag = &kTypeTag<T>;
  std::memcpy(id.key.data(), &bytes, sizeof(T));
  return id;
}

inline Identity MakeClosure() {
  Identity id;
  id.kind = Kind::Closure;
  std::uint64_t value = NextClosureId();
  std::memcpy(id.key.data(), &value, sizeof(value));
  return id;
}

template <class T>
concept HasAliveHook = requires(const T* target) {
  { RtDelegateTargetAlive(target) } -> std::convertible_to<std::function<bool()>>;
};

template <class T>
std::function<bool()> AliveHookFor(const T* target) {
  if constexpr (HasAliveHook<T>) {
    return RtDelegateTargetAlive(target);
  } else {
    return {};
  }
}

template <class T>
inline constexpr bool IsStdFunction = false;
template <class Signature>
inline constexpr bool IsStdFunction<std::function<Signature>> = true;

template <class R>
R DefaultResult() {
  if constexpr (std::is_void_v<R>) {
    return;
  } else {
    return R{};
  }
}

}  // namespace delegate_detail

// rt::Bind(obj, &T::M): a method binding whose signature is taken from the delegate or event
// it is converted to (`event += rt::Bind(this, &Foo::OnTap);`).
template <class Obj, class Member>
struct BoundMethod {
  Obj* target;
  Member method;
  std::function<bool()> alive;
};

template <class Obj, class Member>
requires std::is_member_function_pointer_v<Member> BoundMethod<Obj, Member> Bind(
    Obj* target, Member method, std::function<bool()> alive = {}) {
  return {target, method, std::move(alive)};
}

template <class R, class... Args>
class Delegate<R(Args...)> {
 public:
  using Signature = R(Args...);

  Delegate() = default;
  Delegate(std::nullptr_t) {}  // NOLINT: null converts implicitly, as in C#

  // From a free function (or a capture-less function pointer): identity is the address.
  template <class FR, class... FArgs>
  requires std::is_invocable_r_v<R, FR (*)(FArgs...), Args...> Delegate(
      FR (*function)(FArgs...)) {  // NOLINT: implicit, as C#'s method group conversion
    if (function == nullptr) return;
    Single(delegate_detail::MakeKeyed(delegate_detail::Kind::Function, nullptr, function),
           [function](Args... args) -> R { return function(std::forward<Args>(args)...); }, {});
  }

  // From a lambda or functor: identity is a new creation id.
  template <class F>
  requires(!std::is_same_v<std::remove_cvref_t<F>, Delegate> &&
           !std::is_pointer_v<std::remove_cvref_t<F>> &&
           !std::is_function_v<std::remove_cvref_t<F>> &&
           !std::is_same_v<std::remove_cvref_t<F>, std::nullptr_t> &&
           std::is_invocable_r_v<R, std::decay_t<F>&, Args...>)
      Delegate(F&& callable) {  // NOLINT: implicit, as C#'s lambda conversion
    if constexpr (delegate_detail::IsStdFunction<std::remove_cvref_t<F>>) {
      if (!callable) return;  // an empty std::function makes a null delegate
    }
    Single(delegate_detail::MakeClosure(), std::function<R(Args...)>(std::forward<F>(callable)),
           {});
  }

  template <class Obj, class Member>
  Delegate(BoundMethod<Obj, Member> bound)  // NOLINT: rt::Bind converts to the needed delegate
      : Delegate(Bind(bound.target, bound.method, std::move(bound.alive))) {}

  // Bound to an object: identity is (target, method). A null target makes an entry whose
  // target is gone (reported by IsTargetGone, refused by Invoke).
  template <class Obj, class Class, class Fn>
  requires std::derived_from<std::remove_cv_t<Obj>, Class> && std::is_function_v<Fn>
  static Delegate Bind(Obj* target, Fn Class::*method, std::function<bool()> alive = {}) {
    using Member = Fn Class::*;
    static_assert(std::is_invocable_r_v<R, Member, Obj*, Args...>,
                  "method does not match the delegate's signature");
    if (!alive && target != nullptr) alive = delegate_detail::AliveHookFor(target);
    const Class* identity_target = target;
    Delegate d;
    d.Single(
        delegate_detail::MakeKeyed<Member>(delegate_detail::Kind::Method, identity_target, method),
        [target, method](Args... args) -> R {
          return std::invoke(method, target, std::forward<Args>(args)...);
        },
        std::move(alive));
    return d;
  }

  // Bound through shared ownership: holds the target weakly (an owner storing a delegate to
  // itself must not keep itself alive); the target is gone once the last owner lets go.
  template <class Obj, class Class, class Fn>
  requires std::derived_from<std::remove_cv_t<Obj>, Class> && std::is_function_v<Fn>
  static Delegate Bind(const std::shared_ptr<Obj>& target, Fn Class::*method) {
    using Member = Fn Class::*;
    static_assert(std::is_invocable_r_v<R, Member, Obj*, Args...>,
                  "method does not match the delegate's signature");
    std::weak_ptr<Obj> weak = target;
    const Class* identity_target = target.get();
    Delegate d;
    d.Single(
        delegate_detail::MakeKeyed<Member>(delegate_detail::Kind::Method, identity_target, method),
        [weak, method](Args... args) -> R {
          std::shared_ptr<Obj> locked = weak.lock();
          if (!locked) throw NullReferenceException(kGoneMessage);
          return std::invoke(method, locked.get(), std::forward<Args>(args)...);
        },
        [weak] { return !weak.expired(); });
    return d;
  }

  bool IsNull() const noexcept { return list_ == nullptr; }
  explicit operator bool() const noexcept { return list_ != nullptr; }

  // Calls every entry in order; the result is the last entry's (R{} when null). The list is
  // immutable, so a handler that changes the delegate it was called through does not disturb
  // the call in progress.
  R Invoke(Args... args) const {
    if (!list_) return delegate_detail::DefaultResult<R>();
    std::shared_ptr<const std::vector<Entry>> list = list_;
    const std::size_t last = list->size() - 1;
    for (std::size_t i = 0; i < last; ++i) (*list)[i].Call(args...);
    return (*list)[last].Call(std::forward<Args>(args)...);
  }
  R operator()(Args... args) const { return Invoke(std::forward<Args>(args)...); }

  // Appends other's invocation list.
  Delegate& operator+=(const Delegate& other) {
    if (!other.list_) return *this;
    if (!list_) {
      list_ = other.list_;
      return *this;
    }
    auto combined = std::make_shared<std::vector<Entry>>(*list_);
    combined->insert(combined->end(), other.list_->begin(), other.list_->end());
    list_ = std::move(combined);
    return *this;
  }

  // Removes the last run of entries equal to other's whole invocation list; nothing when it
  // does not occur.
  Delegate& operator-=(const Delegate& other) {
    if (!list_ || !other.list_) return *this;
    const std::vector<Entry>& mine = *list_;
    const std::vector<Entry>& theirs = *other.list_;
    if (theirs.size() > mine.size()) return *this;
    for (std::size_t start = mine.size() - theirs.size() + 1; start-- > 0;) {
      bool match = true;
      for (std::size_t j = 0; j < theirs.size() && match; ++j) {
        match = mine[start + j].id == theirs[j].id;
      }
      if (!match) continue;
      if (theirs.size() == mine.size()) {
        list_.reset();
      } else {
        auto rest = std::make_shared<std::vector<Entry>>();
        rest->reserve(mine.size() - theirs.size());
        rest->insert(rest->end(), mine.begin(), mine.begin() + start);
        rest->insert(rest->end(), mine.begin() + start + theirs.size(), mine.end());
        list_ = std::move(rest);
      }
      break;
    }
    return *this;
  }

  friend Delegate operator+(Delegate left, const Delegate& right) { return left += right; }
  friend Delegate operator-(Delegate left, const Delegate& right) { return left -= right; }

  // Same entries in the same order.
  friend bool operator==(const Delegate& a, const Delegate& b) {
    if (a.list_ == b.list_) return true;
    if (!a.list_ || !b.list_ || a.list_->size() != b.list_->size()) return false;
    for (std::size_t i = 0; i < a.list_->size(); ++i) {
      if (!((*a.list_)[i].id == (*b.list_)[i].id)) return false;
    }
    return true;
  }
  friend bool operator==(const Delegate& a, std::nullptr_t) { return a.IsNull(); }

  std::size_t Hash() const noexcept {
    if (!list_) return 0;
    std::size_t h = list_->size();
    for (const Entry& e : *list_) h = h * 31 + e.id.Hash();
    return h;
  }

  // The single-entry delegates this one calls, in order (empty when null).
  std::vector<Delegate> GetInvocationList() const {
    std::vector<Delegate> result;
    if (!list_) return result;
    result.reserve(list_->size());
    for (const Entry& e : *list_) {
      Delegate single;
      single.list_ = std::make_shared<const std::vector<Entry>>(1, e);
      result.push_back(std::move(single));
    }
    return result;
  }
  std::size_t InvocationCount() const noexcept { return list_ ? list_->size() : 0; }

  // Of the last entry, as C#'s Delegate.Target/Method describe a multicast delegate.
  // A closure counts as having a target (its captured state), a free function does not.
  bool HasTarget() const noexcept {
    if (!list_) return false;
    const Entry& e = list_->back();
    return e.id.kind == delegate_detail::Kind::Closure ||
           (e.id.kind == delegate_detail::Kind::Method && e.id.target != nullptr);
  }
  bool IsStatic() const noexcept {
    return list_ && list_->back().id.kind == delegate_detail::Kind::Function;
  }
  const void* Target() const noexcept { return list_ ? list_->back().id.target : nullptr; }
  // Whether some entry is bound to an object that is null or reported gone.
  bool IsTargetGone() const {
    if (!list_) return false;
    for (const Entry& e : *list_) {
      if (e.IsGone()) return true;
    }
    return false;
  }

 private:
  static constexpr const char* kGoneMessage =
      "Object reference not set to an instance of an object.";

  struct Callable {
    std::function<R(Args...)> call;
    std::function<bool()> alive;
  };

  struct Entry {
    delegate_detail::Identity id;
    std::shared_ptr<const Callable> callable;

    bool IsGone() const {
      if (id.kind != delegate_detail::Kind::Method) return false;
      if (id.target == nullptr) return true;
      return callable->alive && !callable->alive();
    }

    template <class... CallArgs>
    R Call(CallArgs&&... args) const {
      if (IsGone()) throw NullReferenceException(kGoneMessage);
      return callable->call(std::forward<CallArgs>(args)...);
    }
  };

  void Single(delegate_detail::Identity id, std::function<R(Args...)> call,
              std::function<bool()> alive) {
    auto callable = std::make_shared<const Callable>(Callable{std::move(call), std::move(alive)});
    list_ = std::make_shared<const std::vector<Entry>>(1, Entry{id, std::move(callable)});
  }

  std::shared_ptr<const std::vector<Entry>> list_;
};

}  // namespace rt

template <class Signature>
struct std::hash<rt::Delegate<Signature>> {
  std::size_t operator()(const rt::Delegate<Signature>& d) const noexcept { return d.Hash(); }
};
