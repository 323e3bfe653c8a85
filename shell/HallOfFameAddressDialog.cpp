/*
 * Asks for the hall of fame address in QInputDialog's own text box and refuses to close on OK
 * while the address is unusable.
 */
#include "HallOfFameAddressDialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>

#include "scores/HallOfFame.h"

namespace veltrane {

HallOfFameAddressDialog::HallOfFameAddressDialog(const QString& stored, QWidget* parent)
    : QInputDialog(parent) {
    setObjectName(QStringLiteral("HallOfFameAddressDialog"));
    setWindowTitle(tr("Hall of fame address"));
    setInputMode(QInputDialog::TextInput);
    setLabelText(tr("The address where you enter your score codes (http or https).\n"
                    "Leave it empty for the game's own:\n%1")
                     .arg(HallOfFameAddress()));
    setTextValue(stored);
    // QInputDialog has no accessor for its text box, so it is looked up among the children.
    if (auto* box = findChild<QLineEdit*>()) {
        box->setObjectName(QStringLiteral("AddressBox"));
        box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QString(48, QLatin1Char('x'))));
    }
}

QString HallOfFameAddressDialog::refusedMessage() {
    return tr(
        "The hall of fame address must be a whole http or https address, such as "
        "http://192.168.1.20:8080/, or empty for the game's own.");
}

void HallOfFameAddressDialog::done(int result) {
    // address() trims, so a box holding only spaces passes as empty. Cancel and Escape pass
    // unchecked, whatever the box holds.
    if (result == QDialog::Accepted && !address().isEmpty() &&
        !IsUsableHallOfFameAddress(address())) {
        QMessageBox::warning(this, QApplication::applicationName(), refusedMessage());
        if (auto* box = findChild<QLineEdit*>()) {
            box->selectAll();
            box->setFocus();
        }
        // As the base class's done() is not reached, the dialog stays open and no result is
        // delivered.
        return;
    }
    QInputDialog::done(result);
}

}  // namespace veltrane
