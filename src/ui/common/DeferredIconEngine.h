#pragma once

#include <QIcon>
#include <QIconEngine>

#include <functional>

// An icon whose images are made by the function it is given when it is first
// drawn or measured, rather than when it is set: for an icon that most
// windows never show.
class DeferredIconEngine : public QIconEngine {
public:
    explicit DeferredIconEngine(std::function<QIcon()> make);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    bool isNull() override;
    QIconEngine* clone() const override;

private:
    // The icon, made on the first call.
    const QIcon& Icon();

    std::function<QIcon()> mMake; // empty once the icon is made
    QIcon mIcon;
};
