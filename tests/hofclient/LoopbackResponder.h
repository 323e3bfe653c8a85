#pragma once

// A tiny HTTP server on the loopback address that answers every request with one canned
// answer (or never answers), and keeps the last request it read, for the hall-of-fame
// client's tests.

#include <QByteArray>
#include <QHostAddress>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>

namespace veltrane::test {

struct HttpRequest {
    QByteArray method;
    QByteArray target;                     // the path and query
    QMap<QByteArray, QByteArray> headers;  // names in lower case
    QByteArray body;
};

// A whole HTTP answer with `status` and `body`.
inline QByteArray HttpAnswer(int status, const QByteArray& body,
                             const QByteArray& type = "application/json") {
    return "HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Type: " + type +
           "\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

class LoopbackResponder : public QObject {
public:
    // An empty answer never answers: the request is read and the connection left open.
    explicit LoopbackResponder(QByteArray answer = {}) : answer_(std::move(answer)) {
        server_.listen(QHostAddress::LocalHost, 0);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                socket->setParent(this);
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
            }
        });
    }

    void setAnswer(QByteArray answer) { answer_ = std::move(answer); }
    [[nodiscard]] QString address(const QString& path = QStringLiteral("/")) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path);
    }
    [[nodiscard]] const HttpRequest& lastRequest() const { return last_; }
    [[nodiscard]] int requestCount() const { return count_; }

private:
    void read(QTcpSocket* socket) {
        QByteArray& buffer = buffers_[socket];
        buffer += socket->readAll();
        const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
        if (headEnd < 0) {
            return;
        }
        HttpRequest request;
        const QList<QByteArray> lines = buffer.left(headEnd).split('\n');
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        request.method = first.value(0);
        request.target = first.value(1);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon > 0) {
                request.headers.insert(lines[i].left(colon).trimmed().toLower(),
                                       lines[i].mid(colon + 1).trimmed());
            }
        }
        const qsizetype length = request.headers.value("content-length", "0").toLongLong();
        if (buffer.size() < headEnd + 4 + length) {
            return;
        }
        request.body = buffer.mid(headEnd + 4, length);
        buffers_.remove(socket);
        last_ = request;
        ++count_;
        if (!answer_.isEmpty()) {
            socket->write(answer_);
            socket->disconnectFromHost();
        }
    }

    QTcpServer server_;
    QByteArray answer_;
    QMap<QTcpSocket*, QByteArray> buffers_;
    HttpRequest last_;
    int count_ = 0;
};

// An address where nothing listens: a port that was just given up.
inline QString ClosedAddress() {
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    const quint16 port = server.serverPort();
    server.close();
    return QStringLiteral("http://127.0.0.1:%1/").arg(port);
}

}  // namespace veltrane::test
