#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

namespace veltrane::test {

// Stands in for the browser: registered with QDesktopServices::setUrlHandler, it keeps every
// address the program asked the desktop to open.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened << url; }
};

}  // namespace veltrane::test
