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
#include "widgets/TextFit.h"

namespace veltrane {

namespace {

constexpr std::array<int, RankCount> RowTops{26, 43, 60, 77, 95, 112, 129, 146, 163, 180};
constexpr int NameLeft = 24;
constexpr int DateLeft = 200;
constexpr int TimeRight = 289;
constexpr int RowHeight = 13;
constexpr int ColumnGap = 8;  // the least room between a name, its date and its time

// The levels' names, as the tabs show them.
constexpr std::array<const char*, LevelCount> LevelNames{
    QT_TRANSLATE_NOOP("HighscoresDialog", "Beginner"),
    QT_TRANSLATE_NOOP("HighscoresDialog", "Intermediate"),
    QT_TRANSLATE_NOOP("HighscoresDialog", "Expert")};

constexpr QSize ClientSize{302, 239};
constexpr QRect ControlPlace{3, 4, 297, 202};
constexpr int ControlRightMargin = ControlPlace.width() - TimeRight;  // inside the tabs
constexpr int ControlOuterRightMargin =
    ClientSize.width() - (ControlPlace.left() + ControlPlace.width());
constexpr int ButtonsTop = 212;
constexpr int ButtonWidth = 75;
constexpr int OkRightMargin = ClientSize.width() - (225 + ButtonWidth);
constexpr int ButtonSpacing = 225 - (146 + ButtonWidth);
constexpr int ClearLeftMargin = 3;  // the least room left of Clear when the buttons widen
constexpr int TabsMargin = 2;       // the tabs' room from the pane's edges

// The width a label needs to show this text whole.
int TextWidth(const QLabel& label, const QString& text) {
    return label.fontMetrics()
        .boundingRect(QRect(0, 0, 4000, 100), Qt::AlignLeft | Qt::TextExpandTabs, text)
        .width();
}

// The name a line shows. A cleared line's name is the store's, in English, as the store
// keeps it; the table says it in the player's language.
QString shownName(const QString& name) {
    static const QString clearedName = ClearedLine(QString()).Name;
    return name == clearedName ? HighscoresDialog::tr("No entry") : name;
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
    SetUpFixedDialog(*this, QStringLiteral("Highscores"), tr("Highscores"), ClientSize);

    control_ = new QWidget(this);
    control_->setObjectName(QStringLiteral("HighscoreControl"));
    control_->setGeometry(ControlPlace);
    tabs_ = new QTabBar(control_);
    tabs_->setObjectName(QStringLiteral("Tabs"));
    for (const char* name : LevelNames) {
        tabs_->addTab(tr(name));
    }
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

    clearButton_ = PlacedButton(this, QStringLiteral("ClearButton"), tr("Clear"),
                                {146, ButtonsTop, ButtonWidth, 25});
    clearButton_->setAutoDefault(true);  // Enter presses it while it has the focus
    okButton_ = PlacedButton(this, QStringLiteral("OkButton"), tr("OK"),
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
        nameLabels_[index]->setText(shownName(line.Name));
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
            nameWidth = std::max(nameWidth, TextWidth(*nameLabels_[0], shownName(line.Name)));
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
    // The tabs' and the buttons' texts widen the dialog in the same way, in a language whose
    // words are longer than the English ones.
    const int controlWidth = std::max(timeRight + ControlRightMargin,
                                      TabsMargin + tabs_->sizeHint().width() + TabsMargin);
    const int buttonWidth =
        std::max({ButtonWidth, WidthForText(*clearButton_), WidthForText(*okButton_)});
    const int clientWidth =
        std::max(ControlPlace.left() + controlWidth + ControlOuterRightMargin,
                 ClearLeftMargin + buttonWidth + ButtonSpacing + buttonWidth + OkRightMargin);

    for (std::size_t i = 0; i < nameLabels_.size(); ++i) {
        dateLabels_[i]->move(dateLeft, dateLabels_[i]->y());
        timeLabels_[i]->move(timeRight - timeLabels_[i]->width(), timeLabels_[i]->y());
    }
    const int shownControlWidth = clientWidth - ControlPlace.left() - ControlOuterRightMargin;
    control_->resize(shownControlWidth, ControlPlace.height());
    pane_->resize(shownControlWidth, pane_->height());
    tabs_->resize(tabs_->sizeHint().width(), tabs_->height());
    setFixedSize(clientWidth, ClientSize.height());
    okButton_->setGeometry(clientWidth - OkRightMargin - buttonWidth, ButtonsTop, buttonWidth, 25);
    clearButton_->setGeometry(okButton_->x() - ButtonSpacing - buttonWidth, ButtonsTop, buttonWidth,
                              25);
}

void HighscoresDialog::tabChanged(int index) {
    showLevel(index);
}

// One whole sentence for each level, so that a language can inflect the level's name.
QString HighscoresDialog::clearQuestion(int level) {
    switch (std::clamp(level, 0, 2)) {
        case 0:
            return tr(
                "Are you sure? Yes clears the Beginner highscores, All those of all three "
                "levels.");
        case 1:
            return tr(
                "Are you sure? Yes clears the Intermediate highscores, All those of all "
                "three levels.");
        default:
            return tr(
                "Are you sure? Yes clears the Expert highscores, All those of all three "
                "levels.");
    }
}

void HighscoresDialog::clearButtonClicked() {
    // The date is taken before asking, so a question left open over midnight clears with
    // the day the player pressed the button.
    const QString date = ClearedDateText(today_());

    QMessageBox question(QMessageBox::Warning, tr("Warning"), clearQuestion(tabs_->currentIndex()),
                         QMessageBox::NoButton, this);
    // One role for all three keeps them in the order they are added, whatever the
    // platform's usual button order.
    QPushButton* yes = question.addButton(tr("&Yes"), QMessageBox::ActionRole);
    QPushButton* no = question.addButton(tr("&No"), QMessageBox::ActionRole);
    QPushButton* all = question.addButton(tr("&All"), QMessageBox::ActionRole);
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
