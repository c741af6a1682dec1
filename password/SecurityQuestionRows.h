#pragma once

#include <QCoreApplication>

#include <array>

class QComboBox;
class QGridLayout;
class QLabel;

namespace aptui {
class MultiStateLineEdit;
}

namespace VornTool {

// The three question-and-answer rows of the recovery dialogs: "Security Question N:" beside a
// question box, then "Answer N:" beside the answer edit and its hint label.
class SecurityQuestionRows final
{
    Q_DECLARE_TR_FUNCTIONS(VornTool::SecurityQuestionRows)

public:
    // Lays the rows out in the first two columns (hints in the third) from `row` on and returns
    // the row after them. The question boxes are the caller's, each dialog having its own kind;
    // the answers and hints are made here. All are named m_cmbQuestionN, m_lineEditAnswerN and
    // m_labelHintAnswerN, the question captions m_pLableSecurityQuestionN.
    static int add(QGridLayout *grid, int row, const std::array<QComboBox *, 3> &questions,
                   aptui::MultiStateLineEdit *(&answers)[3], QLabel *(&hints)[3]);
};

} // namespace VornTool
