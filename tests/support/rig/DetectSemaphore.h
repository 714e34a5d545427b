// The device manager's detection semaphore in tests.
#pragma once

// The detection semaphore is machine-wide by its name: a test program takes
// one of its own ("...-<tag>-<process id>"), so that test programs side by
// side do not wait for each other.
void NameDetectSemaphore(const wchar_t* tag);
