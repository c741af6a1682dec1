#pragma once

#include "BaseDialog.h"

class QLabel;

namespace VornTool {

// Yes/no question on the dialog frame; Accepted only through Confirm.
class TipDialog : public aptui::BaseDialog
{
    Q_OBJECT

public:
    explicit TipDialog(QWidget *parent = nullptr);

    void setTipText(const QString &text);
    QString tipText() const;

private:
    QLabel *m_labelTip;
};

} // namespace VornTool
