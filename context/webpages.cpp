/*
 * Holds the web addresses that the build macros give, maps a button's key to one of them, and
 * opens or disables links accordingly; an empty address means the build named none.
 */
#include "webpages.h"

#include "context.h"
#include "ShellActions.h"

#include <QAction>
#include <QCoreApplication>

WebAddresses WebAddresses::Configured()
{
    return {QStringLiteral(QUILLBOX_MAKER_URL), QStringLiteral(QUILLBOX_ROTABOARD_URL),
            QStringLiteral(QUILLBOX_SPELLWICK_URL), QStringLiteral(QUILLBOX_SUMDECK_URL)};
}

QString WebAddresses::productPage(const QString &key) const
{
    // Keys are compared exactly, case included; any other key gives an empty string, which the
    // callers below treat as no page.
    if (key == QLatin1String("Rotaboard"))
        return rotaboard;
    if (key == QLatin1String("Spellwick"))
        return spellwick;
    if (key == QLatin1String("Sumdeck"))
        return sumdeck;
    return {};
}

namespace WebPages {

const QString kAboutSection = QStringLiteral("about");

void OpenMakerWebsite(AppContext &ctx, QWidget *owner)
{
    // With no maker address, the help's about section is shown in place of the browser.
    if (ctx.web.maker.isEmpty())
        ShellActions::ShowHelpSection(ctx.platform, owner, kAboutSection);
    else
        ShellActions::OpenWebPage(ctx.platform, ctx.web.maker);
}

void OpenProductPage(AppContext &ctx, const QString &key)
{
    const QString address = ctx.web.productPage(key);
    if (!address.isEmpty())
        ShellActions::OpenWebPage(ctx.platform, address);
}

void OfferProductPage(AppContext &ctx, QAction *button)
{
    // The key is read from the button's data; a button whose key has an address is left as it is.
    if (!ctx.web.productPage(button->data().toString()).isEmpty())
        return;
    button->setEnabled(false);
    button->setToolTip(
        QCoreApplication::translate("WebPages", "%1\n(This copy of Quillbox has no web address for this page.)")
            .arg(button->toolTip()));
}

} // namespace WebPages
