#pragma once

#include <QObject>

class QAbstractButton;

// A screen reader presses a button by pushing it down and clicking it a
// moment later. While it lives, that click is dropped, the button going up
// without it, when by then busy work runs, the button's window is hidden, or
// a modal dialog other than that window is open over it: no handler of a
// window runs under another window's dialog or during a solve. A user's
// clicks and keys there are held back by the dialog's modality and dropped
// during busy work (InputDrop).
class DelayedClickDrop : public QObject {
public:
    // working tells whether busy work runs.
    explicit DelayedClickDrop(const bool& working);
    ~DelayedClickDrop() override;
    DelayedClickDrop(const DelayedClickDrop&) = delete;
    DelayedClickDrop& operator=(const DelayedClickDrop&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool dropsClickOf(const QAbstractButton& button) const;

    const bool& working_;
};
