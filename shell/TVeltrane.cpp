#include "TVeltrane.h"

#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <chrono>
#include <random>

#include "view/Pictures.h"

namespace veltrane {

namespace {

// Differs from run to run; random_device alone may be unavailable on some systems.
std::uint32_t seedFromClock() {
    auto seed = static_cast<std::uint32_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
    try {
        seed ^= std::random_device{}();
    } catch (const std::exception&) {
        // the clock alone is enough to make runs differ
    }
    return seed;
}

}  // namespace

TVeltrane::TVeltrane(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("Veltrane"));
    // A fixed single border with a system menu and a minimise box, but no maximise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowIcon(MainIcon());

    field_ = new FieldView(game_.field(), layout_, tiles_, this);
    setCentralWidget(field_);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    createMenu();

    Timer.setInterval(1000);
    Timer.setTimerType(Qt::PreciseTimer);
    connect(&Timer, &QTimer::timeout, this, [this] { game_.TimerTimer(); });
    connect(field_->Button, &QToolButton::clicked, this, [this] { InitGame(); });

    FormCreate();
}

TVeltrane::~TVeltrane() {
    FormDestroy();
}

void TVeltrane::createMenu() {
    QMenu* GameMenu = menuBar()->addMenu(QStringLiteral("&Game"));
    NewGame = GameMenu->addAction(QStringLiteral("&New Game"));
    NewGame->setShortcut(QKeySequence(Qt::Key_F2));
    connect(NewGame, &QAction::triggered, this, [this] { InitGame(); });
}

void TVeltrane::FormCreate() {
    if (std::unique_ptr<QSettings> store = OpenSettingsKey()) {
        ReadSettings(*store, settings_);
    }
    layout_.BlockWidth = settings_.BlockWidth;
    layout_.BlockHeight = settings_.BlockHeight;
    tiles_.LoadTileImages();
    random_.seed(seedFromClock());
    InitGame();
}

void TVeltrane::FormDestroy() {
    if (std::unique_ptr<QSettings> store = OpenSettingsKey()) {
        settings_.BlockWidth = layout_.BlockWidth;
        settings_.BlockHeight = layout_.BlockHeight;
        WriteSettings(*store, settings_);
        store->sync();
    }
}

void TVeltrane::InitGame() {
    game_.InitGame();
}

void TVeltrane::FieldResize() {
    field_->requestClientSizeForField();
    // Apply the new size now rather than at the next layout pass, so that the width read
    // back below is the one the window really has.
    layout()->activate();
    field_->TopLine->setFixedWidth(field_->width());
    field_->FieldRedraw();
}

void TVeltrane::centreOnScreen() {
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    setGeometry(
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()));
}

void TVeltrane::drawBlock(std::int32_t x, std::int32_t y, BlockImage image) {
    field_->DrawBlock(x, y, image);
}

void TVeltrane::fieldRedraw() {
    field_->FieldRedraw();
}

void TVeltrane::fieldResize() {
    FieldResize();
}

void TVeltrane::showMineCounter(std::int32_t value) {
    field_->FlagLabel->setText(QString::number(value));
}

void TVeltrane::showClock(std::int32_t seconds) {
    field_->TimeLabel->setText(QString::number(seconds));
}

void TVeltrane::startClock() {
    Timer.start();
}

void TVeltrane::stopClock() {
    Timer.stop();
}

bool TVeltrane::clockRunning() const {
    return Timer.isActive();
}

void TVeltrane::recordWin(int /*levelIndex*/) {
    // The highscore tables arrive with their own dialogs; until then a win records nothing.
}

}  // namespace veltrane
