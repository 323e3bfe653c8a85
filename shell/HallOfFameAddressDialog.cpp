/*
 * Asks for the address of a hall of fame and stays open on OK while the text is neither empty nor
 * usable. OK and Cancel both end in done(), so the check sits there and lets Cancel through
 * whatever the box holds.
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
    setWindowTitle(QStringLiteral("Hall of fame address"));
    setInputMode(QInputDialog::TextInput);
    setLabelText(QStringLiteral("The address where you enter your score codes (http or https).\n"
                                "Leave it empty for the game's own:\n%1")
                     .arg(HallOfFameAddress()));
    setTextValue(stored);
    // QInputDialog makes its line edit itself and hands out no pointer, so it is looked up among
    // the children.
    if (auto* box = findChild<QLineEdit*>()) {
        box->setObjectName(QStringLiteral("AddressBox"));
        box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QString(48, QLatin1Char('x'))));
    }
}

void HallOfFameAddressDialog::done(int result) {
    if (result == QDialog::Accepted && !address().isEmpty() &&
        !IsUsableHallOfFameAddress(address())) {
        QMessageBox::warning(this, QApplication::applicationName(), RefusedMessage);
        if (auto* box = findChild<QLineEdit*>()) {
            box->selectAll();
            box->setFocus();
        }
        // Without the base call below the dialog stays open.
        return;
    }
    QInputDialog::done(result);
}

}  // namespace veltrane
