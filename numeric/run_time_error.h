#pragma once

#include <stdexcept>
#include <string>

// Marks a message of the numeric core for Qt's translation tools without making the core
// depend on Qt: the windows translate it (RunTimeErrorText) in the context "RunTimeError".
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

// An error that ends the event handler it happens in. Nothing in the programs traps it on
// purpose: the handler guard reports it to the user and the program goes on.
class RunTimeError : public std::runtime_error {
public:
    enum class Kind {
        Arithmetic,       // a status test found overflow, an invalid operation or division by 0
        UnreadableNumber, // an entry box holds text that is not a number
        Component,        // the browser component could not be created or refused a call
    };

    RunTimeError(Kind kind, const std::string& userMessage)
        : std::runtime_error(userMessage)
        , kind_(kind)
        , message_(userMessage)
    {
    }

    // A message with one place marker %1 for a detail (the text that could not be read):
    // the windows translate the message and put the detail in afterwards.
    RunTimeError(Kind kind, const std::string& message, const std::string& detail)
        : std::runtime_error(withDetail(message, detail))
        , kind_(kind)
        , message_(message)
        , detail_(detail)
    {
    }

    Kind kind() const { return kind_; }
    // Spanish, for the user; UTF-8.
    std::string userMessage() const { return what(); }
    // The untranslated message, with %1 where the detail goes when there is one.
    const std::string& message() const { return message_; }
    const std::string& detail() const { return detail_; }

private:
    static std::string withDetail(std::string message, const std::string& detail)
    {
        if (const auto marker = message.find("%1"); marker != std::string::npos)
            message.replace(marker, 2, detail);
        return message;
    }

    Kind kind_;
    std::string message_;
    std::string detail_;
};

// What a failed arithmetic status test raises.
class ArithmeticError : public RunTimeError {
public:
    explicit ArithmeticError(const std::string& userMessage)
        : RunTimeError(Kind::Arithmetic, userMessage)
    {
    }
};
