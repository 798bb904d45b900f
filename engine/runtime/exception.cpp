#include "engine/runtime/exception.h"

namespace rt {

std::shared_ptr<Exception> Exception::Clone() const {
  return std::make_shared<Exception>(*this);
}

#define RT_DEFINE_EXCEPTION_CLONE(Name, Base, FullName) \
  std::shared_ptr<Exception> Name::Clone() const {      \
    return std::make_shared<Name>(*this);               \
  }

RT_EXCEPTION_KINDS(RT_DEFINE_EXCEPTION_CLONE)

#undef RT_DEFINE_EXCEPTION_CLONE

}  // namespace rt
