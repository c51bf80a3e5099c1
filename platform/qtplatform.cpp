#include "qtplatform.h"

#include "colors.h"
#include "controls.h"
#include "placement.h"

#include <QApplication>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QScreen>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>

void QtMessageBoxes::show(QWidget *owner, const QString &text, const QString &title, MessageIcon icon)
{
    // A box with a parent: one without, closing while every window of the
    // program is hidden, would end the program. A hidden owner (a window
    // created but not shown) would put the box in a corner of the screen:
    // the box then stands over the window in use, or the screen's centre.
    QWidget *over = owner && owner->isVisible() ? owner : QApplication::activeWindow();
    if (!over || !over->isVisible())
        over = nullptr;
    QMessageBox box(over ? over : owner);
    box.setWindowTitle(title);
    box.setText(text);
    // A screen reader announces an alert by its title and description; the
    // message would otherwise be only in a label inside it.
    box.setAccessibleDescription(text);
    switch (icon) {
    case MessageIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MessageIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MessageIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    }
    box.setStandardButtons(QMessageBox::Ok);
    if (owner && !over)
        QTimer::singleShot(0, &box, [&box] {
            if (const QScreen *screen = box.screen()) {
                QRect frame = box.frameGeometry();
                frame.moveCenter(screen->availableGeometry().center());
                box.move(frame.topLeft());
            }
        });
    box.exec();
}

SaveChoice QtMessageBoxes::askToSave(QWidget *owner, const QString &text, const QString &title)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                    owner);
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save: return SaveChoice::Save;
    case QMessageBox::Discard: return SaveChoice::Discard;
    default: return SaveChoice::Cancel;
    }
}

QtDesktop::~QtDesktop() { delete m_help.data(); }

void QtDesktop::openWebPage(const QString &address) { QDesktopServices::openUrl(QUrl(address)); }

void QtDesktop::showHelp(const QString &path, QWidget *owner, const QString &section)
{
    // The help viewer is a window of its own, as on the desktop, on the
    // screen of the window that asked.
    const QScreen *screen = owner ? owner->screen() : nullptr;
    if (m_help && m_help->isHidden())
        m_help = nullptr; // closed, and deleted as soon as the event loop runs
    if (!m_help || m_helpPath != path) {
        if (!m_help)
            m_help = newHelpViewer(screen);
        m_helpPath = path;
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            m_help->setWindowTitle(QCoreApplication::translate("HelpViewer", "Quillbox Help"));
            m_help->setSearchPaths({QFileInfo(path).absolutePath()});
            m_help->setHtml(QString::fromUtf8(file.readAll()));
        } else {
            m_help->setWindowTitle(QCoreApplication::translate("HelpViewer", "Help"));
            m_help->setPlainText(QCoreApplication::translate("HelpViewer", "The help file %1 cannot be opened: %2.")
                                     .arg(QDir::toNativeSeparators(path), file.errorString()));
        }
    }
    if (m_help->isHidden()) {
        m_help->show();
        CentreWhenFramed(m_help, screen);
    }
    if (!section.isEmpty())
        m_help->scrollToAnchor(section);
    m_help->raise();
    m_help->activateWindow();
}

QTextBrowser *QtDesktop::newHelpViewer(const QScreen *screen)
{
    auto *help = new QTextBrowser; // deleted on close or with the desktop
    help->setObjectName(QStringLiteral("HelpViewer"));
    help->setAttribute(Qt::WA_DeleteOnClose);
    help->setOpenExternalLinks(true);
    help->resize(FitScreen(QSize(720, 640), screen));
    AddCloseKeys(help, [help] { help->close(); });
    CentreOnScreen(help, screen);
    return help;
}

qint32 QtColorChooser::choose(QWidget *owner, qint32 initial)
{
    QColorDialog dialog(ToQColor(initial), owner);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted)
        return initial;
    return FromQColor(dialog.selectedColor());
}

std::optional<QString> QtFileChooser::saveFile(QWidget *owner, const QString &title, const QString &suggestedName,
                                               const QString &filter)
{
    const QString start
        = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(suggestedName);
    const QString path = QFileDialog::getSaveFileName(owner, title, start, filter);
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

std::optional<QString> QtFileChooser::openFile(QWidget *owner, const QString &title, const QString &filter)
{
    const QString path = QFileDialog::getOpenFileName(
        owner, title, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), filter);
    if (path.isEmpty())
        return std::nullopt;
    return path;
}
