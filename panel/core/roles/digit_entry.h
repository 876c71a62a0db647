#pragma once
// Channel entry with the digit buttons, as the other features ask for it.
namespace zel::core {

class DigitEntry {
 public:
  virtual ~DigitEntry() = default;
  // Drops digits typed so far.
  virtual void reset() = 0;
};

}  // namespace zel::core
