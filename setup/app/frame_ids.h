#pragma once
// The numbers and names Setup's own windows use: timers, the registered
// message, the titles of other programs' windows it looks for, and the looks
// of the background window.
#include <cstdint>
#include <string_view>

namespace zel::setup::app {

// Timers of the background window: the install or the uninstall starts from
// one of them once the message loop runs.
inline constexpr std::uintptr_t kInstallTimer = 101;
inline constexpr std::uintptr_t kUninstallTimer = 102;
inline constexpr std::uint32_t kFrameTimerMilliseconds = 50;

// The copy dialog's timer: the copy runs from its first tick.
inline constexpr std::uintptr_t kCopyTimer = 101;
inline constexpr std::uint32_t kCopyTimerMilliseconds = 50;

// The background window's title; the install sequence closes the window
// that carries it.
inline constexpr std::string_view kFrameTitle = "Setup";
inline constexpr std::string_view kFrameClass = "ZentavioSetupFrame";

// Sent (registered, wParam 0, lParam 0) to the schedule program's window when
// the background window is made; the trailing blank belongs to the name.
inline constexpr std::string_view kScheduleMessageName = "Message - Uninstall Schedule Recording ";
inline constexpr std::string_view kScheduleWindowTitle = "Schedule Recording";
// Sent WM_CLOSE when the background window goes.
inline constexpr std::string_view kZovaderuTitle = "zovaderu";

// "Zentavio Tessaro " + version + " Setup."
inline constexpr std::string_view kProductVersion = "2.29.0.400";

// Looks of the background window.
struct Rgb {
  std::uint8_t red, green, blue;
};
inline constexpr Rgb kFrameBackground{0, 0, 96};
inline constexpr Rgb kTitleColour{255, 255, 255};
inline constexpr int kTitleX = 12;
inline constexpr int kTitleY = 8;
inline constexpr int kTitleFontHeight = 36;
inline constexpr std::string_view kTitleFontFace = "Times New Roman";
// Bitmap 141 is stretched onto this, centred in the client area.
inline constexpr int kPictureWidth = 640;
inline constexpr int kPictureHeight = 480;

// The bars of the copy dialog and the uninstall page.
inline constexpr Rgb kBarBackground{192, 192, 192};
inline constexpr Rgb kCopyBarColour{0, 255, 0};
inline constexpr Rgb kUninstallBarColour{255, 0, 0};
// WM_SYSCOMMAND SC_MOVE + HTCAPTION: drags a window by any point of it.
inline constexpr std::uintptr_t kDragByBody = 0xF012;

}  // namespace zel::setup::app
