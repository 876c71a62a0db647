#pragma once
// The classes and titles of the windows the programs look for with
// FindWindowA: the panel's own, the TV program's and the others around them.
// The panel finds its peers by them, and the uninstaller ends the running
// programs by them. A null class matches any class.
#include <cstddef>
#include <string_view>

namespace zel::window_names {

inline constexpr std::string_view kPanelClass = "Zentavio Driftcam";
inline constexpr std::string_view kPanelTitle = "Panel";
inline constexpr std::string_view kPanelMenuName = "Panel";
inline constexpr std::string_view kTvClass = "Zentavio Hovra";
inline constexpr std::string_view kTvTitle = "Tv";
inline constexpr std::string_view kPlayerClass = "PlayWndMediaPlayer";
inline constexpr std::string_view kPlayerTitle = "PlayWnd Media Player";
inline constexpr std::string_view kTeletextTitle = "Teletext";
inline constexpr std::string_view kStrayRendererTitle = "ActiveMovie Window";
// The schedule window has any class; its title is a skin caption.
inline constexpr std::string_view kScheduleTitleKey = "IDS_RECSCHE_DIALOG";
inline constexpr std::string_view kScheduleTitleDefault = "Schedule Recording Settings";
inline constexpr std::size_t kScheduleTitleBuffer = 50;
inline constexpr std::string_view kTvProgramFile = "video.ex_";

}  // namespace zel::window_names
