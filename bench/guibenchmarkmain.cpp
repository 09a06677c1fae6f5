// The main of the benchmarks that draw on a field: the field's rebuild draws
// text, which needs a GUI application (none is shown); numbers are written
// with the Russian decimal comma, as the tests pin them.
#include <QGuiApplication>
#include <QLocale>

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    benchmark::Initialize(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    int guiArgc = 1;
    QGuiApplication app(guiArgc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
