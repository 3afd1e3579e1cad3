#pragma once
// The program's sounds: WAV files that lie beside the executable.

#include <QAudioFormat>
#include <QIODevice>
#include <QString>
#include <functional>
#include <optional>

// Plays the file `name` of the program's folder once, in the background. A new sound replaces one still
// playing. Every failure (no file, a file that is no complete WAV, no audio device) gives silence and no
// message, and none of them holds up the caller.
void PlayProgramSound(const QString& name);

// Where a WAV file's samples lie and how they are laid out.
struct WaveSamples {
    QAudioFormat format;
    qint64 offset = 0;  // of the first sample, from the start of the file
    qint64 size = 0;    // bytes, whole frames only
};

// Reads the RIFF/WAVE header of `file` (open for reading, seekable). nullopt unless it describes PCM or
// float samples that the file holds in full: a file cut short, or one whose data chunk claims more than
// the file holds, plays nothing rather than waiting for bytes that never come.
std::optional<WaveSamples> ReadWaveHeader(QIODevice& file);

// Tests hear the program through this seam: while set, PlayProgramSound calls it with the full path of
// the sound instead of playing it. nullptr plays again.
void SetSoundSeam(std::function<void(const QString& fullPath)> seam);
