#include "Application.h"

#include <QApplication>

#include "SignalCloser.h"
#include "TVeltrane.h"

namespace veltrane {

int RunVeltrane(int argc, char* argv[], const std::function<void(TVeltrane&)>& onShown) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Veltrane"));
    QApplication::setOrganizationName(QStringLiteral("Quillark"));

    int result = 0;
    {
        TVeltrane window;
        SignalCloser closer(window);
        window.centreOnScreen();
        window.show();
        if (onShown) {
            onShown(window);
        }
        result = QApplication::exec();
    }  // destroying the window writes the store
    return result;
}

}  // namespace veltrane
