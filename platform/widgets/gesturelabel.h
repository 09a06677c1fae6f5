#pragma once

#include "platform/widgets/gesturedispatch.h"

#include <QLabel>

// A label that reports every mouse gesture as its own signal, and keeps its
// logical caption apart from what it shows (in "Symbol" the p shows as π).
class GestureLabel : public QLabel {
    Q_OBJECT
public:
    explicit GestureLabel(QWidget* parent = nullptr);

    void setCaption(const QString& caption);
    QString caption() const { return caption_; }
    // Font by the program's family names (see Fonts::mapped); refreshes the shown text.
    void setProgramFont(const QString& family, int pointSize, bool bold = false);
    QString programFontFamily() const { return family_; }
    void setTextColor(const QColor& color);

signals:
    void mouseDown(const MouseGesture& gesture);
    void clicked(const MouseGesture& gesture);
    void doubleClicked(const MouseGesture& gesture);
    void entered();
    void left();
    void contextMenuRequested(const QPoint& globalPos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QString caption_;
    QString family_;
    GestureDispatch<GestureLabel> dispatch_{*this};
};
