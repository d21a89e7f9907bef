#pragma once

#include <QFont>
#include <QList>

#include <functional>
#include <optional>

class QListWidget;
class QPushButton;

// The system user-interface font at a size in points, with bold, italic and
// underline flags: the font every control of the program is given.
QFont SystemFont(qreal points, bool bold = false, bool italic = false, bool underline = false);

// How many times its room a text needs when drawn in a font: at most 1
// when it shows whole.
using Overflow = std::function<qreal(const QFont&)>;

// `font` at the largest size, from its own down to 8 pt in half points, at
// which the text fits (`overflow` at most 1); 8 pt when it fits at none. A
// text needs more room the larger it is drawn, and about in proportion, which
// tells where to look. `likely`, when it is `font` at one of those sizes (the
// one fitted before, say), is tried first.
QFont LargestFittingFont(QFont font, const Overflow& overflow,
                         const std::optional<QFont>& likely = std::nullopt);

// How many times `room` a text of `extent` needs: at most 1 exactly when it
// fits.
qreal NeedOf(qreal extent, qreal room);

// Gives `buttons` one font: `font` made smaller only as far as needed for
// every caption to show whole in its button's label.
void FitButtonCaptions(const QList<QPushButton*>& buttons, const QFont& font);

// Gives `list` `font` made smaller only as far as needed for every row to
// show whole at the list's present size.
void FitListRows(QListWidget* list, const QFont& font);
