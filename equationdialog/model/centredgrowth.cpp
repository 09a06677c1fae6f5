#include "equationdialog/model/centredgrowth.h"

CentredStep CentredGrowth::change(int delta) {
    const int half = delta / 2; // C++ division truncates toward zero, as the dialogs need
    const CentredStep step{delta, -half, half};
    total_.width += step.width;
    total_.left += step.left;
    total_.centred += step.centred;
    return step;
}
