#include "qtplatform.h"

#include "colors.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTextBrowser>
#include <QUrl>

void QtMessageBoxes::show(QWidget *owner, const QString &text, const QString &title, MessageIcon icon)
{
    // A box with a parent: one without, closing while every window of the
    // program is hidden, would end the program.
    QMessageBox box(owner);
    box.setWindowTitle(title);
    box.setText(text);
    switch (icon) {
    case MessageIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MessageIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MessageIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

QtDesktop::~QtDesktop() { delete m_help.data(); }

void QtDesktop::openWebPage(const QString &address) { QDesktopServices::openUrl(QUrl(address)); }

void QtDesktop::showHelp(const QString &path, QWidget *owner)
{
    Q_UNUSED(owner); // the help viewer is a window of its own, as on the desktop
    if (m_help && m_helpPath == path) {
        m_help->show();
        m_help->raise();
        m_help->activateWindow();
        return;
    }
    if (!m_help) {
        m_help = new QTextBrowser; // deleted on close or with the desktop
        m_help->setAttribute(Qt::WA_DeleteOnClose);
        m_help->setOpenExternalLinks(true);
        m_help->resize(720, 640);
    }
    m_helpPath = path;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        m_help->setWindowTitle(QStringLiteral("Quillbox Help"));
        m_help->setSearchPaths({QFileInfo(path).absolutePath()});
        m_help->setHtml(QString::fromUtf8(file.readAll()));
    } else {
        m_help->setWindowTitle(QStringLiteral("Help"));
        m_help->setPlainText(QStringLiteral("The help file %1 cannot be opened: %2.")
                                 .arg(QDir::toNativeSeparators(path), file.errorString()));
    }
    m_help->show();
    m_help->raise();
    m_help->activateWindow();
}

qint32 QtColorChooser::choose(QWidget *owner, qint32 initial)
{
    QColorDialog dialog(ToQColor(initial), owner);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted)
        return initial;
    return FromQColor(dialog.selectedColor());
}
