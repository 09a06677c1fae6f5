// A bare Qt 6 window of the main window's size, nothing in it: what the
// start-up of any Qt Widgets program of that size costs, measured beside
// kurvinel by bench_startup.

#include <QApplication>
#include <QWidget>

namespace {

// The size of kurvinel's main window.
constexpr int Width = 1032;
constexpr int Height = 746;

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(Width, Height);
    window.show();
    return application.exec();
}
