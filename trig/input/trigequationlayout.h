#pragma once

#include "equationdialog/model/centredgrowth.h"
#include "equationdialog/model/centredstep.h"
#include "trig/input/termpart.h"
#include "trig/input/trigtermshape.h"

#include <vector>

// What a double click on a modulus mark did to it.
enum class MarkChange { None, Joined, Unjoined };

// The layout of the trigonometric input dialog's equation line, without
// widgets. Terms are numbered from 1: the two fixed terms first, added term K
// as term K + 2. Each term stands right of its design place by O(t), the
// extra widths E of the terms before it (75 px per argument sub-term); its ")"
// lies a further E(t) right. The free term and "=0" follow the last term.
class TrigEquationLayout {
public:
    static constexpr int FixedTermCount = 2;
    // The equation record holds 20 terms; the dialog adds no more than fit.
    static constexpr int MaxAddedTerms = 18;
    static constexpr int MaxSubTerms = 50;

    static constexpr int RestWidth = 490;
    static constexpr int RestHeight = 320;
    // What one added term takes on the line and adds to the dialog.
    static constexpr int TermPitch = 190;
    // What the screen test reckons for one term, although it then takes 190.
    static constexpr int TermWidthTested = 185;
    static constexpr int SubTermPitch = TrigTermShape::SubTermPitch;
    // The dialog may run this far past the screen's right edge.
    static constexpr int ScreenMargin = -30;

    int addedTermCount() const { return termCount() - FixedTermCount; }
    int termCount() const { return static_cast<int>(terms_.size()); }
    const TrigTermShape& term(int term) const { return terms_.at(term - 1); }

    // E(t): the width the term's argument sub-terms add to the line.
    int extraWidth(int term) const { return this->term(term).extraWidth(); }
    // O(t): the extra widths of the terms before it.
    int offset(int term) const;

    int x(int term, TermPart part) const;
    // Where argument sub-term j of the term starts, and its controls.
    int subTermX(int term, int subTerm) const;
    int subTermX(int term, int subTerm, SubTermPart part) const;
    int markX(int term) const;
    int signBoxX(int term) const;
    // EditC and the "=0" label after it.
    int freeTermX() const;
    int equalsZeroX() const;

    // The dialog's width now, and its changes so far with the moves of the
    // left edge and of the centred controls.
    int dialogWidth() const { return RestWidth + growth_.widthGain(); }
    const CentredGrowth& growth() const { return growth_; }

    // Whether the record still has room for so many more added terms.
    bool canAddTerms(int count) const;
    CentredStep addTerms(int count);
    // Takes away the last added term with every sub-term and the mark it
    // carries: one step per sub-term, then the step of the term.
    std::vector<CentredStep> removeLastTerm();
    // Takes away every added term, and every mark of every term; the fixed
    // terms keep their sub-terms.
    std::vector<CentredStep> removeAddedTerms();

    bool canAddSubTerm(int term) const;
    CentredStep addSubTerm(int term, SubTermKind kind);
    // The last sub-term of a term that has one.
    CentredStep removeLastSubTerm(int term);

    // A mark is added to a term without one; true when it was.
    bool addMark(int term);
    // Joins the mark to the mark before it, or unjoins a joined one.
    MarkChange doubleClickMark(int term);
    // Takes the mark away; the marks joined after it fall apart into marks of
    // their own, up to the next mark that was not joined. Returns the terms it
    // unjoined, in order.
    std::vector<int> removeMark(int term);

private:
    TrigTermShape& at(int term) { return terms_.at(term - 1); }
    // The design place of the term's coefficient box before any offset.
    int basePlace(int term) const;

    std::vector<TrigTermShape> terms_ = std::vector<TrigTermShape>(FixedTermCount);
    CentredGrowth growth_;
};
