#include "TileSet.h"

#include <QString>

#include "Pictures.h"

namespace veltrane {

namespace {

// How a classic picture becomes its high-contrast one.
enum class Recolour : std::uint8_t {
    None,       // the classic look
    Covered,    // a raised block: grey, its bevel and black stay; any other colour is a flag's
    Open,       // an open block: white, with the grid's dots on its edge; the picture black
    WrongFlag,  // an open block with a dark red cross
    Exploded,   // the red block stays, and the mine on it is black
};

constexpr QRgb ClassicGrey = 0xFFC0C0C0;
constexpr QRgb GridDot = 0xFF808080;
constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Black = 0xFF000000;
constexpr QRgb Red = 0xFFFF0000;
constexpr QRgb DarkRed = 0xFF800000;

// The pictures are drawn on a 12 x 12 grid whose last row and column are the block's edge.
QRgb recoloured(QRgb pixel, bool onEdge, Recolour how) {
    switch (how) {
        case Recolour::None:
            return pixel;
        case Recolour::Covered:
            return pixel == ClassicGrey || pixel == White || pixel == Black ? pixel : DarkRed;
        case Recolour::Open:
        case Recolour::WrongFlag:
        case Recolour::Exploded:
            if (pixel == ClassicGrey) {
                // On the red block the grey is the mine's shine, which white would show
                // too faintly: the mine is drawn solid.
                return how == Recolour::Exploded && !onEdge ? Black : White;
            }
            if (onEdge && pixel == GridDot) {
                return pixel;
            }
            if (how == Recolour::Exploded && pixel == Red) {
                return pixel;
            }
            return how == Recolour::WrongFlag ? DarkRed : Black;
    }
    return pixel;
}

QImage loadTile(const char* name, Recolour how) {
    QImage image = TilePicture(name).convertToFormat(QImage::Format_RGB32);  // drawn opaque
    Q_ASSERT_X(!image.isNull(), "LoadTileImages", name);
    if (how == Recolour::None) {
        return image;
    }
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const bool onEdge = x == image.width() - 1 || y == image.height() - 1;
            row[x] = recoloured(row[x], onEdge, how);
        }
    }
    return image;
}

}  // namespace

void TileSet::LoadTileImages(TileLook look) {
    const bool contrast = look == TileLook::HighContrast;
    const auto as = [contrast](Recolour how) { return contrast ? how : Recolour::None; };
    StateImages[bsCovered] = loadTile("STANDARD", as(Recolour::Covered));
    StateImages[bsFlagged] = loadTile("FLAG", as(Recolour::Covered));
    StateImages[bsQuestion] = loadTile("QUE", as(Recolour::Covered));
    StateImages[bsPressed] = loadTile("EMPTY", as(Recolour::Open));
    StateImages[bsWrongFlag] = loadTile("CROSS", as(Recolour::WrongFlag));

    ContentImages[bcEmpty] = loadTile("EMPTY", as(Recolour::Open));
    ContentImages[bcMine] = loadTile("BOMB", as(Recolour::Open));
    ContentImages[bcExploded] = loadTile("EXPLODED", as(Recolour::Exploded));
    for (int number = 1; number <= 8; ++number) {
        ContentImages[static_cast<std::size_t>(number)] = loadTile(
            QStringLiteral("NUM%1").arg(number).toLatin1().constData(), as(Recolour::Open));
    }
    look_ = look;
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
