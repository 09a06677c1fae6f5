/*
 * Fills the shared angle dialog with the texts and sizes of the distance window and lets its
 * button close it through accept(); the value to show comes from the caller through showAngle().
 */
#include "trig/forms/tformras.h"

#include <QPushButton>

namespace {

constexpr int ClientWidth = 201;
constexpr int Base = 50;

} // namespace

TFormRas::TFormRas(QWidget* parent)
    : AngleDialog({.name = QStringLiteral("FormRas"),
                   .caption = QStringLiteral("Расстояние"),
                   .heading = QStringLiteral("Расстояние между точками:"),
                   .clientWidth = ClientWidth,
                   .base = Base,
                   .buttonName = QStringLiteral("PDJXPButton1")},
                  parent) {
    connect(closeButton(), &QPushButton::clicked, this, &TFormRas::PDJXPButton1Click);
}

void TFormRas::PDJXPButton1Click() {
    accept();
}
