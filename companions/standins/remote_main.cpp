// The remote-control agent's stand-in: one window of class "Zentavio Hovra"
// titled "Remote"; a second start leaves the running one alone.
#include "companions/standins/standin_window.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
  static const zel::standin::StandIn kStandIn{"Zentavio Hovra", "Remote",
                                              "Stand-in for the remote-control agent. It reads no remote control.",
                                              true};
  return zel::standin::run_stand_in(kStandIn, instance, show);
}
