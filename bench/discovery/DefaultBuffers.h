#pragma once

// With this switched on, the process's sockets get what an unprivileged process gets under the
// kernel's default limits: forced buffer sizes are refused and requested ones are capped at the
// default maximum, whatever this machine's own limits and privileges are.
void useDefaultSocketBuffers(bool on);
