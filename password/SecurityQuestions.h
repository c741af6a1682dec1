#pragma once

#include <QCoreApplication>
#include <QMap>
#include <QString>

namespace VornTool {

// The fifteen security questions a device knows, by id 1 to 15, in the order they are offered.
class SecurityQuestions final
{
    Q_DECLARE_TR_FUNCTIONS(VornTool::SecurityQuestions)

public:
    static QMap<int, QString> all();
};

} // namespace VornTool
