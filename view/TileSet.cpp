#include "TileSet.h"

#include <QString>

#include "Pictures.h"

namespace veltrane {

namespace {

QImage loadTile(const char* name) {
    const QImage image = TilePicture(name);
    Q_ASSERT_X(!image.isNull(), "LoadTileImages", name);
    return image.convertToFormat(QImage::Format_RGB32);  // drawn opaque
}

}  // namespace

void TileSet::LoadTileImages() {
    StateImages[bsCovered] = loadTile("STANDARD");
    StateImages[bsFlagged] = loadTile("FLAG");
    StateImages[bsQuestion] = loadTile("QUE");
    StateImages[bsPressed] = loadTile("EMPTY");
    StateImages[bsWrongFlag] = loadTile("CROSS");

    ContentImages[bcEmpty] = loadTile("EMPTY");
    ContentImages[bcMine] = loadTile("BOMB");
    ContentImages[bcExploded] = loadTile("EXPLODED");
    for (int number = 1; number <= 8; ++number) {
        ContentImages[static_cast<std::size_t>(number)] =
            loadTile(QStringLiteral("NUM%1").arg(number).toLatin1().constData());
    }
    scaled_.clear();
}

const QImage& TileSet::original(BlockImage image) const {
    const auto index = static_cast<std::size_t>(image.index);
    return image.set == ImageSet::State ? StateImages.at(index) : ContentImages.at(index);
}

const QImage& TileSet::scaled(BlockImage image, QSize blockSize) const {
    auto found = scaled_.find({blockSize.width(), blockSize.height()});
    if (found == scaled_.end()) {
        ScaledSet set;
        for (std::size_t i = 0; i < StateImages.size(); ++i) {
            set.state[i] = ScaleNearest(StateImages[i], blockSize);
        }
        for (std::size_t i = 0; i < ContentImages.size(); ++i) {
            set.content[i] = ScaleNearest(ContentImages[i], blockSize);
        }
        found =
            scaled_.emplace(std::pair{blockSize.width(), blockSize.height()}, std::move(set)).first;
    }
    const auto index = static_cast<std::size_t>(image.index);
    return image.set == ImageSet::State ? found->second.state.at(index)
                                        : found->second.content.at(index);
}

QImage ScaleNearest(const QImage& source, QSize size) {
    if (source.isNull() || size.isEmpty()) {
        return {};
    }
    const QImage from = source.convertToFormat(QImage::Format_RGB32);
    QImage to(size, QImage::Format_RGB32);
    const qint64 fromWidth = from.width();
    const qint64 fromHeight = from.height();
    for (int y = 0; y < size.height(); ++y) {
        const auto sourceY =
            static_cast<int>((2 * qint64{y} + 1) * fromHeight / (2 * qint64{size.height()}));
        const auto* sourceRow = reinterpret_cast<const QRgb*>(from.constScanLine(sourceY));
        auto* targetRow = reinterpret_cast<QRgb*>(to.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            targetRow[x] = sourceRow[(2 * qint64{x} + 1) * fromWidth / (2 * qint64{size.width()})];
        }
    }
    return to;
}

}  // namespace veltrane
