// The failure kind of the packet codecs.
#pragma once

#include <memory>
#include <string_view>

#include "engine/runtime/exception.h"

class ProtoException : public rt::Exception {
 public:
  using rt::Exception::Exception;
  std::string_view TypeName() const noexcept override { return "ProtoException"; }
  std::shared_ptr<rt::Exception> Clone() const override {
    return std::make_shared<ProtoException>(*this);
  }
};
