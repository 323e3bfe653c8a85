/*
 * Shows the best times of one level at a time in a shared set of labels and lets the player clear
 * them. Opening the dialog, switching a tab and answering the Clear question all end in
 * OnControlChange, which copies the table's lines into the labels, has placeColumns lay them out
 * and then selects the tab. The table and the field are held by reference and read afresh, so both
 * must outlive the dialog. The labels hold copies, so a change to the table shows only after the
 * next OnControlChange.
 */
#include "THighscores.h"

#include <QApplication>
#include <QFrame>
#include <QMessageBox>
#include <QSignalBlocker>
#include <algorithm>
#include <utility>

#include "DialogLook.h"
#include "view/ScreenPlacement.h"

namespace veltrane {

namespace {

// Tops of the ten rows inside HighscoreControl, not inside the dialog. The step is 17 pixels
// except for 18 between the fourth and fifth rows, so a row's top can't be computed from its index
// alone.
constexpr std::array<int, RankCount> RowTops{26, 43, 60, 77, 95, 112, 129, 146, 163, 180};
constexpr int NameLeft = 24;
constexpr int DateLeft = 200;
constexpr int TimeRight = 289;
constexpr int RowHeight = 13;
constexpr int ColumnGap = 8;  // the least room between a name, its date and its time

constexpr QSize ClientSize{302, 239};
constexpr QRect ControlPlace{3, 4, 297, 202};
// 297 - 289 = 8 pixels stay free to the right of the times; placeColumns keeps this margin when
// the control grows.
constexpr int ControlRightMargin = ControlPlace.width() - TimeRight;  // inside the tabs
constexpr int ControlOuterRightMargin =
    ClientSize.width() - (ControlPlace.left() + ControlPlace.width());
constexpr int ButtonsTop = 212;
constexpr int ButtonWidth = 75;
constexpr int OkRightMargin = ClientSize.width() - (225 + ButtonWidth);
constexpr int ButtonSpacing = 225 - (146 + ButtonWidth);

// The width a label needs to show this text whole.
int TextWidth(const QLabel& label, const QString& text) {
    // The wide rectangle leaves room for long text on one line, and the label's own font is used,
    // so the result matches what the label will draw.
    return label.fontMetrics()
        .boundingRect(QRect(0, 0, 4000, 100), Qt::AlignLeft | Qt::TextExpandTabs, text)
        .width();
}

// A label sized to its text.
void fitToText(QLabel* label) {
    // Only the size changes; the top left corner stays. A right-aligned label therefore has to be
    // moved afterwards, which placeColumns does.
    const QSize hint = label->sizeHint();
    label->resize(hint.width(), std::max(RowHeight, hint.height()));
}

}  // namespace

// Builds the fixed parts only. The name, date and time labels stay empty and one pixel wide until
// showEvent has them filled.
THighscores::THighscores(HighscoreTable& table, const Playfield& field, TodayFunction today,
                         QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      table_(table),
      field_(field),
      today_(std::move(today)) {
    setObjectName(QStringLiteral("Highscores"));
    setWindowTitle(QStringLiteral("Highscores"));
    setFixedSize(ClientSize);
    setModal(true);
    UseDialogFont(*this);

    HighscoreControl = new QWidget(this);
    HighscoreControl->setGeometry(ControlPlace);
    Tabs = new QTabBar(HighscoreControl);
    Tabs->addTab(QStringLiteral("Beginner"));
    Tabs->addTab(QStringLiteral("Intermediate"));
    Tabs->addTab(QStringLiteral("Expert"));
    Tabs->setDrawBase(false);
    Tabs->setExpanding(false);
    Tabs->move(2, 0);
    Tabs->adjustSize();
    pane_ = new QFrame(HighscoreControl);
    pane_->setFrameShape(QFrame::StyledPanel);
    // Needs the tab bar's final height, so adjustSize comes before it. The pane starts one pixel
    // higher than the tabs end, which makes the two overlap.
    const int paneTop = Tabs->height() - 1;
    pane_->setGeometry(0, paneTop, ControlPlace.width(), ControlPlace.height() - paneTop);
    // The pane was created after the tabs and would otherwise be drawn over their bottom edge.
    pane_->lower();

    for (int i = 0; i < RankCount; ++i) {
        const int top = RowTops[static_cast<std::size_t>(i)];
        const auto index = static_cast<std::size_t>(i);
        // "10." starts 6 pixels further left than the others to make room for its second digit.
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

    // Connected after the tabs were added, because adding the first one already changes the
    // current index and would fill the rows too early.
    connect(Tabs, &QTabBar::currentChanged, this, &THighscores::HighscoreControlChange);
    connect(ClearButton, &QPushButton::clicked, this, &THighscores::ClearButtonClick);
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
}

// FormShow can change the dialog's width, so it has to run before the centring. The focus is set
// again at each showing, since the dialog remembers where it was left.
void THighscores::showEvent(QShowEvent* event) {
    FormShow();
    CentreOnScreen(*this);
    QDialog::showEvent(event);
    OkButton->setFocus();
}

// Size and mine count must both match: 15, 15 and 40 opens tab 1, but 15, 15 and 50 falls through
// to tab 0.
void THighscores::FormShow() {
    if (field_.MaxX == 15 && field_.MaxY == 15 && field_.MineCount == 40) {
        OnControlChange(1);
    } else if (field_.MaxX == 29 && field_.MaxY == 15 && field_.MineCount == 99) {
        OnControlChange(2);
    } else {
        OnControlChange(0);
    }
}

// Each label is fitted right after its text is set, because placeColumns reads the label widths.
void THighscores::OnControlChange(int level) {
    for (int rank = 1; rank <= RankCount; ++rank) {
        const THighscoreEntry& line = table_.at(level, rank);
        const auto index = static_cast<std::size_t>(rank - 1);
        NameLabels[index]->setText(line.Name);
        fitToText(NameLabels[index]);
        DateLabels[index]->setText(line.Date);
        fitToText(DateLabels[index]);
        TimeLabels[index]->setText(QString::number(line.Time));
        fitToText(TimeLabels[index]);
    }
    placeColumns();
    // Selecting the tab would otherwise emit currentChanged and come back here through
    // HighscoreControlChange, filling the rows a second time.
    const QSignalBlocker quiet(Tabs);
    Tabs->setCurrentIndex(level);
}

// The columns keep their places as long as the longest name, date and time of all three
// levels fit there; longer ones push the columns to their right further right and widen the
// dialog, so that no text is ever cut. Measured over all levels, so the dialog keeps its
// size while the player switches tabs.
void THighscores::placeColumns() {
    // Measured from zero on each call, so the dialog also shrinks again once the long texts are
    // gone.
    int nameWidth = 0;
    int dateWidth = 0;
    int timeWidth = 0;
    for (int level = 0; level < LevelCount; ++level) {
        for (int rank = 1; rank <= RankCount; ++rank) {
            const THighscoreEntry& line = table_.at(level, rank);
            nameWidth = std::max(nameWidth, TextWidth(*NameLabels[0], line.Name));
            dateWidth = std::max(dateWidth, TextWidth(*DateLabels[0], line.Date));
            timeWidth = std::max(timeWidth, TextWidth(*TimeLabels[0], QString::number(line.Time)));
        }
    }
    // The shown texts, as the labels themselves measure them.
    for (std::size_t i = 0; i < NameLabels.size(); ++i) {
        nameWidth = std::max(nameWidth, NameLabels[i]->width());
        dateWidth = std::max(dateWidth, DateLabels[i]->width());
        timeWidth = std::max(timeWidth, TimeLabels[i]->width());
    }
    // With a widest name of 220 pixels the dates start at 24 + 220 + 8 = 252 instead of 200. If
    // the widest date is 60 and the widest time 25, the times end at 252 + 60 + 8 + 25 = 345, the
    // control becomes 353 wide and the dialog 358.
    const int dateLeft = std::max(DateLeft, NameLeft + nameWidth + ColumnGap);
    const int timeRight = std::max(TimeRight, dateLeft + dateWidth + ColumnGap + timeWidth);
    const int controlWidth = timeRight + ControlRightMargin;
    const int clientWidth = ControlPlace.left() + controlWidth + ControlOuterRightMargin;

    for (std::size_t i = 0; i < NameLabels.size(); ++i) {
        DateLabels[i]->move(dateLeft, DateLabels[i]->y());
        // Subtracting each label's own width lines the times up on their right edges.
        TimeLabels[i]->move(timeRight - TimeLabels[i]->width(), TimeLabels[i]->y());
    }
    HighscoreControl->resize(controlWidth, ControlPlace.height());
    pane_->resize(controlWidth, pane_->height());
    // The size is fixed, so a new width has to be set as the new fixed size. The buttons follow
    // the right edge: at 358 wide, OK moves to 281 and Clear to 202.
    setFixedSize(clientWidth, ClientSize.height());
    OkButton->move(clientWidth - OkRightMargin - ButtonWidth, ButtonsTop);
    ClearButton->move(OkButton->x() - ButtonSpacing - ButtonWidth, ButtonsTop);
}

// Tabs were added in level order, so the tab index serves as the level.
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
    // Enter clears the shown level; Escape counts as No.
    question.setDefaultButton(yes);
    question.setEscapeButton(no);
    question.exec();

    const int level = Tabs->currentIndex();
    // No matches neither branch and leaves the table as it was.
    if (question.clickedButton() == yes) {
        ClearLevel(table_.levels.at(static_cast<std::size_t>(level)), date);
    } else if (question.clickedButton() == all) {
        for (LevelTable& levelTable : table_.levels) {
            ClearLevel(levelTable, date);
        }
    }
    // Brings the labels up to date with the cleared lines and measures the columns again.
    OnControlChange(level);
}

}  // namespace veltrane
