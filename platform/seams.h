// The small interfaces through which the program asks the desktop for
// things: message boxes, sounds, web pages and help, the colour chooser,
// a screen that stays awake, and the program's own folder. main wires the Qt implementations; tests wire
// recorders.
#pragma once

#include "messageicon.h"

#include <optional>
#include <QString>

class QWidget;

// What a teacher answers when changes not yet saved would be closed away.
enum class SaveChoice { Save, Discard, Cancel };

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Modal, a single OK button; returns when it is dismissed.
    virtual void show(QWidget *owner, const QString &text, const QString &title, MessageIcon icon) = 0;
    // Modal, with Save, Discard and Cancel; closing the box cancels.
    virtual SaveChoice askToSave(QWidget *owner, const QString &text, const QString &title) = 0;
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
    // Shows the help file, or brings it to the front if it already shows;
    // at the section given (an anchor's name), else where it was.
    virtual void showHelp(const QString &path, QWidget *owner, const QString &section) = 0;
};

// Asks the desktop not to blank the screen or sleep while held. Both calls
// may be repeated; a desktop that cannot be asked is no error.
class ScreenAwake {
public:
    virtual ~ScreenAwake() = default;
    virtual void hold(const QString &reason) = 0;
    virtual void release() = 0;
};

class ColorChooser {
public:
    virtual ~ColorChooser() = default;
    // Modal; returns the colour picked, or the initial colour on cancel.
    virtual qint32 choose(QWidget *owner, qint32 initial) = 0;
};

class FileChooser {
public:
    virtual ~FileChooser() = default;
    // Modal; the path chosen to save to, or nothing on cancel. filter is in
    // the file dialog's form ("CSV files (*.csv)").
    virtual std::optional<QString> saveFile(QWidget *owner, const QString &title, const QString &suggestedName,
                                            const QString &filter)
        = 0;
    // Modal; the path of an existing file chosen to open, or nothing on cancel.
    virtual std::optional<QString> openFile(QWidget *owner, const QString &title, const QString &filter) = 0;
};

class PrinterSeam;

// The program's own files, named by paths that begin with a backslash, such
// as "\Help\Quillbox.html". The installed data (sounds, help, the shipped
// settings) is read from beside the program, else from the installed data
// folder (share/quillbox beside bin/). The teacher's settings live beside
// the program when that folder holds the settings folders and can be
// written (portable, as the build folder runs); otherwise in the teacher's
// own configuration folder, created from the shipped ones at the first save.
class ProgramFolder {
public:
    // Everything beside the program.
    explicit ProgramFolder(QString folder) : m_data(folder), m_settings(std::move(folder)), m_portable(true) { }
    // Portable or installed, as above.
    static ProgramFolder Find(const QString &programFolder, const QString &userSettingsFolder);

    // A file of the installed data.
    QString file(const QString &backslashPath) const;
    // Where a settings file is saved.
    QString settingsFile(const QString &backslashPath) const;
    // The settings file to read: the teacher's own, else the shipped one.
    QString settingsToRead(const QString &backslashPath) const;
    bool portable() const { return m_portable; }

private:
    ProgramFolder(QString data, QString settings, bool portable)
        : m_data(std::move(data)), m_settings(std::move(settings)), m_portable(portable)
    {
    }
    QString m_data;
    QString m_settings;
    bool m_portable;
};

// The seams as main wires them, handed to every window.
struct Platform {
    MessageBoxes &messages;
    SoundPlayer &sound;
    Desktop &desktop;
    ColorChooser &colors;
    FileChooser &files;
    ProgramFolder folder;
    PrinterSeam *printer = nullptr; // the default printer when none is given
    // A printer the teacher picks (Print...); the print dialog when none is given.
    PrinterSeam *chosenPrinter = nullptr;
    // The screen kept awake while a countdown runs; none asked when not given.
    ScreenAwake *screenAwake = nullptr;
};
