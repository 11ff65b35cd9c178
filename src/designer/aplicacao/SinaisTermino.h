#pragma once
// SIGTERM, SIGINT and SIGHUP run the given handler from the event loop (the
// main one, or the loop of an open box or dialog): the program closes its
// main window as the user would, or ends at once during the start-up, so a
// program stopped from outside still releases its task slot and removes its
// work folder.

#include <functional>

void ProcInstalarSinaisTermino(std::function<void()> aoTerminar);
