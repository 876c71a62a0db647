// The schedule-recording program's stand-in: its window "Schedule Recording",
// which Setup asks to close with the registered uninstall message.
#include "companions/standins/standin_window.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
  static const zel::standin::StandIn kStandIn{
      "Zentavio Schedule Recording", "Schedule Recording",
      "Stand-in for the schedule-recording program. It schedules nothing; Setup's uninstall message closes it.",
      true, "Message - Uninstall Schedule Recording "};
  return zel::standin::run_stand_in(kStandIn, instance, show);
}
