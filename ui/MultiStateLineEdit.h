#pragma once

#include <QLineEdit>

namespace aptui {

// A line edit with an error and a tip look: the style sheet selects on its `state` property
// ("Error", "Tip", "Normal").
class MultiStateLineEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(QString state READ stateName WRITE setStateName NOTIFY stateChanged)

public:
    enum State { ERROR = 1, TIP = 2, NORMAL = 3 };
    Q_ENUM(State)

    explicit MultiStateLineEdit(QWidget *parent = nullptr);

    State lineEditState() const { return m_state; }
    QString stateName() const;
    // Names are matched case-insensitively against NORMAL/3, ERROR/1 and TIP/2; any other
    // name selects ERROR. Every write emits stateChanged, also when nothing changed.
    void setStateName(const QString &name);

    static QString nameOf(State state);

public slots:
    // Writes the state and re-polishes, so style-sheet rules on `state` apply at once.
    void setLineEditState(aptui::MultiStateLineEdit::State state);

signals:
    void stateChanged(const QString &state);

private:
    State m_state = NORMAL;
};

} // namespace aptui

Q_DECLARE_METATYPE(aptui::MultiStateLineEdit::State)
