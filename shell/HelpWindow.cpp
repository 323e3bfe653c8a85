/*
 * Finds the help file and shows it in a window that is reused while it stays open. The path comes
 * from the first candidate that exists, exchanged for a translated file beside it if there is one.
 * ShowHelp then looks for a help window among the parent's direct children, creates one if needed,
 * and loads the file before showing anything. The file is read again on each call, so an open
 * window also returns to the top.
 */
#include "HelpWindow.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>

#include "translations/PlayerLanguage.h"
#include "widgets/ScreenPlacement.h"

namespace veltrane {

namespace {

constexpr qint64 LargestHelpFile = qint64{4} * 1024 * 1024;

}  // namespace

QStringList HelpFileCandidates() {
    const QDir programFolder(QCoreApplication::applicationDirPath());
    return {
        QStringLiteral(VELTRANE_HELP_FILE),
        QDir::cleanPath(programFolder.filePath(QStringLiteral(VELTRANE_HELP_FILE_FROM_BINDIR))),
        programFolder.filePath(QStringLiteral("Veltrane.hlp")),
        QStringLiteral(VELTRANE_SOURCE_HELP_FILE),
    };
}

QString HelpFilePath(const QStringList& candidates) {
    for (const QString& candidate : candidates) {
        if (QFileInfo(candidate).isFile()) {
            return candidate;
        }
    }
    return candidates.isEmpty() ? QString() : candidates.front();
}

QString HelpFileInLanguage(const QString& helpFile, const QString& language) {
    if (language.isEmpty()) {
        return helpFile;
    }
    const QFileInfo english(helpFile);
    // Only the last suffix is split off: Veltrane.hlp with "de" gives Veltrane_de.hlp, and a name
    // without a suffix just gets "_de" at its end.
    QString name = english.completeBaseName() + QLatin1Char('_') + language;
    if (!english.suffix().isEmpty()) {
        name += QLatin1Char('.') + english.suffix();
    }
    const QString translated = english.dir().filePath(name);
    // Only the exact language name is tried: "pt_BR" does not fall back to a file for "pt".
    return QFileInfo(translated).isFile() ? translated : helpFile;
}

QString HelpFilePath() {
    return HelpFileInLanguage(HelpFilePath(HelpFileCandidates()), PlayerLanguageName());
}

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("Veltrane Help"));
    resize(520, 560);

    Browser = new QTextBrowser(this);
    Browser->setOpenLinks(true);
    Browser->setOpenExternalLinks(true);
    ContentsButton = new QPushButton(tr("&Contents"), this);
    CloseButton = new QPushButton(tr("Close"), this);
    // A plain QWidget, unlike a QDialog, does not close on Escape by itself.
    CloseButton->setShortcut(QKeySequence(Qt::Key_Escape));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ContentsButton);
    buttons->addStretch();
    buttons->addWidget(CloseButton);
    auto* column = new QVBoxLayout(this);
    column->addWidget(Browser);
    column->addLayout(buttons);

    connect(ContentsButton, &QPushButton::clicked, this, &HelpWindow::showContents);
    connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
}

bool HelpWindow::load(const QString& path, QString& error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return false;
    }
    // Every check comes before the browser is touched, which is how a failed load keeps the page
    // shown before.
    if (file.size() > LargestHelpFile) {
        error = tr("The file is too large to be a help file.");
        return false;
    }
    // The read has its own limit, as the file can grow after size() was asked.
    const QByteArray text = file.read(LargestHelpFile);
    // A failed read just returns fewer bytes, so the error has to be asked for separately.
    if (file.error() != QFileDevice::NoError) {
        error = file.errorString();
        return false;
    }
    // Relative links and pictures, if the file ever has any, resolve beside it.
    Browser->setSearchPaths({QFileInfo(path).absolutePath()});
    // The bytes are decoded as UTF-8 here, whatever character set the HTML itself declares.
    Browser->setHtml(QString::fromUtf8(text));
    showContents();
    return true;
}

void HelpWindow::showContents() {
    Browser->moveCursor(QTextCursor::Start);
    Browser->ensureCursorVisible();
}

HelpWindow* ShowHelp(QWidget* parent, const QString& path) {
    HelpWindow* window = parent != nullptr
                             ? parent->findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly)
                             : nullptr;
    const bool created = window == nullptr;
    if (created) {
        window = new HelpWindow(parent);
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    QString error;
    if (!window->load(path, error)) {
        // A window made for this call was never shown and goes away again; one that was already
        // open stays with its old page.
        if (created) {
            delete window;
        }
        QMessageBox message(QMessageBox::Warning, QStringLiteral("Veltrane"),
                            //: %1 the file's place, %2 the reason
                            HelpWindow::tr("The help file could not be opened.\n\n%1\n%2")
                                .arg(QDir::toNativeSeparators(path), error),
                            QMessageBox::Ok, parent);
        message.setTextFormat(Qt::PlainText);
        message.exec();
        return nullptr;
    }
    // Only a new window is placed, so one the player has moved or resized stays as it is.
    if (created) {
        FitOnScreen(*window);
        CentreOverParent(*window);  // opened from the main window, it opens over it
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

}  // namespace veltrane
