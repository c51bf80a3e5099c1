#include "context.h"

#include "settingsio.h"

#include <QCoreApplication>
#include <QDir>

void AppContext::Tell(const QString &text, const QString &title)
{
    if (m_started)
        platform.messages.show(nullptr, text, title, MessageIcon::Exclamation);
    else
        m_waiting.push_back({text, title});
}

void AppContext::TellWhatWaits(QWidget *owner)
{
    m_started = true;
    for (const Told &t : std::exchange(m_waiting, {}))
        platform.messages.show(owner, t.text, t.title, MessageIcon::Exclamation);
}

void TellUnreadableSettings(AppContext &ctx, const QString &path, const QString &tool, const QString &usualValues)
{
    QString text = QCoreApplication::translate("SettingsFile",
                                               "The settings file %1 could not be read, so %2 is using its usual %3.")
                       .arg(QDir::toNativeSeparators(path), tool, usualValues);
    if (const auto copy = settingsio::keepUnreadableCopy(path))
        text += QCoreApplication::translate("SettingsFile", "\nA copy of the file was kept as %1.")
                    .arg(QDir::toNativeSeparators(*copy));
    ctx.Tell(text, tool);
}
