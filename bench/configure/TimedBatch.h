#pragma once

#include <QString>

class QPushButton;
class StallMeter;

struct BatchFigures
{
    qint64 totalMs = 0;
    qint64 longestStallMs = 0;
    QString failCount;
};

// Clicks the button that starts a batch and answers what it opens as the operator would: waits
// out the progress dialog, reads the result page's fail count, prints any warning and accepts.
// Returns the time the click took and the longest stall of the event loop meanwhile.
BatchFigures runTimedBatch(QPushButton *start, StallMeter &meter);
