#pragma once

#include <QFont>
#include <QList>

#include <functional>

class QListWidget;
class QPushButton;

// The system user-interface font at a size in points, with bold, italic and
// underline flags: the font every control of the program is given.
QFont SystemFont(qreal points, bool bold = false, bool italic = false, bool underline = false);

// `font` at the largest size, from its own down to 8 pt in half points, at
// which `fits` holds; 8 pt when it holds at none.
QFont LargestFittingFont(QFont font, const std::function<bool(const QFont&)>& fits);

// Gives `buttons` one font: `font` made smaller only as far as needed for
// every caption to show whole in its button's label.
void FitButtonCaptions(const QList<QPushButton*>& buttons, const QFont& font);

// Gives `list` `font` made smaller only as far as needed for every row to
// show whole at the list's present size.
void FitListRows(QListWidget* list, const QFont& font);
