#pragma once
// Records of the password-recovery commands, as the discovery library takes and gives them:
// little-endian, zero-filled, texts NUL-padded (a text that fills its field has no terminator).

#include <QByteArray>
#include <QtGlobal>

#include <VornSDK.h>

namespace VornTool {
namespace RecoveryRecords {

enum Command : quint32 {
    CmdKeyRequest = 1,
    CmdKeyRequestQr = 2,
    CmdExportGuid = 5,
    CmdReadQuestions = 6,
    CmdSetQuestions = 7,
    CmdSetReservedEmail = 20,
    CmdEmailResetInfo = 21,
};

enum ResetMethod : quint8 {
    MethodKeyFile = 2,
    MethodKeyText = 3,
    MethodGuidFile = 4,
    MethodAnswers = 5,
    MethodEmailCode = 6,
};

constexpr int kKeyRequestSize = 260;
constexpr int kKeyRequestQrSize = 388;
constexpr int kGuidExportInSize = 144;
constexpr int kGuidExportOutSize = 388;
constexpr int kGuidFileSize = 128;
constexpr int kQuestionRecordSize = 13076;
constexpr int kQuestionEntrySize = 392;
constexpr int kQuestionCount = 15;
constexpr int kQuestionPasswordOffset = 12548;
constexpr int kQuestionSetOutSize = 256;
constexpr int kEmailRecordSize = 276;
constexpr int kEmailOutSize = 128;
constexpr int kEmailInfoSize = 652;
constexpr int kResetRequestSize = 14256;
constexpr int kResetResponseSize = 256;

// Field widths, for the checks that refuse a text longer than its field.
constexpr int kPasswordWidth = 16;
constexpr int kKeyTextWidth = 256;
constexpr int kKeyFilePathWidth = 259; // the library needs the terminator
constexpr int kKeyFileMaxSize = VORN_RESET_KEY_FILE_MAX_SIZE; // the key file's content, as sent
constexpr int kGuidWidth = 136;
constexpr int kAnswerWidth = 256;
constexpr int kEmailWidth = 256;

quint32 readU32(const QByteArray &record, int offset);
void putU32(QByteArray &record, int offset, quint32 value);
// The text of a field up to its first NUL, never past its width.
QByteArray readText(const QByteArray &record, int offset, int width);
// Writes text into its field; false (and nothing written) when it does not fit.
bool putText(QByteArray &record, int offset, int width, const QByteArray &text);

// A zero-filled reset request with its size set.
QByteArray resetRequest(quint8 method, bool resetIpc, const QByteArray &newPassword);
// Answer entry of question `id` (1..15) in a reset request.
bool putResetAnswer(QByteArray &request, int id, const QByteArray &answer);

} // namespace RecoveryRecords
} // namespace VornTool
