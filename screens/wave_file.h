#pragma once
// The layout of a WAV file, read before a sound is handed to the audio device.

#include <QAudioFormat>
#include <QIODevice>
#include <optional>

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
