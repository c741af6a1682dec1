#pragma once

#include <QToolButton>

namespace aptui {

// Browse button; its icon comes from the style sheet of the form using it.
class FilePathButton : public QToolButton
{
    Q_OBJECT

public:
    explicit FilePathButton(QWidget *parent = nullptr);
};

} // namespace aptui
