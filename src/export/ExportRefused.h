#pragma once

#include <stdexcept>

// A failure whose text is shown as it is, without the "Export failed: " prefix
// (for example "Unable to create the Word document.").
class ExportRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
