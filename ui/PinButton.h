#pragma once

#include <QPointer>
#include <QPushButton>

namespace aptui {

// The narrow button that folds a side panel (its buddy) away and back.
class PinButton : public QPushButton
{
    Q_OBJECT

public:
    explicit PinButton(QWidget *parent = nullptr);

    void setBuddy(QWidget *buddy);
    QWidget *buddy() const { return m_buddy; }

    static const QString &hideStyle();
    static const QString &showStyle();

public slots:
    void buddyState();

signals:
    // Emitted after the buddy has changed.
    void pinButtonClicked();

private:
    QPointer<QWidget> m_buddy;
};

} // namespace aptui
