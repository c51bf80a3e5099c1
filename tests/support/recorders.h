// Recorders that stand in for the desktop in tests, and a fixture that
// starts the program's windows against them in a private program folder.
#pragma once

#include "context.h"
#include "printerseam.h"
#include "recordingpage.h"

#include <deque>
#include <functional>
#include <memory>
#include <QStringList>
#include <QTemporaryDir>

struct ShownMessage {
    QString text;
    QString title;
    MessageIcon icon;
    QWidget *owner = nullptr; // the window the box stands over
};

class RecordingMessages final : public MessageBoxes {
public:
    void show(QWidget *owner, const QString &text, const QString &title, MessageIcon icon) override
    {
        shown.push_back({text, title, icon, owner});
        if (whileShown)
            whileShown(shown.back());
    }
    SaveChoice askToSave(QWidget *owner, const QString &text, const QString &title) override
    {
        asked.push_back({text, title, MessageIcon::Exclamation, owner});
        if (saveAnswers.empty())
            return SaveChoice::Cancel; // the box closed
        const SaveChoice answer = saveAnswers.front();
        saveAnswers.pop_front();
        return answer;
    }
    QStringList texts() const
    {
        QStringList t;
        for (const auto &m : shown)
            t << m.text;
        return t;
    }
    std::vector<ShownMessage> shown;
    std::vector<ShownMessage> asked; // whether to save changes
    std::deque<SaveChoice> saveAnswers;
    // Runs while a box "is open", as a modal box lets timer ticks through.
    std::function<void(const ShownMessage &)> whileShown;
};

class RecordingSound final : public SoundPlayer {
public:
    void play(const QString &path) override { played << path.section(QLatin1Char('/'), -1); }
    QStringList played; // file names only
};

class RecordingDesktop final : public Desktop {
public:
    void openWebPage(const QString &address) override { pages << address; }
    // The path, and "#section" when a section was asked for.
    void showHelp(const QString &path, QWidget *, const QString &section) override
    {
        help << (section.isEmpty() ? path : path + QLatin1Char('#') + section);
    }
    QStringList pages;
    QStringList help;
};

class ScriptedColors final : public ColorChooser {
public:
    qint32 choose(QWidget *, qint32 initial) override
    {
        offered.push_back(initial);
        if (answers.empty())
            return initial; // cancelled
        const qint32 c = answers.front();
        answers.pop_front();
        return c;
    }
    std::deque<qint32> answers;
    std::vector<qint32> offered;
};

class ScriptedFiles final : public FileChooser {
public:
    std::optional<QString> saveFile(QWidget *, const QString &title, const QString &suggestedName,
                                    const QString &filter) override
    {
        asked << title + QLatin1Char('|') + suggestedName + QLatin1Char('|') + filter;
        if (answers.empty())
            return std::nullopt; // cancelled
        const QString path = answers.front();
        answers.pop_front();
        return path;
    }
    std::optional<QString> openFile(QWidget *, const QString &title, const QString &filter) override
    {
        asked << title + QLatin1Char('|') + filter;
        if (toOpen.empty())
            return std::nullopt; // cancelled
        const QString path = toOpen.front();
        toOpen.pop_front();
        return path;
    }
    std::deque<QString> answers; // to save to
    std::deque<QString> toOpen;
    QStringList asked;
};

// A printer whose every job lands in one log.
class RecordingPrinter final : public PrinterSeam {
public:
    std::unique_ptr<PageSurface> open(const PrintJob &job) override
    {
        jobs.push_back(job);
        return std::make_unique<RecordingPage>(log, 11000, 15000);
    }
    std::vector<PrintJob> jobs;
    PageLog log;
};

// Copies a folder with everything in it.
void CopyFolder(const QString &from, const QString &to);

// A program folder of its own with copies of the installed data, and the
// windows defined against recorders.
class TestApp {
public:
    // Real message boxes or sound may be given in place of the recorders.
    explicit TestApp(PrinterSeam *printer = nullptr, MessageBoxes *realMessages = nullptr,
                     SoundPlayer *realSound = nullptr);
    ~TestApp();

    QString file(const QString &relative) const { return folder.path() + QLatin1Char('/') + relative; }
    QByteArray read(const QString &relative) const;
    void write(const QString &relative, const QByteArray &bytes) const;
    // Starts as the program does: the launcher created, loaded and shown.
    void start();
    // The windows defined afresh against another program folder.
    void useFolder(const ProgramFolder &place);

    QTemporaryDir folder;
    RecordingMessages messages;
    RecordingSound sound;
    RecordingDesktop desktop;
    ScriptedColors colors;
    ScriptedFiles files;
    // The printer a teacher picks in the print dialog (Print...).
    std::unique_ptr<PdfPrinterSeam> chosenPrinter;
    std::unique_ptr<AppContext> ctx;

private:
    std::unique_ptr<PdfPrinterSeam> m_pdf;
};

// Makes a folder refuse new files for as long as it lives, also for root
// (which ignores permissions) by marking it immutable.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(QString path);
    ~ReadOnlyFolder();
    bool holds() const { return m_holds; }

private:
    QString m_path;
    bool m_immutable = false;
    bool m_holds = false;
};
