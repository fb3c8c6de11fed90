// Where the command-line tool writes its text.
#pragma once

#include <string>
#include <string_view>

class TextSink {
public:
    virtual ~TextSink() = default;
    // `text` is UTF-8 and always whole characters.
    virtual void Write(std::string_view text) = 0;
};

class StringSink : public TextSink {
public:
    void Write(std::string_view text) override { text_ += text; }
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};
