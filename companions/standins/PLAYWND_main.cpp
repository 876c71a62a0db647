// The media player window's stand-in, found by its class and title.
#include "companions/standins/standin_window.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
  static const zel::standin::StandIn kStandIn{"PlayWndMediaPlayer", "PlayWnd Media Player",
                                              "Stand-in for the media player window. It plays nothing."};
  return zel::standin::run_stand_in(kStandIn, instance, show);
}
