#pragma once
// The lab's secret: every key seed and security code the lab makes up for a device (a fixture that
// names none, a generated device) is derived from it and from the device's public data, so knowing
// a fixture or a generator seed does not give a device's secret key. vorn-lab keeps it in its state
// file (or, without one, in a file of the user's); a process that sets none gets a random one, the
// same for its whole run. Tests that need the same keys every run set one.

#include <QByteArray>
#include <QString>

namespace vornlab {

constexpr int kLabSecretSize = 32;

QByteArray labSecret();
// False (and nothing changes) unless secret is kLabSecretSize bytes.
bool setLabSecret(const QByteArray &secret);
QByteArray randomLabSecret();
// size bytes (16 to 64) that only a holder of the secret can make from label.
QByteArray deriveFromLabSecret(const QByteArray &label, int size);

// Where vorn-lab keeps its secret when it has no state file: $XDG_DATA_HOME/vorn-lab/secret.
QString defaultLabSecretPath();
// Reads the secret kept at path, or makes a random one and keeps it there (mode 0600); false with
// a reason when neither works.
bool loadOrMakeLabSecret(const QString &path, QByteArray *secret, QString *error);

} // namespace vornlab
