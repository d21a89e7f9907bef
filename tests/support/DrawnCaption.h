#pragma once

#include "support/DrawnText.h"

#include <QList>
#include <QRect>
#include <QString>

class QPushButton;

// What a push button draws for its caption, and the room its style lays the
// caption out in: the label rectangle inside the button's frame, as the
// style itself is handed it when the button is painted.
struct DrawnCaption {
    QList<DrawnText::Run> runs;
    QRect room;

    static DrawnCaption Of(QPushButton* button);

    // The caption as drawn, its runs joined.
    QString Text() const;
    // Whether every run lies across within the room, none past its sides.
    bool Fits() const;
};

// What is wrong with what `buttons` draw, or nothing: each caption is drawn
// whole within its room, all in one font, and drawn at half a point more (up
// to `designPoints`) some caption would run past its room.
QString DrawnCaptionFault(const QList<QPushButton*>& buttons, qreal designPoints);
