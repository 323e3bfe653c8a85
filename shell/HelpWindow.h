#pragma once

#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTextBrowser>
#include <QWidget>

namespace veltrane {

// The help file's places, in the order they are tried: the installed file (the build
// setting VELTRANE_HELP_FILE); the same file found from the executable's folder, for an
// installation moved to another prefix (bin/../share/veltrane/Veltrane.hlp by default);
// Veltrane.hlp next to the executable; and the copy in the source tree, for developers
// running the program from a build folder.
[[nodiscard]] QStringList HelpFileCandidates();

// The first of `candidates` that is an existing file; when none is, the first candidate, so
// that a message about the missing file names the place it should be. Empty for an empty
// list.
[[nodiscard]] QString HelpFilePath(const QStringList& candidates);

// The help file in `language` (a shipped language's name, "de", "pt_BR") beside the English
// `helpFile`: Veltrane_de.hlp beside Veltrane.hlp. When there is none, or `language` is empty,
// `helpFile` itself. Only the English file's folder is looked in, so that the translated
// help always comes from the same installation as the game's own.
[[nodiscard]] QString HelpFileInLanguage(const QString& helpFile, const QString& language);

// The help file the Help command shows: HelpFilePath of HelpFileCandidates(), in the
// language loaded (PlayerLanguageName()) where that language has a help file beside it.
[[nodiscard]] QString HelpFilePath();

// A window that shows the help file, its contents page first. The file is HTML; its
// links to places inside it move within the window.
class HelpWindow : public QWidget {
    Q_OBJECT

public:
    // An empty window; `parent` keeps it above the game and closes it with the game.
    explicit HelpWindow(QWidget* parent = nullptr);

    // Reads the file at `path` and shows it from the top. On failure returns false, leaves
    // what was shown before and puts the reason in `error`. Files above a few megabytes
    // are refused: no help file is that large, and showing one would stall the game.
    bool load(const QString& path, QString& error);

    // Back to the top of the file.
    void showContents();

    QTextBrowser* Browser;
    QPushButton* ContentsButton;
    QPushButton* CloseButton;
};

// The Help command: shows the help file at `path` in the help window of `parent`, creating
// it the first time and bringing it to the front, at its contents, later (without a parent,
// every call opens a window of its own). When the file is missing or cannot
// be read, shows a message box (captioned "Veltrane", one OK button) that says so and
// returns null; otherwise returns the window, which deletes itself when closed.
HelpWindow* ShowHelp(QWidget* parent, const QString& path);

}  // namespace veltrane
