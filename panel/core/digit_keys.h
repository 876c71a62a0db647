#pragma once
// The digit keys (40100 to 40109, digit = command - 40100): channel entry for
// the TV sources and frequency entry for the FM radio. Ignored in standby,
// while busy and for a video input. Also the DigitEntry role: reset() drops
// the FM digits typed so far, as every source command does.
//
// TV entry (channels::take_tv_digit): each digit taken is posted to the TV
// window as the number so far (2009, which does not tune). The list limit is
// read at every digit: [FREQCHLIST] ALLCH with [vorne] UseFullScan "TRUE",
// else the band's last channel ([HOVRA] Maxair or Max). An incomplete entry
// (re)starts the 2000 ms time-out (timer 118); a complete one posts the
// panel that timer's tick, so the commit runs next.
//
// Commit (timer 118): nothing for a value of 0 (a later digit continues the
// entry). Air or cable: the current channel becomes the band's recall
// channel, the value is tuned (8000), shown, and stored as the band's
// channel. Fully scan: an entry within ALLCH becomes CHANNELNOW (the old
// one RECALLCHANNEL) and is tuned (8000); a larger one changes nothing.
//
// FM entry (channels::take_fm_digit, no time-out): readouts of the frequency
// typed so far; a complete frequency within the country's band is posted to
// the kept TV window handle (2017).
#include "panel/core/panel.h"

namespace zel::core {

class DigitKeys final : public DigitEntry {
 public:
  explicit DigitKeys(Panel& panel);
  DigitKeys(const DigitKeys&) = delete;
  DigitKeys& operator=(const DigitKeys&) = delete;

  void reset() override { panel_.state().fmDigitCount = 0; }

 private:
  PanelState& state() { return panel_.state(); }
  void on_digit(int digit);
  void tv_digit(int digit);
  void fm_digit(int digit);
  void on_commit();

  Panel& panel_;
};

}  // namespace zel::core
