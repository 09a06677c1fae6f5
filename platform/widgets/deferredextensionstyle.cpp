/*
 * Hands out a deferred icon for the two tool bar extension arrows and leaves every other icon to
 * the proxied style.
 */
#include "platform/widgets/deferredextensionstyle.h"

#include "platform/widgets/deferredstandardicon.h"

DeferredExtensionStyle::DeferredExtensionStyle(QStyle* base) : QProxyStyle(base) {}

QIcon DeferredExtensionStyle::standardIcon(StandardPixmap which, const QStyleOption* option,
                                           const QWidget* widget) const {
    if (which == SP_ToolBarHorizontalExtensionButton ||
        which == SP_ToolBarVerticalExtensionButton) {
        // Given the base style, not this one, whose answer would be another deferred icon, without
        // end.
        return QIcon(new DeferredStandardIcon(baseStyle(), which));
    }
    return QProxyStyle::standardIcon(which, option, widget);
}
