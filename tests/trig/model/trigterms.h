#pragma once

#include "trig/input/trigcommit.h"
#include "trig/model/trigequation.h"

#include <QList>
#include <QPointF>

#include <memory>
#include <vector>

// Trigonometric equations written into the record by the input dialog's
// commit (TrigCommit), from numbers in place of the dialog's texts.
namespace TrigTerms {

struct Item {
    double coefficient = 1.0;
    double exponent = 1.0;
};

// One term; by default 1 * sin x.
struct Term {
    double coefficient = 1.0;
    int kind = TrigEquation::Sin;
    double power = 1.0;
    std::vector<Item> argument = {Item{}};
    int sign = TrigEquation::NoModulus;
    bool joined = false;
    // False for a term whose coefficient box was left empty.
    bool given = true;
};
using Terms = std::vector<Term>;

// What a commit of an empty coefficient box leaves: nothing but coefficient 0.
inline const Term Empty{
    .coefficient = 0.0, .kind = 0, .power = 0.0, .argument = {}, .given = false};

inline Term marked(Term term, int sign, bool joined = false) {
    term.sign = sign;
    term.joined = joined;
    return term;
}

// Commits the terms (at least two: the dialog's fixed slots) and the free term.
inline void write(TrigEquation& equation, const Terms& terms, double freeTerm) {
    std::vector<TrigCommit::Term> read;
    for (const Term& term : terms) {
        TrigCommit::Term committed{.modulusSign = term.sign,
                                   .modulusJoined = term.joined ? TrigEquation::Joined : 0,
                                   .given = term.given,
                                   .coefficient = term.coefficient,
                                   .functionExponent = term.power,
                                   .function = term.kind,
                                   .items = {}};
        for (const Item& item : term.argument) {
            committed.items.emplace_back(item.coefficient, item.exponent);
        }
        read.push_back(committed);
    }
    TrigCommit(std::move(read), freeTerm).writeTo(equation);
}

inline std::unique_ptr<TrigEquation> equationOf(const Terms& terms, double freeTerm = 0.0) {
    auto equation = std::make_unique<TrigEquation>();
    write(*equation, terms, freeTerm);
    return equation;
}

// The argument sub-terms of a term as the record holds them: (coefficient, exponent).
inline QList<QPointF> itemsOf(const TrigEquation& equation, int term) {
    QList<QPointF> read;
    for (int item = 1; item <= equation.ArgumentCount.at(term); ++item) {
        read << QPointF(equation.ArgumentCoefficient.at(term, item),
                        equation.ArgumentExponent.at(term, item));
    }
    return read;
}

} // namespace TrigTerms
