// The module's only entry: the application manager calls it and owns the
// application it returns.
#include "ZelApp.h"

TESSEL_APP_EXPORT boost::shared_ptr<CAppInterface> CreateApp(void* userData) {
    return boost::shared_ptr<CAppInterface>(new ZelApp(userData));
}
