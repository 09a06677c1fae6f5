#pragma once

class QCoreApplication;

// Installs Qt's own translations (qtbase: the standard dialogs, the edit boxes'
// context menus, the standard buttons) for the program's locale, from the
// folder where Qt keeps them. False when none is installed for that locale;
// Qt's parts then speak English.
bool installQtTranslations(QCoreApplication& application);
