#pragma once

#include <QWidget>

#include <memory>
#include <vector>

// The password-recovery dialogs as an operator sees them, against an in-process lab on loopback:
// page 1 the reset dialog's key, GUID and question modes; page 2 its e-mail mode, the restore
// dialog and the privacy tip; page 3 the recovery setup in its three modes; page 4 the question
// asked when the setup is closed; page 5 the list's row menu that leads back to the setup, and the
// administrator password it asks; page 6 the key page after a code and an export.
std::vector<std::unique_ptr<QWidget>> passwordScene(int page);
