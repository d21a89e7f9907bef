#pragma once

// A write past the file-size limit (ulimit -f) raises SIGXFSZ, which would
// end the program at once, and what the writer typed with it. Caught, the
// write fails with "File too large" instead, the window stays open, and
// whoever wrote can tell that the limit was why, where its library says no
// more than "Unknown error".
namespace FileSizeLimit {

// Catches the signal from now on. A program this one starts gets the
// system's default again.
void Watch();

// How many writes have gone past the limit since Watch().
unsigned long Reached();

} // namespace FileSizeLimit
