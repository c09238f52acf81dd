#pragma once

#include <stdexcept>
#include <string>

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
    {
    }

    Kind kind() const { return kind_; }
    // Spanish, for the user; UTF-8.
    std::string userMessage() const { return what(); }

private:
    Kind kind_;
};

// What a failed arithmetic status test raises.
class ArithmeticError : public RunTimeError {
public:
    explicit ArithmeticError(const std::string& userMessage)
        : RunTimeError(Kind::Arithmetic, userMessage)
    {
    }
};
