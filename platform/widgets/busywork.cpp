#include "platform/widgets/busywork.h"

#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMetaObject>

#include <exception>
#include <thread>

void BusyWork::run(const std::function<void()>& work) {
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    QEventLoop waiting;
    std::exception_ptr failure;
    std::thread worker([&] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        // Posted, so it ends the loop even when the work is done before the loop runs.
        QMetaObject::invokeMethod(
            &waiting, [&waiting] { waiting.quit(); }, Qt::QueuedConnection);
    });
    waiting.exec(QEventLoop::ExcludeUserInputEvents);
    worker.join();
    QGuiApplication::restoreOverrideCursor();
    if (failure) {
        std::rethrow_exception(failure);
    }
}
