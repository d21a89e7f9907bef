#pragma once

#include <QList>
#include <QString>

class QPushButton;

// What is wrong with `buttons`' captions, or nothing: all buttons share one
// font, each caption shows whole in the label rectangle the style gives it,
// and at half a point more (up to `designPoints`) some caption would not.
QString CaptionFault(const QList<QPushButton*>& buttons, qreal designPoints);
