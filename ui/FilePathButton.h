#pragma once

#include <QToolButton>

namespace aptui {

// Browse button; its icon comes from the style sheet of the form using it.
class FilePathButton : public QToolButton
{
    Q_OBJECT

public:
    // The longest path the field beside the button takes: what Linux takes (PATH_MAX less the
    // terminator). A chosen path is never cut to fit; a longer one is refused with a message.
    static constexpr int MaxPathLength = 4095;

    explicit FilePathButton(QWidget *parent = nullptr);
};

} // namespace aptui
