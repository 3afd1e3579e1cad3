#pragma once
// Which windows the program has, with the behaviour each attaches.

#include "windows/layout.h"

// Defines every window of the program, its layout and its behaviour, in the registry. Safe to call more
// than once.
void DefineProgramWindows();

// The program's start: the calculator is its first window, and its load step opens the main window.
// From here on the program ends once none of its windows is visible.
void StartProgram();

// The program's end once its event loop has returned: every window goes, without close events.
void StopProgram();

// The look every window shares: style and default font. Called once the application exists.
void ApplyProgramStyle();
