/*
 * Holds one setting's key and value, set at construction and only read afterwards.
 */
#include "Configure.h"

namespace apt {

Configure::Configure(const QString &key, const QString &value)
    : m_key(key)
    , m_value(value)
{
}

Configure::~Configure() = default;

QString Configure::key() const
{
    return m_key;
}

QString Configure::value() const
{
    return m_value;
}

} // namespace apt
