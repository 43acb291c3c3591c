#pragma once

// The current player's play mode, as the options dialog shows and changes it.
class IPlayMode {
 public:
  virtual ~IPlayMode() = default;
  virtual bool hasPlayer() const = 0;
  virtual int playMode() const = 0;  // 0 timed, anything else relaxed
  virtual void setPlayMode(int mode) = 0;
};

// No player: the dialog shows the machine's settings only.
class TNoPlayMode : public IPlayMode {
 public:
  bool hasPlayer() const override { return false; }
  int playMode() const override { return 0; }
  void setPlayMode(int) override {}
};
