/*
 * Adds and removes at the end only, so graphs kept earlier hold their numbers.
 */
#include "trig/model/trigfieldgraphs.h"

#include <utility>

bool TrigFieldGraphs::append(Graph graph) {
    if (isFull()) {
        return false;
    }
    graphs_.push_back(std::move(graph));
    return true;
}

void TrigFieldGraphs::removeLatest() {
    if (!graphs_.empty()) {
        graphs_.pop_back();
    }
}
