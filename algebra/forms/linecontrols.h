#pragma once

#include <QString>

class GestureLabel;
class QWidget;

// The equation line's boxes and labels stand at top 72; their sizes are the
// same on the equation line and on the denominators' line under it.
constexpr int LineTop = 72;
constexpr int CoefficientWidth = 40;
constexpr int ExponentWidth = 22;
constexpr int XLabelWidth = 13;
constexpr int LabelHeight = 23;
// "Times New Roman" 20 px.
constexpr int LineFontSize = 15;

// An "X", "/" or "..." label of the line, with the hand cursor.
GestureLabel* termLabel(QWidget* parent, const QString& name, const QString& caption, int width,
                        int top);
