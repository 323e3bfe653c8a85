/*
 * Plays a recorded game back from its moves and shows the position reached, with the pointer's
 * trail drawn over the field. The time shown and the number of moves played are moved together: a
 * timer tick, a seek or a step changes both, then showPosition redraws the field, counters, slider
 * and labels from them. The analysis and the totals are worked out once, while the window is
 * built; only the verdict on the last move follows the position. The trail runs on its own clock,
 * so an offset found at the start translates the replay's time before the pointer is looked up.
 */
#include "ReplayWindow.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <optional>

#include "engine/record/Bbbv.h"
#include "view/FieldScrollArea.h"
#include "widgets/ScreenPlacement.h"

namespace veltrane {

namespace {

// The order is that of the speed box's entries, and an index in one is used in the other. The
// constructor's starting index 2 (1x) and its upper bound 5 depend on this list, so they change
// with it.
constexpr std::array<double, 6> Speeds{0.25, 0.5, 1.0, 2.0, 4.0, 8.0};
// Sets how often the picture is refreshed, not how fast the game runs: tick measures the time that
// really passed.
constexpr int TickMs = 25;

// Keeps trailing zeros, so the label's width stays steady while playing: 1500 ms with 2 decimals
// gives "1.50".
QString secondsText(std::int64_t ms, int decimals) {
    return QString::number(static_cast<double>(ms) / 1000.0, 'f', decimals);
}

// `chance` is a fraction from 0 to 1: 0.2 gives "20.0 %".
QString chanceText(double chance) {
    return ReplayWindow::tr("%1 %", "a chance of a mine").arg(chance * 100.0, 0, 'f', 1);
}

// A figure that has no value is shown as a dash, so it can't be taken for a zero.
QString figureText(std::optional<double> value) {
    return value ? QString::number(*value, 'f', 2) : QStringLiteral("-");
}

// The analysis panel is as wide as its longest line, so that the text never wraps while the
// replay runs and the window never changes its size.
constexpr int PanelWidthInCharacters = 44;

}  // namespace

// The layout is held by reference, so it must outlive the painting, and a changed block size takes
// effect at the next paint.
ReplayFieldView::ReplayFieldView(const Playfield& field, Layout& layout, const TileSet& tiles,
                                 QWidget* parent)
    : FieldView(field, layout, tiles, parent), layout_(layout) {}

// The field is painted first, so that the cross lies on top of it. The painter is made only after
// the base class has finished, since a widget may have just one active painter at a time.
void ReplayFieldView::paintEvent(QPaintEvent* event) {
    FieldView::paintEvent(event);
    if (!pointer_) {
        return;
    }
    const PixelRect block = layout_.BlockRect(pointer_->column, pointer_->row);
    const int x = (block.left + block.right) / 2;
    const int y = (block.top + block.bottom) / 2;
    // A quarter of the block's shorter side, but at least 2 pixels so that the cross stays
    // visible: blocks of 16 give arms of 4, blocks of 6 would give 1 and get 2.
    const int arm = std::max(2, std::min(layout_.BlockWidth, layout_.BlockHeight) / 4);
    QPainter painter(this);
    painter.setPen(QPen(Qt::red, 1));
    painter.drawLine(x - arm, y, x + arm, y);
    painter.drawLine(x, y - arm, x, y + arm);
}

ReplayWindow::ReplayWindow(ReplaySource game, const TileSet& tiles, const QString& title,
                           QWidget* parent)
    : QDialog(parent), trail_(std::move(game.trail)) {
    setWindowTitle(title);
    // A trail without a usable block size still gives blocks of one pixel, never zero or negative
    // ones. This is set before the field view is built on the layout.
    layout_.BlockWidth = std::max(1, trail_.blockWidth);
    layout_.BlockHeight = std::max(1, trail_.blockHeight);
    // The analysis must come before the next statement, which moves the board and the moves out of
    // `game`. Both calls get the same re-deal answer, so they work on the same game.
    analysis_ = AnalyseGame(game.board, game.moves, RedealtAtFirstOpening(trail_));
    replay_ = std::make_unique<MoveReplay>(std::move(game.board), std::move(game.moves),
                                           RedealtAtFirstOpening(trail_));
    // Plays the whole game once to learn how much of the 3BV was done at its end, then goes back
    // to the start. The totals need this figure whatever position is shown later.
    replay_->seekToMove(replay_->moveCount());
    bbbvDoneAtEnd_ = BbbvDone(replay_->field());
    replay_->seekToMove(0);
    trailOffsetMs_ = TrailMsOfFirstOpening(*replay_, trail_);

    fieldView_ = new ReplayFieldView(replay_->field(), layout_, tiles, this);
    fieldView_->setObjectName(QStringLiteral("ReplayField"));
    fieldView_->requestClientSizeForField();

    backButton_ = new QPushButton(QStringLiteral("<"), this);
    backButton_->setObjectName(QStringLiteral("BackButton"));
    backButton_->setToolTip(tr("One move back (Left)"));
    playButton_ = new QPushButton(tr("Play"), this);
    playButton_->setObjectName(QStringLiteral("PlayButton"));
    playButton_->setToolTip(tr("Play or pause (Space)"));
    forwardButton_ = new QPushButton(QStringLiteral(">"), this);
    forwardButton_->setObjectName(QStringLiteral("ForwardButton"));
    forwardButton_->setToolTip(tr("One move forward (Right)"));
    speedBox_ = new QComboBox(this);
    speedBox_->setObjectName(QStringLiteral("SpeedBox"));
    for (const double speed : Speeds) {
        speedBox_->addItem(tr("%1x", "a replay's speed").arg(speed));
    }
    // Index 2 is 1x, the value speed_ starts with. The box isn't connected yet, so the two have to
    // agree here by themselves.
    speedBox_->setCurrentIndex(2);
    slider_ = new QSlider(Qt::Horizontal, this);
    slider_->setObjectName(QStringLiteral("SeekSlider"));
    // The slider counts in milliseconds but holds an int, so a longer game is capped at INT32_MAX;
    // showPosition caps the value in the same way.
    slider_->setRange(0, static_cast<int>(std::min<std::int64_t>(replay_->endMs(), INT32_MAX)));
    timeLabel_ = new QLabel(this);
    timeLabel_->setObjectName(QStringLiteral("TimeLabel"));
    rateLabel_ = new QLabel(this);
    rateLabel_->setObjectName(QStringLiteral("RateLabel"));
    verdictLabel_ = new QLabel(this);
    verdictLabel_->setObjectName(QStringLiteral("MoveVerdictLabel"));
    verdictLabel_->setTextFormat(Qt::PlainText);
    verdictLabel_->setWordWrap(true);
    verdictLabel_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    totalsLabel_ = new QLabel(this);
    totalsLabel_->setObjectName(QStringLiteral("AnalysisTotalsLabel"));
    totalsLabel_->setTextFormat(Qt::PlainText);
    totalsLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    totalsLabel_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    // Needs the analysis, the replay and the 3BV done at the end, all set above. The text is never
    // set again, as it doesn't depend on the position.
    totalsLabel_->setText(totalsText());
    // Space and the arrows belong to the replay, not to whichever control has the focus.
    for (QWidget* control : std::initializer_list<QWidget*>{backButton_, playButton_,
                                                            forwardButton_, speedBox_, slider_}) {
        control->setFocusPolicy(Qt::NoFocus);
    }

    auto* controls = new QHBoxLayout;
    controls->addWidget(backButton_);
    controls->addWidget(playButton_);
    controls->addWidget(forwardButton_);
    controls->addWidget(speedBox_);
    auto* figures = new QHBoxLayout;
    figures->addWidget(timeLabel_);
    figures->addStretch();
    figures->addWidget(rateLabel_);
    auto* row = new QHBoxLayout(this);
    auto* column = new QVBoxLayout;
    column->addWidget(fieldView_, 0, Qt::AlignHCenter);
    column->addWidget(slider_);
    column->addLayout(controls);
    column->addLayout(figures);
    row->addLayout(column);
    // The analysis stands beside the field, never under it, so the field keeps its size.
    auto* panel = new QVBoxLayout;
    panel->addWidget(verdictLabel_);
    panel->addWidget(totalsLabel_);
    panel->addStretch();
    const int panelWidth = fontMetrics().averageCharWidth() * PanelWidthInCharacters;
    verdictLabel_->setFixedWidth(panelWidth);
    // Room for three lines is kept even for a short verdict, so that the panel doesn't grow and
    // shrink from move to move.
    verdictLabel_->setMinimumHeight(fontMetrics().lineSpacing() * 3);
    row->addLayout(panel);
    row->setSizeConstraint(QLayout::SetFixedSize);
    // Comes after both halves are in the layout, because it measures the window's whole size hint
    // to learn what the controls take.
    scrollFieldIfTooLarge(*column, panelWidth + row->spacing());

    connect(playButton_, &QPushButton::clicked, this, [this] { togglePlay(); });
    connect(backButton_, &QPushButton::clicked, this, [this] { stepBack(); });
    connect(forwardButton_, &QPushButton::clicked, this, [this] { stepForward(); });
    connect(speedBox_, &QComboBox::currentIndexChanged, this, [this](int index) {
        // A combo box reports -1 when nothing is selected; the clamp keeps every index within the
        // list, as at() would throw otherwise.
        speed_ = Speeds.at(static_cast<std::size_t>(std::clamp(index, 0, 5)));
    });
    // valueChanged also comes when the program moves the slider, so the flag lets through only
    // changes that showPosition didn't make itself.
    connect(slider_, &QSlider::valueChanged, this, [this](int value) {
        if (!updatingSlider_) {
            seekToMs(value);
        }
    });
    timer_.setInterval(TickMs);
    connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
    showPosition();
}

// A field larger than the screen leaves the controls below it in sight: it scrolls in the
// room the window has left once the controls have theirs.
void ReplayWindow::scrollFieldIfTooLarge(QBoxLayout& column, int besideWidth) {
    // Brings the layout up to date first, so that the size hints read below count the widgets just
    // added.
    layout()->activate();
    const QMargins margins = layout()->contentsMargins();
    // The height taken off is that of everything but the field. With a window hint of 700, a field
    // of 500 and 600 on the screen, the rest needs 200 and the field gets 400.
    const QSize room =
        RoomOnScreen(*this) - QSize(margins.left() + margins.right() + besideWidth,
                                    sizeHint().height() - fieldView_->sizeHint().height());
    const QSize field = fieldView_->sizeHint();
    if (room.isEmpty() || (field.width() <= room.width() && field.height() <= room.height())) {
        return;
    }
    auto* scroller = new FieldScrollArea(this);
    // replaceWidget hands back the layout item that held the field view, and the caller owns it.
    // Deleting it leaves the view itself alive, to be put in the scroller.
    delete column.replaceWidget(fieldView_, scroller);
    column.setAlignment(scroller, Qt::AlignHCenter);
    scroller->setWidget(fieldView_);
    scroller->fitTo(room);
}

// With no moves the position already equals the move count, so play starts from 0 and the first
// tick stops it again.
void ReplayWindow::togglePlay() {
    if (timer_.isActive()) {
        timer_.stop();
    } else {
        if (replay_->position() == replay_->moveCount()) {
            playMs_ = 0;  // played to the end: from the start again
            replay_->seekToMove(0);
            showPosition();
        }
        // Restarted at each play, so that the time spent paused isn't counted by the first tick.
        wallClock_.start();
        timer_.start();
    }
    playButton_->setText(timer_.isActive() ? tr("Pause") : tr("Play"));
}

// Advances by the measured time times the speed, so a late tick catches up: 40 ms at 2x adds 80
// ms. On the last move the time is set to the game's end, which takes back any overshoot, and
// togglePlay stops the timer, which is running whenever a tick arrives. The position is shown
// last, with the corrected time.
void ReplayWindow::tick() {
    const auto elapsed = static_cast<double>(wallClock_.restart());
    playMs_ += static_cast<std::int64_t>(elapsed * speed_);
    replay_->seekToTime(playMs_);
    if (replay_->position() == replay_->moveCount()) {
        playMs_ = replay_->endMs();
        togglePlay();
    }
    showPosition();
}

// The time jumps to that of the move reached, so the clock and the pointer agree with the field.
// The timer is left alone: a running replay carries on from there.
void ReplayWindow::stepForward() {
    replay_->stepForward();
    playMs_ = replay_->currentMs();
    showPosition();
}

void ReplayWindow::stepBack() {
    replay_->stepBack();
    playMs_ = replay_->currentMs();
    showPosition();
}

// Times outside the game are brought to its start or end. The slider's moves arrive here too, and
// playing goes on from the new time if it was running.
void ReplayWindow::seekToMs(std::int64_t ms) {
    playMs_ = std::clamp<std::int64_t>(ms, 0, replay_->endMs());
    replay_->seekToTime(playMs_);
    showPosition();
}

// Goes through the box, whose signal sets speed_, so the two can't differ. The comparison is
// exact, which works as the listed factors are powers of two; a factor not in the list changes
// nothing.
void ReplayWindow::setSpeed(double factor) {
    const auto found = std::find(Speeds.begin(), Speeds.end(), factor);
    if (found != Speeds.end()) {
        speedBox_->setCurrentIndex(static_cast<int>(found - Speeds.begin()));
    }
}

std::optional<ReplayFieldView::Pointer> ReplayWindow::pointer() const {
    if (replay_->position() == 0) {
        return std::nullopt;
    }
    const std::vector<GestureEvent>& events = trail_.events;
    // Finds the last event at or before the time shown, which needs the events sorted by time.
    // With an offset of 1200 and 300 ms played, 1500 is sought: among events at 1400, 1500 and
    // 1600 the search stops at 1600 and the one before it is taken. After the last event the
    // pointer stays where that left it.
    const auto after =
        std::upper_bound(events.begin(), events.end(), playMs_ + trailOffsetMs_,
                         [](std::int64_t ms, const GestureEvent& event) { return ms < event.ms; });
    if (after == events.begin()) {
        return std::nullopt;
    }
    const GestureEvent& at = *std::prev(after);
    return ReplayFieldView::Pointer{at.column, at.row};
}

void ReplayWindow::showPosition() {
    const Playfield& field = replay_->field();
    std::int32_t flags = 0;
    // MaxX and MaxY are the last indexes, not counts, so both loops include them.
    for (std::int32_t x = 0; x <= field.MaxX; ++x) {
        for (std::int32_t y = 0; y <= field.MaxY; ++y) {
            flags += field.State[x][y] == bsFlagged ? 1 : 0;
        }
    }
    // More flags than mines give a negative number: 10 mines with 12 flags show -2.
    fieldView_->showMineCounter(field.MineCount - flags);
    fieldView_->showClock(
        static_cast<std::int32_t>(std::min<std::int64_t>(playMs_ / 1000, 999999)));
    fieldView_->setPointer(pointer());
    fieldView_->FieldRedraw();

    // Without the flag, setValue would call seekToMs, which would seek again and run a second
    // showPosition inside this one.
    updatingSlider_ = true;
    slider_->setValue(static_cast<int>(std::min<std::int64_t>(playMs_, INT32_MAX)));
    updatingSlider_ = false;
    timeLabel_->setText(tr("Time %1 s").arg(secondsText(playMs_, 2)));
    verdictLabel_->setText(verdictText());
    const std::int32_t done = BbbvDone(field);
    // 15 done after 6000 ms give 2.50. At time 0, where the first opening itself lies, a dash
    // avoids dividing by zero.
    rateLabel_->setText(
        playMs_ > 0
            ? tr("3BV/s %1")
                  .arg(static_cast<double>(done) * 1000.0 / static_cast<double>(playMs_), 0, 'f', 2)
            : tr("3BV/s -"));
}

QString ReplayWindow::verdictText() const {
    const std::size_t position = replay_->position();
    if (position == 0 || position > analysis_.moves.size()) {
        return tr("Before the first move.");
    }
    // The position counts the moves played, so the last one played is at position - 1; the check
    // above keeps 0 from wrapping round and a move without an analysis from being read.
    const MoveAnalysis& move = analysis_.moves[position - 1];
    const bool flag = replay_->moves()[position - 1].move.kind == MoveKind::CycleMark;
    // Each verdict is one whole sentence, so that a language may order its parts as it needs.
    const QString number = QString::number(position);
    const QString count = QString::number(replay_->moveCount());
    const QString chance = chanceText(move.chance);
    switch (move.verdict) {
        case MoveVerdict::None:
            break;
        case MoveVerdict::FirstOpening:
            return tr("Move %1 of %2: the first opening, safe by the rules.").arg(number, count);
        case MoveVerdict::Certain:
            return (flag ? tr("Move %1 of %2: certain: a proven mine flagged.")
                         : tr("Move %1 of %2: certain: proven safe."))
                .arg(number, count);
        case MoveVerdict::Guess:
            return (move.lowest
                        ? tr("Move %1 of %2: guess, %3 chance of a mine, the lowest on the field.")
                        : tr("Move %1 of %2: guess, %3 chance of a mine, not the lowest on the "
                             "field."))
                .arg(number, count, chance);
        case MoveVerdict::AvoidableGuess:
            return tr("Move %1 of %2: avoidable guess, %3 chance of a mine while a safe block was"
                      " proven.")
                .arg(number, count, chance);
        case MoveVerdict::Mistake:
            return (flag ? tr("Move %1 of %2: mistake: a proven safe block flagged.")
                         : tr("Move %1 of %2: mistake: a proven mine opened."))
                .arg(number, count);
        case MoveVerdict::UnprovenFlag:
            return tr("Move %1 of %2: a flag the numbers did not prove (%3 chance of a mine).")
                .arg(number, count, chance);
    }
    return tr("Move %1 of %2: nothing opened or flagged.").arg(number, count);
}

QString ReplayWindow::totalsText() const {
    const std::int64_t durationMs = replay_->endMs();
    // The game counts as won when the 3BV done at its end equals the board's whole 3BV. NF is
    // "yes" only for such a game, so one lost without flags says "no".
    const bool won = bbbvDoneAtEnd_ == Bbbv(replay_->board()) && replay_->moveCount() > 0;
    const QStringList lines{
        tr("Guesses: %1").arg(analysis_.guesses),
        tr("Avoidable guesses: %1").arg(analysis_.avoidableGuesses),
        tr("Mistakes: %1").arg(analysis_.mistakes),
        tr("Effective clicks: %1 of %2").arg(analysis_.effectiveClicks).arg(analysis_.clicks),
        tr("Correctness: %1")
            .arg(figureText(Correctness(analysis_.effectiveClicks, analysis_.clicks))),
        tr("Throughput: %1").arg(figureText(Throughput(bbbvDoneAtEnd_, analysis_.effectiveClicks))),
        tr("RQP: %1").arg(figureText(Rqp(bbbvDoneAtEnd_, durationMs))),
        won && analysis_.noFlags ? tr("NF: yes") : tr("NF: no"),
    };
    return lines.join(u'\n');
}

// The keys handled here return without reaching QDialog; the others are passed on, so that Escape
// still closes the window.
void ReplayWindow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Space:
            togglePlay();
            return;
        case Qt::Key_Left:
            stepBack();
            return;
        case Qt::Key_Right:
            stepForward();
            return;
        default:
            QDialog::keyPressEvent(event);
    }
}

}  // namespace veltrane
