#pragma once
// Shared fixtures for the window tests; the windows themselves are driven through driver/driver.h.

#include <QCoreApplication>
#include <QEvent>
#include <QStringList>
#include <QWidget>
#include <QtTest>

#include "app/program.h"
#include "driver/driver.h"
#include "screens/sound.h"
#include "windows/message.h"
#include "windows/registry.h"

namespace testing_support {

// Every test starts from a program with no window open.
inline void ResetProgram() {
    forms::Registry::instance().closeAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    DefineProgramWindows();
    forms::ClearMissingControlNames();
}

// Answers every message box at once and remembers what it said.
struct MessageRecorder {
    QStringList titles;
    QStringList texts;
    MessageRecorder() {
        forms::SetMessageSeam([this](const QString& title, const QString& text) {
            titles << title;
            texts << text;
        });
    }
    ~MessageRecorder() { forms::SetMessageSeam(nullptr); }
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;
};

// Hears every sound the program asks for, by its full path, instead of playing it.
struct SoundRecorder {
    QStringList paths;
    SoundRecorder() {
        SetSoundSeam([this](const QString& path) { paths << path; });
    }
    ~SoundRecorder() { SetSoundSeam(nullptr); }
    SoundRecorder(const SoundRecorder&) = delete;
    SoundRecorder& operator=(const SoundRecorder&) = delete;
};

}  // namespace testing_support
