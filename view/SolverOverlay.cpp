#include "SolverOverlay.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <limits>

#include "FieldView.h"
#include "engine/solver/HintText.h"

namespace veltrane {

namespace {

// Blocks at least this wide and high have room for " %" after the number.
constexpr int RoomForPercent = 40;
// How much of a block's colour shows through a chance's tint.
constexpr int ChanceTintAlpha = 170;

// Colours that colour-blind players tell apart (blue against orange and purple), each with
// its word in the balloon beside it.
QColor markColour(SolverOverlay::Mark mark) {
    switch (mark) {
        case SolverOverlay::Mark::Safe:
            return {0, 114, 178};
        case SolverOverlay::Mark::Mine:
            return {213, 94, 0};
        case SolverOverlay::Mark::Guess:
            break;
    }
    return {204, 121, 167};
}

int mix(int from, int to, double t) {
    return static_cast<int>(from + (to - from) * t + 0.5);
}

}  // namespace

SolverOverlay::SolverOverlay(FieldView* view)
    : QWidget(view), view_(view), balloon_(new QLabel(this)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setObjectName(QStringLiteral("SolverOverlay"));
    balloon_->setObjectName(QStringLiteral("HintBalloon"));
    balloon_->setAttribute(Qt::WA_TransparentForMouseEvents);
    balloon_->setTextFormat(Qt::PlainText);
    balloon_->setWordWrap(true);
    balloon_->setFrameShape(QFrame::Box);
    balloon_->setMargin(3);
    balloon_->setPalette(QToolTip::palette());
    balloon_->setAutoFillBackground(true);
    balloon_->setFont(QToolTip::font());
    balloon_->hide();
    setGeometry(view->rect());
    view->installEventFilter(this);
    raise();
    show();
}

void SolverOverlay::showHint(std::int32_t block, Mark mark,
                             const std::vector<std::int32_t>& numbers, const QString& sentence) {
    hintShown_ = true;
    hintBlock_ = block;
    hintMark_ = mark;
    hintNumbers_ = numbers;
    balloon_->setText(sentence);
    placeBalloon();
    balloon_->show();
    balloon_->raise();
    update();
}

bool SolverOverlay::hideHint() {
    if (!hintShown_) {
        return false;
    }
    hintShown_ = false;
    hintBlock_ = -1;
    hintNumbers_.clear();
    balloon_->hide();
    update();
    return true;
}

void SolverOverlay::showChances(const SolverAnswer& answer) {
    answer_ = answer;
    update();
}

void SolverOverlay::hideChances() {
    answer_ = SolverAnswer{};
    update();
}

bool SolverOverlay::chanceWithPercent() const {
    const QRect block = view_->blockRect(0, 0);
    return std::min(block.width(), block.height()) >= RoomForPercent;
}

QString SolverOverlay::chanceText(std::int32_t x, std::int32_t y) const {
    const Playfield& field = view_->field();
    const auto block = static_cast<std::size_t>(y * (field.MaxX + 1) + x);
    if (!field.inField(x, y) || block >= answer_.mineProbability.size() ||
        block >= answer_.verdict.size()) {
        return {};
    }
    return QString::fromStdString(
        ChanceLabel(answer_.verdict[block], answer_.mineProbability[block], chanceWithPercent()));
}

QColor SolverOverlay::chanceColour(double chance) {
    const QColor none(86, 180, 233);
    const QColor middle(255, 255, 255);
    const QColor certain(230, 159, 0);
    const double t = std::clamp(chance, 0.0, 1.0);
    const QColor& from = t < 0.5 ? none : middle;
    const QColor& to = t < 0.5 ? middle : certain;
    const double along = t < 0.5 ? t * 2 : t * 2 - 1;
    return {mix(from.red(), to.red(), along), mix(from.green(), to.green(), along),
            mix(from.blue(), to.blue(), along)};
}

// As wide as the sentence and within the client area. It goes below or above the hint's
// block and the numbers its proof rests on, where it hides none of them; where no place is
// free of them (a small field), wherever it hides the least, the hinted block above all.
void SolverOverlay::placeBalloon() {
    const Playfield& field = view_->field();
    const QRect area = view_->blockRect(0, 0).united(view_->blockRect(field.MaxX, field.MaxY));
    const int most = std::max(80, std::min(width() - 8, 360));
    const QFontMetrics metrics(balloon_->font());
    const int natural = metrics.horizontalAdvance(balloon_->text()) + 2 * balloon_->margin() +
                        2 * balloon_->frameWidth() + 2;
    const int wide = std::min(natural, most);
    const int tall = balloon_->heightForWidth(wide);
    QRect target(0, 0, wide, tall > 0 ? tall : balloon_->sizeHint().height());
    const auto keepInside = [this, wide](QRect place) {
        place.moveLeft(std::clamp(place.left(), 4, std::max(4, width() - 4 - wide)));
        place.moveTop(std::clamp(place.top(), 0, std::max(0, height() - place.height())));
        return place;
    };
    if (hintBlock_ < 0) {
        target.moveCenter(area.center());
        balloon_->setGeometry(keepInside(target));
        return;
    }
    const auto rectOf = [this, &field](std::int32_t index) {
        return view_->blockRect(index % (field.MaxX + 1), index / (field.MaxX + 1));
    };
    const QRect block = rectOf(hintBlock_);
    QRect evidence = block;
    for (const std::int32_t number : hintNumbers_) {
        evidence = evidence.united(rectOf(number));
    }
    target.moveCenter(QPoint(block.center().x(), 0));
    const auto hidden = [&](const QRect& place) {
        const auto covered = [&place](const QRect& r) {
            const QRect both = place.intersected(r);
            return both.isEmpty() ? 0 : both.width() * both.height();
        };
        int total = 4 * covered(block);
        for (const std::int32_t number : hintNumbers_) {
            total += covered(rectOf(number));
        }
        return total;
    };
    QRect below = target;
    below.moveTop(evidence.bottom() + 3);
    QRect above = target;
    above.moveBottom(evidence.top() - 3);
    QRect top = target;
    top.moveTop(0);
    QRect bottom = target;
    bottom.moveBottom(height() - 1);
    QRect best;
    int leastHidden = std::numeric_limits<int>::max();
    for (const QRect& place : {below, above, top, bottom}) {
        const QRect inside = keepInside(place);
        const int hiddenHere = hidden(inside);
        if (hiddenHere < leastHidden) {
            best = inside;
            leastHidden = hiddenHere;
        }
    }
    balloon_->setGeometry(best);
}

bool SolverOverlay::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view_ && event->type() == QEvent::Resize) {
        setGeometry(view_->rect());
        if (hintShown_) {
            placeBalloon();
        }
    }
    return QWidget::eventFilter(watched, event);
}

