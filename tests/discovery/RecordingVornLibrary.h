#pragma once

#include <VornSDK.h>

#include <QByteArray>
#include <QList>
#include <QVector>

// Test-only stand-in for the discovery library: every VORN_* function records its call and
// returns what the test set for it.
namespace RecordingVorn {

struct Call
{
    QByteArray function;
    QList<QByteArray> texts;   // the text arguments in order; a null pointer is recorded as null
    QList<qint64> numbers;     // the integer arguments in order
    QByteArray buffer;         // the input record, when the call takes one
    const void *pointer = nullptr;  // the user pointer or the output buffer
    VORN_DEVICE_FIND_CALLBACK callback = nullptr;
};

void reset();
void setResult(const QByteArray &function, int result);  // every function returns 1 unless set
void setLastError(uint32_t code);
// Bytes the next calls write at the start of their output buffer.
void setOutput(const QByteArray &bytes);
QVector<Call> calls();
QVector<Call> calls(const QByteArray &function);

} // namespace RecordingVorn
