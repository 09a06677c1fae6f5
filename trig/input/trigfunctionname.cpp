/*
 * Drops accelerator marks from a caption, then compares the bare name with the four function
 * names; the comparison is exact, including case.
 */
#include "trig/input/trigfunctionname.h"

#include "trig/model/trigequation.h"

QString TrigFunctionName::withoutAccelerator(const QString& caption) {
    const QChar mark = QLatin1Char('&');
    QString name;
    for (qsizetype at = 0; at < caption.size(); ++at) {
        if (caption.at(at) == mark) {
            // Whatever follows a mark is kept as it is, so "&&" gives one "&"; a lone mark at the
            // end disappears.
            ++at;
            if (at == caption.size()) {
                break;
            }
        }
        name += caption.at(at);
    }
    return name;
}

int TrigFunctionName::code(const QString& caption) {
    const QString name = withoutAccelerator(caption);
    if (name == Sin) {
        return TrigEquation::Sin;
    }
    if (name == Cos) {
        return TrigEquation::Cos;
    }
    if (name == Tg) {
        return TrigEquation::Tg;
    }
    if (name == Ctg) {
        return TrigEquation::Ctg;
    }
    return 0;
}
