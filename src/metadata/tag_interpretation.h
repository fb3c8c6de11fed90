// Turns one directory entry into fields of PicInfo.
#pragma once

#include <cstdint>
#include <string_view>

// Directory kinds of the walk: the first directory is 0, each one chained behind a
// directory has that directory's kind plus one (the thumbnail directory is the first of
// these); the others are reached through pointers.
inline constexpr int kFirstDirectory = 0;
inline constexpr int kThumbnailDirectory = 1;
inline constexpr int kExifDirectory = 99;
inline constexpr int kMakerNoteDirectory = 98;  // Canon's maker note; the others: maker_notes.h
// Negative, so that no chain of directories, however long, comes to these kinds.
inline constexpr int kGpsDirectory = -1;
inline constexpr int kInteropDirectory = -2;  // the Exif directory's interoperability one

// `value` is the entry's value with its numbers in little-endian order. Throws ReadFailure
// when a value is too short for its rule.
void InterpretTag(int kind, int tag, std::string_view value);

// The part of a value that a rule is given: a longer value is cut.
inline constexpr std::int64_t kMostValueBytes = 64 * 1024;

// The bytes of the entry's value of `length` bytes that InterpretTag is given: its first
// kMostValueBytes, or a whole colour profile, whose description may stand anywhere in it, of up
// to 4 MiB (a longer one is not read, as in any other container); 0 when it has no rule for
// the entry, whose value is never looked at.
std::int64_t RuleValueBytes(int kind, int tag, std::int64_t length);

// Writes the texts of PicInfo that the language words again, in the language active now, from
// its WordedEntries; the file is not read again.
void WordAgain();
