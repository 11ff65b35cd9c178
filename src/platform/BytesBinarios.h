#pragma once
// Unsigned integers read from the bytes of a binary file, in the two orders
// the table and memo formats use: little endian (dBase, Paradox, dBase IV
// memos) and big endian (FoxPro memos).

#include <QtGlobal>

inline quint32 FuncLe16(const char* p) { return quint32(quint8(p[0])) | quint32(quint8(p[1])) << 8; }
inline quint32 FuncLe32(const char* p) { return FuncLe16(p) | FuncLe16(p + 2) << 16; }
inline quint64 FuncLe64(const char* p) { return quint64(FuncLe32(p)) | quint64(FuncLe32(p + 4)) << 32; }
inline quint32 FuncBe16(const char* p) { return quint32(quint8(p[0])) << 8 | quint32(quint8(p[1])); }
inline quint32 FuncBe32(const char* p) { return FuncBe16(p) << 16 | FuncBe16(p + 2); }
