#pragma once

#include <QWidget>

#include <memory>
#include <vector>

// The password-recovery dialogs as an operator sees them, against an in-process lab on loopback:
// page 1 the reset dialog's key, GUID and question modes; page 2 its e-mail mode, the restore
// dialog and the privacy tip; page 3 the recovery setup in its three modes; page 4 the key page
// after a code and an export.
std::vector<std::unique_ptr<QWidget>> passwordScene(int page);
