#pragma once

#include <QProxyStyle>

// The style the program starts with, in every way but one: the menu bar's
// overflow button, which shows only where the menus do not fit, reads its
// icon's images when it is first drawn. Read with the menu bar, they made Qt
// load every image plugin before the main window's first frame.
class ProgramStyle : public QProxyStyle {
    Q_OBJECT
public:
    // Takes over `base`, the style the application has.
    explicit ProgramStyle(QStyle* base);

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};
