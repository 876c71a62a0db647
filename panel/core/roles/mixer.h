#pragma once
// The sound card's mixer, as the panel's features ask for it.
namespace zel::core {

class Mixer {
 public:
  virtual ~Mixer() = default;
  // Whether a mixer was opened.
  virtual bool open() = 0;
  virtual void set_up_for_country() = 0;
  virtual void set_volume(int volume) = 0;
  virtual void set_input_line_control(int value) = 0;
  // The tone controls, 0 to 255 as the panel keeps them.
  virtual void set_balance(int value) = 0;
  virtual void set_bass(int value) = 0;
  virtual void set_treble(int value) = 0;
};

}  // namespace zel::core
