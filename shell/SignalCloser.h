#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <QWidget>

namespace veltrane {

// Turns SIGTERM, SIGINT and SIGHUP into a normal close of the given window, so that a
// session logout or a kill writes the settings and highscores exactly as the Exit item
// does, and SIGUSR1 into bringing the window to the front (a second copy of the game sends
// it). The signal handler only writes a byte to a socket; the work happens in the event
// loop. One instance per process.
//
// Once the instance is destroyed these signals are ignored for the rest of the process, so
// that a second signal during shut-down cannot interrupt the window writing the store.
class SignalCloser : public QObject {
public:
    explicit SignalCloser(QWidget& window);
    ~SignalCloser() override;
    SignalCloser(const SignalCloser&) = delete;
    SignalCloser& operator=(const SignalCloser&) = delete;

    // Ignores the signal that asks for the front until an instance handles it, so that a
    // second copy started early cannot end this one with the signal's default action.
    static void ignoreRaiseRequests();

private:
    QSocketNotifier* notifier_ = nullptr;
};

// Brings a window to the front: shown, not minimised, raised and active.
void BringToFront(QWidget& window);

}  // namespace veltrane
