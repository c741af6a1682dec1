#pragma once

#include <QObject>

class QLabel;

namespace aptui {
class MultiStateLineEdit;
}

namespace VornTool {

// A field marked by a message returns to normal, and its hint label is cleared, as soon as the
// operator presses a mouse button on it.
class FieldMarkReset final : public QObject
{
    Q_OBJECT

public:
    // The filter lives as long as the field.
    static void install(aptui::MultiStateLineEdit *field, QLabel *hint);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    FieldMarkReset(aptui::MultiStateLineEdit *field, QLabel *hint);

    aptui::MultiStateLineEdit *m_field;
    QLabel *m_hint;
};

} // namespace VornTool
