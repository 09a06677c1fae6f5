/*
 * Fills the answer window from a list of roots and, on request, from a segment typed by the user.
 * Both ways meet in one helper that pairs a root's decimal text with its exact form when there is
 * one. The sheet for the listed roots also gets a one-line summary made from those pairs, and a
 * callback that reads the segment's ends, solves there and words a note on the outcome.
 */
#include "algebra/forms/algebraicanswer.h"

#include "algebra/model/rootrefinement.h"
#include "roots/certified/certifiedalgebraicroots.h"
#include "roots/exact/algebraicexactforms.h"
#include "roots/exact/exacttext.h"
#include "roots/forms/certifiedwork.h"
#include "roots/forms/segmentends.h"

namespace {

// More roots on a segment are not listed.
constexpr std::size_t MaxSegmentRoots = 100;

std::vector<AnswerRoot> answerRoots(const PowerSum& equation, const std::vector<double>& roots,
                                    int places, const Fraction& left, const Fraction& right) {
    // The forms run parallel to the roots by index. A root without a form gets an empty exact
    // text, which summaryOf takes as a bar to pairing.
    const auto forms = AlgebraicExactForms::of(equation, roots, places, left, right);
    std::vector<AnswerRoot> result;
    for (std::size_t k = 0; k < roots.size(); ++k) {
        result.push_back({RootRefinement::rootText(roots[k]),
                          forms[k] ? QString::fromStdString(*forms[k]) : QString()});
    }
    return result;
}

// "Ответ: x = ±1, x = ±2, x = 3": each root in the list's order, two that
// differ in one sign written once with ±, where the later of them stands (so
// −2, −1, 1, 2 read ±1, ±2).
QString summaryOf(const std::vector<AnswerRoot>& roots) {
    // Parts keep the roots' indexes, so a merged pair can be put at its later root while the
    // earlier slot is left empty and skipped on writing. For −2, −1, 1, 2 the first root pairs
    // with the fourth, the second with the third.
    std::vector<QString> parts(roots.size());
    std::vector<bool> paired(roots.size(), false);
    for (std::size_t k = 0; k < roots.size(); ++k) {
        if (paired[k]) {
            continue;
        }
        parts[k] = roots[k].line();
        for (std::size_t j = k + 1; j < roots.size() && !roots[k].exact.isEmpty(); ++j) {
            const auto both = paired[j] || roots[j].exact.isEmpty()
                                  ? std::nullopt
                                  : ExactText::plusMinus(roots[k].exact.toStdString(),
                                                         roots[j].exact.toStdString());
            if (both) {
                parts[k].clear();
                parts[j] = QStringLiteral("x = ") + QString::fromStdString(*both);
                paired[j] = true;
                break;
            }
        }
    }
    QStringList written;
    for (const QString& part : parts) {
        if (!part.isEmpty()) {
            written << part;
        }
    }
    return written.isEmpty() ? QString()
                             : QStringLiteral("Ответ: ") + written.join(QStringLiteral(", "));
}

} // namespace

AnswerSheet AlgebraicAnswer::sheet(ModalRunner& runner) const {
    AnswerSheet sheet;
    sheet.equation = equationText;
    sheet.rootsNote = AnswerSheet::noteOf(verdict);
    sheet.roots = answerRoots(equation, roots, places, left, right);
    sheet.summary = summaryOf(sheet.roots);
    sheet.segmentHint = QStringLiteral("Концы отрезка — числа: 1,5 или дробь -7/2.");
    // The callback holds its own copy of the answer, so it can be called after this object is
    // gone; the runner is held by reference and has to outlive the sheet.
    const AlgebraicAnswer answer = *this;
    sheet.segment = [answer, &runner](const QString& from, const QString& to) {
        return CertifiedWork::compute(runner, [&] { return answer.segment(from, to); });
    };
    return sheet;
}

SegmentAnswer AlgebraicAnswer::segment(const QString& fromText, const QString& toText) const {
    const SegmentEnds ends = SegmentEnds::read(fromText, toText, false);
    if (!ends.refusal.isEmpty()) {
        return {{}, ends.refusal};
    }
    CertifiedAlgebraicRoots::Found found =
        CertifiedAlgebraicRoots::solve(equation, ends.from, ends.to, places);
    // The cut comes before the exact forms are sought, so at most 100 roots go through that work,
    // and the count given to the note is that of the kept roots.
    if (found.roots.size() > MaxSegmentRoots) {
        found.roots.resize(MaxSegmentRoots);
    }
    return {answerRoots(equation, found.roots, places, ends.from, ends.to),
            SegmentEnds::listNote(found.roots.size(), MaxSegmentRoots, found.verdict)};
}
