#pragma once

// Finds the texts of a window that do not pass through the translation. A language whose
// every letter is hidden is installed: any letter still shown is a word a player would read
// in English whatever the language, a fragment filled into a translated sentence included.

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QStringList>
#include <QTabBar>
#include <QTableWidget>
#include <QTranslator>
#include <QWidget>
#include <algorithm>
#include <string>

namespace veltrane::test {

// Every letter of a text becomes '~'; the markers (%1, %n) and the mnemonics stay, so the
// program works as before.
class HiddenLettersTranslator : public QTranslator {
public:
    [[nodiscard]] QString translate(const char* /*context*/, const char* sourceText,
                                    const char* /*disambiguation*/, int /*n*/) const override {
        QString text = QString::fromUtf8(sourceText);
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] == u'%' && i + 1 < text.size() &&
                (text[i + 1] == u'n' || text[i + 1].isDigit())) {
                ++i;
            } else if (text[i].isLetter()) {
                text[i] = u'~';
            }
        }
        return text;
    }
    [[nodiscard]] bool isEmpty() const override { return false; }
};

// The language of hidden letters, installed for as long as it lives.
class HiddenLettersLanguage {
public:
    HiddenLettersLanguage() { QCoreApplication::installTranslator(&translator_); }
    ~HiddenLettersLanguage() { QCoreApplication::removeTranslator(&translator_); }
    HiddenLettersLanguage(const HiddenLettersLanguage&) = delete;
    HiddenLettersLanguage& operator=(const HiddenLettersLanguage&) = delete;

private:
    HiddenLettersTranslator translator_;
};

// The texts of `window` and its parts that a player reads: its title, labels, buttons, group
// titles, tabs, the items of its lists, a table's headers and cells, and every tool tip.
// Parts whose object name ends in "Value" show figures, not texts, and are left out.
inline QStringList PlayerTexts(const QWidget& window) {
    QStringList texts{window.windowTitle()};
    const QList<QWidget*> parts = window.findChildren<QWidget*>();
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

// Those of `texts` in which a letter is still shown, one a line; empty when there is none.
inline std::string UntranslatedOf(const QStringList& texts) {
    std::string untranslated;
    for (const QString& text : texts) {
        if (std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); })) {
            untranslated += '"' + text.toStdString() + "\"\n";
        }
    }
    return untranslated;
}

}  // namespace veltrane::test
