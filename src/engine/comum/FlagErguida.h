#pragma once
// A re-entry flag raised for one scope and lowered however the scope ends
// (an exception included): the guard of the painter and of the picture
// loader against a second call from inside the first.

class FlagErguida {
 public:
  explicit FlagErguida(bool& flag) : flag_(flag) { flag_ = true; }
  ~FlagErguida() { flag_ = false; }
  FlagErguida(const FlagErguida&) = delete;
  FlagErguida& operator=(const FlagErguida&) = delete;

 private:
  bool& flag_;
};
