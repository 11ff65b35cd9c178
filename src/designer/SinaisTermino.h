#pragma once
// SIGTERM, SIGINT and SIGHUP close the main window as the user would, so a
// program stopped from outside still saves its placement, releases its task
// slot and removes its work folder.

#include <functional>

void ProcInstalarSinaisTermino(std::function<void()> aoTerminar);
