#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "StoreValues.h"

namespace veltrane {

// The store file on disk. Nothing in it is lost: a file that could not be read whole is kept
// beside the new one under a dated name before it is first written over.
class StoreFile {
public:
    // More than any store of ours holds; the rest of a larger file is not read.
    static constexpr qint64 MaxReadBytes = qint64{1024} * 1024;

    explicit StoreFile(QString path);

    // Reads the file and returns every value that could be read. A missing file reads as
    // empty and whole; a file that is unreadable, larger than MaxReadBytes or damaged is
    // marked for a dated copy before the next write.
    [[nodiscard]] StoreValues read();

    // Marks the file for a dated copy unless `taken` holds every value that read() returned,
    // unchanged: a value the program could not use would otherwise be lost with the next
    // write.
    void checkTaken(const StoreValues& read, const StoreValues& taken);

    // Creates an empty file and its folder when there is no file yet.
    void create() const;

    // Replaces the file with `values`, atomically: a crash or a kill leaves the old file or
    // the new one, never a part. Keeps the dated copy first when one is due; when that copy
    // cannot be made nothing is written. A file known to hold exactly this text already is
    // left alone: most runs change nothing, and rewriting costs two disk flushes at every
    // exit. Returns whether the file now holds `values`.
    bool write(const StoreValues& values);

    [[nodiscard]] const QString& path() const { return path_; }
    // Whether the next write keeps a dated copy of the old file first.
    [[nodiscard]] bool copyDue() const { return copyDue_; }
    // Where the last dated copy was kept, or empty.
    [[nodiscard]] const QString& keptCopy() const { return keptCopy_; }

private:
    bool keepDatedCopy();

    [[nodiscard]] bool alreadyHolds(const QByteArray& text) const;

    QString path_;
    bool copyDue_ = false;
    // The text the file held when this object last read or wrote it whole, and its size then.
    std::optional<QByteArray> onDisk_;
    QString keptCopy_;
};

}  // namespace veltrane
