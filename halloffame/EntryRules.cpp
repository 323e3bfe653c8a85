/*
 * Checks what a player sends and turns it into a tidied entry or one sentence saying what is
 * wrong. CheckEntry works in a fixed order, name, code, then date, and returns at the first
 * problem, so the results of later checks keep their defaults. CheckName runs the same name check
 * alone. An empty problem text is the sign of success throughout. The remaining functions turn
 * levels and dates into text and level names back into levels; nothing here keeps state between
 * calls.
 */
#include "EntryRules.h"

#include <QDate>
#include <QString>
#include <QStringDecoder>

namespace veltrane::halloffame {

namespace {

// The view is narrowed, not copied, so the result points into the caller's text and lives no
// longer than it. A text of nothing but these four characters ends up empty.
std::string_view trimAscii(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Characters that show nothing where they stand: format characters (zero-width spaces and
// joiners, the byte-order mark), the spaces, and the fillers that fonts draw empty.
bool isInvisible(char32_t character) {
    // The category settles the regular cases. The second switch is needed because Unicode files
    // its characters under marks, letters or symbols although they are drawn empty.
    switch (QChar::category(character)) {
        case QChar::Other_Format:
        case QChar::Separator_Space:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            return true;
        default:
            break;
    }
    switch (character) {
        case 0x034F:  // combining grapheme joiner
        case 0x115F:  // Hangul fillers
        case 0x1160:
        case 0x3164:
        case 0xFFA0:
        case 0x2800:  // blank Braille pattern
            return true;
        default:
            return false;
    }
}

// The embeddings, overrides and isolates: they turn the text after them around, so a name
// holding one could rearrange the line it is shown on.
bool changesDirection(char32_t character) {
    // The plain direction marks U+200E and U+200F lie outside both ranges: they are allowed, but
    // as format characters they do not make a name visible.
    return (character >= 0x202A && character <= 0x202E) ||
           (character >= 0x2066 && character <= 0x2069);
}

// The name's problem as a sentence, or empty when it is fine; `tidied` receives it trimmed.
std::string nameProblem(std::string_view name, std::string& tidied) {
    // Stateless makes a sequence cut off at the end of the name an error, instead of one kept back
    // for a next piece of text. The error can only be asked for after the decoding below.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text =
        decoder.decode(QByteArrayView(name.data(), static_cast<qsizetype>(name.size())));
    if (decoder.hasError()) {
        return UnreadableName;
    }
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        return QT_TRANSLATE_NOOP("HallOfFamePage", "Please enter your name.");
    }
    // Counted in code points, not UTF-16 units: 30 emoji outside the basic plane are 60 units in
    // the QString but still fit the limit. A combining mark counts as a character of its own.
    const QList<uint> characters = trimmed.toUcs4();
    if (characters.size() > MaxNameLength) {
        return QT_TRANSLATE_NOOP("HallOfFamePage", "Your name may have at most 30 characters.");
    }
    bool visible = false;
    for (const uint code : characters) {
        const auto character = static_cast<char32_t>(code);
        // White space at either end is already trimmed away, so a tab or line break reaches this
        // test only from inside the name.
        if (QChar::category(character) == QChar::Other_Control) {
            return QT_TRANSLATE_NOOP("HallOfFamePage",
                                     "Your name may not contain control characters.");
        }
        // A lone surrogate in JSON text arrives as the replacement character, and so does
        // any text that was garbled on the way.
        if (QChar::isSurrogate(character) || character == 0xFFFD) {
            return UnreadableName;
        }
        if (changesDirection(character)) {
            return QT_TRANSLATE_NOOP(
                "HallOfFamePage",
                "Your name may not contain characters that change the direction of text.");
        }
        // One visible character is enough, and the invisible ones around it are kept. The loop
        // still runs to the end, since a forbidden character may follow.
        visible = visible || !isInvisible(character);
    }
    if (!visible) {
        return QT_TRANSLATE_NOOP("HallOfFamePage",
                                 "Your name must have at least one visible character.");
    }
    // Written only on success; after a problem the caller's string is left as it was.
    tidied = trimmed.toStdString();
    return {};
}

std::string codeProblem(ScoreCodeProblem problem) {
    switch (problem) {
        case ScoreCodeProblem::None:
            return {};
        case ScoreCodeProblem::Length:
            return QT_TRANSLATE_NOOP("HallOfFamePage", "A score code has 13 or 14 letters.");
        case ScoreCodeProblem::Letters:
        case ScoreCodeProblem::Level:
            return QT_TRANSLATE_NOOP(
                "HallOfFamePage",
                "This is not a valid score code; please check that you typed it exactly.");
        case ScoreCodeProblem::Checksum:
            return QT_TRANSLATE_NOOP(
                "HallOfFamePage",
                "This score code does not add up; please check that you typed it exactly.");
        case ScoreCodeProblem::FixedDigits:
            return QT_TRANSLATE_NOOP("HallOfFamePage", "This is not a score code of Veltrane.");
        case ScoreCodeProblem::Date:
            return "The date in this score code is not a real date.";
    }
    // Reached only by a value outside the enumeration. With no default case above, a compiler can
    // warn when a new problem has no sentence.
    return QT_TRANSLATE_NOOP("HallOfFamePage", "This is not a valid score code.");
}

}  // namespace

// The code and decoded fields keep their defaults here, so a valid result says nothing about a
// code.
CheckedEntry CheckName(std::string_view name) {
    CheckedEntry entry;
    entry.problem = nameProblem(name, entry.name);
    entry.valid = entry.problem.empty();
    return entry;
}

CheckedEntry CheckEntry(std::string_view name, std::string_view code, CalendarDate todayUtc) {
    CheckedEntry entry;
    entry.problem = nameProblem(name, entry.name);
    if (!entry.problem.empty()) {
        return entry;
    }

    // People type codes in either case and with stray spaces around them.
    const std::string_view trimmedCode = trimAscii(code);
    entry.code.reserve(trimmedCode.size());
    for (const char c : trimmedCode) {
        // Plain ASCII arithmetic, so the locale has no say. Any other byte passes unchanged and is
        // left for DecodeScoreCode to judge.
        entry.code += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
    entry.decoded = DecodeScoreCode(entry.code);
    entry.problem = codeProblem(entry.decoded.problem);
    if (!entry.problem.empty()) {
        return entry;
    }

    const CalendarDate won = entry.decoded.date;
    // addDays carries over month and year ends: on 31 December the latest date allowed is 1
    // January of the next year. There is no lower limit, so old codes pass.
    const QDate latest = QDate(todayUtc.year, todayUtc.month, todayUtc.day).addDays(1);
    if (QDate(won.year, won.month, won.day) > latest) {
        entry.problem =
            QT_TRANSLATE_NOOP("HallOfFamePage", "The date in this score code lies in the future.");
        return entry;
    }
    entry.valid = true;
    return entry;
}

std::optional<std::string> JsonNameUtf8(const QString& name) {
    return name.isValidUtf16() ? std::optional(name.toStdString()) : std::nullopt;
}

// ParseLevelName compares against these words, so changing one also changes what is accepted as
// input.
const char* LevelName(ScoreLevel level) {
    switch (level) {
        case ScoreLevel::Beginner:
            return "beginner";
        case ScoreLevel::Intermediate:
            return "intermediate";
        case ScoreLevel::Expert:
            return "expert";
    }
    return "beginner";
}

const char* LevelTitle(ScoreLevel level) {
    switch (level) {
        case ScoreLevel::Beginner:
            return "Beginner";
        case ScoreLevel::Intermediate:
            return "Intermediate";
        case ScoreLevel::Expert:
            return "Expert";
    }
    return "Beginner";
}

bool ParseLevelName(std::string_view text, ScoreLevel& level) {
    for (const ScoreLevel candidate :
         {ScoreLevel::Beginner, ScoreLevel::Intermediate, ScoreLevel::Expert}) {
        // The match is exact, capitals included: "Beginner" is refused. On false, `level` keeps
        // its former value.
        if (text == LevelName(candidate)) {
            level = candidate;
            return true;
        }
    }
    return false;
}

// A date that does not exist, such as 30 February, gives an empty text.
std::string DateText(CalendarDate date) {
    return QDate(date.year, date.month, date.day).toString(Qt::ISODate).toStdString();
}

}  // namespace veltrane::halloffame
