// The codec plan of a described record, declared apart from the serializer's templates so that
// a record's own header can say where its plan is compiled:
//
//   ENG_MESSAGE_PACK_EXTERN_RECORD(Ns::Record);   // in the record's header, at global scope
//   ENG_MESSAGE_PACK_RECORD(Ns::Record);          // in one .cpp that includes the serializer
//
// Every other file then writes and reads the record through the plan compiled there, instead
// of compiling the plans of the record and of everything it holds once more.
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace eng {

class MessagePackWriter;
class MessagePackReader;

namespace message_pack_detail {

// One member's writer or reader: a plain function and the small state it works on (a field's
// member pointer, or the address of a property's description). Fields of one type share one
// function, so a record compiles a function per member type rather than one per member.
template <class Stream, class Target>
class MemberThunk {
 public:
  using Call = void (*)(const MemberThunk&, Stream&, Target);

  MemberThunk() = default;
  template <class State>
  MemberThunk(Call call, const State& state) : call_(call) {
    static_assert(std::is_trivially_copyable_v<State> && sizeof(State) <= kStateSize,
                  "a member thunk keeps a small trivially copyable state");
    std::memcpy(state_, &state, sizeof(State));
  }

  explicit operator bool() const { return call_ != nullptr; }
  void operator()(Stream& stream, Target target) const { call_(*this, stream, target); }

  template <class State>
  State Get() const {
    State state;
    std::memcpy(&state, state_, sizeof(State));
    return state;
  }

 private:
  static constexpr std::size_t kStateSize = 2 * sizeof(void*);
  Call call_ = nullptr;
  alignas(void*) unsigned char state_[kStateSize] = {};
};

using RecordWriter = MemberThunk<MessagePackWriter, const void*>;
using RecordReader = MemberThunk<MessagePackReader, void*>;

// How a record is written and read, worked out once from its description: the element
// writers by position (array form) or in declaration order (map form), and the readers by
// key. The thunks take the record by address, so every record's plan is the same type and
// only the thunks' functions are compiled per record.
struct RecordPlanData {
  bool text_keys = false;
  std::vector<RecordWriter> writers;                        // array form: index = key; empty = nil
  std::vector<std::pair<std::string, RecordWriter>> named;  // map form, in order
  std::vector<RecordReader> readers;                        // array form: index = key
  std::vector<std::pair<std::string, RecordReader>> named_readers;
  // The property descriptions that the thunks point at.
  std::vector<std::shared_ptr<const void>> properties;
};

// A record's body as an array or map, through its plan (message_pack_serializer.cpp).
void WritePlannedBody(MessagePackWriter& w, const RecordPlanData& plan, const void* record);
void ReadPlannedBody(MessagePackReader& r, const RecordPlanData& plan, void* record);

// One record type's plan.
template <class T>
struct RecordPlan : RecordPlanData {
  using Writer = RecordWriter;
  using Reader = RecordReader;

  static const RecordPlan& Get() {
    static const RecordPlan plan = Build();
    return plan;
  }

 private:
  // Defined in message_pack_serializer.h, not inline, so that an explicit instantiation
  // declaration keeps other files from compiling it.
  static RecordPlan Build();
};

// A record's body as an array or map, without the nil and union handling around it.
template <class T>
void WriteRecordBody(MessagePackWriter& w, const T& record);
template <class T>
void ReadRecordBody(MessagePackReader& r, T& record);

}  // namespace message_pack_detail
}  // namespace eng

#define ENG_MESSAGE_PACK_EXTERN_RECORD(...)                                      \
  extern template struct ::eng::message_pack_detail::RecordPlan<__VA_ARGS__>;    \
  extern template void ::eng::message_pack_detail::WriteRecordBody<__VA_ARGS__>( \
      ::eng::MessagePackWriter&, const __VA_ARGS__&);                            \
  extern template void ::eng::message_pack_detail::ReadRecordBody<__VA_ARGS__>(  \
      ::eng::MessagePackReader&, __VA_ARGS__&)

#define ENG_MESSAGE_PACK_RECORD(...)                                                               \
  template struct ::eng::message_pack_detail::RecordPlan<__VA_ARGS__>;                             \
  template void ::eng::message_pack_detail::WriteRecordBody<__VA_ARGS__>(                          \
      ::eng::MessagePackWriter&, const __VA_ARGS__&);                                              \
  template void ::eng::message_pack_detail::ReadRecordBody<__VA_ARGS__>(::eng::MessagePackReader&, \
                                                                        __VA_ARGS__&)
