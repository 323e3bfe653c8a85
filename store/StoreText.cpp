/*
 * Turns INI text into named text values and back. ParseStoreText goes line by line, remembers the
 * current section and resolves each key and value through unescapedName and unescapedValue; a
 * value it has to drop clears `whole`, which makes StoreFile keep a copy of the file before the
 * next write. FormatStoreText sorts the values into sections and writes them through
 * appendEscapedName and appendEscapedValue. The two halves must stay in step: an escape that is
 * written needs its counterpart in the reader, or a value changes between one run and the next.
 */
#include "StoreText.h"

#include <QList>
#include <array>
#include <cstdint>
#include <optional>

namespace veltrane {

namespace {

bool isBlank(char ch) {
    return ch == ' ' || ch == '\t';
}

// Narrows the view without copying, so the result still points into the caller's bytes.
QByteArrayView trimmed(QByteArrayView text) {
    while (!text.isEmpty() && isBlank(text.front())) {
        text = text.sliced(1);
    }
    while (!text.isEmpty() && isBlank(text.back())) {
        text.chop(1);
    }
    return text;
}

// -1 marks a character that is no hex digit: it spoils a "%XX" in a name, but merely ends a "\x"
// escape in a value.
int hexValue(char ch) {
    if (ch >= '0' && ch <= '9') {
        return ch - '0';
    }
    if (ch >= 'a' && ch <= 'f') {
        return ch - 'a' + 10;
    }
    if (ch >= 'A' && ch <= 'F') {
        return ch - 'A' + 10;
    }
    return -1;
}

bool equalsIgnoringCase(QByteArrayView text, const char* word) {
    return QLatin1StringView(text).compare(QLatin1StringView(word), Qt::CaseInsensitive) == 0;
}

// A name as QSettings escapes it: '\' separates groups, "%XX" and "%UXXXX" are characters.
QString unescapedName(QByteArrayView key) {
    QString name;
    qsizetype i = 0;
    while (i < key.size()) {
        const char ch = key[i];
        if (ch == '\\') {
            name += QLatin1Char('/');
            ++i;
            continue;
        }
        // "%20" gives a blank and "%U263A" the character 0x263A. When digits are missing or are
        // not hex, the '%' is kept as an ordinary character and reading goes on right after it.
        if (ch == '%' && i + 1 < key.size()) {
            const bool wide = key[i + 1] == 'U';
            const qsizetype first = wide ? i + 2 : i + 1;
            const qsizetype digits = wide ? 4 : 2;
            if (first + digits <= key.size()) {
                int code = 0;
                bool ok = true;
                for (qsizetype d = first; d < first + digits; ++d) {
                    const int value = hexValue(key[d]);
                    ok = ok && value >= 0;
                    code = code * 16 + value;
                }
                if (ok) {
                    name += QChar(static_cast<char16_t>(code));
                    i = first + digits;
                    continue;
                }
            }
        }
        name += QLatin1Char(ch);
        ++i;
    }
    return name;
}

// "a//b/" is "a/b", as QSettings takes it.
QString normalisedName(const QString& name) {
    QStringList parts = name.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    return parts.join(QLatin1Char('/'));
}

// ParseStoreText still stores a lossy value but skips one that is not plain text; either way the
// text no longer counts as whole.
struct UnescapedValue {
    QString text;
    bool lossy = false;     // something in the raw text was dropped or could not be decoded
    bool plainText = true;  // false for a list or a typed value
};

void appendUtf8(QString& text, QByteArrayView bytes, bool& lossy) {
    const QString decoded = QString::fromUtf8(bytes);
    // Bytes that are not UTF-8 come back as replacement characters.
    if (decoded.contains(QChar::ReplacementCharacter) &&
        !bytes.contains(QByteArrayView("\xEF\xBF\xBD"))) {
        lossy = true;
    }
    text += decoded;
}

// 0 means that `ch` is no simple escape. The value is free for that because "\0" is not handled
// here: unescapedValue reads it as octal digits.
char simpleEscape(char ch) {
    switch (ch) {
        case 'a':
            return '\a';
        case 'b':
            return '\b';
        case 'f':
            return '\f';
        case 'n':
            return '\n';
        case 'r':
            return '\r';
        case 't':
            return '\t';
        case 'v':
            return '\v';
        case '"':
        case '?':
        case '\'':
        case '\\':
            return ch;
        default:
            return 0;
    }
}

// The text of a value, with quotes and escapes resolved; `raw` has no line break and no
// blanks at either end.
UnescapedValue unescapedValue(QByteArrayView raw) {
    UnescapedValue value;
    bool inQuotes = false;
    qsizetype keepFrom = 0;  // blanks before this point were quoted or escaped
    qsizetype i = 0;
    while (i < raw.size()) {
        const char ch = raw[i];
        if (ch == '\\') {
            ++i;
            if (i >= raw.size()) {
                value.lossy = true;
                break;
            }
            const char escaped = raw[i++];
            if (const char plain = simpleEscape(escaped); plain != 0) {
                value.text += QLatin1Char(plain);
            } else if (escaped == 'x' || (escaped >= '0' && escaped <= '7')) {
                // Any number of digits; a character holds the last 16 bits of their value.
                const bool hex = escaped == 'x';
                // The first octal digit has been consumed already, so it seeds both the code and
                // the digit count, while the 'x' is only a marker. "\101" goes through 1 and 8 to
                // 65, which is 'A'.
                std::uint32_t code = hex ? 0 : static_cast<std::uint32_t>(escaped - '0');
                int digits = hex ? 0 : 1;
                while (i < raw.size()) {
                    const int digit = hex ? hexValue(raw[i])
                                          : (raw[i] >= '0' && raw[i] <= '7' ? raw[i] - '0' : -1);
                    if (digit < 0) {
                        break;
                    }
                    code = ((code << (hex ? 4 : 3)) | static_cast<std::uint32_t>(digit)) & 0xFFFFU;
                    ++digits;
                    ++i;
                }
                if (digits == 0) {
                    value.lossy = true;  // "\x" without digits stands for nothing
                } else {
                    value.text += QChar(static_cast<char16_t>(code));
                }
            } else {
                value.lossy = true;  // an unknown escape: the character is dropped
            }
            keepFrom = value.text.size();
            continue;
        }
        if (ch == '"') {
            inQuotes = !inQuotes;
            keepFrom = value.text.size();
            ++i;
            // Blanks between a closing quote and what follows are not part of the text, so `"a"
            // "b"` gives "ab".
            if (!inQuotes) {
                while (i < raw.size() && isBlank(raw[i])) {
                    ++i;
                }
            }
            continue;
        }
        if (!inQuotes && ch == ',') {
            value.plainText = false;  // a list
            return value;
        }
        if (!inQuotes && ch == ';') {
            value.lossy = true;  // a comment after the value
            // Blanks before the comment go, but not those that were quoted: `a ;x` gives "a",
            // while `"a " ;x` keeps its blank because the closing quote moved keepFrom to 2.
            while (value.text.size() > keepFrom && (value.text.back() == QLatin1Char(' ') ||
                                                    value.text.back() == QLatin1Char('\t'))) {
                value.text.chop(1);
            }
            break;
        }
        // The first byte is taken unchecked, since a ',' or ';' inside quotes arrives here too and
        // must move the loop on. Stopping at these ASCII characters never cuts a UTF-8 sequence in
        // two, as all bytes of a longer sequence are 0x80 or above.
        qsizetype end = i + 1;
        while (end < raw.size() && raw[end] != '\\' && raw[end] != '"' && raw[end] != ',' &&
               raw[end] != ';') {
            ++end;
        }
        appendUtf8(value.text, raw.sliced(i, end - i), value.lossy);
        i = end;
    }
    if (inQuotes) {
        value.lossy = true;  // the closing quote is missing
    }

    // Types QSettings marks with a leading '@'; a text that starts with '@' is written "@@".
    QString& text = value.text;
    // This has to wait until the escapes are resolved, because the mark and its closing ')' belong
    // to the finished text. "@@x" loses one '@' and becomes "@x".
    if (text.startsWith(QLatin1Char('@'))) {
        if (text.startsWith(QLatin1String("@@"))) {
            text.remove(0, 1);
        } else if (text.endsWith(QLatin1Char(')'))) {
            static const std::array<QLatin1String, 6> typed = {
                QLatin1String("@ByteArray("), QLatin1String("@Variant("),
                QLatin1String("@DateTime("),  QLatin1String("@Rect("),
                QLatin1String("@Size("),      QLatin1String("@Point(")};
            if (text.startsWith(QLatin1String("@String("))) {
                // The prefix is 8 characters long, and the closing ')' makes 9 to leave out:
                // "@String(ab)" has 11 characters, so 2 are taken from position 8.
                text = text.mid(8, text.size() - 9);
            } else if (text == QLatin1String("@Invalid()")) {
                value.plainText = false;
            } else {
                // A word that is not in the list, such as "@home(x)", stays a plain text with its
                // '@'.
                for (const QLatin1String& prefix : typed) {
                    if (text.startsWith(prefix)) {
                        value.plainText = false;
                    }
                }
            }
        }
    }
    return value;
}

// ---- writing

constexpr char HexDigits[] = "0123456789ABCDEF";

// The hex digits are padded to two or four because unescapedName reads a fixed number of them. A
// character beyond 16 bits goes out as its two surrogates, which the reader appends one after the
// other and so joins again. A '%' or '\' within a name is escaped as well ("%25", "%5C"), so it
// cannot be taken for an escape or a group separator.
void appendEscapedName(const QString& name, QByteArray& out) {
    for (const QChar qch : name) {
        const char16_t ch = qch.unicode();
        if (ch == u'/') {
            out += '\\';
        } else if ((ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z') ||
                   (ch >= u'0' && ch <= u'9') || ch == u'_' || ch == u'-' || ch == u'.') {
            out += static_cast<char>(ch);
        } else if (ch <= 0xFF) {
            out += '%';
            out += HexDigits[ch / 16];
            out += HexDigits[ch % 16];
        } else {
            out += "%U";
            for (int shift = 12; shift >= 0; shift -= 4) {
                out += HexDigits[(ch >> shift) & 0xF];
            }
        }
    }
}

void appendEscapedValue(const QString& value, QByteArray& out) {
    // As QSettings marks them: a text with a zero character in it, and one starting with '@'.
    const QString text = value.contains(QChar(0)) ? QStringLiteral("@String(%1)").arg(value)
                         : value.startsWith(QLatin1Char('@')) ? QLatin1Char('@') + value
                                                              : value;
    // `out` already holds the name and the '=', so the quotes and the test for blanks at the ends
    // count from here.
    const qsizetype start = out.size();
    bool needsQuotes = false;
    bool escapeNextIfHexDigit = false;
    QString run;  // characters written as they are, in UTF-8
    // Characters are gathered before they are converted because toUtf8 needs both halves of a
    // surrogate pair at once. Every escape must flush the run first, or it would land ahead of the
    // text before it.
    auto flushRun = [&] {
        out += run.toUtf8();
        run.clear();
    };
    for (const QChar qch : text) {
        const char16_t ch = qch.unicode();
        // Outside quotes the reader would take a ',' for a list and a ';' for the start of a
        // comment.
        if (ch == u';' || ch == u',' || ch == u'=') {
            needsQuotes = true;
        }
        // The reader takes as many digits as follow an escape, so a hex digit right after one is
        // escaped too, and the flag stays set for the next: character 1 followed by "ab" becomes
        // "\x1\x61\x62". The test for ch < 0x80 comes before the cast, which would turn 0x130 into
        // '0'.
        if (escapeNextIfHexDigit && ch < 0x80 && hexValue(static_cast<char>(ch)) >= 0) {
            flushRun();
            out += "\\x" + QByteArray::number(ch, 16);
            continue;
        }
        escapeNextIfHexDigit = false;
        const char* escape = nullptr;
        switch (ch) {
            case u'\0':
                escape = "\\0";
                escapeNextIfHexDigit = true;
                break;
            case u'\a':
                escape = "\\a";
                break;
            case u'\b':
                escape = "\\b";
                break;
            case u'\f':
                escape = "\\f";
                break;
            case u'\n':
                escape = "\\n";
                break;
            case u'\r':
                escape = "\\r";
                break;
            case u'\t':
                escape = "\\t";
                break;
            case u'\v':
                escape = "\\v";
                break;
            case u'"':
                escape = "\\\"";
                break;
            case u'\\':
                escape = "\\\\";
                break;
            default:
                break;
        }
        if (escape != nullptr) {
            flushRun();
            out += escape;
        } else if (ch <= 0x1F) {
            flushRun();
            out += "\\x" + QByteArray::number(ch, 16);
            escapeNextIfHexDigit = true;
        } else {
            run += qch;
        }
    }
    flushRun();
    // The reader trims blanks at both ends of an unquoted value. Only ' ' needs the test, since a
    // tab has been written as "\t". An empty value adds nothing after `start` and stays without
    // quotes.
    if (needsQuotes ||
        (out.size() > start && (out.at(start) == ' ' || out.at(out.size() - 1) == ' '))) {
        out.insert(start, '"');
        out += '"';
    }
}

}  // namespace

ParsedStore ParseStoreText(QByteArrayView text) {
    ParsedStore store;
    // A UTF-8 byte order mark would otherwise become part of the first line and hide its '[' or
    // spoil its key.
    if (text.startsWith(QByteArrayView("\xEF\xBB\xBF"))) {
        text = text.sliced(3);
    }
    QString section;  // the group of the lines that follow, with a trailing '/', or empty
    // A section name too long for any name of ours: the values under it are not taken, and
    // it is not kept, so that no line after it can copy it again.
    bool sectionTooLong = false;
    qsizetype pos = 0;
    while (pos < text.size()) {
        qsizetype end = pos;
        // Either character ends a line, so "\r\n" yields an extra empty line, which is skipped
        // below.
        while (end < text.size() && text[end] != '\n' && text[end] != '\r') {
            ++end;
        }
        const QByteArrayView line = trimmed(text.sliced(pos, end - pos));
        pos = end + 1;
        if (line.isEmpty()) {
            continue;
        }
        if (line.front() == ';') {
            store.whole = false;  // a comment is not carried into the next write
            continue;
        }
        if (line.front() == '[') {
            // A section line without its ']' still names the section, as QSettings reads it.
            const qsizetype close = line.indexOf(']');
            if (close < 0 || !trimmed(line.sliced(close + 1)).isEmpty()) {
                store.whole = false;
            }
            const QByteArrayView name =
                trimmed(close < 0 ? line.sliced(1) : line.sliced(1, close - 1));
            sectionTooLong = name.size() > MaxStoreNameLength;
            // The name is compared as written, before any unescaping: "[General]" stands for the
            // top level and so for no prefix, while "[%General]" is a group that is really called
            // General.
            if (sectionTooLong || equalsIgnoringCase(name, "general")) {
                section.clear();
            } else if (equalsIgnoringCase(name, "%general")) {
                section = QStringLiteral("General/");
            } else {
                section = unescapedName(name) + QLatin1Char('/');
            }
            continue;
        }
        // The first '=' ends the key, so a value may contain more of them; in a name,
        // appendEscapedName writes it as "%3D". A line without '=' gets an empty key and is
        // refused together with one that starts with '='.
        const qsizetype equals = line.indexOf('=');
        const QByteArrayView key = equals < 0 ? QByteArrayView() : trimmed(line.first(equals));
        if (key.isEmpty()) {
            store.whole = false;
            continue;
        }
        // Each value costs its whole name, section included: bounding the names and their
        // number bounds what any text costs, whatever its shape.
        if (sectionTooLong || section.size() + key.size() > MaxStoreNameLength ||
            store.values.size() >= MaxStoreValues) {
            store.whole = false;
            continue;
        }
        const QString name = normalisedName(section + unescapedName(key));
        const UnescapedValue value = unescapedValue(trimmed(line.sliced(equals + 1)));
        // This must look for the name before the insert below adds it. A repeated name or a lossy
        // value is still stored, the later text replacing the earlier, and only the loss is
        // recorded.
        if (!value.plainText || value.lossy || name.isEmpty() || store.values.contains(name)) {
            store.whole = false;
        }
        if (value.plainText && !name.isEmpty()) {
            store.values.insert(name, value.text);
        }
    }
    return store;
}

QByteArray FormatStoreText(const StoreValues& values) {
    // Top-level values go to [General], every other value to the section of its first group.
    QMap<QString, StoreValues> sections;
    // QMap keeps sections and names sorted, so equal values always give the same bytes. StoreFile
    // relies on that when it compares the new text with the one on disk to skip a write.
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        // Only the first '/' splits: "Highscores/Level0/Name1" goes to section "Highscores" as
        // "Level0/Name1", and is written there as "Level0\Name1". A name without '/' goes under
        // the empty section, which sorts first.
        const qsizetype slash = it.key().indexOf(QLatin1Char('/'));
        const QString section = slash < 0 ? QString() : it.key().left(slash);
        sections[section].insert(slash < 0 ? it.key() : it.key().mid(slash + 1), it.value());
    }
    QByteArray out;
    for (auto section = sections.cbegin(); section != sections.cend(); ++section) {
        if (!out.isEmpty()) {
            out += '\n';
        }
        if (section.key().isEmpty()) {
            // The top level takes the plain heading, so a group called General in any case needs
            // the '%' form to stay apart from it.
            out += "[General]";
        } else if (section.key().compare(QLatin1String("general"), Qt::CaseInsensitive) == 0) {
            out += "[%General]";
        } else {
            out += '[';
            appendEscapedName(section.key(), out);
            out += ']';
        }
        out += '\n';
        for (auto it = section->cbegin(); it != section->cend(); ++it) {
            appendEscapedName(it.key(), out);
            out += '=';
            appendEscapedValue(it.value(), out);
            out += '\n';
        }
    }
    return out;
}

}  // namespace veltrane
