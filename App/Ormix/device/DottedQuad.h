// IPv4 addresses as every reader of this program and of the instance editor
// takes them: four decimal numbers 0-255 joined by dots, and nothing else.
// The sockets library's own reader also takes "1", "0x7f.1" and leading zeros
// as octal ("0127.0.0.1" is 87.0.0.1), so a setting that looks like one
// address would reach another; such texts are refused here instead.
#pragma once

#include <winsock2.h>  // before windows.h, as the framework headers include it
#include <windows.h>

#include <string>

// TRUE when text is exactly "a.b.c.d", each part 0-255 written in decimal
// without leading zeros ("0" itself is a part); networkOrder then holds the
// address as in_addr keeps it. No blank is taken anywhere.
BOOL ParseDottedQuad(const std::string& text, ULONG* networkOrder = NULL);
BOOL ParseDottedQuad(const wchar_t* text, ULONG* networkOrder = NULL);
