#pragma once
// The channel name dialog (dialog 1327): names the channel-list entry that
// was right-clicked. Captions from the skin file; the entry's key (the item
// text before its first ":") in the read-only edit 1014, its present name in
// edit 1129.
//
// The name is read from [FM channel Name] in FM mode, else from
// [FREQCHLISTNAME] while [vorne] UseFullScan is "TRUE", else from the active
// band's name section; Save (1) writes it to [FREQCHLISTNAME] while
// UseFullScan is "TRUE", else to the FM or the band's section, refills an
// open list and keeps the dialog open. Close (2) ends it.
#include <string>

#include "common/dialog/dialog_view.h"
#include "panel/core/panel.h"

namespace zel::tuning {

inline constexpr int kChannelNameDialog = 1327;
namespace channel_name_control {
inline constexpr dialog::ControlId kKeyLabel = 1127;
inline constexpr dialog::ControlId kKey = 1014;
inline constexpr dialog::ControlId kNameLabel = 1126;
inline constexpr dialog::ControlId kName = 1129;
}  // namespace channel_name_control

class ChannelNameDialog final : public dialog::DialogController {
 public:
  explicit ChannelNameDialog(core::Panel& panel) : panel_(panel) {}
  ChannelNameDialog(const ChannelNameDialog&) = delete;
  ChannelNameDialog& operator=(const ChannelNameDialog&) = delete;

  // Runs the dialog modally for the list line `line`.
  void run(std::string_view line);

  void on_init(dialog::DialogView& view) override;
  void on_command(dialog::DialogView& view, dialog::ControlId control, int notification) override;

 private:
  core::Panel& panel_;
  std::string key_;
};

}  // namespace zel::tuning
