/*
 * Checks the help window and the choice of the help file it shows. A refused file brings up a
 * modal message box inside ShowHelp, so a polling timer has to be armed before that call to read
 * and dismiss the box. The path tests build small folder trees and check which candidate comes
 * back, then which language's file is taken beside the English one. Others use the real help
 * files, so they need those to be found from where the tests run.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "shell/HelpWindow.h"
#include "translations/PlayerLanguage.h"

namespace veltrane {
namespace {

// Reads and closes the message box that comes up within the next moments, if any.
// Deleting `owner` drops a watch still waiting. The timer is one of our own rather than
// QTimer::singleShot's, whose hand-over of the functor the static analyser takes for a leak.
void readMessageBoxWhenItShows(QObject& owner, QString& text, QString& caption,
                               int attemptsLeft = 100) {
    auto* poll = new QTimer(&owner);
    poll->setSingleShot(true);
    // The functor keeps references to the caller's strings and to `owner`. A caller therefore
    // declares `owner` after the strings, so that it is destroyed first and takes a waiting timer
    // with it.
    QObject::connect(poll, &QTimer::timeout, poll, [&owner, poll, &text, &caption, attemptsLeft] {
        // The timer is still delivering its signal here, so its deletion is left to the event
        // loop.
        poll->deleteLater();
        // The cast gives null both when nothing modal is up and when the modal widget is no
        // message box. Either case counts as "not yet" and leads to another try.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box != nullptr && box->isVisible()) {
            text = box->text();
            caption = box->windowTitle();
            // Text and title are copied before the click, because the click closes the box and
            // lets the blocked call go on.
            box->button(QMessageBox::Ok)->click();
        } else if (attemptsLeft > 0) {
            // Each retry is a new timer with one attempt fewer. Starting from 100 that makes 101
            // polls 5 ms apart, about half a second; after that the strings simply stay empty.
            readMessageBoxWhenItShows(owner, text, caption, attemptsLeft - 1);
        }
    });
    poll->start(5);
}

// True only when the file opened and each byte was taken. QFile makes no folders, so the parent
// has to exist already. The file closes on return, which flushes it before a test reads it back.
bool writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// The members are destroyed in reverse order: `game` goes first, along with any help window it
// owns as a child, and the folder with its files after it.
class HelpWindowTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    QWidget game;
};

TEST_F(HelpWindowTest, AFileThatCannotBeReadGivesAMessageNotAWindow) {
    ASSERT_TRUE(folder.isValid());
    const QString missing = folder.filePath(QStringLiteral("missing/Veltrane.hlp"));
    const QString aFolder = folder.path();
    // Two ways to be unreadable: a path whose folder does not exist, and a path that exists but is
    // a folder.
    for (const QString& path : {missing, aFolder}) {
        QString text;
        QString caption;
        // Declared last in the loop body, so each pass drops its watch before the strings go.
        QObject watch;
        // Has to come before ShowHelp, which does not return until the box is closed.
        readMessageBoxWhenItShows(watch, text, caption);
        EXPECT_EQ(ShowHelp(&game, path), nullptr) << path.toStdString();
        EXPECT_EQ(caption, QStringLiteral("Veltrane"));
        EXPECT_TRUE(text.contains(QStringLiteral("help file"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QDir::toNativeSeparators(path))) << text.toStdString();
        // A window made before the failure was noticed would still be found among the children.
        EXPECT_EQ(game.findChild<HelpWindow*>(), nullptr);
    }
}

TEST_F(HelpWindowTest, TheGamesHelpFileOpensAtItsContents) {
    const QString path = HelpFilePath();
    ASSERT_TRUE(QFileInfo(path).isFile()) << "from a build folder the source tree's copy is found";
    HelpWindow* window = ShowHelp(&game, path);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->parentWidget(), &game);
    // The plain text is what is left after the HTML is laid out, so the topics below are matched
    // as a reader sees them, without tags.
    const QString text = window->Browser->toPlainText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Veltrane Help"))) << "the title comes first";
    for (const char* topic :
         {"Contents", "The mouse", "Beginner", "Custom...", "Marks (?)", "8 to 48 pixels",
          "ten best times", "score code", "Playing with the keyboard", "Pausing", "No-guess boards",
          "Statistics... (F4)", "Replays...", "Play board id...", "Hall of fame address..."}) {
        EXPECT_TRUE(text.contains(QString::fromLatin1(topic))) << topic;
    }
    EXPECT_EQ(window->Browser->textCursor().position(), 0);

    // The contents' links move within the file.
    window->Browser->setSource(QUrl(QStringLiteral("#levels")));
    // The same text with the scroll bar moved down shows that the link scrolled the page instead
    // of loading another.
    EXPECT_EQ(window->Browser->toPlainText(), text);
    EXPECT_GT(window->Browser->verticalScrollBar()->value(), 0);

    // A second Help reuses the window and shows its contents page again.
    window->Browser->moveCursor(QTextCursor::End);
    // The cursor was sent to the end just before, so position 0 afterwards can only come from the
    // second call.
    EXPECT_EQ(ShowHelp(&game, path), window);
    EXPECT_EQ(window->Browser->textCursor().position(), 0);
    EXPECT_EQ(game.findChildren<HelpWindow*>().size(), 1);
    window->close();
}

// Every link of the contents leads to a place in the file.
TEST_F(HelpWindowTest, EveryContentsLinkHasItsPlace) {
    QFile file(HelpFilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    // Only anchors of lower-case letters are matched; a link such as "#level2" would be passed
    // over, not reported.
    const QRegularExpression link(QStringLiteral("<a href=\"#([a-z]+)\">"));
    int links = 0;
    for (auto match = link.globalMatch(html); match.hasNext(); ++links) {
        // A link to "#levels" captures "levels", and the file must then hold <a name="levels">.
        const QString place = match.next().captured(1);
        EXPECT_TRUE(html.contains(QStringLiteral("<a name=\"%1\">").arg(place)))
            << place.toStdString();
    }
    // Without this the test would pass on a file in which the pattern matches nothing.
    EXPECT_GT(links, 0);
}

TEST_F(HelpWindowTest, OpensCentredOverTheGame) {
    game.setGeometry(60, 20, 700, 560);
    game.show();
    HelpWindow* window = ShowHelp(&game, HelpFilePath());
    ASSERT_NE(window, nullptr);
    const QPoint offset = window->frameGeometry().center() - game.frameGeometry().center();
    // Halving odd and even sizes can shift a centre by a pixel. An offset of (1, 1) has length 2
    // and passes; (2, 1) has length 3 and fails.
    EXPECT_LE(offset.manhattanLength(), 2) << offset.x() << "," << offset.y();
    window->close();
}

TEST_F(HelpWindowTest, AnyReadableFileIsShownAsHtml) {
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("Veltrane.hlp"));
    // The two escaped bytes are one letter in UTF-8. Read as Latin-1 they would come out as two
    // characters and fail the comparison below.
    ASSERT_TRUE(writeFile(path, "<h1>Title</h1><p>caf\xc3\xa9 &amp; <b>more</b></p>"));
    HelpWindow window;
    QString error;
    ASSERT_TRUE(window.load(path, error)) << error.toStdString();
    // The heading and the paragraph are separate blocks, hence the line break. The tags are gone
    // and the entity has become a plain ampersand.
    EXPECT_EQ(window.Browser->toPlainText(), QStringLiteral("Title\ncaf\u00e9 & more"));
}

TEST(HelpFilePathTest, TakesTheFirstPlaceThatHoldsAFile) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString installed = folder.filePath(QStringLiteral("share/Veltrane.hlp"));
    const QString beside = folder.filePath(QStringLiteral("bin/Veltrane.hlp"));
    const QString source = folder.filePath(QStringLiteral("src/Veltrane.hlp"));
    // The order of the list is the order of preference. The files are created from the last place
    // to the first, so each step can change the answer.
    const QStringList places{installed, beside, source};

    EXPECT_EQ(HelpFilePath(places), installed) << "nothing exists: the configured place";
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("src")));
    ASSERT_TRUE(writeFile(source, "<p>source</p>"));
    EXPECT_EQ(HelpFilePath(places), source);
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("bin/Veltrane.hlp")));
    EXPECT_EQ(HelpFilePath(places), source) << "a folder of that name is no help file";
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("share")));
    ASSERT_TRUE(writeFile(installed, "<p>installed</p>"));
    // The source copy still exists, so this shows the earlier place winning, not merely the only
    // one left.
    EXPECT_EQ(HelpFilePath(places), installed);
    EXPECT_EQ(HelpFilePath(QStringList{}), QString());
}

TEST(HelpFilePathTest, TakesTheLanguagesHelpBesideTheEnglishFileOrTheEnglishFile) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QDir here(folder.path());
    const QString english = here.filePath(QStringLiteral("Veltrane.hlp"));
    for (const char* name : {"Veltrane.hlp", "Veltrane_xx.hlp", "Veltrane_pt_BR.hlp"}) {
        ASSERT_TRUE(writeFile(here.filePath(QLatin1String(name)), "<p>help</p>"));
    }
    // The yy entry exists by name but is a folder, and the zz file lies one folder too deep; both
    // languages must fall back to English.
    ASSERT_TRUE(here.mkpath(QStringLiteral("Veltrane_yy.hlp")));
    ASSERT_TRUE(here.mkpath(QStringLiteral("elsewhere")));
    ASSERT_TRUE(writeFile(here.filePath(QStringLiteral("elsewhere/Veltrane_zz.hlp")), "<p>zz</p>"));

    const struct {
        const char* language;
        const char* shown;
    } cases[] = {
        {"xx", "Veltrane_xx.hlp"}, {"pt_BR", "Veltrane_pt_BR.hlp"},
        {"pt", "Veltrane.hlp"},  // no other country's help stands in
        {"yy", "Veltrane.hlp"},  // a folder of that name is no help file
        {"zz", "Veltrane.hlp"},  // only beside the English file
        {"", "Veltrane.hlp"},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(HelpFileInLanguage(english, QLatin1String(test.language)),
                  here.filePath(QLatin1String(test.shown)))
            << test.language;
    }
    // A missing English file stays the one named, so that the message says where it should be.
    const QString missing = here.filePath(QStringLiteral("elsewhere/Veltrane.hlp"));
    // The folder "elsewhere" holds only the zz file, so neither the English nor the xx help is
    // there and the path comes back unchanged.
    EXPECT_EQ(HelpFileInLanguage(missing, QStringLiteral("xx")), missing);
}

TEST_F(HelpWindowTest, ShowsTheTranslatedHelpAndTheEnglishWhereThereIsNone) {
    ASSERT_TRUE(folder.isValid());
    const QString english = folder.filePath(QStringLiteral("Veltrane.hlp"));
    const QString translated = folder.filePath(QStringLiteral("Veltrane_xx.hlp"));
    ASSERT_TRUE(writeFile(english, "<h1>Veltrane Help</h1>"));
    ASSERT_TRUE(writeFile(translated, "<h1>Aide de Veltrane</h1>"));

    HelpWindow* window = ShowHelp(&game, HelpFileInLanguage(english, QStringLiteral("xx")));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Browser->toPlainText(), QStringLiteral("Aide de Veltrane"));
    ASSERT_TRUE(QFile::remove(translated));
    // The file is looked for anew on each call, so removing the translation takes effect at once,
    // and the open window is reused with the English text.
    EXPECT_EQ(ShowHelp(&game, HelpFileInLanguage(english, QStringLiteral("xx"))), window);
    EXPECT_EQ(window->Browser->toPlainText(), QStringLiteral("Veltrane Help"));
    window->close();
}

// The Help command follows the language loaded, and English again once it is unloaded.
TEST(HelpFilePathTest, TheGamesHelpIsInTheLanguageLoaded) {
    // The loaded language outlives this test. The destructor resets it even when an ASSERT leaves
    // early, so later tests start in English.
    struct BackToEnglish {
        ~BackToEnglish() { LoadPlayerLanguage(QString()); }
    } backToEnglish;
    const QString english = HelpFilePath(HelpFileCandidates());
    const QString german = QFileInfo(english).dir().filePath(QStringLiteral("Veltrane_de.hlp"));
    ASSERT_TRUE(QFileInfo(german).isFile()) << "the German help is shipped beside the English";
    ASSERT_TRUE(LoadPlayerLanguage(QStringLiteral("de")));
    EXPECT_EQ(HelpFilePath(), german);
    ASSERT_TRUE(LoadPlayerLanguage(QStringLiteral("pseudo")));
    EXPECT_EQ(HelpFilePath(), english) << "no help of its own";
    LoadPlayerLanguage(QString());
    EXPECT_EQ(HelpFilePath(), english);
}

TEST(HelpFilePathTest, LooksAtTheInstalledPlaceThenBesideTheProgramThenTheSourceTree) {
    const QStringList places = HelpFileCandidates();
    // An ASSERT, because the entries are indexed below.
    ASSERT_EQ(places.size(), 4);
    const QDir programFolder(QCoreApplication::applicationDirPath());
    EXPECT_FALSE(places[0].isEmpty()) << "the build setting";
    // The installed place, moved along with the program: same file name, found from it.
    EXPECT_EQ(QFileInfo(places[1]).fileName(), QFileInfo(places[0]).fileName());
    // The parent folder is cleaned before comparing: for a program in /x/bin, "/x/bin/.." becomes
    // "/x", and the place must start with that.
    EXPECT_TRUE(places[1].startsWith(QDir::cleanPath(programFolder.filePath(QStringLiteral("..")))))
        << places[1].toStdString();
    EXPECT_EQ(places[2], programFolder.filePath(QStringLiteral("Veltrane.hlp")));
    EXPECT_TRUE(places[3].endsWith(QStringLiteral("resources/help/Veltrane.hlp")));
    EXPECT_TRUE(QFileInfo(places[3]).isFile());
}

}  // namespace
}  // namespace veltrane
