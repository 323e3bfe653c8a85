/*
 * Builds the dialog that asks for a name after a record win, and refreshes it for each game. The
 * constructor lays out the widgets once and fits them to their texts; showEvent then reads the
 * Playfield and the date through fillFromField, which writes the labels and puts the score code on
 * the clipboard. Edits to the name box pass through keepNameWithinLimit, so the text that
 * takeTypedName hands to the caller's string is already cut to length. The help button shows
 * helpText turned into HTML, with the address as a link.
 */
#include "NameDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTextBoundaryFinder>
#include <QUrl>
#include <algorithm>
#include <utility>

#include "ScoreCode.h"
#include "widgets/DialogParts.h"
#include "widgets/ScreenPlacement.h"
#include "widgets/TextFit.h"

namespace veltrane {

namespace {

QString oneDecimal(double value) {
    // The default QLocale picks the decimal sign, so 2.5 reads "2,5" in German.
    return QLocale().toString(value, 'f', 1);
}

// A value label whose right edge stays where the dialog put it (185 in English) however long
// its text is, on the same line as its caption.
void placeRightAligned(QLabel* label) {
    // The edge is taken before adjustSize changes the width: 170 + 15 = 185, so a text 30 pixels
    // wide then starts at 155. It is read from the label itself, so it carries over from one
    // showing to the next.
    const int right = label->x() + label->width();
    label->adjustSize();
    label->setGeometry(right - label->width(), label->y(), label->width(), 17);
}

}  // namespace

// `field` and `playerName` are held by reference and must outlive the dialog.
NameDialog::NameDialog(const Playfield& field, QString& playerName, QString hallOfFameAddress,
                       TodayFunction today, QWidget* parent)
    : QDialog(parent, FixedDialogFlags(CloseBox::Hidden)),
      field_(field),
      playerName_(playerName),
      hallOfFameAddress_(std::move(hallOfFameAddress)),
      today_(std::move(today)) {
    SetUpFixedDialog(*this, QStringLiteral("InputName"), tr("Highscore"), {243, 210});

    const Qt::Alignment centred = Qt::AlignCenter;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    PlacedLabel(this, QStringLiteral("Label1"), tr("Congratulations, you got a highscore!"),
                {1, 8, 241, 17}, centred);
    timeLabel_ = PlacedLabel(this, QStringLiteral("Label3"), QString(), {21, 26, 201, 17}, centred);
    PlacedLabel(this, QStringLiteral("SecPerBomb"), tr("Seconds per Bomb:"), {32, 48, 128, 17},
                right)
        ->setToolTip(tr("Average number of seconds spent on every bomb"));
    secondsPerMineValue_ =
        PlacedLabel(this, QStringLiteral("SecPerBombValue"), QString(), {170, 48, 15, 13}, right);
    PlacedLabel(this, QStringLiteral("SqrPerSec"), tr("Squares per Second:"), {32, 64, 128, 17},
                right)
        ->setToolTip(tr("Average number of cleared squares per second"));
    squaresPerSecondValue_ =
        PlacedLabel(this, QStringLiteral("SqrPerSecValue"), QString(), {170, 64, 15, 13}, right);
    PlacedLabel(this, QStringLiteral("Label4"), tr("Your score code is:"), {5, 88, 233, 17},
                centred);
    codeLabel_ =
        PlacedLabel(this, QStringLiteral("CryptLabel"), QString(), {5, 104, 233, 17}, centred);
    codeLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QLabel* nameCaption = PlacedLabel(this, QStringLiteral("Label2"), tr("Please enter your name:"),
                                      {21, 128, 200, 17}, centred);

    nameBox_ = new QLineEdit(this);
    nameBox_->setObjectName(QStringLiteral("NameBox"));
    nameBox_->setGeometry(18, 147, 207, 21);
    nameBox_->setAccessibleName(tr("Your name"));
    nameCaption->setBuddy(nameBox_);
    // The limit counts characters as the player sees them, not UTF-16 units as
    // QLineEdit::setMaxLength does, so an emoji is never cut in half.
    connect(nameBox_, &QLineEdit::textChanged, this, &NameDialog::keepNameWithinLimit);

    // From -4 to 247 the line runs past both sides of the 243 pixel dialog, so its ends stay out
    // of sight.
    SunkenLine(this, QStringLiteral("Bevel1"), {-4, 176, 251, 2});
    QPushButton* help =
        PlacedButton(this, QStringLiteral("HelpButton"), tr("Help"), {87, 182, 75, 25});
    help->setAutoDefault(true);  // Enter presses it while it has the focus
    QPushButton* ok = PlacedButton(this, QStringLiteral("OkButton"), tr("OK"), {166, 182, 75, 25});
    ok->setDefault(true);

    // Help is created before OK, so the order is set by hand to lead from the name straight to OK.
    setTabOrder(nameBox_, ok);
    setTabOrder(ok, help);
    nameBox_->setFocus();

    connect(ok, &QPushButton::clicked, this, &NameDialog::takeTypedName);
    connect(help, &QPushButton::clicked, this, &NameDialog::helpButtonClicked);

    // The time's sentence is written at each showing. The dialog is fitted with the widest of
    // its forms in place, so that no time a record can have is cut in a longer language.
    const QFontMetrics metrics(timeLabel_->font());
    QString widest;
    // 1, 2 and 5 take different plural forms in languages such as Polish, and 999 brings in three
    // digits.
    for (const std::int32_t seconds : {1, 2, 5, 999}) {
        const QString sentence = madeItText(seconds);
        if (metrics.horizontalAdvance(sentence) > metrics.horizontalAdvance(widest)) {
            widest = sentence;
        }
    }
    // Must come before FitDialogToTexts, which would otherwise find this label empty.
    timeLabel_->setText(widest);
    FitDialogToTexts(*this);
}

// Steps from one grapheme boundary to the next until `count` are passed or the text ends. For "a",
// a thumbs-up with a skin tone (four UTF-16 units) and "b", a count of 2 stops at position 5 and
// keeps the emoji whole. A shorter text comes back unchanged, and a count of 0 gives an empty one.
QString FirstCharacters(const QString& text, int count) {
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    int seen = 0;
    while (seen < count && characters.toNextBoundary() >= 0) {
        ++seen;
    }
    return seen < count ? text : text.left(characters.position());
}

void NameDialog::keepNameWithinLimit() {
    const QString text = nameBox_->text();
    const QString kept = FirstCharacters(text, MaxNameLength);
    // FirstCharacters returns a prefix, so equal sizes mean equal texts. This also ends the
    // recursion: the setText below emits textChanged and re-enters this method, which then finds
    // nothing left to cut.
    if (kept.size() == text.size()) {
        return;
    }
    // Read first because setText moves the cursor to the end. It is capped at the new length, as
    // it may have stood in the part cut off.
    const int cursor = nameBox_->cursorPosition();
    nameBox_->setText(kept);
    nameBox_->setCursorPosition(std::min(cursor, static_cast<int>(kept.size())));
}

void NameDialog::showEvent(QShowEvent* event) {
    // The dialog is kept between games, so its texts are renewed at each showing, before it is
    // centred.
    fillFromField();
    CentreOnScreen(*this);
    QDialog::showEvent(event);
    nameBox_->setFocus();
}

void NameDialog::fillFromField() {
    const QDate date = today_();
    const std::int32_t seconds = field_.PlaySeconds;
    const QString code =
        QString::fromStdString(MakeScoreCode(seconds, field_.MaxX, field_.MaxY, field_.MineCount,
                                             {date.year(), date.month(), date.day()}));
    // Replaces whatever the clipboard held, as soon as the dialog shows and before the player
    // confirms anything.
    QApplication::clipboard()->setText(code);
    codeLabel_->setText(code);
    timeLabel_->setText(madeItText(seconds));
    // Either divisor can be 0, and the dash then stands in for the quotient. With 99 mines, 150
    // seconds give 1.5; a blockCount of 381 in 100 seconds gives 3.8 below.
    secondsPerMineValue_->setText(field_.MineCount != 0
                                      ? oneDecimal(static_cast<double>(seconds) / field_.MineCount)
                                      : instantText());
    squaresPerSecondValue_->setText(
        seconds != 0
            ? oneDecimal(static_cast<double>(field_.blockCount()) / static_cast<double>(seconds))
            : instantText());
    // Comes after the new texts are set, since the labels are sized to them.
    placeRightAligned(secondsPerMineValue_);
    placeRightAligned(squaresPerSecondValue_);
}

void NameDialog::takeTypedName() {
    // The order matters: the name is stored before the callback runs, and accept comes last, so
    // the exec in RecordWin returns only once the line is in the table. The name is taken as it
    // stands, even when empty.
    playerName_ = nameBox_->text();
    // RecordWin sets the callback only around its exec, and calling an empty std::function would
    // throw.
    if (onConfirm_) {
        onConfirm_();
    }
    accept();
}

QString NameDialog::madeItText(std::int32_t seconds) {
    // Qt puts the number in place of %n and uses it to choose the translation's plural form.
    return tr("You made it in %n seconds!", nullptr, seconds);
}

// The help's lines break where the game has always broken them; a translation breaks its own.
QString NameDialog::helpText() const {
    // The address gets a line of its own, because helpHtml recognises it by comparing whole
    // trimmed lines; other words on that line would cost it the link.
    return tr("The score code you got will let you participate\n"
              "in the Veltrane Hall of Fame on the Internet.\n"
              "\n"
              "Remember your score code and go to this URL and\n"
              "enter it together with your name: ") +
           QStringLiteral("\n\n ") + hallOfFameAddress_ + QStringLiteral("\n\n") +
           tr("The code is also copied to the clipboard, you\n"
              "may paste it in another application (CTRL-V).");
}

QString NameDialog::helpHtml() const {
    QStringList lines = helpText().split(QLatin1Char('\n'));
    for (QString& line : lines) {
        // Trimming drops the space helpText puts before the address, and &nbsp; restores it.
        // Escaping keeps an "&" or a quote in the address from breaking the markup.
        line = line.trimmed() == hallOfFameAddress_ ? QStringLiteral("&nbsp;<a href=\"%1\">%1</a>")
                                                          .arg(hallOfFameAddress_.toHtmlEscaped())
                                                    : line.toHtmlEscaped();
    }
    return QStringLiteral("<p style=\"white-space:pre-wrap\">%1</p>")
        .arg(lines.join(QStringLiteral("<br>")));
}

void NameDialog::helpButtonClicked() {
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), helpHtml(),
                    QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("HallOfFameHelp"));
    box.setTextFormat(Qt::RichText);
    // The link opens in the player's browser, through the desktop's own handler.
    box.setTextInteractionFlags(Qt::TextBrowserInteraction);
    // This is the name QMessageBox gives its own text label; if it isn't found, the box still
    // opens with its default link handling.
    if (auto* text = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        // While this is on, QLabel opens links itself instead of emitting linkActivated, and the
        // handler below would not run.
        text->setOpenExternalLinks(false);
        connect(text, &QLabel::linkActivated, &box,
                [](const QString& link) { QDesktopServices::openUrl(QUrl(link)); });
    }
    box.exec();
}

}  // namespace veltrane
