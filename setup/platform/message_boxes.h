#pragma once
// Message boxes (MessageBoxA), owned by Setup's current window.
#include <cstdint>
#include <string>

#include "common/message_box_codes.h"

namespace zel::setup {

namespace mb = ::zel::mb;
using Answer = MessageBoxAnswer;

struct MessageBoxRequest {
  std::string text;
  std::string caption;
  std::uint32_t style = mb::kOk;
  friend bool operator==(const MessageBoxRequest&, const MessageBoxRequest&) = default;
};

class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  // Modal; returns the button the user chose.
  virtual Answer show(const MessageBoxRequest& request) = 0;
};

}  // namespace zel::setup
