#pragma once
// The program's sounds: WAV files that lie beside the executable.

#include <QString>
#include <functional>

// Plays the file `name` of the program's folder once, in the background. A new sound replaces one still
// playing. Every failure (no file, a file that is no complete WAV, no audio device) gives silence and no
// message, and none of them holds up the caller.
void PlayProgramSound(const QString& name);

// Tests hear the program through this seam: while set, PlayProgramSound calls it with the full path of
// the sound instead of playing it. nullptr plays again.
void SetSoundSeam(std::function<void(const QString& fullPath)> seam);
