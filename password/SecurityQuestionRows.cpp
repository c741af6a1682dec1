/*
 * Lays out three question-and-answer row pairs in a grid for the recovery dialogs. The caller
 * supplies the question boxes; this code creates the answer edits and hint labels and hands them
 * back through the caller's arrays. It names each widget with a 1-based suffix, so the fields can
 * be found by name.
 */
#include "SecurityQuestionRows.h"

#include "RecoveryForm.h"

#include <MultiStateLineEdit.h>

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

namespace VornTool {

// Each pass uses two rows, so starting at row 3 the questions go on rows 3, 5 and 7, the answers
// on 4, 6 and 8, and 9 is returned.
int SecurityQuestionRows::add(QGridLayout *grid, int row, const std::array<QComboBox *, 3> &questions,
                              aptui::MultiStateLineEdit *(&answers)[3], QLabel *(&hints)[3])
{
    const QString questionLabels[] = {tr("Security Question 1:"), tr("Security Question 2:"),
                                      tr("Security Question 3:")};
    const QString answerLabels[] = {tr("Answer 1:"), tr("Answer 2:"), tr("Answer 3:")};
    for (int i = 0; i < 3; ++i) {
        const QString n = QString::number(i + 1);
        QLabel *questionLabel = RecoveryForm::fieldLabel(questionLabels[i]);
        questionLabel->setObjectName(QStringLiteral("m_pLableSecurityQuestion") + n);
        questions[i]->setObjectName(QStringLiteral("m_cmbQuestion") + n);
        grid->addWidget(questionLabel, row, 0);
        grid->addWidget(questions[i], row++, 1);
        answers[i] = new aptui::MultiStateLineEdit;
        answers[i]->setObjectName(QStringLiteral("m_lineEditAnswer") + n);
        hints[i] = RecoveryForm::hintLabel(QStringLiteral("m_labelHintAnswer") + n);
        // The answer caption is added unnamed, unlike the question caption above it.
        grid->addWidget(RecoveryForm::fieldLabel(answerLabels[i]), row, 0);
        grid->addWidget(answers[i], row, 1);
        grid->addWidget(hints[i], row++, 2);
    }
    return row;
}

} // namespace VornTool
