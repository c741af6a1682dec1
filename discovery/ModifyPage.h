#pragma once

#include <QMetaType>

// Which form the configuration page shows for the current selection.
enum ModifyPage
{
    SingleModify = 0,
    BatchModify = 1,
    SingleActivate = 2,
    BatchActivate = 3,
    MixedSelection = 4
};

Q_DECLARE_METATYPE(ModifyPage)
