// Standard output and standard error of the command-line tool: UTF-8 bytes, except that a
// Windows console gets wide text so that every character shows.
#pragma once

#include <string>

#include "cli/text_sink.h"

class ConsoleOutput : public TextSink {
public:
    enum class Stream { Output, Error };
    explicit ConsoleOutput(Stream stream);
    ~ConsoleOutput() override;
    ConsoleOutput(const ConsoleOutput&) = delete;
    ConsoleOutput& operator=(const ConsoleOutput&) = delete;

    void Write(std::string_view text) override;
    void Flush() override;
    bool IsTerminal() const override { return terminal_; }

private:
    Stream stream_;
    bool terminal_;
    std::string buffer_;
};
