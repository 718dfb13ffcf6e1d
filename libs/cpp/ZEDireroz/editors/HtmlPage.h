#pragma once
// Telling a page from text that merely sits in a file named as HTML. Qt's own
// test looks at the first tag only, so a page that begins with a comment (the
// line a browser writes when it saves a page, a licence header), a
// processing instruction or template code would be shown as its source.

#include <QString>

namespace ZEDireroz {

// Whether text is a page: after white space, comments and processing
// instructions, a doctype or an element Qt knows comes first (text before it
// on the same line allowed, as Qt allows it); or, wherever it stands, an
// <html>, <head> or <body> tag, which only a page holds.
bool looksLikePage(QString const& text);

// Whether a page is made of frames (a <frameset> tag anywhere): the text box
// shows none of it, and a page written from what it shows would hold no
// frame, so such a page is shown as its source.
bool isFramesetPage(QString const& text);

} // namespace ZEDireroz
