#pragma once

// The test an equation dialog makes before it grows wider: the screen, less
// the dialog's margin, must still hold the dialog's current width plus the
// growth. A negative margin lets the dialog run past the screen's edge.
class ScreenWidthLimit {
public:
    explicit ScreenWidthLimit(int margin) : margin_(margin) {}

    int margin() const { return margin_; }
    // True when a dialog currentWidth px wide may grow by growth px on a
    // screen screenWidth px wide.
    bool allows(int screenWidth, int currentWidth, int growth) const;

private:
    int margin_;
};
