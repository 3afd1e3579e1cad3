#pragma once
// The program's two sounds, synthesised: the start chime and the studio's slide-show music.

#include <QByteArray>

namespace assets {

QByteArray StartChime();      // "2.dll": about 1.6 seconds
QByteArray SlideShowMusic();  // "1.DLL": about 98 seconds, mono at 11025 samples a second

}  // namespace assets
