// Small text and number routines used throughout the program.
#pragma once

#include <span>
#include <string>
#include <string_view>

// The text up to (not including) the first NUL; the whole text when it holds none. A part of
// `text`, not a copy.
std::string_view CutAtNul(std::string_view text);

// True when every byte of the text is below 0x80.
bool IsAscii(std::string_view text);

// The text without leading and trailing space characters (code 32 only).
std::string_view TrimSpaces(std::string_view text);
std::string_view TrimLeadingSpaces(std::string_view text);

// Lower case for ASCII and Latin-1 letters of a UTF-8 text.
std::string LowerCase(std::string_view text);
// The same, in place.
void MakeLowerCase(std::span<char> text);

// The text lower-cased in `room` when it fits there, as short texts such as keys and makes
// do, else in `spill`.
std::string_view LowerCaseIn(std::string_view text, std::span<char> room, std::string& spill);

// The number rounded toward minus infinity.
double WholePart(double value);

// Decimal digits with a leading "-" when negative; no grouping, sign or blank otherwise.
std::string DecimalText(long long value);
// The same for a whole number of any size held as a double: all its digits, exactly.
std::string WholeNumberText(double wholeNumber);

// The number at the start of the text: blanks skipped, an optional sign, digits and at most
// one decimal point; 0 when no digit can be read.
double LeadingNumber(std::string_view text);
