/// Small text helpers that never depend on the machine's locale.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The text with its ASCII letters in lower case.
std::string Lowered(std::string_view text);

/// The text without white space at either end.
std::string_view Trimmed(std::string_view text);

/// The pieces between the separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// Removes and returns what stands before the first separator; all of `text` when there is none.
std::string_view TakeUntil(std::string_view& text, char separator);

/// Puts `value` in the place of each {[name]} in the text.
void FillParameter(std::string& text, std::string_view name, std::string_view value);

/// Replaces each stretch of the text that is no UTF-8 with U+FFFD: a lead byte with the bytes after it that could still
/// continue it, or one stray byte. Whether anything was replaced.
bool RepairUtf8(std::string& text);

} // namespace Engine
