#include "THighscores.h"

#include <QApplication>
#include <QFrame>
#include <QMessageBox>
#include <QSignalBlocker>
#include <utility>

#include "DialogLook.h"
#include "view/ScreenPlacement.h"

namespace veltrane {

namespace {

constexpr std::array<int, RankCount> RowTops{26, 43, 60, 77, 95, 112, 129, 146, 163, 180};
constexpr int NameLeft = 24;
constexpr int DateLeft = 200;
constexpr int TimeRight = 289;
constexpr int RowHeight = 13;

// A label sized to its text; a name may not run into the date column.
void fitToText(QLabel* label, int maxWidth) {
    label->adjustSize();
    label->resize(std::min(label->width(), maxWidth), RowHeight);
}

}  // namespace

THighscores::THighscores(HighscoreTable& table, const Playfield& field, TodayFunction today,
                         QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      table_(table),
      field_(field),
      today_(std::move(today)) {
    setObjectName(QStringLiteral("Highscores"));
    setWindowTitle(QStringLiteral("Highscores"));
    setFixedSize(302, 239);
    setModal(true);
    UseDialogFont(*this);

    HighscoreControl = new QWidget(this);
    HighscoreControl->setGeometry(3, 4, 297, 202);
    Tabs = new QTabBar(HighscoreControl);
    Tabs->addTab(QStringLiteral("Beginner"));
    Tabs->addTab(QStringLiteral("Intermediate"));
    Tabs->addTab(QStringLiteral("Expert"));
    Tabs->setDrawBase(false);
    Tabs->setExpanding(false);
    Tabs->move(2, 0);
    Tabs->adjustSize();
    auto* pane = new QFrame(HighscoreControl);
    pane->setFrameShape(QFrame::StyledPanel);
    const int paneTop = Tabs->height() - 1;
    pane->setGeometry(0, paneTop, 297, 202 - paneTop);
    pane->lower();

    for (int i = 0; i < RankCount; ++i) {
        const int top = RowTops[static_cast<std::size_t>(i)];
        const auto index = static_cast<std::size_t>(i);
        RankLabels[index] = PlacedLabel(HighscoreControl, QStringLiteral("%1.").arg(i + 1),
                                        {i == 9 ? 2 : 8, top, 20, RowHeight});
        NameLabels[index] = PlacedLabel(HighscoreControl, QString(), {NameLeft, top, 1, RowHeight});
        DateLabels[index] = PlacedLabel(HighscoreControl, QString(), {DateLeft, top, 1, RowHeight});
        TimeLabels[index] = PlacedLabel(HighscoreControl, QString(), {TimeRight, top, 1, RowHeight},
                                        Qt::AlignRight | Qt::AlignVCenter);
    }

    ClearButton = new QPushButton(QStringLiteral("Clear"), this);
    ClearButton->setGeometry(146, 212, 75, 25);
    ClearButton->setAutoDefault(true);  // Enter presses it while it has the focus
    OkButton = new QPushButton(QStringLiteral("OK"), this);
    OkButton->setGeometry(225, 212, 75, 25);
    OkButton->setDefault(true);
    setTabOrder(OkButton, ClearButton);
    setTabOrder(ClearButton, Tabs);

    connect(Tabs, &QTabBar::currentChanged, this, &THighscores::HighscoreControlChange);
    connect(ClearButton, &QPushButton::clicked, this, &THighscores::ClearButtonClick);
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
}

void THighscores::showEvent(QShowEvent* event) {
    FormShow();
    CentreOnScreen(*this);
    QDialog::showEvent(event);
    OkButton->setFocus();
}

void THighscores::FormShow() {
    if (field_.MaxX == 15 && field_.MaxY == 15 && field_.MineCount == 40) {
        OnControlChange(1);
    } else if (field_.MaxX == 29 && field_.MaxY == 15 && field_.MineCount == 99) {
        OnControlChange(2);
    } else {
        OnControlChange(0);
    }
}

void THighscores::OnControlChange(int level) {
    for (int rank = 1; rank <= RankCount; ++rank) {
        const THighscoreEntry& line = table_.at(level, rank);
        const auto index = static_cast<std::size_t>(rank - 1);
        NameLabels[index]->setText(line.Name);
        fitToText(NameLabels[index], DateLeft - NameLeft - 4);
        DateLabels[index]->setText(line.Date);
        fitToText(DateLabels[index], TimeRight - DateLeft - 30);
        QLabel* time = TimeLabels[index];
        time->setText(QString::number(line.Time));
        fitToText(time, 60);
        time->move(TimeRight - time->width(), time->y());
    }
    const QSignalBlocker quiet(Tabs);
    Tabs->setCurrentIndex(level);
}

void THighscores::HighscoreControlChange(int index) {
    OnControlChange(index);
}

void THighscores::ClearButtonClick() {
    // The date is taken before asking, so a question left open over midnight clears with
    // the day the player pressed the button.
    const QString date = ClearedDateText(today_());

    QMessageBox question(QMessageBox::Warning, QStringLiteral("Warning"), clearQuestion(),
                         QMessageBox::NoButton, this);
    // One role for all three keeps them in the order they are added, whatever the
    // platform's usual button order.
    QPushButton* yes = question.addButton(QStringLiteral("&Yes"), QMessageBox::ActionRole);
    QPushButton* no = question.addButton(QStringLiteral("&No"), QMessageBox::ActionRole);
    QPushButton* all = question.addButton(QStringLiteral("&All"), QMessageBox::ActionRole);
    question.setDefaultButton(yes);
    question.setEscapeButton(no);
    question.exec();

    const int level = Tabs->currentIndex();
    if (question.clickedButton() == yes) {
        ClearLevel(table_.levels.at(static_cast<std::size_t>(level)), date);
    } else if (question.clickedButton() == all) {
        for (LevelTable& levelTable : table_.levels) {
            ClearLevel(levelTable, date);
        }
    }
    OnControlChange(level);
}

}  // namespace veltrane
