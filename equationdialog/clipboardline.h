#pragma once

#include <QString>

// The first line of the clipboard's text, without the blanks around it: a
// copy of the roots puts the equation there, the roots below it.
QString firstClipboardLine();
