#pragma once

#include <QtGlobal>

// Baselines for the discovery library: a plain UDP socket sends one inquiry (no known-device
// filter, the given answer-spread window) to a lab on loopback and receives its answers until
// `count` distinct devices answered, without the library in between.
// One thread reads the socket as fast as answers come (so no check makes the kernel drop any) and
// hands them to the checking threads.
enum class BareCheck {
    None,       // only decodes each answer on one thread: what receiving costs
    OneCore,    // also checks every signature, on one thread
    EveryCore,  // also checks every signature, on one thread per core
};

struct BareOutcome
{
    int devices = 0;     // distinct devices whose answer passed (and, when checking, was signed right)
    double lastMs = 0;   // from the inquiry to the last of them
};

// Gives up after `quietMs` without a new device.
BareOutcome receiveBare(quint16 labPort, int count, quint16 spreadMs, BareCheck check, int quietMs = 2000);
