/*
 * Declares the plugin through which Qt's style factory creates CommonStyle on request.
 */
#pragma once

#include <QStylePlugin>

class CommonStylePlugin final : public QStylePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QStyleFactoryInterface_iid FILE "CommonStyle.json")

public:
    QStyle *create(const QString &key) override;
};
