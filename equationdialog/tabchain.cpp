/*
 * Flattens the lines and the remaining controls into one list and links its neighbours, working on
 * its own copy of the lines.
 */
#include "equationdialog/tabchain.h"

#include <QWidget>

#include <algorithm>
#include <utility>

void orderTabChain(std::vector<std::vector<QWidget*>> lines, const std::vector<QWidget*>& rest) {
    std::vector<QWidget*> chain;
    for (std::vector<QWidget*>& line : lines) {
        // Nulls must go before the sort, whose comparison reads the position of each pointer.
        std::erase(line, nullptr);
        // Left to right; of two boxes in one column the upper one comes first.
        std::stable_sort(line.begin(), line.end(), [](const QWidget* left, const QWidget* right) {
            return std::pair(left->x(), left->y()) < std::pair(right->x(), right->y());
        });
        chain.insert(chain.end(), line.begin(), line.end());
    }
    std::copy_if(rest.begin(), rest.end(), std::back_inserter(chain),
                 [](const QWidget* control) { return control != nullptr; });
    // Starting at 1 pairs each control with its predecessor, so a chain of none or one sets
    // nothing.
    for (std::size_t next = 1; next < chain.size(); ++next) {
        QWidget::setTabOrder(chain[next - 1], chain[next]);
    }
}
