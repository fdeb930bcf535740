// The console dialogue: prompt and line, next field, text/real/integer questions, upper-casing.
//
// One type-ahead line per program: what is left of a typed line feeds the next question that
// accepts typed-ahead answers. Modes: 0 always a fresh line; 1 typed-ahead fields, a fresh line
// when none is left; 2 typed-ahead fields, the default when none is left; -1 as 1 but ignoring a
// held "/". Texts are fixed-length: a std::string's size is the declared length of its field.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace varn {

inline constexpr std::size_t kLineLength = 255;

// Writes the prompt ("|" pieces as lines of their own, then the cue " text >"), reads one line from
// the terminal or the macro file being replayed, handles "@M", "@Q", "@R" and blanks comments and
// TABs. line keeps its size when it has one (a shorter record is blank-padded, a longer one cut);
// an empty line argument receives kLineLength characters.
void GETLIN(std::string_view prompt, std::string& line);

// Cuts the next field out of line from position (1-based). token receives the field with the character
// that ended it, blank-padded to its own size (kLineLength when empty on entry); tokenLength the field length.
void NXTTOK(std::string_view line, int32_t& position, std::string& token, int32_t& tokenLength);

void ASKSTR(std::string_view prompt, int32_t mode, std::string& answer);
void ASKREA(std::string_view prompt, int32_t mode, float& value);
void ASKINT(std::string_view prompt, int32_t mode, int32_t& value);

// The answer of the last ASKSTR as typed: a field ending in "/" answers without it ("sub/" gives "sub")
// and gives the "/" back to the line; a file-name question must see that "/" to refuse a folder name.
// answer without trailing blanks, plus that "/" when it was given back.
std::string answerAsTyped(std::string_view answer);

// Called by a caller that refused the answer to its question, before it asks the question again. A
// "/" held from that answer, or left as the next field, would answer with the refused value again
// (for ever, when held): it is dropped, and the retry takes the next typed-ahead field or a fresh
// line, as its mode says.
void answerRefused();

// a-z to A-Z over the whole text; nothing else changes.
void UPCASE(std::string& text);

// Back to the start-of-run state of the dialogue line and the macro units (for tests and
// for programs that restart their dialogue).
void resetDialogue();

}  // namespace varn
