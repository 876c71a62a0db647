/*
 * Maps virtual-key codes to panel commands and delivers them to the panel window. key_command
 * turns the top-row and numeric-keypad digits into the ten digit commands by offset. It looks
 * every other key up in kKeys, whose post flag chooses posting over sending. press_key delivers
 * that result. key_passes_gate is a separate check that the caller applies before it for the
 * panel's own keys.
 */
#include "panel/core/key_map.h"

#include "panel/core/panel.h"

namespace zel::core {

namespace {

namespace vk {
// Windows virtual-key codes. Letter keys use their uppercase character codes directly in kKeys.
constexpr std::uint32_t kSpace = 0x20;
constexpr std::uint32_t kPageUp = 0x21;
constexpr std::uint32_t kPageDown = 0x22;
constexpr std::uint32_t kUp = 0x26;
constexpr std::uint32_t kDown = 0x28;
constexpr std::uint32_t kDigit0 = 0x30;
constexpr std::uint32_t kDigit9 = 0x39;
constexpr std::uint32_t kNumpad0 = 0x60;
constexpr std::uint32_t kNumpad9 = 0x69;
constexpr std::uint32_t kAdd = 0x6B;
constexpr std::uint32_t kSubtract = 0x6D;
}  // namespace vk

struct KeyRow {
  std::uint32_t key;
  CommandId command;
  bool post;
};

// Searched in order, so a key listed twice would take its first row.
constexpr KeyRow kKeys[] = {
    {vk::kSpace, cmd::kSnapshot, false},     {vk::kPageUp, cmd::kChannelUp, false},
    {vk::kPageDown, cmd::kChannelDown, false}, {vk::kUp, cmd::kUp, false},
    {vk::kDown, cmd::kDown, false},          {'A', cmd::kSoundAdjust, false},
    {'C', cmd::kAirCableSwitch, false},      {'F', cmd::kFullScreen, true},
    {'I', cmd::kNextSource, false},          {'M', cmd::kMute, true},
    {'R', cmd::kRecall, false},              {'S', cmd::kAudioModeKey, true},
    {'V', cmd::kPictureAdjust, false},       {vk::kAdd, cmd::kAddChannel, true},
    {vk::kSubtract, cmd::kRemoveChannel, true},
};

}  // namespace

std::optional<KeyCommand> key_command(std::uint32_t virtual_key) {
  if (virtual_key >= vk::kDigit0 && virtual_key <= vk::kDigit9) {
    // Both digit rows map by offset, so key '7' or numpad 7 gives kDigit0 + 7. Digits are always
    // sent, never posted.
    return KeyCommand{static_cast<CommandId>(cmd::kDigit0 + (virtual_key - vk::kDigit0)), false};
  }
  if (virtual_key >= vk::kNumpad0 && virtual_key <= vk::kNumpad9) {
    return KeyCommand{static_cast<CommandId>(cmd::kDigit0 + (virtual_key - vk::kNumpad0)), false};
  }
  for (const KeyRow& row : kKeys) {
    if (row.key == virtual_key) return KeyCommand{row.command, row.post};
  }
  return std::nullopt;
}

bool key_passes_gate(std::uint32_t virtual_key, const PanelState& s) {
  // Any one of these flags closes the gate. PanelState::busy is not among them.
  const bool busy = s.recording || s.cableScan || s.airScan || s.preview || s.timeShift || s.fmScan ||
                    s.fullScan;
  // Up, Down and F pass even while the gate is closed.
  return !busy || virtual_key == vk::kUp || virtual_key == vk::kDown || virtual_key == 'F';
}

void press_key(Panel& panel, std::uint32_t virtual_key) {
  const std::optional<KeyCommand> key = key_command(virtual_key);
  if (!key) return;
  // Posted commands run after the current message is handled, while sent ones run before press_key
  // returns.
  if (key->post) {
    panel.post_to_self(key->command);
  } else {
    panel.send_to_self(key->command);
  }
}

}  // namespace zel::core
