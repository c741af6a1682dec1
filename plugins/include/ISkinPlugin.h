#pragma once

#include <QtPlugin>
#include <QStringList>

// A skin plugin carries the images and style sheets of one or more skins as compiled-in
// resources; loading the library registers them. The application only asks which skins it has.
class ISkinPlugin
{
public:
    virtual ~ISkinPlugin() = default;
    virtual QStringList keys() const = 0;
};

#define ISkinPlugin_iid "com.ISkinPlugin/1.1"
Q_DECLARE_INTERFACE(ISkinPlugin, ISkinPlugin_iid)
