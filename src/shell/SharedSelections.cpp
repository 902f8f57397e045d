/*
 * Returns a reference to one static instance, built on the first call.
 */
#include "SharedSelections.h"

SharedSelections& Selections() {
    static SharedSelections selections;
    return selections;
}
