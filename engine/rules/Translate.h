#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Texts that the toolkit-free code hands to a player (the hint's sentences, the command
// line's messages) pass through `translate`, so that they reach the player in the player's
// language although this code links no toolkit. The shell installs the translator before it
// runs anything; until then, and for any text the translator lacks, the English source text
// is the answer. The signature follows the toolkit's `translate(context, source,
// disambiguation, n)`, which is what lets the translation tools find these texts.

namespace veltrane {

// Looks a text up: the translation of `source` in `context`, or a null pointer when there is
// none. `n` chooses the plural form (-1: the text has none). The returned text must stay
// valid until the next call.
using Translator = const char* (*)(const char* context, const char* source,
                                   const char* disambiguation, int n);

// Installs the translator that `translate` asks; nullptr removes it.
void setTranslator(Translator translator);

// The text in the player's language, in UTF-8, with every "%n" replaced by `n`.
[[nodiscard]] std::string translate(const char* context, const char* source,
                                    const char* disambiguation = nullptr, int n = -1);

// Whom a text is for: the player, in the player's language, or other programs, which read
// English whatever the player's language is (the hall of fame's answers).
enum class TextLanguage { Player, English };

// `source` for that reader: translated in `context` for the player, as it is in English. For
// texts marked where they are written with QT_TRANSLATE_NOOP, so that the tools find them.
[[nodiscard]] std::string textIn(TextLanguage language, const char* context, const char* source);

// `pattern` with %1 .. %9 replaced by `arguments` in order, as QString::arg would, in one
// pass: an argument's own text is never looked at again. A marker without an argument stays.
[[nodiscard]] std::string fillText(std::string_view pattern,
                                   std::initializer_list<std::string_view> arguments);

}  // namespace veltrane
