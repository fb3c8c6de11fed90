// UTF-8 byte classes, for code that counts characters of UTF-8 text.
#pragma once

namespace platform {

// True for the second and later bytes of a UTF-8 character.
inline bool IsUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace platform
