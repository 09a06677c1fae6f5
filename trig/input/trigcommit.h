#pragma once

#include "equationdialog/model/typednumber.h"
#include "roots/certified/trigsum.h"
#include "trig/input/trigbox.h"
#include "trig/input/trigtermtexts.h"

#include <span>
#include <utility>
#include <vector>

struct TrigEquation;

// What OK turns the trigonometric dialog into: the record's doubles and beside
// them the equation exactly, which the certified solve reads. The signs are
// checked and every box is converted before anything is written, so that a
// bad sign or a text which is no number leaves TrigEquation exactly as it was.
class TrigCommit {
public:
    // The terms (numbered from 1) whose mark's sign box holds anything but
    // "+", "-" or nothing, in order.
    static std::vector<int> badSigns(std::span<const TrigTermTexts> terms);

    // One term as read; a term whose coefficient box was empty is not given,
    // and only its mark is written.
    struct Term {
        int modulusSign = 0;
        int modulusJoined = 0;
        bool given = false;
        TypedNumber coefficient;
        double functionExponent = 0.0;
        int function = 0;
        // (coefficient, exponent) of every argument item, in order.
        std::vector<std::pair<TypedNumber, double>> items;
    };

    // Reads the terms in order, then the free term. Throws BoxInputError<TrigBox>,
    // naming the box, at the first box that is no number. A term with an empty
    // coefficient box is read no further.
    static TrigCommit read(std::span<const TrigTermTexts> terms, const QString& freeTerm);

    // Writes terms 1..K with K = terms read, the free term after them, the
    // count of added terms committed, EquationReady and the exact equation
    // (TrigEquation::Typed).
    void writeTo(TrigEquation& equation) const;

    // The terms as read (numbered from 1 in order) and the free term.
    TrigCommit(std::vector<Term> terms, TypedNumber freeTerm)
        : terms_(std::move(terms)), freeTerm_(std::move(freeTerm)) {}

private:
    TrigCommit() = default;

    static Term readTerm(const TrigTermTexts& texts, int number);
    // The terms as read, their exponents as the plot draws them, with the
    // record's modulus runs.
    TrigSum typedSum(const TrigEquation& equation) const;

    std::vector<Term> terms_;
    TypedNumber freeTerm_;
};
