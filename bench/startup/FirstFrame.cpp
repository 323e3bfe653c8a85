// The game's real start-up, ending as soon as the field has been painted once: what a
// player waits for. Timed from outside against MinimalWindow by bench/startup.sh.

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include "shell/Application.h"
#include "shell/MainWindow.h"

namespace {

class QuitAfterFirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !quitting_) {
            quitting_ = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool quitting_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
    return veltrane::RunVeltrane(argc, argv, [](veltrane::MainWindow& window) {
        window.fieldView()->installEventFilter(new QuitAfterFirstPaint(&window));
    });
}
