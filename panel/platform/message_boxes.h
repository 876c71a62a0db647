#pragma once
// Message boxes (MessageBoxA).
//
// Contract: modal; returns the button the user chose. No caption means the
// system's default caption ("Error" on Windows). No owner means a box that
// belongs to no window.
#include <cstdint>
#include <optional>
#include <string>

#include "common/message_box_codes.h"
#include "common/value_types.h"

namespace zel::platform {

namespace mb = ::zel::mb;
using Answer = MessageBoxAnswer;

struct MessageBoxRequest {
  WindowId owner;
  std::string text;
  std::optional<std::string> caption;
  std::uint32_t type = mb::kOk;
};

class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  virtual Answer show_message_box(const MessageBoxRequest& request) = 0;
};

}  // namespace zel::platform
