/*
 * Holds messages about the program until the launcher is on screen, then shows them over it in the
 * order they were told.
 */
#include "context.h"

void AppContext::Tell(const QString &text, const QString &title)
{
    if (m_started)
        platform.messages.show(nullptr, text, title, MessageIcon::Exclamation);
    else
        m_waiting.push_back({text, title});
}

void AppContext::TellWhatWaits(QWidget *owner)
{
    // Set first, so any later Tell shows its box at once.
    m_started = true;
    for (const Told &t : std::exchange(m_waiting, {}))
        platform.messages.show(owner, t.text, t.title, MessageIcon::Exclamation);
}
