#pragma once

#include <QTranslator>

// A translation into no language: every text 40 % longer and inside brackets, so that a
// dialog laid out with it shows whether a longer language would be cut or overlap. Markers
// (%1, %n), mnemonics (&) and markup are kept as they are, so the program still works.

namespace veltrane {

class PseudoTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;

    [[nodiscard]] QString translate(const char* context, const char* sourceText,
                                    const char* disambiguation, int n) const override;
    [[nodiscard]] bool isEmpty() const override { return false; }
};

// The pseudo-translation of one text (see above).
[[nodiscard]] QString PseudoText(const QString& source);

}  // namespace veltrane
