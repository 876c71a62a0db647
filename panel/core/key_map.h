#pragma once
// The panel's keyboard map: which command a virtual key gives and whether the
// panel sends or posts it to itself. Used for the panel window's own keys
// (behind the key gate) and for the keys the channel-list window reports
// (without it).
#include <cstdint>
#include <optional>

#include "panel/core/commands.h"
#include "panel/core/panel_state.h"

namespace zel::core {

class Panel;

struct KeyCommand {
  CommandId command;
  bool post;  // PostMessage; otherwise SendMessage
};

// nullopt for a key the map does not list.
std::optional<KeyCommand> key_command(std::uint32_t virtual_key);

// The key gate: while the panel records, scans, previews or runs time shift
// only Up, Down and F get through.
bool key_passes_gate(std::uint32_t virtual_key, const PanelState& state);

// Gives the panel the command of a mapped key; nothing for another key.
void press_key(Panel& panel, std::uint32_t virtual_key);

}  // namespace zel::core
