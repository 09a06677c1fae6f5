#pragma once

// How the fields are labelled and how the algebraic solve asks for the
// precision; changed only by the settings and precision dialogs.
struct ProgramSettings {
    bool SettingsApplied = false;
    bool LabelAxisX = false;
    bool LabelAxisY = false;
    bool DontAskPrecision = false;
    int PrecisionDigits = 0;
};
