// Queries on the light table.
#include "MarbleTable.h"

bool IsAbsorber(int code) {
    return code >= 0 && code < CellCodeCount && MarbleTable[code][Absorbed] == WhiteLight;
}
