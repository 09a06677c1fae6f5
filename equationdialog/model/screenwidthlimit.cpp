/*
 * Compares a planned width with the screen; an exact fit passes.
 */
#include "equationdialog/model/screenwidthlimit.h"

bool ScreenWidthLimit::allows(int screenWidth, int currentWidth, int growth) const {
    return screenWidth - margin_ >= currentWidth + growth;
}
