/*
 * Starts one copy of the program and sees it through to its exit code. A start that finds another
 * copy running asks that copy to come forward and returns 0 before any window is built. Otherwise
 * the window lives in an inner block around the event loop.
 */
#include "Application.h"

#include <QApplication>

#include "MainWindow.h"
#include "SignalCloser.h"
#include "SingleCopy.h"
#include "store/StoreLocation.h"
#include "translations/PlayerLanguage.h"

namespace veltrane {

int RunVeltrane(int argc, char* argv[], const std::function<void(MainWindow&)>& onShown) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Veltrane"));
    QApplication::setOrganizationName(QStringLiteral("Quillark"));
    InstallPlayerLanguage();

    SignalCloser::ignoreRaiseRequests();
    SingleCopy copy(StoreFolder() + QStringLiteral("/Veltrane.lock"));
    if (!copy.isOnlyCopy()) {
        copy.raiseRunningCopy();
        return 0;
    }

    int result = 0;
    {
        // The closer is declared after the window it refers to, so it is destroyed first.
        MainWindow window;
        SignalCloser closer(window);
        window.centreOnScreen();
        window.show();
        if (onShown) {
            onShown(window);
        }
        result = QApplication::exec();
    }  // destroying the window writes the store; the closer ignores signals from here on
    return result;
}

}  // namespace veltrane
