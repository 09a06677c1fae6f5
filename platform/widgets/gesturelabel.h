#pragma once

#include <QLabel>

class GestureFilter;

// A label that reports every mouse gesture through its gestures(), and keeps its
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

    GestureFilter* gestures() const { return gestures_; }

private:
    QString caption_;
    QString family_;
    GestureFilter* gestures_;
};
