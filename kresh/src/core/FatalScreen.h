// The fatal error screen on this platform's display: the message in white on
// blue from the top-left corner, 32 characters a row, presented once a tick
// for as long as the run lasts.
#pragma once

// Shows the screen and never returns, when there is a display to show it on:
// inside a running host, with the renderers created and a surface to present
// to. Otherwise (unit tests, a failure before the display exists, or a second
// failure while the screen is up) it returns at once and the caller ends the
// run.
void FatalScreenShow(const char* message);
