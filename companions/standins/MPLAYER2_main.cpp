// The stand-in for the media player the medium carries.
#include "companions/standins/standin_window.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
  static const zel::standin::StandIn kStandIn{"Zentavio Media Player Stand-in", "Media Player",
                                              "Stand-in for the media player. It plays nothing."};
  return zel::standin::run_stand_in(kStandIn, instance, show);
}
