#pragma once
// Message boxes (MessageBoxA), owned by Setup's current window.
#include <cstdint>
#include <string>

namespace zel::setup {

// The MB_ style bits Setup uses.
namespace mb {
inline constexpr std::uint32_t kOk = 0x0;
inline constexpr std::uint32_t kOkCancel = 0x1;
inline constexpr std::uint32_t kAbortRetryIgnore = 0x2;
inline constexpr std::uint32_t kYesNo = 0x4;
inline constexpr std::uint32_t kIconQuestion = 0x20;
inline constexpr std::uint32_t kIconWarning = 0x30;
inline constexpr std::uint32_t kIconInformation = 0x40;
inline constexpr std::uint32_t kDefaultButton2 = 0x100;
}  // namespace mb

// The ID answers of MessageBoxA.
enum class Answer : int { kOk = 1, kCancel = 2, kAbort = 3, kRetry = 4, kIgnore = 5, kYes = 6, kNo = 7 };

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
