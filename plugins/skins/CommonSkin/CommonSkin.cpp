/*
 * Tells the loader that this plugin's resources hold exactly one skin, named CommonSkin.
 */
#include "CommonSkin.h"

QStringList CommonSkin::keys() const
{
    return {QStringLiteral("CommonSkin")};
}
