#include "platform/widgets/busywork.h"

#include "platform/widgets/inputdrop.h"

#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>

#include <exception>
#include <future>
#include <thread>
#include <vector>

namespace {

const QString BusyDescription = QStringLiteral("Идёт вычисление, подождите");

// The busy cursor, and every window shown described as busy, for as long as
// it lives; each window gets its own description back.
class BusyLook {
public:
    BusyLook() {
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible()) {
                described_.push_back({window, window->accessibleDescription()});
                window->setAccessibleDescription(BusyDescription);
            }
        }
    }
    ~BusyLook() {
        for (const Described& described : described_) {
            if (described.window) {
                described.window->setAccessibleDescription(described.description);
            }
        }
        QGuiApplication::restoreOverrideCursor();
    }
    BusyLook(const BusyLook&) = delete;
    BusyLook& operator=(const BusyLook&) = delete;

private:
    struct Described {
        QPointer<QWidget> window;
        QString description;
    };
    std::vector<Described> described_;
};

} // namespace

void BusyWork::run(const std::function<void()>& work, const Hold& hold) {
    const BusyLook look;
    const InputDrop drop;
    QEventLoop waiting;
    std::exception_ptr failure;
    std::promise<void> begin;
    std::thread worker([&waiting, &work, &failure, begun = begin.get_future()] {
        begun.wait();
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        // Posted, so it ends the loop even when the work is done before the loop runs.
        QMetaObject::invokeMethod(
            &waiting, [&waiting] { waiting.quit(); }, Qt::QueuedConnection);
    });
    bool begun = false;
    const auto letBegin = [&begin, &begun] {
        if (!begun) {
            begun = true;
            begin.set_value();
        }
    };
    if (hold) {
        QMetaObject::invokeMethod(
            &waiting,
            [&hold, &letBegin] {
                hold();
                letBegin();
            },
            Qt::QueuedConnection);
    } else {
        letBegin();
    }
    waiting.exec();
    // The loop also ends when the program quits, perhaps before the hold ran.
    letBegin();
    worker.join();
    if (failure) {
        std::rethrow_exception(failure);
    }
}
