#pragma once

#include <QLatin1Char>
#include <QString>

// The program's version numbers, set once for each release: the application
// object hands them to the system, the About window shows them.
namespace ProgramVersion {

constexpr int Major = 2;
constexpr int Minor = 0;
constexpr int Bug = 0;
constexpr int NonRelease = 0;
constexpr int StageCode = 3; // final release

// The release a person is told of: "2.0.0".
inline QString Release() { return QStringLiteral("%1.%2.%3").arg(Major).arg(Minor).arg(Bug); }

// All four numbers: "2.0.0.0".
inline QString Short() { return Release() + QLatin1Char('.') + QString::number(NonRelease); }

} // namespace ProgramVersion
