#include "recorders.h"

#include "startup.h"

#include <QDir>
#include <QFile>
#include <QTest>

void CopyFolder(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    const QDir source(from);
    for (const QFileInfo &info : source.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString target = to + QLatin1Char('/') + info.fileName();
        if (info.isDir())
            CopyFolder(info.filePath(), target);
        else
            QFile::copy(info.filePath(), target);
    }
}

TestApp::TestApp(PrinterSeam *printer, MessageBoxes *realMessages, SoundPlayer *realSound)
{
    CopyFolder(QStringLiteral(QUILLBOX_DATA_DIR), folder.path());
    // Without a printer of its own a test prints into its folder, never on
    // the desktop's printers.
    if (!printer) {
        m_pdf = std::make_unique<PdfPrinterSeam>(folder.filePath(QStringLiteral("printed.pdf")));
        printer = m_pdf.get();
    }
    chosenPrinter = std::make_unique<PdfPrinterSeam>(folder.filePath(QStringLiteral("chosen printer.pdf")));
    ctx = std::make_unique<AppContext>(Platform{realMessages ? *realMessages : messages, realSound ? *realSound : sound,
                                                desktop, colors, files, ProgramFolder(folder.path()), printer,
                                                chosenPrinter.get()});
    DefineWindows(*ctx);
}

TestApp::~TestApp() { ctx.reset(); }

QByteArray TestApp::read(const QString &relative) const
{
    QFile f(file(relative));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void TestApp::write(const QString &relative, const QByteArray &bytes) const
{
    QFile f(file(relative));
    QDir().mkpath(QFileInfo(f).absolutePath());
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write a test file");
}

void TestApp::start() { StartQuillbox(*ctx); }

void TestApp::useFolder(const ProgramFolder &place)
{
    Platform platform = ctx->platform;
    ctx.reset();
    platform.folder = place;
    ctx = std::make_unique<AppContext>(platform);
    DefineWindows(*ctx);
}

#include <QProcess>

namespace {
bool acceptsNewFiles(const QString &folder)
{
    QFile probe(folder + QStringLiteral("/.probe"));
    const bool ok = probe.open(QIODevice::WriteOnly);
    if (ok)
        probe.remove();
    return ok;
}
} // namespace

ReadOnlyFolder::ReadOnlyFolder(QString path) : m_path(std::move(path))
{
    QFile::setPermissions(m_path, QFile::ReadOwner | QFile::ExeOwner);
    if (acceptsNewFiles(m_path))
        m_immutable = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), m_path}) == 0;
    m_holds = !acceptsNewFiles(m_path);
}

ReadOnlyFolder::~ReadOnlyFolder()
{
    if (m_immutable)
        QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), m_path});
    QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
