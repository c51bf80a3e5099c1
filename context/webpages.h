// The maker's web site and the product pages the windows link to. Their
// addresses are set when Quillbox is built (cmake -DQUILLBOX_MAKER_URL=...)
// and are empty unless the build names them: every "Website" command then
// shows the help's About Quillbox section, and a product page's button is
// disabled, its tooltip saying why.
#pragma once

#include <QString>

struct AppContext;
class QAction;
class QWidget;

struct WebAddresses {
    QString maker;
    QString rotaboard;
    QString spellwick;
    QString sumdeck;

    // As this build was configured.
    static WebAddresses Configured();
    // The address of a product page by its button's key ("Rotaboard",
    // "Spellwick", "Sumdeck"); empty for any other key.
    QString productPage(const QString &key) const;
};

namespace WebPages {
// The help's section about Quillbox, where the maker's site stands in.
extern const QString kAboutSection;

// A window's "Website" command.
void OpenMakerWebsite(AppContext &ctx, QWidget *owner);
// A product page's button: opens its page.
void OpenProductPage(AppContext &ctx, const QString &key);
// Disables a product page's button (keyed as the page) when it has no
// address, and says why in its tooltip.
void OfferProductPage(AppContext &ctx, QAction *button);
} // namespace WebPages
