#pragma once
// Shared fixtures for the window tests.

#include <QCoreApplication>
#include <QEvent>
#include <QStringList>
#include <QWidget>
#include <QtTest>

#include "app/program.h"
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

// Types any text, Arabic included, into the widget as key presses (QTest::keyClicks takes Latin only).
inline void TypeText(QWidget* widget, const QString& text) {
    for (QChar c : text) QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Clicks where the user would: on whatever control takes the mouse at that point of the container.
inline QWidget* ClickAt(QWidget* container, QPoint point) {
    QWidget* target = container->childAt(point);
    if (!target) target = container;
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(container, point));
    return target;
}

}  // namespace testing_support
