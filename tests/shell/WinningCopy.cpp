// The game as a player starts it, with one difference: once its window shows, it wins a
// Beginner game by itself, types the name given as its argument into the new-highscore dialog
// and says "asking" on its standard output, leaving the dialog open. What happens next
// (a signal, a kill) is up to the test that started it.

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <string>

#include "engine/rules/Board.h"
#include "shell/Application.h"
#include "shell/MainWindow.h"

namespace {

// Ten mines in the top corner: a left click on (7, 7) opens every safe block and wins.
const char* const BeginnerBoard =
    "********/**....../......../......../......../......../......../........";

void typeNameWhenAsked(veltrane::MainWindow& window, const QString& name) {
    QTimer::singleShot(20, &window, [&window, name] {
        veltrane::NameDialog* dialog = window.inputNameDialog();
        if (dialog == nullptr || !dialog->isVisible()) {
            typeNameWhenAsked(window, name);
            return;
        }
        dialog->findChild<QLineEdit*>(QStringLiteral("NameBox"))->setText(name);
        std::fputs("asking\n", stdout);
        std::fflush(stdout);
    });
}

}  // namespace

int main(int argc, char* argv[]) {
    const QString name = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    int gameArgc = 1;  // the name is not the game's argument
    return veltrane::RunVeltrane(gameArgc, argv, [name](veltrane::MainWindow& window) {
        window.startGame(veltrane::NewGame::onBoard(*veltrane::ParseBoardText(BeginnerBoard),
                                                    veltrane::GameMode::Classic));
        typeNameWhenAsked(window, name);
        QTimer::singleShot(0, &window, [&window] {
            const veltrane::PixelRect r = window.layoutValues().BlockRect(7, 7);
            QTest::mouseClick(window.fieldView(), Qt::LeftButton, {},
                              {(r.left + r.right) / 2, (r.top + r.bottom) / 2});
        });
    });
}
