// Taking the page's events through the one suspending call.
#include "platform/web/WebEvent.h"

#include <cstdint>

extern "C" void prismel_wait_event(std::int32_t* out);

WebEvent WaitWebEvent() {
    std::int32_t fields[5] = {};
    prismel_wait_event(fields);
    return {static_cast<WebEventKind>(fields[0]), fields[1], fields[2], fields[3], fields[4]};
}
