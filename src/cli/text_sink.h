// Where the command-line tool writes its text.
#pragma once

#include <string>
#include <string_view>

class TextSink {
public:
    virtual ~TextSink() = default;
    // `text` is UTF-8 and always whole characters.
    virtual void Write(std::string_view text) = 0;
    // Hands what is written on to the system at once.
    virtual void Flush() {}
    // True when a person reads it as it comes (a terminal or a console).
    virtual bool IsTerminal() const { return false; }
};

class StringSink : public TextSink {
public:
    explicit StringSink(bool terminal = false) : terminal_(terminal) {}
    void Write(std::string_view text) override { text_ += text; }
    bool IsTerminal() const override { return terminal_; }
    const std::string& Text() const { return text_; }

private:
    std::string text_;
    bool terminal_;
};
