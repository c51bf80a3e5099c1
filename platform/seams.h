// The small interfaces through which the program asks the desktop for
// things: message boxes, sounds, web pages and help, the colour chooser and
// the program's own folder. main wires the Qt implementations; tests wire
// recorders.
#pragma once

#include "messageicon.h"

#include <QString>

class QWidget;

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Modal, a single OK button; returns when it is dismissed.
    virtual void show(QWidget *owner, const QString &text, const QString &title, MessageIcon icon) = 0;
};

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Starts a wave file and returns at once; a newer sound cuts off the one
    // playing; a file that cannot be played gives the desktop's alert.
    virtual void play(const QString &path) = 0;
};

class Desktop {
public:
    virtual ~Desktop() = default;
    virtual void openWebPage(const QString &address) = 0;
    // Shows the help file, or brings it to the front if it already shows.
    virtual void showHelp(const QString &path, QWidget *owner) = 0;
};

class ColorChooser {
public:
    virtual ~ColorChooser() = default;
    // Modal; returns the colour picked, or the initial colour on cancel.
    virtual qint32 choose(QWidget *owner, qint32 initial) = 0;
};

class PrinterSeam;

class ProgramFolder {
public:
    explicit ProgramFolder(QString folder) : m_folder(std::move(folder)) { }
    // The program's files are named by paths that begin with a backslash,
    // such as "\Help\Quillbox.html", appended to the program's folder.
    QString file(const QString &backslashPath) const;

private:
    QString m_folder;
};

// The seams as main wires them, handed to every window.
struct Platform {
    MessageBoxes &messages;
    SoundPlayer &sound;
    Desktop &desktop;
    ColorChooser &colors;
    ProgramFolder folder;
    PrinterSeam *printer = nullptr; // the default printer when none is given
};
