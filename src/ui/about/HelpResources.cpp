/*
 * Registers the help resources once, however often this is called.
 */
#include "ui/about/HelpResources.h"

#include <QtGlobal>

void LoadHelpResources()
{
    static const bool loaded = [] {
        Q_INIT_RESOURCE(help);
        return true;
    }();
    Q_UNUSED(loaded);
}
