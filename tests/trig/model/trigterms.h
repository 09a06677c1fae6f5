#pragma once

#include "tests/support/typedliteral.h"
#include "trig/input/trigcommit.h"
#include "trig/model/trigequation.h"
#include "trig/model/trigequationsum.h"
#include "trig/model/trigpower.h"

#include <QList>
#include <QPointF>

#include <memory>
#include <vector>

// Trigonometric equations written into the record by the input dialog's
// commit (TrigCommit), from numbers in place of the dialog's texts, each
// number typed as its literal's text.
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

// A number typed as its literal's text.
inline TypedNumber typedNumber(double literal) {
    return {literal, typed(literal)};
}

// The exact equation of a record filled in by hand (the benchmarks fill whole
// records), as a commit would keep it: each number typed as its literal's
// text, each exponent as the plot draws it.
inline TrigSum typedOf(const TrigEquation& equation) {
    TrigSum sum;
    for (int t = 1; t <= equation.termCount(); ++t) {
        TrigSum::Term& term = sum.terms.emplace_back();
        if (equation.TermCoefficient.at(t) == 0.0) {
            continue;
        }
        term.coefficient = typed(equation.TermCoefficient.at(t));
        term.function = TrigEquationSum::functionOf(equation.FunctionKind.at(t));
        term.power = drawnExponent(equation.FunctionPower.at(t));
        for (int item = 1; item <= equation.ArgumentCount.at(t); ++item) {
            term.argument.push_back({typed(equation.ArgumentCoefficient.at(t, item)),
                                     drawnExponent(equation.ArgumentExponent.at(t, item))});
        }
    }
    sum.moduli = TrigEquationSum::moduliOf(equation);
    sum.freeTerm = typed(equation.freeTerm());
    return sum;
}

// Commits the terms (at least two: the dialog's fixed slots) and the free term.
inline void write(TrigEquation& equation, const Terms& terms, double freeTerm) {
    std::vector<TrigCommit::Term> read;
    for (const Term& term : terms) {
        TrigCommit::Term committed{.modulusSign = term.sign,
                                   .modulusJoined = term.joined ? TrigEquation::Joined : 0,
                                   .given = term.given,
                                   .coefficient = typedNumber(term.coefficient),
                                   .functionExponent = term.power,
                                   .function = term.kind,
                                   .items = {}};
        for (const Item& item : term.argument) {
            committed.items.emplace_back(typedNumber(item.coefficient), item.exponent);
        }
        read.push_back(committed);
    }
    TrigCommit(std::move(read), typedNumber(freeTerm)).writeTo(equation);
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
