#include "SignalCloser.h"

#include <sys/socket.h>
#include <unistd.h>
#include <csignal>

namespace veltrane {

namespace {

int signalSockets[2] = {-1, -1};

extern "C" void forwardSignal(int signal) {
    const auto byte = static_cast<char>(signal);
    // Nothing useful can be done in a signal handler if this fails.
    [[maybe_unused]] const ssize_t written = ::write(signalSockets[0], &byte, 1);
}

void setHandler(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = handler == forwardSignal ? SA_RESTART : 0;
    sigaction(signal, &action, nullptr);
}

constexpr int HandledSignals[] = {SIGTERM, SIGINT, SIGHUP, SIGUSR1};

}  // namespace

void BringToFront(QWidget& window) {
    window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window.show();
    window.raise();
    window.activateWindow();
}

void SignalCloser::ignoreRaiseRequests() {
    setHandler(SIGUSR1, SIG_IGN);
}

SignalCloser::SignalCloser(QWidget& window) : QObject(&window) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalSockets) != 0) {
        return;
    }
    notifier_ = new QSocketNotifier(signalSockets[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, &window, [&window] {
        char byte = 0;
        if (::read(signalSockets[1], &byte, 1) != 1) {
            return;
        }
        if (byte == SIGUSR1) {
            BringToFront(window);
        } else {
            window.close();
        }
    });
    for (int signal : HandledSignals) {
        setHandler(signal, forwardSignal);
    }
}

SignalCloser::~SignalCloser() {
    if (notifier_ == nullptr) {
        return;
    }
    // Ignored, not set back to their defaults: the window writes the store after this, and
    // a further SIGTERM must not end the process half-way.
    for (int signal : HandledSignals) {
        setHandler(signal, SIG_IGN);
    }
    ::close(signalSockets[0]);
    ::close(signalSockets[1]);
    signalSockets[0] = signalSockets[1] = -1;
}

}  // namespace veltrane
