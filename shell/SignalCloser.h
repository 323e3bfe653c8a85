#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <QWidget>

namespace veltrane {

// Turns SIGTERM, SIGINT and SIGHUP into a normal close of the given window, so that a
// session logout or a kill writes the settings and highscores exactly as the Exit item
// does. The signal handler only writes a byte to a socket; the close happens in the event
// loop. One instance per process.
class SignalCloser : public QObject {
public:
    explicit SignalCloser(QWidget& window);
    ~SignalCloser() override;
    SignalCloser(const SignalCloser&) = delete;
    SignalCloser& operator=(const SignalCloser&) = delete;

private:
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace veltrane
