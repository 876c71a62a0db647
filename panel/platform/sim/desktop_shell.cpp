// The simulated desktop's notification area, its menus and list windows.
#include <algorithm>

#include "panel/platform/sim/desktop.h"

namespace zel::platform::sim {

namespace {

// Every list window is created under this class with an empty title, so `name_of` and the recorded
// lines show it by this class name.
constexpr std::string_view kListViewClass = "SysListView32";

// A list window's procedure: everything goes to the default.
class ListViewProcedure final : public WindowHandler {
 public:
  std::optional<std::intptr_t> handle(WindowId, const Message&) override { return std::nullopt; }
};

// It holds no state, so one instance serves every list window.
ListViewProcedure list_view_procedure;

}  // namespace

bool Process::add_icon(const TrayIconSpec& icon) {
  // The tip is cut to at most kTrayTipMaxLength characters before recording, so the log line and
  // the stored icon show the same text; a shorter tip is kept whole.
  const std::string tip = icon.tip.substr(0, std::min(icon.tip.size(), kTrayTipMaxLength));
  record("Shell_NotifyIcon(add, " + desktop_.name_of(icon.owner) + ", " + std::to_string(icon.id) + ", message " +
         std::to_string(icon.callback_message) + ", icon " + std::to_string(icon.icon_resource) + ", " + tip + ")");
  // The call is recorded even when it fails, and a failed add leaves any earlier icon for the same
  // owner and id in place.
  if (failing("Shell_NotifyIcon")) return false;
  auto& icons = desktop_.tray_icons_;
  // A second add for the same owner and id replaces the first, so `tray_icons` holds at most one
  // entry per pair, with the newest at the end.
  std::erase_if(icons, [&](const TrayIconState& t) { return t.owner == icon.owner && t.id == icon.id; });
  TrayIconState added{icon, name_};
  added.tip = tip;
  icons.push_back(std::move(added));
  return true;
}

bool Process::remove_icon(WindowId owner, std::uint32_t id) {
  record("Shell_NotifyIcon(delete, " + desktop_.name_of(owner) + ", " + std::to_string(id) + ")");
  // True only when an icon was removed; `fail()` has no effect on removal.
  return std::erase_if(desktop_.tray_icons_,
                       [&](const TrayIconState& t) { return t.owner == owner && t.id == id; }) != 0;
}

void Process::track_menu(WindowId owner, int menu_resource, std::span<const MenuItemText> items) {
  std::string line = "TrackPopupMenu(" + desktop_.name_of(owner) + ", menu " + std::to_string(menu_resource);
  for (const MenuItemText& item : items) line += ", " + std::to_string(item.command) + " " + item.text;
  record(line + ")");
  // The owner is brought to the front through this process's own call before the menu is recorded.
  set_foreground_window(owner);
  MenuRecord menu{desktop_.name_of(owner), menu_resource, {items.begin(), items.end()}, std::nullopt};
  // Each menu uses up the next scripted choice; once the script runs out, `chosen` stays empty and
  // no command is posted.
  if (desktop_.next_menu_choice_ < desktop_.menu_choices_.size()) {
    menu.chosen = desktop_.menu_choices_[desktop_.next_menu_choice_++];
    post_message(owner, command_message(static_cast<std::uint16_t>(*menu.chosen), 0));
  }
  desktop_.menus_.push_back(std::move(menu));
  // The null message is posted after any command, so the owner's queue gets the command first and
  // then the null message.
  post_message(owner, Message{wm::kNull, 0, 0});
}

WindowId Process::create_list_window(WindowId owner, std::span<const int> icons, std::uint32_t notify_message) {
  std::string line = "CreateListWindow(" + desktop_.name_of(owner) + ", icons";
  for (const int icon : icons) line += " " + std::to_string(icon);
  line += ", message " + std::to_string(notify_message) + ")";
  // An owner that is not live gives kNoWindow and a line ending in "= null".
  if (failing("CreateListWindow") || desktop_.live(owner) == nullptr) {
    record(line + " = null");
    return kNoWindow;
  }
  record(line);
  const WindowId id = desktop_.core_.add_window(
      std::string(kListViewClass), "",
      [](WindowId window, const Message& message) { return list_view_procedure.handle(window, message); });
  // The seam's record sits beside the core's window, and its owner is set to this process.
  Desktop::WindowRecord& w = desktop_.windows_[id.value];
  w.state.class_name = kListViewClass;
  w.state.process = name_;
  w.state.style = ws::kPopup;
  w.owner = this;
  desktop_.list_windows_[id.value] = ListWindowState{owner, {icons.begin(), icons.end()}, notify_message, {}};
  return id;
}

void Process::set_list_lines(WindowId list, std::span<const ListLine> lines) {
  record("SetListLines(" + desktop_.name_of(list) + ", " + std::to_string(lines.size()) + ")");
  const auto it = desktop_.list_windows_.find(list.value);
  // The call is recorded in every case, but the lines change only for a known list window that is
  // still live.
  if (it != desktop_.list_windows_.end() && desktop_.live(list)) it->second.lines.assign(lines.begin(), lines.end());
}

void Process::show_list_window(WindowId list, bool shown) {
  // Ids not made by `create_list_window` are ignored without any record.
  if (desktop_.list_windows_.count(list.value) == 0) return;
  show_window(list, shown ? Show::kShow : Show::kHide);
}

void Process::destroy_list_window(WindowId list) {
  // Erasing first makes a second destroy do nothing; afterwards `list_window` gives nullptr.
  if (desktop_.list_windows_.erase(list.value) == 0) return;
  destroy_window(list);
}

void Desktop::script_menu_choices(std::vector<std::uint32_t> commands) {
  menu_choices_ = std::move(commands);
  // A new script replaces the old one and starts from its first command.
  next_menu_choice_ = 0;
}

const ListWindowState* Desktop::list_window(WindowId list) const {
  const auto it = list_windows_.find(list.value);
  return it == list_windows_.end() ? nullptr : &it->second;
}

std::intptr_t Desktop::list_event(WindowId list, ListEvent event, std::intptr_t detail) {
  const ListWindowState* state = list_window(list);
  // An unknown or destroyed list sends nothing and gives 0.
  if (state == nullptr || live(list) == nullptr) return 0;
  // The message is sent at once, so the owner's handler runs inside this call and its result is
  // returned; the event is the first parameter and `detail` the second.
  return deliver(state->owner,
                 Message{state->notify_message, static_cast<std::uintptr_t>(event), detail}, "sent");
}

}  // namespace zel::platform::sim
