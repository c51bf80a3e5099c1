// The look every window shares: the desktop's own style, with the few
// pictures Qt would read from image files drawn in code instead.
#pragma once

// Sets the application's style; before the first window is made.
void UseProgramStyle();
