/*
 * Places labels by a fixed width per character, not by font metrics, each position following from
 * the label before it.
 */
#include "trig/model/trigrootrow.h"

namespace {

int reach(const QString& caption) {
    return TrigRootRow::CharacterWidth * static_cast<int>(caption.size());
}

} // namespace

int TrigRootRow::nextLeft(int previousLeft, const QString& previousCaption) {
    return reach(previousCaption) + previousLeft + Gap;
}

int TrigRootRow::excess(int lastLeft, const QString& lastCaption) {
    return reach(lastCaption) + lastLeft - FittingRight;
}

QList<QPoint> TrigRootRow::folded(const QStringList& captions, int rightEdge) {
    QList<QPoint> places;
    for (const QString& caption : captions) {
        QPoint place(FirstLeft, 0);
        if (!places.isEmpty()) {
            const QPoint previous = places.last();
            place = QPoint(nextLeft(previous.x(), captions.at(places.size() - 1)), previous.y());
            // After a four-character caption at 20 the next label starts at 48 + 20 + 15 = 83;
            // four characters there reach 131, so a rightEdge of 120 folds it.
            if (place.x() + reach(caption) > rightEdge) {
                // The width is not tested again, so a caption wider than a whole row still gets a
                // place.
                place = QPoint(FirstLeft, previous.y() + 1);
            }
        }
        places.append(place);
    }
    return places;
}
