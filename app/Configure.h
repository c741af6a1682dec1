#pragma once

#include <QString>

namespace apt {

// One setting of Setup.xml: the element's tag and the text of its "Value" child.
class Configure
{
public:
    Configure(const QString &key, const QString &value);
    virtual ~Configure();

    QString key() const;
    QString value() const;

private:
    QString m_key;
    QString m_value;
};

} // namespace apt
