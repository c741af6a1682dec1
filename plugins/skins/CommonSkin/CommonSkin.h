#pragma once

#include "ISkinPlugin.h"

#include <QObject>

// The tool's default light skin; its pictures and style sheets live in the plugin's resources.
class CommonSkin final : public QObject, public ISkinPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ISkinPlugin_iid FILE "CommonSkin.json")
    Q_INTERFACES(ISkinPlugin)

public:
    QStringList keys() const override;
};
