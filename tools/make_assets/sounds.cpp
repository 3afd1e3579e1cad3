#include "sounds.h"

#include <QtEndian>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace assets {

namespace {

constexpr int kRate = 22050;

double Frequency(double midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// Adds one note of additive partials. partials: (ratio, amplitude, decay per second) triples.
struct Partial {
    double ratio, amplitude, decay;
};
void AddNote(std::vector<double>& buffer, double start, double duration, double midi, double volume,
             std::initializer_list<Partial> partials, double attack, double release, double vibrato = 0,
             int rate = kRate) {
    const double f = Frequency(midi);
    const int first = int(start * rate);
    const int length = int((duration + release) * rate);
    for (int i = 0; i < length; ++i) {
        const int at = first + i;
        if (at < 0 || at >= int(buffer.size())) continue;
        const double t = double(i) / rate;
        double envelope = t < attack ? t / attack : 1.0;
        if (t > duration) envelope *= std::max(0.0, 1 - (t - duration) / release);
        const double wobble = vibrato > 0 ? vibrato * std::sin(2 * M_PI * 5.2 * t) * std::min(1.0, t / 0.4) : 0;
        double sample = 0;
        for (const Partial& p : partials)
            sample += p.amplitude * std::exp(-p.decay * t) * std::sin(2 * M_PI * f * p.ratio * (1 + wobble) * t);
        buffer[at] += volume * envelope * sample;
    }
}

void Bell(std::vector<double>& buffer, double start, double midi, double volume, double ring, int rate = kRate) {
    AddNote(buffer, start, ring, midi, volume,
            {{1, 1.0, 2.2}, {2, 0.45, 3.5}, {3, 0.18, 5}, {4.07, 0.12, 7}, {5.43, 0.05, 9}}, 0.004, 0.25, 0, rate);
}

QByteArray Wav(std::vector<double> samples, int rate = kRate) {
    // Peak at 80 % of full scale, and a short fade so that nothing clicks at either end.
    double peak = 1e-9;
    for (double s : samples) peak = std::max(peak, std::abs(s));
    const double gain = 0.8 / peak;
    const int fade = rate / 50;
    QByteArray data;
    data.resize(qsizetype(samples.size() * 2));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        double edge = 1;
        if (int(i) < fade) edge = double(i) / fade;
        if (int(samples.size() - 1 - i) < fade) edge = double(samples.size() - 1 - i) / fade;
        const double value = std::clamp(samples[i] * gain * edge, -1.0, 1.0);
        qToLittleEndian<qint16>(qint16(std::lround(value * 32767)), data.data() + i * 2);
    }
    QByteArray wav;
    auto u32 = [&](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        wav.append(b, 4);
    };
    auto u16 = [&](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        wav.append(b, 2);
    };
    wav.append("RIFF");
    u32(quint32(36 + data.size()));
    wav.append("WAVEfmt ");
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(quint32(rate));
    u32(quint32(rate * 2));  // bytes per second
    u16(2);                  // bytes per frame
    u16(16);                 // bits per sample
    wav.append("data");
    u32(quint32(data.size()));
    wav.append(data);
    return wav;
}

}  // namespace

// A rising pentatonic arpeggio of bells that settles on a C major chord.
QByteArray StartChime() {
    std::vector<double> buffer(std::size_t(kRate * 1.8), 0.0);
    const double notes[][2] = {{0.00, 76}, {0.11, 79}, {0.22, 81}, {0.34, 84}};
    for (const auto& n : notes) Bell(buffer, n[0], n[1], 0.5, 0.9);
    Bell(buffer, 0.50, 72, 0.35, 1.1);
    Bell(buffer, 0.50, 79, 0.3, 1.1);
    Bell(buffer, 0.50, 88, 0.18, 1.0);
    // A soft low tone under the chord.
    AddNote(buffer, 0.48, 0.9, 60, 0.25, {{1, 1, 1.8}, {2, 0.3, 2.5}}, 0.02, 0.35);
    return Wav(std::move(buffer));
}

