// Narrow texts in fixed fields (names in the image, in frames and in pages):
// read with the field's length, written cut on a character boundary of the
// code page, zero-padded.
#pragma once

#include <afx.h>
#include <cstddef>

// The numeric code page behind CP_ACP and CP_THREAD_ACP.
UINT ResolveCodePage(UINT codePage);

// Length of the text in a field: up to its first zero, at most size bytes.
size_t TextFieldLength(const char* field, size_t size);

// The longest prefix of text[0..length) that has at most maxBytes bytes and
// does not end inside a double-byte (or UTF-8) character of the code page.
size_t CutOnCharBoundary(const char* text, size_t length, size_t maxBytes, UINT codePage);

// Copies the text (length bytes) into the field, cut on a character boundary
// and zero-filled to the field's size.
void StoreTextField(char* field, size_t size, const char* text, size_t length, UINT codePage);

// The field's text widened with the code page.
CString TextFieldToWide(const char* field, size_t size, UINT codePage);

// Narrows the text with the code page into the field. Returns FALSE and leaves
// the field unchanged when the text does not convert into 260 bytes.
BOOL StoreWideTextField(char* field, size_t size, const CString& text, UINT codePage);
