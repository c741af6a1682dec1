/*
 * Builds the map of the fifteen security questions by id, translated at the time of the call.
 */
#include "SecurityQuestions.h"

namespace VornTool {

QMap<int, QString> SecurityQuestions::all()
{
    // QT_TR_NOOP only marks the texts for translation; tr() below translates them, so each call of
    // all() uses the language in force at that moment.
    static const char *const texts[] = {
        QT_TR_NOOP("You father's name."),
        QT_TR_NOOP("You mother's name."),
        QT_TR_NOOP("Your senior class teacher's name."),
        QT_TR_NOOP("You junior class teacher's name."),
        QT_TR_NOOP("The name of the roommate you most familiar with."),
        QT_TR_NOOP("Who influences your most."),
        QT_TR_NOOP("Your favorite celebrity."),
        QT_TR_NOOP("Your favorite automobile brand."),
        QT_TR_NOOP("Your favorite game."),
        QT_TR_NOOP("Your favorite book."),
        QT_TR_NOOP("Your favorite color."),
        QT_TR_NOOP("Your favorite movie."),
        QT_TR_NOOP("Your favorite flower."),
        QT_TR_NOOP("The brand of your first mobile phone."),
        QT_TR_NOOP("The destination of your first flight."),
    };
    QMap<int, QString> questions;
    // Ids run from 1 to 15 because of i + 1; the bound of 15 has to match the number of texts in
    // the array.
    for (int i = 0; i < 15; ++i)
        questions.insert(i + 1, tr(texts[i]));
    return questions;
}

} // namespace VornTool