// Some six minutes in parts of twelve bars of 4/4 at 90 beats a minute (A B A B ... A), in
// C major over C, Am, F, G. It ends softly on the chord it begins with, so that the music started
// again by a second click joins on. At the low rate of 11025 samples a second: the flute, pads and
// music box have no partials above 4.5 kHz, and the file stays small.
QByteArray SlideShowMusic() {
    constexpr int kMusicRate = 11025;
    constexpr double kBeat = 60.0 / 90.0;
    struct Note {
        double midi, beats;
    };
    using Bar = std::vector<Note>;
    const std::vector<Bar> themeA = {
        {{76, 1}, {79, 1}, {81, 1}, {79, 1}},     {{76, 1.5}, {74, 0.5}, {72, 2}},
        {{74, 1}, {76, 1}, {79, 1}, {76, 1}},     {{74, 3}, {0, 1}},
        {{79, 1}, {81, 1}, {84, 1.5}, {81, 0.5}}, {{79, 1}, {76, 1}, {81, 2}},
        {{79, 1}, {76, 1}, {74, 1}, {72, 1}},     {{74, 2}, {76, 1}, {74, 1}},
        {{76, 1}, {79, 1}, {81, 1}, {84, 1}},     {{81, 1}, {79, 1}, {76, 2}},
        {{74, 1}, {76, 1}, {79, 1}, {74, 1}},     {{72, 4}},
    };
    // The middle part: lower and slower, in the relative minor, turning back to the theme at its end.
    const std::vector<Bar> themeB = {
        {{69, 2}, {72, 2}},
        {{74, 1}, {72, 1}, {69, 2}},
        {{67, 2}, {64, 1}, {67, 1}},
        {{62, 3}, {0, 1}},
        {{69, 1}, {72, 1}, {76, 2}},
        {{77, 1}, {76, 1}, {72, 2}},
        {{74, 1}, {72, 1}, {71, 1}, {67, 1}},
        {{72, 4}},
        {{77, 2}, {76, 1}, {74, 1}},
        {{74, 2}, {71, 1}, {67, 1}},
        {{72, 1}, {76, 1}, {77, 1}, {72, 1}},
        {{74, 2}, {79, 2}},
    };
    // Chords per half bar: root (bass) and three pad tones.
    const double C[] = {48, 60, 64, 67}, Am[] = {45, 57, 60, 64}, F[] = {41, 57, 60, 65}, G[] = {43, 55, 59, 62};
    using Chords = std::vector<std::array<const double*, 2>>;
    const Chords chordsA = {{C, C}, {Am, Am}, {F, F}, {G, G},   {C, C}, {Am, Am},
                            {F, F}, {G, G},   {C, C}, {Am, Am}, {F, G}, {C, C}};
    const Chords chordsB = {{Am, Am}, {F, F}, {C, C}, {G, G}, {Am, Am}, {F, F},
                            {C, G},   {C, C}, {F, F}, {G, G}, {Am, F},  {G, G}};
    struct Part {
        const std::vector<Bar>* melody;
        const Chords* chords;
        bool musicBox;  // the music box picks out the chords in eighths
    };
    // Eleven parts, the theme and the middle part in turn with the music box joining and leaving, so
    // that the music lasts the whole slide show: 108 pictures at 3 s, 324 s, and the last picture's
    // moment after it.
    std::vector<Part> parts;
    for (int i = 0; i < 11; ++i) {
        if (i % 2 == 0)
            parts.push_back({&themeA, &chordsA, i % 4 != 0});
        else
            parts.push_back({&themeB, &chordsB, true});
    }
    const int bars = static_cast<int>(parts.size()) * 12;
    const double length = bars * 4 * kBeat + 2.5;
    std::vector<double> buffer(std::size_t(kMusicRate * length), 0.0);

    for (int bar = 0; bar < bars; ++bar) {
        const Part& part = parts[bar / 12];
        const int inPart = bar % 12;
        const bool last = bar == bars - 1;
        const double barStart = bar * 4 * kBeat;
        double at = barStart;
        for (const Note& note : (*part.melody)[std::size_t(inPart)]) {
            if (note.midi > 0) {
                // A soft flute: mostly the fundamental, a touch of vibrato.
                const double hold = note.beats * kBeat * 0.92 + (last ? 1.2 : 0);
                AddNote(buffer, at, hold, note.midi, 0.32, {{1, 1, 0.25}, {2, 0.22, 0.6}, {3, 0.08, 1.0}}, 0.05, 0.18,
                        0.003, kMusicRate);
            }
            at += note.beats * kBeat;
        }
        for (int half = 0; half < 2; ++half) {
            const double* chord = (*part.chords)[std::size_t(inPart)][std::size_t(half)];
            const double start = barStart + half * 2 * kBeat;
            const double hold = last ? 4 * kBeat + 1.5 : 2 * kBeat;
            AddNote(buffer, start, hold * 0.9, chord[0], 0.28, {{1, 1, 1.2}, {2, 0.35, 2.0}}, 0.01, 0.3, 0, kMusicRate);
            for (int k = 1; k < 4; ++k)
                AddNote(buffer, start, hold, chord[k], 0.07, {{1, 1, 0.15}, {2, 0.1, 0.4}}, 0.25, 0.5, 0, kMusicRate);
            if (last) break;
            if (part.musicBox || (inPart >= 4 && inPart <= 10)) {
                const int order[] = {1, 2, 3, 2};
                for (int e = 0; e < 4; ++e)
                    Bell(buffer, start + e * kBeat / 2, chord[order[e]] + 12, 0.06, 0.35, kMusicRate);
            }
        }
    }
    return Wav(std::move(buffer), kMusicRate);
}

}  // namespace assets
