#pragma once

#include <QString>

// The VORN protocol's name, as the list shows it and the keys of its devices begin with it.
QString vornProtocol();

// The key, unique among the devices of every protocol, of the VORN device with this serial number
// and MAC (Latin-1, compared exactly, as the registry keys it).
QString vornKey(const QString &serialNumber, const QString &mac);

// The serial number and MAC a key of vornKey() holds; false for a key of another protocol.
bool splitVornKey(const QString &key, QString &serialNumber, QString &mac);
