#pragma once

#include <QString>

// The version the About window shows: major, minor and bug version joined by ".".
inline QString ProgramVersionText() { return QStringLiteral("2.0.0"); }
