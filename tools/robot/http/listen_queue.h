#pragma once

// The listen queue of the server's socket. Debian's cpp-httplib is built to listen with a
// queue of 5; past it the kernel falls back to SYN cookies and resets a connection whose first
// data segment was dropped meanwhile, so a rush of stations loses uploads without an answer.

// Sets the queue of this process's socket listening on `port` to `length` (the kernel caps it
// at net.core.somaxconn); false when there is no such socket or the kernel refuses.
bool WidenListenQueue(int port, int length);
