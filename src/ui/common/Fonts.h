#pragma once

#include <QFont>

// The system user-interface font at a size in points, with bold, italic and
// underline flags: the font every control of the program is given.
QFont SystemFont(qreal points, bool bold = false, bool italic = false, bool underline = false);
