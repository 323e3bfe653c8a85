/*
 * Shows the player the result of a win, puts its score code on the clipboard and takes the name.
 * FormShow runs at each showing and derives every changing text from the field and today's date,
 * while the name box is left as it was. OK stores the typed text through the `playerName_`
 * reference and then closes the dialog. The field and the name string belong to the caller and
 * must outlive the dialog.
 */
#include "TInputName.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <utility>

#include "DialogLook.h"
#include "ScoreCode.h"
#include "view/ScreenPlacement.h"

namespace veltrane {

namespace {

// Uses the default locale's decimal sign: 75 seconds for 40 mines is 1.875 and shows as 1.9 or
// 1,9.
QString oneDecimal(double value) {
    return QLocale().toString(value, 'f', 1);
}

// A value label whose right edge stays at 185 however long its text is, on the same line
// as its caption.
void placeRightAligned(QLabel* label) {
    // The width must be that of the current text, so this runs after setText. A label 24 wide goes
    // to x = 161 and ends at 185; a longer text grows to the left.
    label->adjustSize();
    label->setGeometry(185 - label->width(), label->y(), label->width(), 17);
}

}  // namespace

// The window flags leave out the close button. Labels created with an empty text get theirs in
// FormShow.
TInputName::TInputName(const Playfield& field, QString& playerName, QString hallOfFameAddress,
                       TodayFunction today, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      field_(field),
      playerName_(playerName),
      hallOfFameAddress_(std::move(hallOfFameAddress)),
      today_(std::move(today)) {
    setObjectName(QStringLiteral("InputName"));
    setWindowTitle(QStringLiteral("Highscore"));
    setFixedSize(243, 210);
    setModal(true);
    UseDialogFont(*this);

    const Qt::Alignment centred = Qt::AlignCenter;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    Label1 = PlacedLabel(this, QStringLiteral("Congratulations, you got a highscore!"),
                         {1, 8, 241, 17}, centred);
    Label3 = PlacedLabel(this, QString(), {21, 26, 201, 17}, centred);
    SecPerBomb = PlacedLabel(this, QStringLiteral("Seconds per Bomb:"), {32, 48, 128, 17}, right);
    SecPerBomb->setToolTip(QStringLiteral("Average number of seconds spent on every bomb"));
    SecPerBombValue = PlacedLabel(this, QString(), {170, 48, 15, 13}, right);
    SqrPerSec = PlacedLabel(this, QStringLiteral("Squares per Second:"), {32, 64, 128, 17}, right);
    SqrPerSec->setToolTip(QStringLiteral("Average number of cleared squares per second"));
    SqrPerSecValue = PlacedLabel(this, QString(), {170, 64, 15, 13}, right);
    Label4 = PlacedLabel(this, QStringLiteral("Your score code is:"), {5, 88, 233, 17}, centred);
    CryptLabel = PlacedLabel(this, QString(), {5, 104, 233, 17}, centred);
    // Lets the player copy the code again after something else has replaced it on the clipboard.
    CryptLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Label2 =
        PlacedLabel(this, QStringLiteral("Please enter your name:"), {21, 128, 200, 17}, centred);

    NameBox = new QLineEdit(this);
    NameBox->setGeometry(18, 147, 207, 21);
    // The limit counts characters as the player sees them, not UTF-16 units as
    // QLineEdit::setMaxLength does, so an emoji is never cut in half.
    connect(NameBox, &QLineEdit::textChanged, this, &TInputName::keepNameWithinLimit);

    Bevel1 = new QFrame(this);
    Bevel1->setFrameShape(QFrame::HLine);
    Bevel1->setFrameShadow(QFrame::Sunken);
    Bevel1->setGeometry(-4, 176, 251, 2);

    HelpButton = new QPushButton(QStringLiteral("Help"), this);
    HelpButton->setGeometry(87, 182, 75, 25);
    HelpButton->setAutoDefault(true);  // Enter presses it while it has the focus
    OkButton = new QPushButton(QStringLiteral("OK"), this);
    OkButton->setGeometry(166, 182, 75, 25);
    OkButton->setDefault(true);

    // Help was created before OK, so the order is set by hand: from the name straight to OK, then
    // to Help.
    setTabOrder(NameBox, OkButton);
    setTabOrder(OkButton, HelpButton);
    NameBox->setFocus();

    connect(OkButton, &QPushButton::clicked, this, &TInputName::OkButtonClick);
    connect(HelpButton, &QPushButton::clicked, this, &TInputName::HelpButtonClick);
}

QString FirstCharacters(const QString& text, int count) {
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    int seen = 0;
    // Each step moves to the end of one more character and gives -1 once the text has run out. For
    // "a", an emoji of two UTF-16 units and "b" with a count of 2, the boundaries are 1 and 3, so
    // three units are kept.
    while (seen < count && characters.toNextBoundary() >= 0) {
        ++seen;
    }
    // Fewer steps than `count` means the text was shorter than the limit and is returned whole.
    return seen < count ? text : text.left(characters.position());
}

void TInputName::keepNameWithinLimit() {
    const QString text = NameBox->text();
    const QString kept = FirstCharacters(text, MaxNameLength);
    // `kept` is a prefix of the text, so equal lengths mean nothing was cut. This return also ends
    // the nested call that setText below sets off through textChanged.
    if (kept.size() == text.size()) {
        return;
    }
    // Read before setText, which moves the cursor to the end. Someone typing in the middle of a
    // full name keeps their place.
    const int cursor = NameBox->cursorPosition();
    NameBox->setText(kept);
    NameBox->setCursorPosition(std::min(cursor, static_cast<int>(kept.size())));
}

// The texts are filled in before the dialog appears. The box gets the focus back each time, since
// the last showing may have ended on a button.
void TInputName::showEvent(QShowEvent* event) {
    FormShow();
    CentreOnScreen(*this);
    QDialog::showEvent(event);
    NameBox->setFocus();
}

void TInputName::FormShow() {
    const QDate date = today_();
    // The label and the statistics use the full time, while the code stops at 999: after 1200
    // seconds the label says 1200 and the code carries 999.
    const std::int32_t seconds = field_.PlaySeconds;
    const QString code =
        QString::fromStdString(MakeScoreCode(seconds, field_.MaxX, field_.MaxY, field_.MineCount,
                                             {date.year(), date.month(), date.day()}));
    QApplication::clipboard()->setText(code);
    CryptLabel->setText(code);
    Label3->setText(QStringLiteral("You made it in %1 seconds!").arg(seconds));
    // Both quotients are guarded against a zero divisor and show instantText() instead. The casts
    // to double keep the fraction: 381 blocks in 100 seconds give 3.8, not 3.
    SecPerBombValue->setText(field_.MineCount != 0
                                 ? oneDecimal(static_cast<double>(seconds) / field_.MineCount)
                                 : instantText());
    SqrPerSecValue->setText(seconds != 0 ? oneDecimal(static_cast<double>(field_.blockCount()) /
                                                      static_cast<double>(seconds))
                                         : instantText());
    placeRightAligned(SecPerBombValue);
    placeRightAligned(SqrPerSecValue);
}

// The name is stored before accept() because that ends exec(), after which the caller may read it.
// The text is taken as typed, so an empty box gives an empty name.
void TInputName::OkButtonClick() {
    playerName_ = NameBox->text();
    accept();
}

QString TInputName::helpText() const {
    return QStringList{
        QStringLiteral("The score code you got will let you participate"),
        QStringLiteral("in the Veltrane Hall of Fame on the Internet."),
        QString(),
        QStringLiteral("Remember your score code and go to this URL and"),
        QStringLiteral("enter it together with your name: "),
        QString(),
        QStringLiteral(" ") + hallOfFameAddress_,
        QString(),
        QStringLiteral("The code is also copied to the clipboard, you"),
        QStringLiteral("may paste it in another application (CTRL-V)."),
    }
        .join(QLatin1Char('\n'));
}

void TInputName::HelpButtonClick() {
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), helpText(),
                    QMessageBox::Ok, this);
    // Keeps the message box from guessing the format, so the address appears literally and the
    // line breaks of helpText stay.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace veltrane
