#pragma once

#include <QString>
#include <QStringList>

namespace aptui {

// The tool's settings files (Setup.xml, ColumnConfig.xml, Upgrade.xml) come in layers: the
// user's configuration folder first, then the system's configuration folders (where an
// administrator may put a site's settings), then the defaults shipped with the program. Reads
// take the first layer that has the file, or the key; every write goes to the user's folder,
// since the program's folder is read-only once the tool is installed.

// The user's folder of the tool's settings (~/.config/vorn-tool); made by the first write.
QString userSettingsFolder();
QString userSettingsPath(const QString &fileName);
// Makes the user's folder when it is missing; false when it cannot be made.
bool makeUserSettingsFolder();

// Every layer of the file that exists, the user's first and the shipped default last.
QStringList settingsPaths(const QString &fileName);
// The file a whole-file read takes: the first layer that exists, else the shipped default's path.
QString settingsPath(const QString &fileName);

// The text of the key's "Value" in the first layer whose file has the key; found says whether
// any layer had it.
QString settingValue(const QString &fileName, const QString &key, bool *found = nullptr);
// Sets the key's "Value" in the user's file, making the folder and the file (with the root
// element rootName) as needed, and keeping the rest of that file as it is. False when the
// user's file cannot be read or written: it is then left untouched.
bool setUserSettingValue(const QString &fileName, const QString &rootName, const QString &key,
                         const QString &value);

} // namespace aptui
