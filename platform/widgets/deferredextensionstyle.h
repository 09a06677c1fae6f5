#pragma once

#include <QProxyStyle>

// The application's style with the menu bar's and tool bars' extension
// arrows read on first use: every menu bar builds its extension button, which
// shows only when the menu does not fit, and reading its arrow loads every
// image format plugin. Everything else is the base style's.
class DeferredExtensionStyle : public QProxyStyle {
    Q_OBJECT
public:
    // Takes ownership of base; with none, the platform's default style.
    explicit DeferredExtensionStyle(QStyle* base = nullptr);

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};
