#pragma once

#include "platform/numbers.h"

#include <utility>

// A text refused by a conversion, together with the box it was read from,
// named as the reader of the texts names its boxes. The dialog that showed
// the texts finds the box by that name and gives it the focus back.
template <typename Box> class BoxInputError : public InputError {
public:
    BoxInputError(const InputError& error, const Box& box) : InputError(error), box_(box) {}
    const Box& box() const { return box_; }

private:
    Box box_;
};

// Runs read, which converts the text of box; the error it throws names the box.
template <typename Box, typename Read> auto readFrom(const Box& box, Read&& read) {
    try {
        return std::forward<Read>(read)();
    } catch (const InputError& error) {
        throw BoxInputError<Box>(error, box);
    }
}
