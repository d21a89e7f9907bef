#pragma once

#include <QString>

// The face the application's font is drawn in, as the system resolves it
// ("DejaVu Sans", "Liberation Sans", ...), without its foundry.
QString TextFace();

// What is wrong with the face a test measures text in, or nothing. A run
// under a font configuration of its own (FONTCONFIG_FILE) names the face it
// binds in MYTHFOLIO_TEST_FACE, and the font must be drawn in it, or the run
// would measure in the default face once more and prove nothing. Notes the
// face in the test's output, with a warning when a run in the machine's
// default face is in MYTHFOLIO_TEST_SECOND_FACE, the one the second run
// binds: both then measure in one face (tests/CMakeLists.txt).
QString TextFaceFault();
