#include "HighscoresDialog.h"

#include <QApplication>
#include <QFrame>
#include <QMessageBox>
#include <QSignalBlocker>
#include <algorithm>
#include <array>
#include <utility>

#include "ScoreCode.h"
#include "widgets/DialogParts.h"
#include "widgets/ScreenPlacement.h"

namespace veltrane {

namespace {

constexpr std::array<int, RankCount> RowTops{26, 43, 60, 77, 95, 112, 129, 146, 163, 180};
constexpr int NameLeft = 24;
constexpr int DateLeft = 200;
constexpr int TimeRight = 289;
constexpr int RowHeight = 13;
constexpr int ColumnGap = 8;  // the least room between a name, its date and its time

constexpr QSize ClientSize{302, 239};
constexpr QRect ControlPlace{3, 4, 297, 202};
constexpr int ControlRightMargin = ControlPlace.width() - TimeRight;  // inside the tabs
constexpr int ControlOuterRightMargin =
    ClientSize.width() - (ControlPlace.left() + ControlPlace.width());
constexpr int ButtonsTop = 212;
constexpr int ButtonWidth = 75;
constexpr int OkRightMargin = ClientSize.width() - (225 + ButtonWidth);
constexpr int ButtonSpacing = 225 - (146 + ButtonWidth);

// The width a label needs to show this text whole.
int TextWidth(const QLabel& label, const QString& text) {
    return label.fontMetrics()
        .boundingRect(QRect(0, 0, 4000, 100), Qt::AlignLeft | Qt::TextExpandTabs, text)
        .width();
}

// A label sized to its text.
void fitToText(QLabel* label) {
    const QSize hint = label->sizeHint();
    label->resize(hint.width(), std::max(RowHeight, hint.height()));
}

}  // namespace

HighscoresDialog::HighscoresDialog(HighscoreTable& table, const Playfield& field,
                                   TodayFunction today, QWidget* parent)
    : QDialog(parent, FixedDialogFlags(CloseBox::Shown)),
      table_(table),
      field_(field),
      today_(std::move(today)) {
    SetUpFixedDialog(*this, QStringLiteral("Highscores"), QStringLiteral("Highscores"), ClientSize);

    control_ = new QWidget(this);
    control_->setObjectName(QStringLiteral("HighscoreControl"));
    control_->setGeometry(ControlPlace);
    tabs_ = new QTabBar(control_);
    tabs_->setObjectName(QStringLiteral("Tabs"));
    tabs_->addTab(QStringLiteral("Beginner"));
    tabs_->addTab(QStringLiteral("Intermediate"));
    tabs_->addTab(QStringLiteral("Expert"));
    tabs_->setDrawBase(false);
    tabs_->setExpanding(false);
    tabs_->move(2, 0);
    tabs_->adjustSize();
    pane_ = new QFrame(control_);
    pane_->setFrameShape(QFrame::StyledPanel);
    const int paneTop = tabs_->height() - 1;
    pane_->setGeometry(0, paneTop, ControlPlace.width(), ControlPlace.height() - paneTop);
    pane_->lower();

    for (int rank = 1; rank <= RankCount; ++rank) {
        const auto index = static_cast<std::size_t>(rank - 1);
        const int top = RowTops[index];
        const QString number = QString::number(rank);
        PlacedLabel(control_, QStringLiteral("RankLabel") + number, number + QLatin1Char('.'),
                    {rank == 10 ? 2 : 8, top, 20, RowHeight});
        nameLabels_[index] = PlacedLabel(control_, QStringLiteral("NameLabel") + number, QString(),
                                         {NameLeft, top, 1, RowHeight});
        dateLabels_[index] = PlacedLabel(control_, QStringLiteral("DateLabel") + number, QString(),
                                         {DateLeft, top, 1, RowHeight});
        timeLabels_[index] =
            PlacedLabel(control_, QStringLiteral("TimeLabel") + number, QString(),
                        {TimeRight, top, 1, RowHeight}, Qt::AlignRight | Qt::AlignVCenter);
    }

    clearButton_ = PlacedButton(this, QStringLiteral("ClearButton"), QStringLiteral("Clear"),
                                {146, ButtonsTop, ButtonWidth, 25});
    clearButton_->setAutoDefault(true);  // Enter presses it while it has the focus
    okButton_ = PlacedButton(this, QStringLiteral("OkButton"), QStringLiteral("OK"),
                             {225, ButtonsTop, ButtonWidth, 25});
    okButton_->setDefault(true);
    setTabOrder(okButton_, clearButton_);
    setTabOrder(clearButton_, tabs_);

    connect(tabs_, &QTabBar::currentChanged, this, &HighscoresDialog::tabChanged);
    connect(clearButton_, &QPushButton::clicked, this, &HighscoresDialog::clearButtonClicked);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
}

void HighscoresDialog::showEvent(QShowEvent* event) {
    fillFromField();
    CentreOnScreen(*this);
    QDialog::showEvent(event);
    okButton_->setFocus();
}

void HighscoresDialog::fillFromField() {
    showLevel(ScoreLevelIndex(field_.MaxX, field_.MaxY, field_.MineCount));
}

void HighscoresDialog::showLevel(int level) {
    for (int rank = 1; rank <= RankCount; ++rank) {
        const THighscoreEntry& line = table_.at(level, rank);
        const auto index = static_cast<std::size_t>(rank - 1);
        nameLabels_[index]->setText(line.Name);
        fitToText(nameLabels_[index]);
        dateLabels_[index]->setText(line.Date);
        fitToText(dateLabels_[index]);
        timeLabels_[index]->setText(QString::number(line.Time));
        fitToText(timeLabels_[index]);
    }
    placeColumns();
    const QSignalBlocker quiet(tabs_);
    tabs_->setCurrentIndex(level);
}

// The columns keep their places as long as the longest name, date and time of all three
// levels fit there; longer ones push the columns to their right further right and widen the
// dialog, so that no text is ever cut. Measured over all levels, so the dialog keeps its
// size while the player switches tabs.
void HighscoresDialog::placeColumns() {
    int nameWidth = 0;
    int dateWidth = 0;
    int timeWidth = 0;
    for (int level = 0; level < LevelCount; ++level) {
        for (int rank = 1; rank <= RankCount; ++rank) {
            const THighscoreEntry& line = table_.at(level, rank);
            nameWidth = std::max(nameWidth, TextWidth(*nameLabels_[0], line.Name));
            dateWidth = std::max(dateWidth, TextWidth(*dateLabels_[0], line.Date));
            timeWidth = std::max(timeWidth, TextWidth(*timeLabels_[0], QString::number(line.Time)));
        }
    }
    // The shown texts, as the labels themselves measure them.
    for (std::size_t i = 0; i < nameLabels_.size(); ++i) {
        nameWidth = std::max(nameWidth, nameLabels_[i]->width());
        dateWidth = std::max(dateWidth, dateLabels_[i]->width());
        timeWidth = std::max(timeWidth, timeLabels_[i]->width());
    }
    const int dateLeft = std::max(DateLeft, NameLeft + nameWidth + ColumnGap);
    const int timeRight = std::max(TimeRight, dateLeft + dateWidth + ColumnGap + timeWidth);
    const int controlWidth = timeRight + ControlRightMargin;
    const int clientWidth = ControlPlace.left() + controlWidth + ControlOuterRightMargin;

    for (std::size_t i = 0; i < nameLabels_.size(); ++i) {
        dateLabels_[i]->move(dateLeft, dateLabels_[i]->y());
        timeLabels_[i]->move(timeRight - timeLabels_[i]->width(), timeLabels_[i]->y());
    }
    control_->resize(controlWidth, ControlPlace.height());
    pane_->resize(controlWidth, pane_->height());
    setFixedSize(clientWidth, ClientSize.height());
    okButton_->move(clientWidth - OkRightMargin - ButtonWidth, ButtonsTop);
    clearButton_->move(okButton_->x() - ButtonSpacing - ButtonWidth, ButtonsTop);
}

void HighscoresDialog::tabChanged(int index) {
    showLevel(index);
}

QString HighscoresDialog::clearQuestion(int level) {
    static const std::array<QString, 3> names{
        QStringLiteral("Beginner"), QStringLiteral("Intermediate"), QStringLiteral("Expert")};
    return QStringLiteral(
               "Are you sure? Yes clears the %1 highscores, All those of all "
               "three levels.")
        .arg(names.at(static_cast<std::size_t>(std::clamp(level, 0, 2))));
}

void HighscoresDialog::clearButtonClicked() {
    // The date is taken before asking, so a question left open over midnight clears with
    // the day the player pressed the button.
    const QString date = ClearedDateText(today_());

    QMessageBox question(QMessageBox::Warning, QStringLiteral("Warning"),
                         clearQuestion(tabs_->currentIndex()), QMessageBox::NoButton, this);
    // One role for all three keeps them in the order they are added, whatever the
    // platform's usual button order.
    QPushButton* yes = question.addButton(QStringLiteral("&Yes"), QMessageBox::ActionRole);
    QPushButton* no = question.addButton(QStringLiteral("&No"), QMessageBox::ActionRole);
    QPushButton* all = question.addButton(QStringLiteral("&All"), QMessageBox::ActionRole);
    question.setDefaultButton(yes);
    question.setEscapeButton(no);
    question.exec();

    const int level = tabs_->currentIndex();
    if (question.clickedButton() == yes) {
        ClearLevel(table_.levels.at(static_cast<std::size_t>(level)), date);
    } else if (question.clickedButton() == all) {
        for (LevelTable& levelTable : table_.levels) {
            ClearLevel(levelTable, date);
        }
    }
    showLevel(level);
    // The focus goes back to OK rather than to Clear, so that Enter now closes the dialog
    // instead of asking again.
    okButton_->setFocus();
}

}  // namespace veltrane
