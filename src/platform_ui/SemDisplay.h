#pragma once
// A program started where no display can be opened (no X server or Wayland
// compositor: DISPLAY and WAYLAND_DISPLAY unset or unreachable, and no
// QT_QPA_PLATFORM) would end inside Qt's start-up with SIGABRT and Qt's own
// lines about platform plugins. While a TVigiaDisplay lives, such an end
// writes one line on standard error instead, saying that the program needs
// a display and how to run it without one (QT_QPA_PLATFORM=offscreen), and
// the program ends with exit code 1. It lives around the construction of
// the application object, the step that opens the display; what Qt says
// meanwhile is held back and passed on as it was when the display opened.

#include <QtGlobal>

class TVigiaDisplay {
 public:
  // programa: the program's name, at the start of the line.
  explicit TVigiaDisplay(const char* programa);
  ~TVigiaDisplay();
  TVigiaDisplay(const TVigiaDisplay&) = delete;
  TVigiaDisplay& operator=(const TVigiaDisplay&) = delete;

 private:
  QtMessageHandler anterior_ = nullptr;
};
