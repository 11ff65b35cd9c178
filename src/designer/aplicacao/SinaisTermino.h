#pragma once
// SIGTERM, SIGINT and SIGHUP run the given handler from the event loop (the
// main one, or the loop of an open box or dialog): the program closes its
// main window as the user would, or ends at once during the start-up, so a
// program stopped from outside still releases its task slot and removes its
// work folder. A program that cannot take the stop in hand within a few
// seconds, held in a call that waits (a lock, a database driver), is ended
// by a watch thread of its own, its slot released the same way.

#include <functional>

void ProcInstalarSinaisTermino(std::function<void()> aoTerminar);
