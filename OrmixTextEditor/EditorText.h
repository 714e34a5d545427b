// Texts between the editor's windows (wide) and the device model (narrow), in the
// thread's ANSI code page both ways.
#pragma once
#include <afx.h>
#include <string>

CString WidenText(const std::string& text);
std::string NarrowText(const CString& text);
