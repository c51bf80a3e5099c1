// Whatever way Quillbox ends, what the teacher set is in the files: the
// last window closed, the desktop session ending, or the program told to
// stop (SIGTERM, SIGHUP, SIGINT) each write every settings file that
// differs from memory first. (The launcher's Exit does so itself.) A
// session that ends lets the teacher keep a class not yet saved, when the
// desktop lets the program ask.
#pragma once

struct AppContext;

// Watches for the end for as long as ctx lives.
void SaveWhenQuillboxEnds(AppContext &ctx);
