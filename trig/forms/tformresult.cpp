/*
 * Sets up the shared angle dialog as the period result window, narrower and with a smaller base
 * than the distance dialog, and lets its button close it with an accepted result.
 */
#include "trig/forms/tformresult.h"

#include <QPushButton>

namespace {

constexpr int ClientWidth = 169;
constexpr int Base = 40;

} // namespace

TFormResult::TFormResult(QWidget* parent)
    : AngleDialog({.name = QStringLiteral("FormResult"),
                   .caption = QStringLiteral("Период"),
                   .heading = QStringLiteral("Запрашиваемый период:"),
                   .clientWidth = ClientWidth,
                   .base = Base,
                   .buttonName = QStringLiteral("ButtonOK")},
                  parent) {
    connect(closeButton(), &QPushButton::clicked, this, &TFormResult::ButtonOKClick);
}

void TFormResult::ButtonOKClick() {
    accept();
}
