#pragma once

// Works a modal dialog or message box from a test: the action runs as soon as the modal
// window is up, inside its own event loop.

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>

namespace veltrane::test {

inline void whenModalShows(std::function<void(QWidget*)> action, int attemptsLeft = 200) {
    QTimer::singleShot(10, [action = std::move(action), attemptsLeft]() mutable {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal->isVisible()) {
            action(modal);
        } else if (attemptsLeft > 0) {
            whenModalShows(std::move(action), attemptsLeft - 1);
        }
    });
}

// Presses the button of a message box whose text, without its '&', is `text`.
inline void pressMessageBoxButton(QWidget* modal, const QString& text) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (box == nullptr) {
        return;
    }
    for (QAbstractButton* button : box->buttons()) {
        if (button->text().remove(QLatin1Char('&')) == text) {
            button->click();
            return;
        }
    }
}

}  // namespace veltrane::test
