#pragma once

#include "base/AppError.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// What the maker's small text files (gauge readings, marks) share: their lines, their encoding,
// their header names, and errors that name a line.
namespace tolvane {

struct TextLine {
    std::string_view text;
    std::size_t number = 0; // from 1
};

// The lines of a UTF-8 or ASCII text, ended by CR LF, LF or a lone CR alike, after a UTF-8
// byte-order mark. Throws AppError "line 1: …" for UTF-16 or UTF-32 text, and "line N: …" for
// a zero byte anywhere else.
std::vector<TextLine> LinesOfText(std::string_view text);

// The error of a number written with a decimal comma ("22,5"), which is never guessed.
Text DecimalCommaHint();

// "line N: what".
AppError BadLine(std::size_t line, Text what);

// A header's name as it is matched: without quotes around it, in lower case.
std::string HeaderName(std::string_view field);

// The first control character (C0, DEL, C1) or bidirectional control (marks, embeddings,
// overrides and isolates) in the UTF-8 text `text`, as "U+202E"; empty when there is none. Such
// characters would act in a terminal, a spreadsheet or a PDF viewer instead of being shown.
std::string ControlCharacterIn(std::string_view text);

// A size as messages give it: "1 MiB", "64 KiB", or "383 bytes".
std::string SizeText(std::size_t bytes);

// Reads the regular file at `path`, of at most `limit` bytes (`kind` names it in the error when
// it is larger: "larger than a gauge file can be (1 MiB)"). Errors name `path`.
std::string ReadTextFile(const std::string& path, std::size_t limit, Text kind);

} // namespace tolvane
