#pragma once

#include <QValidator>

namespace KoraGUIToolkit {

// Decimal integers in [min, max]. Unlike QIntValidator it takes plain digits only (no group
// separators, no '+'), so every acceptable text converts with QString::toInt.
class CIntValidator : public QValidator
{
    Q_OBJECT

public:
    CIntValidator(int min, int max, QObject *parent = nullptr);

    int Bottom() const { return m_min; }
    int Top() const { return m_max; }

    State validate(QString &input, int &pos) const override;

private:
    int m_min;
    int m_max;
};

} // namespace KoraGUIToolkit
