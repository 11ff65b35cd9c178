#pragma once
// The macro runner's hooks over the main window: its commands by name, their
// enabled state and the state refresh, and clearing the project variables
// without the menu's question.

void ProcInstalarAmbienteMacro();
