#pragma once
// The rich-text notices kept beside the program, shown by a rich-text box:
// the RTF is turned into the HTML that Qt's text widgets read.
//
// Read: groups, paragraphs (\par, \pard, \qc, \qr, \qj, \ql), line breaks and
// tabs, bold, italic and underline (\b, \i, \ul and their "0" forms,
// \ulnone, \plain), the font size (\fs, in half points), the text colour
// (\cf over \colortbl), characters by code (\'hh in Windows-1252, \uN with
// its \ucN replacement characters skipped), the escaped \\ \{ \} and the
// named punctuation (\emdash, \endash, \bullet, \lquote, \rquote,
// \ldblquote, \rdblquote, \~). Font, style and information tables, pictures
// and every "\*" destination are left out; other words are ignored.

#include <QByteArray>
#include <QString>

// True when the bytes begin as an RTF document ("{\rtf").
bool FuncTextoRtf(const QByteArray& bytes);
// The document's text as HTML.
QString FuncRtfParaHtml(const QByteArray& rtf);
