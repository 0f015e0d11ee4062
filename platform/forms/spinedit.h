#pragma once
// A number entry with up/down arrows. The value follows the text; typing
// accepts digits and a leading minus only.
#include "forms/edit.h"

namespace pp {

class SpinEdit : public Edit {
 public:
  explicit SpinEdit(Component* owner = nullptr);
  std::string_view className() const override { return "TSpinEdit"; }

  int minValue() const { return minValue_; }
  void setMinValue(int v);
  int maxValue() const { return maxValue_; }
  void setMaxValue(int v);
  void setIncrement(int v) { increment_ = v; }
  // The text as a number, kept within the limits; 0 (or the minimum) when
  // the text is no number.
  int value() const;
  // Sets the text (limited to the range when the maximum is above the
  // minimum); OnChange when it changed.
  void setValue(int v);

  // Leaving brings a number out of range (or a text that is no number)
  // into range before OnExit runs.
  void doExit() override;
  void applyKey(Key& key, ShiftState shift) override;  // Up/Down step
  void applyChar(char32_t& ch) override;

 private:
  int clamp(int v) const;
  // The text as a number; false when it is none.
  bool parse(long& v) const;
  int minValue_ = 0;
  int maxValue_ = 0;
  int increment_ = 1;
};

}  // namespace pp
