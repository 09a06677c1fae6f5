#pragma once

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

// The row of root labels in the trigonometric roots dialog: label 1 at left
// 20, each next one 12 pixels per character of the caption before it and a
// gap of 15 further on; a row whose last label reaches past 210 by the same
// measure widens the dialog by the excess.
namespace TrigRootRow {

constexpr int FirstLeft = 20;
constexpr int CharacterWidth = 12;
constexpr int Gap = 15;
constexpr int FittingRight = 210;

// The left of the label after one at previousLeft with this caption.
int nextLeft(int previousLeft, const QString& previousCaption);
// How far the last label, at lastLeft with this caption, reaches past the
// right edge that fits; 0 or less when the row fits.
int excess(int lastLeft, const QString& lastCaption);

// A row too long for the screen is folded into rows that each end by
// rightEdge, by the same measure: labels keep their order and their pitch, and
// a label that would reach past the edge starts the next row at FirstLeft.
// Gives each label's (left, row), rows counted from 0.
QList<QPoint> folded(const QStringList& captions, int rightEdge);

} // namespace TrigRootRow
