#include "SignalCloser.h"

#include <sys/socket.h>
#include <unistd.h>
#include <csignal>

namespace veltrane {

namespace {

int signalSockets[2] = {-1, -1};

extern "C" void forwardSignal(int /*signal*/) {
    const char byte = 1;
    // Nothing useful can be done in a signal handler if this fails.
    [[maybe_unused]] const ssize_t written = ::write(signalSockets[0], &byte, 1);
}

void installHandler(int signal) {
    struct sigaction action {};
    action.sa_handler = forwardSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
}

void restoreDefault(int signal) {
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

constexpr int ClosingSignals[] = {SIGTERM, SIGINT, SIGHUP};

}  // namespace

SignalCloser::SignalCloser(QWidget& window) : QObject(&window) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalSockets) != 0) {
        return;
    }
    notifier_ = new QSocketNotifier(signalSockets[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, &window, [&window] {
        char byte = 0;
        [[maybe_unused]] const ssize_t got = ::read(signalSockets[1], &byte, 1);
        window.close();
    });
    for (int signal : ClosingSignals) {
        installHandler(signal);
    }
}

SignalCloser::~SignalCloser() {
    if (notifier_ == nullptr) {
        return;
    }
    for (int signal : ClosingSignals) {
        restoreDefault(signal);
    }
    ::close(signalSockets[0]);
    ::close(signalSockets[1]);
    signalSockets[0] = signalSockets[1] = -1;
}

}  // namespace veltrane