// A field of 48 x 48 blocks shows thousands of chances after every move; laying the text out
// for each costs more than a frame, so each label is drawn once, on its tint, per block size
// and screen density, and copied onto its blocks.
const QImage& SolverOverlay::chanceTile(const QString& label, double chance, QSize size) {
    const qreal ratio = devicePixelRatioF();
    if (size != tileSize_ || ratio != tileRatio_) {
        tiles_.clear();
        tileSize_ = size;
        tileRatio_ = ratio;
    }
    const auto found = tiles_.constFind(label);
    if (found != tiles_.constEnd()) {
        return *found;
    }
    QImage tile(size * ratio, QImage::Format_ARGB32_Premultiplied);
    tile.setDevicePixelRatio(ratio);
    QColor tint = chanceColour(chance);
    tint.setAlpha(ChanceTintAlpha);
    tile.fill(tint);
    QPainter painter(&tile);
    QFont font = this->font();
    font.setPixelSize(std::max(7, std::min(size.width(), size.height()) * 3 / 10));
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, label);
    painter.end();
    return *tiles_.insert(label, tile);
}

void SolverOverlay::paintEvent(QPaintEvent* /*event*/) {
    if (view_->isPaused()) {
        return;
    }
    const Playfield& field = view_->field();
    const std::int32_t width = field.MaxX + 1;
    QPainter painter(this);
    auto rectOf = [&](std::int32_t block) {
        return view_->blockRect(block % width, block / width);
    };

    if (!answer_.mineProbability.empty()) {
        const auto blocks = std::min({answer_.verdict.size(), answer_.mineProbability.size(),
                                      static_cast<std::size_t>(field.blockCount())});
        for (std::size_t b = 0; b < blocks; ++b) {
            if (answer_.verdict[b] == BlockVerdict::Open) {
                continue;
            }
            const auto block = static_cast<std::int32_t>(b);
            const QRect r = rectOf(block);
            // Tinted by the chance as the label rounds it, so that equal labels look alike.
            const double shade = std::round(answer_.mineProbability[b] * 100) / 100;
            painter.drawImage(
                r.topLeft(), chanceTile(chanceText(block % width, block / width), shade, r.size()));
        }
    }

    if (hintShown_) {
        for (const std::int32_t number : hintNumbers_) {
            const QRect r = rectOf(number);
            painter.fillRect(r, QColor(240, 228, 66, 150));
            painter.setPen(QColor(0, 0, 0));
            painter.drawRect(r.adjusted(0, 0, -1, -1));
        }
        if (hintBlock_ >= 0) {
            // A ring in the mark's colour, as thick as the cursor's two rings together, with a
            // white line inside it so that it reads on the dark tiles too.
            const QRect r = rectOf(hintBlock_);
            const int thick = std::max(2, std::min(r.width(), r.height()) / 6);
            const QColor colour = markColour(hintMark_);
            painter.fillRect(QRect(r.left(), r.top(), r.width(), thick), colour);
            painter.fillRect(QRect(r.left(), r.bottom() + 1 - thick, r.width(), thick), colour);
            painter.fillRect(QRect(r.left(), r.top(), thick, r.height()), colour);
            painter.fillRect(QRect(r.right() + 1 - thick, r.top(), thick, r.height()), colour);
            painter.setPen(Qt::white);
            painter.drawRect(r.adjusted(thick, thick, -thick - 1, -thick - 1));
        }
    }
}

}  // namespace veltrane
