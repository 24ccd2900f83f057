// Stand-ins for what the application shell owns. The shell replaces this
// file's definitions when it is built.
#include "AmbrelFS.h"
#include "AmbrelOS.h"

// The data root; the shell sets it to the title folder followed by "data/".
char g_pathprefix[512];

// The tail of the vertical-blank wait: the shell composites and presents the
// frame here and yields for 1 ms.
void QDT_HackVBLWait() {}
