#pragma once
// Which windows the program has, with the behaviour each attaches.

// Defines every window that has a layout and behaviour in the registry. Safe to call more than once.
void DefineProgramWindows();
