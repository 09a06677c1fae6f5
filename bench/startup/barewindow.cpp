// A bare Qt 6 window of the main window's size: what the start-up of any
// Qt Widgets program of that size costs, measured beside kurvinel by
// bench_startup. With --text it shows one line of text, so that it also
// reads the fonts, as every window with a caption on it must.

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstring>
#include <memory>

namespace {

// The size of kurvinel's main window.
constexpr int Width = 1032;
constexpr int Height = 746;

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(Width, Height);
    std::unique_ptr<QLabel> text;
    if (argc > 1 && std::strcmp(argv[1], "--text") == 0) {
        text = std::make_unique<QLabel>(QStringLiteral("Алгебраическое уравнение"), &window);
    }
    window.show();
    return application.exec();
}
