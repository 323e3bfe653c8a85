// The main() of the test programs that need Qt: an application on the offscreen platform,
// and a settings store and a game history in a temporary folder so that no test touches the real
// user's files.

#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "history/HistoryLocation.h"
#include "store/StoreLocation.h"

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QStandardPaths::setTestModeEnabled(true);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Veltrane"));
    QApplication::setOrganizationName(QStringLiteral("Quillark"));

    QTemporaryDir storeFolder;
    if (!storeFolder.isValid()) {
        return 2;
    }
    veltrane::SetStoreBaseFolder(storeFolder.path());
    veltrane::SetHistoryFolder(storeFolder.path() + QStringLiteral("/history"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, storeFolder.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, storeFolder.path());

    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
