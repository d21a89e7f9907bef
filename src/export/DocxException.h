#pragma once

#include <stdexcept>
#include <string>

// Every failure of the .docx writer: a message for the person and a code for
// the program (the libzip error code where the failure came from libzip).
class DocxException : public std::runtime_error {
public:
    DocxException(const std::string& message, int code) : std::runtime_error(message), mCode(code)
    {
    }

    int code() const { return mCode; }

private:
    int mCode;
};
