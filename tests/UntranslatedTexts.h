#pragma once

// Finds the texts of a window that do not pass through the translation. With the
// pseudo-translation installed every translated text is bracketed, so a word left outside
// every bracket is a text that a player would read in English whatever the language.

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QStringList>
#include <QTabBar>
#include <QTableWidget>
#include <QWidget>
#include <algorithm>
#include <string>

#include "translations/PseudoTranslator.h"

namespace veltrane::test {

// The pseudo-translation, installed for as long as it lives.
class PseudoLanguage {
public:
    PseudoLanguage() { QCoreApplication::installTranslator(&translator_); }
    ~PseudoLanguage() { QCoreApplication::removeTranslator(&translator_); }
    PseudoLanguage(const PseudoLanguage&) = delete;
    PseudoLanguage& operator=(const PseudoLanguage&) = delete;

private:
    PseudoTranslator translator_;
};

// Whether a word of `text` stands outside every pseudo-translated part. A text filled into
// another ("[Replay: [Beginner~], ...]") is a bracket inside a bracket; a text without a
// letter (a number, a date, a dash, an arrow) has nothing to translate.
inline bool IsUntranslated(QString text) {
    static const QRegularExpression innermost(QStringLiteral("\\[[^\\[\\]]*\\]"));
    for (qsizetype length = -1; length != text.size();) {
        length = text.size();
        text.remove(innermost);
    }
    return std::any_of(text.begin(), text.end(),
                       [](QChar character) { return character.isLetter(); });
}

// The texts of `window` and its parts that a player reads: its title, labels, buttons, group
// titles, tabs, the items of its lists, a table's headers and cells, and every tool tip.
// Parts whose object name ends in "Value" show figures, not texts, and are left out.
inline QStringList PlayerTexts(const QWidget& window) {
    QStringList texts{window.windowTitle()};
    QList<QWidget*> parts = window.findChildren<QWidget*>();
    for (const QWidget* part : parts) {
        if (part->objectName().endsWith(QLatin1String("Value"))) {
            continue;
        }
        texts << part->toolTip();
        if (const auto* label = qobject_cast<const QLabel*>(part)) {
            texts << label->text();
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(part)) {
            texts << button->text();
        } else if (const auto* group = qobject_cast<const QGroupBox*>(part)) {
            texts << group->title();
        } else if (const auto* tabs = qobject_cast<const QTabBar*>(part)) {
            for (int index = 0; index < tabs->count(); ++index) {
                texts << tabs->tabText(index);
            }
        } else if (const auto* box = qobject_cast<const QComboBox*>(part)) {
            for (int index = 0; index < box->count(); ++index) {
                texts << box->itemText(index);
            }
        } else if (const auto* table = qobject_cast<const QTableWidget*>(part)) {
            for (int column = 0; column < table->columnCount(); ++column) {
                texts << table->horizontalHeaderItem(column)->text();
                for (int row = 0; row < table->rowCount(); ++row) {
                    texts << table->item(row, column)->text()
                          << table->item(row, column)->toolTip();
                }
            }
        }
    }
    return texts;
}

// Those of `texts` that a player would read untranslated, one a line; empty when there is none.
inline std::string UntranslatedOf(const QStringList& texts) {
    std::string untranslated;
    for (const QString& text : texts) {
        if (IsUntranslated(text)) {
            untranslated += '"' + text.toStdString() + "\"\n";
        }
    }
    return untranslated;
}

}  // namespace veltrane::test
