#include "ui/common/DeferredIconEngine.h"

#include <QPixmap>

#include <utility>

DeferredIconEngine::DeferredIconEngine(std::function<QIcon()> make) : mMake(std::move(make)) {}

const QIcon& DeferredIconEngine::Icon()
{
    if (mMake) {
        mIcon = mMake();
        mMake = nullptr;
    }
    return mIcon;
}

// Each asks the icon for what its own engine would give at a device pixel
// ratio of 1; QIcon applies the screen's ratio around these calls.
void DeferredIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                               QIcon::State state)
{
    Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
}

QPixmap DeferredIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    return Icon().pixmap(size, 1.0, mode, state);
}

QSize DeferredIconEngine::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    return Icon().actualSize(size, mode, state);
}

QList<QSize> DeferredIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state)
{
    return Icon().availableSizes(mode, state);
}

bool DeferredIconEngine::isNull() { return Icon().isNull(); }

QIconEngine* DeferredIconEngine::clone() const { return new DeferredIconEngine(*this); }
