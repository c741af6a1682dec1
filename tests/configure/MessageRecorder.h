#pragma once

#include "Interaction.h"
#include "WarningDialog.h"

#include <QDialog>
#include <QLabel>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>

// Answers every modal run of a test: message boxes are recorded (kind and text) and closed, any
// other dialog goes to the test's own handler (rejected when there is none).
class MessageRecorder
{
public:
    using Message = QPair<int, QString>;

    MessageRecorder()
    {
        aptui::Interaction::setDialogHandler([this](QDialog *dialog) {
            if (auto *box = qobject_cast<VornTool::WarningDialog *>(dialog)) {
                const auto *text = box->findChild<QLabel *>(QStringLiteral("m_labelWarnText"));
                m_messages.append({box->kind(), text ? text->text() : QString()});
                return int(QDialog::Accepted);
            }
            ++m_dialogs;
            return m_dialogHandler ? m_dialogHandler(dialog) : int(QDialog::Rejected);
        });
    }
    ~MessageRecorder() { aptui::Interaction::resetHandlers(); }

    void setDialogHandler(std::function<int(QDialog *)> handler) { m_dialogHandler = std::move(handler); }
    QList<Message> messages() const { return m_messages; }
    QStringList texts() const
    {
        QStringList texts;
        for (const Message &message : m_messages)
            texts.append(message.second);
        return texts;
    }
    // Other dialogs run so far.
    int dialogs() const { return m_dialogs; }
    void clear()
    {
        m_messages.clear();
        m_dialogs = 0;
    }

private:
    QList<Message> m_messages;
    int m_dialogs = 0;
    std::function<int(QDialog *)> m_dialogHandler;
};
