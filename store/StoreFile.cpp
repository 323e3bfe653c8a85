#include "StoreFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <utility>

#include "StoreText.h"

namespace veltrane {

StoreFile::StoreFile(QString path) : path_(std::move(path)) {}

StoreValues StoreFile::read() {
    copyDue_ = false;
    onDisk_.reset();
    const QFileInfo info(path_);
    if (!info.exists() && !info.isSymLink()) {
        return {};
    }
    QFile file(path_);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        copyDue_ = true;  // a folder in its place, or no right to read it
        return {};
    }
    QByteArray text = file.read(MaxReadBytes + 1);
    if (text.size() > MaxReadBytes) {
        // Only whole lines of the part read count.
        text.truncate(MaxReadBytes);
        const qsizetype lastBreak = text.lastIndexOf('\n');
        text.truncate(lastBreak < 0 ? 0 : lastBreak + 1);
        copyDue_ = true;
    }
    if (file.error() != QFileDevice::NoError) {
        copyDue_ = true;
    }
    ParsedStore parsed = ParseStoreText(text);
    copyDue_ = copyDue_ || !parsed.whole;
    if (!copyDue_) {
        onDisk_ = text;
    }
    return std::move(parsed.values);
}

void StoreFile::checkTaken(const StoreValues& read, const StoreValues& taken) {
    for (auto it = read.cbegin(); it != read.cend(); ++it) {
        const auto found = taken.constFind(it.key());
        if (found == taken.cend() || *found != it.value()) {
            copyDue_ = true;
            return;
        }
    }
}

void StoreFile::create() const {
    const QFileInfo info(path_);
    if (info.exists() || info.isSymLink()) {
        return;
    }
    QDir().mkpath(info.absolutePath());
    QFile created(path_);
    if (created.open(QIODevice::WriteOnly)) {
        created.close();
    }
}

bool StoreFile::keepDatedCopy() {
    const QString stamp =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    QString copy = path_ + QLatin1Char('.') + stamp + QStringLiteral(".bak");
    for (int n = 2; QFileInfo::exists(copy) || QFileInfo(copy).isSymLink(); ++n) {
        copy = path_ + QLatin1Char('.') + stamp + QLatin1Char('-') + QString::number(n) +
               QStringLiteral(".bak");
    }
    const QFileInfo info(path_);
    if (!info.exists() && !info.isSymLink()) {
        return true;  // nothing left to keep
    }
    // A file that can be read and is not too large is copied, so that the store stays in
    // place until the new one replaces it; anything else is moved aside.
    const bool copied = info.isFile() && info.size() <= MaxReadBytes && QFile::copy(path_, copy);
    if (!copied && !QFile::rename(path_, copy) && !QDir().rename(path_, copy)) {
        return false;
    }
    keptCopy_ = copy;
    return true;
}

bool StoreFile::alreadyHolds(const QByteArray& text) const {
    // The size is checked too, so that a file removed or edited since is written again.
    const QFileInfo info(path_);
    return !copyDue_ && onDisk_ && *onDisk_ == text && info.isFile() && info.size() == text.size();
}

bool StoreFile::write(const StoreValues& values) {
    QByteArray text = FormatStoreText(values);
    if (alreadyHolds(text)) {
        return true;
    }
    if (copyDue_) {
        if (!keepDatedCopy()) {
            return false;
        }
        copyDue_ = false;
    }
    QDir().mkpath(QFileInfo(path_).absolutePath());
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    file.write(text);
    if (!file.commit()) {
        onDisk_.reset();
        return false;
    }
    onDisk_ = std::move(text);
    return true;
}

}  // namespace veltrane
