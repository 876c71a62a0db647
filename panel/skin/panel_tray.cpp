/*
 * Implements the tray icon and its menu using skin texts. Each text is looked up at the moment it
 * is used: the product name for the icon tip when the icon is added, and the two menu captions
 * each time the menu opens. The icon is owned by the panel window, and its notifications come back
 * to that window as kTrayMessage.
 */
#include "panel/skin/panel_tray.h"

#include "panel/skin/caption_reader.h"
#include "panel/skin/layout_reader.h"

namespace zel::skin {

namespace {

// The skin set is read from the file on every call, so the text follows whichever set the file
// names at that moment.
std::string caption(core::Panel& panel, Caption id) {
  ProfileStore& file = panel.skin_file();
  return read_caption(file, id, read_skin_set(file));
}

}  // namespace

void PanelTray::add() {
  // kTrayIcon serves both as the icon's id and as its resource. remove_icon must pass the same id.
  panel_.platform().tray.add_icon(platform::TrayIconSpec{panel_.state().panelWindow, core::resources::kTrayIcon,
                                                         core::kTrayMessage, core::resources::kTrayIcon,
                                                         caption(panel_, Caption::kIdsProduct)});
}

void PanelTray::remove() {
  panel_.platform().tray.remove_icon(panel_.state().panelWindow, core::resources::kTrayIcon);
}

void PanelTray::open_menu() {
  // The items are built each time the menu opens, so a change of skin set shows the next time it
  // opens.
  const platform::MenuItemText items[] = {{core::cmd::kOpenTv, caption(panel_, Caption::kIdmOpenAllFile)},
                                          {core::cmd::kClose, caption(panel_, Caption::kIdmDestroy)}};
  panel_.platform().tray.track_menu(panel_.state().panelWindow, core::resources::kTrayMenu, items);
}

}  // namespace zel::skin
