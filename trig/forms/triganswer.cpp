/*
 * Turns a finished trigonometric solve into the contents of the answer window, and solves again on
 * a segment the user types. Both lists of roots pass through answerRoots(), so they share one
 * rule: no exact forms once exponents were rounded. The sheet carries the segment search as a
 * function to be called later.
 */
#include "trig/forms/triganswer.h"

#include "roots/certified/certifiedtrigroots.h"
#include "roots/exact/exacttext.h"
#include "roots/exact/trigexactforms.h"
#include "roots/exact/triggeneralsolution.h"
#include "roots/forms/certifiedwork.h"
#include "roots/forms/segmentends.h"
#include "trig/model/trigrootcaption.h"

namespace {

const QString RoundedWarning =
    QStringLiteral("Дробные показатели степени округлены до двух знаков: решено уравнение "
                   "графика, а не введённое, поэтому точных форм нет.");

std::vector<AnswerRoot> answerRoots(const TrigSum& equation,
                                    const std::vector<CertifiedTrigRoot>& roots, bool exact) {
    // Both branches give one entry per root, so the loop can index them together. An empty entry
    // becomes an empty string, which stands for no exact form.
    const auto forms = exact ? TrigExactForms::of(equation, roots)
                             : std::vector<std::optional<Fraction>>(roots.size());
    std::vector<AnswerRoot> result;
    for (std::size_t k = 0; k < roots.size(); ++k) {
        result.push_back(
            {TrigRootCaption::of(roots[k]),
             forms[k] ? QString::fromStdString(ExactText::piMultiple(*forms[k])) : QString()});
    }
    return result;
}

} // namespace

AnswerSheet TrigAnswer::sheet(ModalRunner& runner) const {
    AnswerSheet sheet;
    sheet.equation = equationText;
    sheet.rootsNote = AnswerSheet::noteOf(verdict);
    sheet.roots = answerRoots(equation, roots, !exponentsRounded);
    if (exponentsRounded) {
        sheet.warning = RoundedWarning;
    } else {
        const TrigGeneralSolution general = TrigGeneralSolution::of(equation);
        for (const std::string& family : general.families) {
            sheet.families << QString::fromStdString(family);
        }
        sheet.noFamilies = QString::fromStdString(general.reason);
    }
    sheet.segmentHint = QStringLiteral("Концы отрезка — в долях π: «-7/2» и «-2» задают "
                                       "отрезок [−7π/2; −2π], «-3,5p» — то же, что -7/2.");
    // The function may be called after this object is gone, so it holds its own copy. The runner
    // is held by reference and must outlive the sheet.
    const TrigAnswer answer = *this;
    sheet.segment = [answer, &runner](const QString& from, const QString& to) {
        return CertifiedWork::compute(runner, [&] { return answer.segment(from, to); });
    };
    return sheet;
}

SegmentAnswer TrigAnswer::segment(const QString& fromText, const QString& toText) const {
    const SegmentEnds ends = SegmentEnds::read(fromText, toText, true);
    // Refused ends return their text with an empty list, before any solving.
    if (!ends.refusal.isEmpty()) {
        return {{}, ends.refusal};
    }
    // The roots are isolated anew between the two ends, not picked from the stored list.
    const CertifiedTrigRoots::Found found =
        CertifiedTrigRoots::solve(equation, places, ends.from, ends.to);
    return {answerRoots(equation, found.roots, !exponentsRounded),
            SegmentEnds::listNote(found.roots.size(), CertifiedTrigRoots::MaxRoots, found.verdict)};
}
