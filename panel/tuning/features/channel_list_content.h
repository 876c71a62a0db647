#pragma once
// The side wing's channel list: what it shows, what its reports do, and the
// command that refills it while it is open (44002, from the fully-scan
// dialog).
//
// This is the ChannelListWindow role the rest of the panel calls: refill()
// reads the channel ranges again, computes the lines of the list's mode
// (channels::list_lines: the FM list in FM mode, else the fully-scan list
// with [vorne] UseFullScan "TRUE", else the active band's list; nothing for
// a video input), each with the FM icon in FM mode and the TV icon
// otherwise, and hands them to the list window. The other operations go to
// the list window as they are.
//
// The window's reports (kChannelListMessage), by the line last handed over:
//  - activation (not for a video input) tunes the entry: in FM mode 2017
//    (sent) with the code, stored as [TVTuner] FMChannel and shown; with
//    UseFullScan "TRUE" 8000 with the entry, stored as [FREQCHLIST]
//    CHANNELNOW; else 8000 with the channel, which becomes the current
//    channel, is shown and stored as the band's channel;
//  - a right click opens the channel name dialog for the entry;
//  - a key goes through the panel's keyboard map, without its gate.
#include <optional>
#include <string>
#include <vector>

#include "panel/core/panel.h"
#include "panel/tuning/features/channel_name_dialog.h"

namespace zel::tuning {

class ChannelListContent final : public core::ChannelListWindow {
 public:
  // The hub and the list window outlive the object.
  ChannelListContent(core::Panel& panel, core::ChannelListWindow& window);
  ChannelListContent(const ChannelListContent&) = delete;
  ChannelListContent& operator=(const ChannelListContent&) = delete;

  void refill() override;
  void set_items(std::span<const core::ChannelListItem> items) override;
  void show(bool shown) override { window_.show(shown); }
  void destroy() override { window_.destroy(); }
  platform::WindowId window() override { return window_.window(); }

 private:
  // The line at `index` of the list as last filled; nullopt outside it.
  std::optional<std::string> line(std::intptr_t index) const;
  void on_list_event(std::uintptr_t event, std::intptr_t argument);
  void activate(const std::string& line);

  core::Panel& panel_;
  core::ChannelListWindow& window_;
  std::vector<std::string> lines_;
  ChannelNameDialog name_dialog_;
};

}  // namespace zel::tuning
